#include "charts/DailyTotalsLineChart.h"
#include "charts/DrawnItems.h"
#include "charts/LineValueChecks.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/EntryQueries.h"
#include "support/ChartTexts.h"
#include "support/OtherProgram.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/StatementLog.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTransform>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>

namespace {

using W = WantDrawn;

const QColor Red(255, 0, 0);
const QString IncomeDays =
    QStringLiteral("select 时间,sum(金额) as 总金额 from 收入表 group by 时间 order by 时间");
const QString ExpenseDays =
    QStringLiteral("select 时间,sum(金额) as 总金额 from 支出表 group by 时间 order by 时间");
const QString IncomeDaysOfAccount =
    QStringLiteral("select 时间,sum(金额) as 总金额 from 收入表 where 账户 = ? group by 时间 order by 时间");

// The chart box of the account report, 3,765 x 4,335 twips, with the window's 9-point font.
class LineChart : public ::testing::Test {
protected:
    LineChart() {
        box.resize(251, 289);
        GiveBoxFont(box, 9);
        database = &Database::ofProgramFolder();
    }

    void entry(const QVariant& day, const QVariant& amount, const char* account = "现金",
               const QString& table = QStringLiteral("收入表")) {
        AddRow(table, {{"时间", day}, {"金额", amount}, {"账户", u(account)}});
    }

    std::vector<Drawn> circles() const { return DrawnOfKind(box, Drawn::Kind::Circle); }
    std::vector<Drawn> segments() const {
        return DrawnWhere(
            box, [](const Drawn& item) { return item.kind == Drawn::Kind::Line && item.colour == Red; });
    }
    // The texts right of the y axis, where the scale labels are not: each point's value and the two
    // day labels.
    std::vector<std::string> pointTexts() const {
        const double axis = box.toPixels().map(QPointF(0, 0)).x();
        std::vector<std::string> texts;
        for (const auto& text : DrawnOfKind(box, Drawn::Kind::Text))
            if (box.toPixels().map(text.from).x() > axis) texts.push_back(text.text.toStdString());
        return texts;
    }

    TestProgramFolder folder;
    const Database* database = nullptr;
    // What the charts read, in the order they read it.
    StatementLog log{folder.databasePath()};
    ChartCanvas box;
};

// The values printed: each reads as its own day's (ExpectLineValuesReadAsTheirDays), beside its day's
// point; those not always printed (the first, the last, the largest and the smallest) stand on every
// stride-th day from the first but for those nearer than the stride to one always printed, a day that
// has no place as its own left out; every text of the chart readable, clear of the line.
void ExpectValuesEvenlyApart(const ChartCanvas& box, const std::vector<double>& totals) {
    const auto circles = DrawnOfKind(box, Drawn::Kind::Circle);
    ASSERT_EQ(circles.size(), totals.size());
    ExpectLineValuesReadAsTheirDays(box, totals);
    const QTransform toPixels = box.toPixels();
    std::vector<int> printed;
    for (const auto& text : DrawnOfKind(box, Drawn::Kind::Text)) {
        if (text.text.endsWith(u("日")) || toPixels.map(text.from).x() < toPixels.map(QPointF()).x())
            continue;
        const QRectF ink = PrintedLine(box, text);
        int day = 0;
        for (size_t i = 1; i < totals.size(); ++i)
            if (LineTextDistance(ink, toPixels.map(circles[i].from)) <
                LineTextDistance(ink, toPixels.map(circles[size_t(day)].from)))
                day = int(i);
        ExpectBeside(box, text, circles[size_t(day)].from);
        printed.push_back(day);
    }
    const int n = int(totals.size());
    const std::vector<int> kept{0, n - 1,
                                int(std::max_element(totals.begin(), totals.end()) - totals.begin()),
                                int(std::min_element(totals.begin(), totals.end()) - totals.begin())};
    // The stride: the largest that every printed day not kept is a multiple of (days left out as
    // having no place of their own leave gaps of their own).
    int stride = 0;
    for (int i : printed)
        if (std::find(kept.begin(), kept.end(), i) == kept.end()) stride = std::gcd(stride, i);
    if (stride == 0) return ExpectChartTextsReadable(box);
    for (int i : printed) {
        if (std::find(kept.begin(), kept.end(), i) != kept.end()) continue;
        bool nearKept = false;
        for (int k : kept)
            nearKept = nearKept || (k != i && std::abs(k - i) < stride);
        EXPECT_TRUE(i % stride == 0 && !nearKept) << "day " << i << " of every " << stride;
    }
    ExpectChartTextsReadable(box);
}

// The frame's grid with its labels at x, and the zero label.
std::vector<W> Grid(std::initializer_list<double> lines, double length, double labelX, double zeroX) {
    std::vector<W> want;
    for (double g : lines) {
        want.push_back(W::dottedLine({0, g}, {length, g}));
        want.push_back(W::print({labelX, g}, QStringLiteral(" %1").arg(g)));
    }
    want.push_back(W::print({zeroX, 0}, QStringLiteral(" 0")));
    return want;
}

void AppendClosing(std::vector<W>& want, double plot) {
    want.push_back(W::line({0, plot}, {plot, plot}));
    want.push_back(W::line({plot, plot}, {plot, 0}));
    want.push_back(W::line({0, 0}, {0, plot}, 2));
    want.push_back(W::line({0, 0}, {plot, 0}, 2));
}

TEST_F(LineChart, OneDayIsOnePointNamedTwice) {
    entry(u("2024-03-05"), 300);
    entry(u("2024-03-05"), 200);
    DailyTotalsLineChart(
        box, [&] { return DailyTotalsSeries(*database, IncomeDays); }, DailyTotalsTabTop);
    EXPECT_TRUE(log.statements().contains(IncomeDays));

    // m = 500, h = 250.
    std::vector<W> want = Grid({100, 200, 300, 400, 500}, 600, -100, -50);
    want.push_back(W::circle({375, 500}, 12.5, Red));
    want.push_back(W::printBeside({375, 500}, QStringLiteral(" 500")));
    want.push_back(W::print({250, -25}, u("03-05日")));
    want.push_back(W::print({250, -25}, u("03-05日")));
    AppendClosing(want, 600);
    ExpectDrawing(box, want, 500);

    EXPECT_EQ(box.toPixels().map(QPointF(-100, 700)), QPointF(0, 0));
    EXPECT_EQ(box.toPixels().map(QPointF(650, -100)), QPointF(251, 289));
}

TEST_F(LineChart, TwoDaysAreJoinedByOneRedSegment) {
    entry(u("2024-03-20"), 300);
    entry(u("2024-03-05"), 100);
    DailyTotalsLineChart(
        box, [&] { return DailyTotalsSeries(*database, IncomeDays); }, DailyTotalsQueryTop);

    // m = 300, h = 75; the segment lies under the circle at its end.
    std::vector<W> want = Grid({60, 120, 180, 240, 300}, 360, -60, -30);
    want.push_back(W::circle({112.5, 100}, 7.5, Red));
    want.push_back(W::printBeside({112.5, 100}, QStringLiteral(" 100")));
    want.push_back(W::print({75, -15}, u("03-05日")));
    want.push_back(W::colouredLine({112.5, 100}, {262.5, 300}, Red));
    want.push_back(W::circle({262.5, 300}, 7.5, Red));
    want.push_back(W::printBeside({262.5, 300}, QStringLiteral(" 300")));
    want.push_back(W::print({225, -15}, u("03-20日")));
    AppendClosing(want, 360);
    ExpectDrawing(box, want, 300);
    EXPECT_EQ(box.toPixels().map(QPointF(-60, 390)), QPointF(0, 0));

    // Opening the tab draws the same points with more room above the frame.
    const auto queried = box.drawn();
    DailyTotalsLineChart(
        box, [&] { return DailyTotalsSeries(*database, IncomeDays); }, DailyTotalsTabTop);
    ExpectDrawing(box, want, 300);
    EXPECT_EQ(box.drawn().size(), queried.size());
    EXPECT_EQ(box.toPixels().map(QPointF(-60, 420)), QPointF(0, 0));
}

// The points stand evenly apart whatever the gaps between their days, and the grid at the whole parts
// of the fifths of a largest total with cents.
TEST_F(LineChart, DaysAreEvenlySpacedUnderAGridOfWholeValues) {
    entry(u("2024-03-01"), 50);
    entry(u("2024-03-02"), 123.45);
    entry(u("2024-03-20"), 80);
    DailyTotalsLineChart(
        box, [&] { return DailyTotalsSeries(*database, IncomeDays); }, DailyTotalsTabTop);

    const auto grid = DrawnWhere(box, [](const Drawn& item) { return item.dotted; });
    ASSERT_EQ(grid.size(), 5u);
    const double lines[] = {24, 49, 74, 98, 123};
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(grid[k].from.y(), lines[k]);
    EXPECT_EQ(PrintedTexts(box)[0], " 24");

    const double h = 123.45 / 3 / 2;
    ASSERT_EQ(circles().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(circles()[size_t(i)].from.x(), (1.5 + 2 * i) * h, 1e-9) << i;
    EXPECT_NEAR(circles().back().from.x(), 123.45 - 0.5 * h, 1e-9);
    EXPECT_EQ(pointTexts(), (std::vector<std::string>{" 50", "03-01日", " 123.45", " 80", "03-20日"}));
}

struct PointCase {
    const char* name;
    std::vector<double> totals;
    // The size both squares are scaled to, and whether a second square hangs under the axis.
    double m;
    bool squareBelow;
    const char* value;
};

class PointsBesidePositiveDays : public LineChart, public ::testing::WithParamInterface<PointCase> {};

// A day of 0 stands on the axis. A negative day once stood under it, beyond the box's bottom edge,
// the line through its value and the day named there: it hangs in a square under the axis, both
// squares scaled to the larger of the largest total and the lowest one's size, the days named under
// it, every point inside the box.
TEST_P(PointsBesidePositiveDays, StandAtTheirValuesInsideTheBox) {
    const PointCase& c = GetParam();
    DailyTotals series{{u("2024-03-01"), u("2024-03-02"), u("2024-03-03")}, c.totals};
    DailyTotalsLineChart(box, series, DailyTotalsQueryTop);
    render(box, QStringLiteral("daily-totals-beside-%1.png").arg(QString::fromUtf8(c.name)));

    ASSERT_EQ(circles().size(), 3u);
    const double h = c.m / 3 / 2;
    EXPECT_NEAR(circles()[1].from.x(), 3.5 * h, 1e-9);
    EXPECT_EQ(circles()[1].from.y(), c.totals[1]);
    EXPECT_DOUBLE_EQ(circles()[1].to.x() - circles()[1].from.x(), 0.025 * c.m);
    ASSERT_EQ(segments().size(), 2u);
    EXPECT_EQ(segments()[0].to.y(), c.totals[1]);
    EXPECT_EQ(segments()[1].from.y(), c.totals[1]);
    EXPECT_EQ(pointTexts(), (std::vector<std::string>{" 100", "03-01日", c.value, " 200", "03-03日"}));
    EXPECT_EQ(box.toPixels().map(QPointF(-0.2 * c.m, 1.3 * c.m)), QPointF(0, 0));
    EXPECT_EQ(box.toPixels().map(QPointF(1.3 * c.m, (c.squareBelow ? -1.4 : -0.2) * c.m)), QPointF(251, 289));
    const QRectF inside(0, 0, box.width(), box.height());
    for (const auto& circle : circles())
        EXPECT_TRUE(inside.contains(box.toPixels().map(circle.from)));
    // The square under the axis has its grid and labels down to -m, its axis and its bottom border.
    const auto labelsBelow = DrawnWhere(box, [&](const Drawn& item) {
        return item.kind == Drawn::Kind::Text && item.text.startsWith(QLatin1Char('-')) && item.from.x() < 0;
    });
    EXPECT_EQ(labelsBelow.size(), c.squareBelow ? 5u : 0u);
    const auto bottomBorder = DrawnWhere(box, [&](const Drawn& item) {
        return item.kind == Drawn::Kind::Line && item.from == QPointF(0, -1.2 * c.m) &&
               item.to == QPointF(1.2 * c.m, -1.2 * c.m);
    });
    EXPECT_EQ(bottomBorder.size(), c.squareBelow ? 1u : 0u);
    ExpectChartTextsReadable(box);
}

INSTANTIATE_TEST_SUITE_P(Totals, PointsBesidePositiveDays,
                         ::testing::Values(PointCase{"Zero", {100, 0, 200}, 200, false, " 0"},
                                           PointCase{"Negative", {100, -30, 200}, 200, true, "-30"},
                                           PointCase{"Deeper", {100, -500, 200}, 500, true, "-500"}),
                         [](const auto& info) { return std::string(info.param.name); });

// m = -300, the lowest total: the picture of the magnitudes, rising from the axes under negative
// labels, every point inside the box (scaled to the largest, -100, the day of -300 once ran out of the
// top of the box), its circles as round as they would be for 300.
TEST_F(LineChart, AllNegativeDaysTurnTheScaleOverToTheLowest) {
    entry(u("2024-03-05"), -100);
    entry(u("2024-03-06"), -300);
    DailyTotalsLineChart(
        box, [&] { return DailyTotalsSeries(*database, IncomeDays); }, DailyTotalsTabTop);

    EXPECT_EQ(box.toPixels().map(QPointF(60, -420)), QPointF(0, 0));
    EXPECT_EQ(box.toPixels().map(QPointF(-390, 60)), QPointF(251, 289));
    EXPECT_EQ(PrintedTexts(box), (std::vector<std::string>{"-60", "-120", "-180", "-240", "-300", " 0",
                                                           "-100", "03-05日", "-300", "03-06日"}));
    // h = -75.
    ASSERT_EQ(circles().size(), 2u);
    EXPECT_EQ(circles()[0].from, QPointF(-112.5, -100));
    EXPECT_EQ(circles()[1].from, QPointF(-262.5, -300));
    EXPECT_EQ(circles()[0].to, QPointF(-105, -100));
    const auto dayLabels = DrawnWhere(box, [](const Drawn& item) { return item.text.endsWith(u("日")); });
    ASSERT_EQ(dayLabels.size(), 2u);
    EXPECT_EQ(dayLabels[0].from, QPointF(-75, 15));
    EXPECT_EQ(dayLabels[1].from, QPointF(-225, 15));

    // On the screen the points lie right of the y axis and above the x axis, inside the box.
    const QPointF origin = box.toPixels().map(QPointF(0, 0));
    for (const auto& circle : circles()) {
        const QPointF at = box.toPixels().map(circle.from);
        EXPECT_GT(at.x(), origin.x());
        EXPECT_LT(at.y(), origin.y());
    }
    ExpectLineValuesReadAsTheirDays(box, {-100, -300});
    ExpectChartTextsReadable(box);
}

struct BareCase {
    const char* name;
    std::vector<std::pair<const char*, QVariant>> days;
};

class NoScale : public LineChart, public ::testing::WithParamInterface<BareCase> {};

// The bare frame of a largest total of 10, topped at 13 whatever the caller asks.
TEST_P(NoScale, DrawsTheBareFrame) {
    for (const auto& [day, amount] : GetParam().days)
        entry(u(day), amount);
    std::vector<W> want = Grid({2, 4, 6, 8, 10}, 12, -2, -1);
    AppendClosing(want, 12);
    for (double top : {DailyTotalsTabTop, DailyTotalsQueryTop}) {
        box.Print({1, 1}, u("旧"));
        DailyTotalsLineChart(
            box, [&] { return DailyTotalsSeries(*database, IncomeDays); }, top);
        ExpectDrawing(box, want, 10);
        EXPECT_EQ(box.toPixels().map(QPointF(-2, 13)), QPointF(0, 0));
        EXPECT_EQ(box.toPixels().map(QPointF(13, -2)), QPointF(251, 289));
        EXPECT_TRUE(log.statements().contains(IncomeDays));
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, NoScale,
                         ::testing::Values(BareCase{"NoEntries", {}},
                                           BareCase{"EveryDayZero", {{"2024-03-05", 0}, {"2024-03-06", 0}}},
                                           BareCase{"NoAmounts", {{"2024-03-05", QVariant()}}},
                                           BareCase{"ZeroAboveNegatives",
                                                    {{"2024-03-05", -5}, {"2024-03-06", 0}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineChart, ManyDaysCrowdTogetherOnlyTheEndsNamedAndTheirValuesReadAsTheirOwn) {
    DailyTotals series;
    for (int i = 1; i <= 90; ++i) {
        series.days << QStringLiteral("2024-%1-%2")
                           .arg(1 + (i - 1) / 30, 2, 10, QLatin1Char('0'))
                           .arg(1 + (i - 1) % 30, 2, 10, QLatin1Char('0'));
        series.totals.push_back(100 + (i % 7) * 30);
    }
    DailyTotalsLineChart(box, series, DailyTotalsQueryTop);
    render(box, QStringLiteral("daily-totals-many.png"));

    // m = 280, h = 280 / 90 / 2.
    const double h = 280.0 / 180;
    ASSERT_EQ(circles().size(), 90u);
    ASSERT_EQ(segments().size(), 89u);
    for (size_t i = 0; i < segments().size(); ++i) {
        EXPECT_EQ(segments()[i].from, circles()[i].from) << i;
        EXPECT_EQ(segments()[i].to, circles()[i + 1].from) << i;
        EXPECT_NEAR(segments()[i].to.x() - segments()[i].from.x(), 2 * h, 1e-9) << i;
    }
    EXPECT_NEAR(circles().back().from.x(), 280 - 0.5 * h, 1e-9);
    const auto dayLabels = DrawnWhere(box, [](const Drawn& item) { return item.text.endsWith(u("日")); });
    ASSERT_EQ(dayLabels.size(), 2u);
    EXPECT_EQ(dayLabels[0].text, u("01-01日"));
    EXPECT_EQ(dayLabels[1].text, u("03-30日"));
    EXPECT_NEAR(dayLabels[1].from.x(), 280 - h, 1e-9);

    // So crowded that most values have no place where their own point is the nearest: the values
    // printed each read as their own day's, evenly apart, and where one always printed is left out,
    // not even its first place under, over or beside its point reads as its own.
    ExpectValuesEvenlyApart(box, series.totals);
}

// Six days of millions in a box this narrow: values that would run into one another stand above and
// below their points, or are left out evenly.
TEST_F(LineChart, ValuesThatWouldRunIntoEachOtherStandApartOrAreLeftOutEvenly) {
    const DailyTotals series{{u("2024-03-01"), u("2024-03-02"), u("2024-03-05"), u("2024-03-09"),
                              u("2024-03-15"), u("2024-03-20")},
                             {1850000.25, 1120000.5, 3354992.63, 829535.68, 1200000, 2660000.75}};
    DailyTotalsLineChart(box, series, DailyTotalsTabTop);
    render(box, QStringLiteral("daily-totals-millions.png"));
    ExpectValuesEvenlyApart(box, series.totals);
}

TEST(DailyTotalsDayLabel, IsTheMonthAndDayOfTheStoredDate) {
    const std::pair<const char*, const char*> cases[] = {
        {"2012-03-05", "03-05日"},
        {"2012-3-5", "3-5日"},
        {"2012-12-25", "12-25日"},
        {"2012-03-05 08:30:00", "03-05日"},
        {"", "日"},
        {"2012", "日"},
        {"2012-", "日"},
        {"2012-0", "0日"},
    };
    for (const auto& [day, label] : cases)
        EXPECT_EQ(DailyTotalsDayLabel(u(day)), u(label)) << day;
}

// Days without a date form their own days before every other, a day without a sum counts 0, and an
// amount that is no number counts the number it begins with.
TEST_F(LineChart, SeriesReadsOddDaysAndSums) {
    entry(u("2024-03-05"), 60);
    entry(QVariant(), 40);
    entry(u("2024-03-06"), QVariant());
    {
        const OtherProgram other(folder.databasePath(),
                                 "insert into 收入表 (时间, 金额) values ('', '12元');"
                                 "insert into 收入表 (时间, 金额) values ('2024-03-07', 'abc');");
        ASSERT_TRUE(other.ready());
    }
    const DailyTotals series = DailyTotalsSeries(*database, IncomeDays);
    EXPECT_EQ(series.days, QStringList({"", "", "2024-03-05", "2024-03-06", "2024-03-07"}));
    EXPECT_EQ(series.totals, (std::vector<double>{40, 12, 60, 0, 0}));

    DailyTotalsLineChart(
        box, [&] { return DailyTotalsSeries(*database, IncomeDays); }, DailyTotalsQueryTop);
    EXPECT_EQ(pointTexts(), (std::vector<std::string>{" 40", "日", " 12", " 60", " 0", " 0", "03-07日"}));
}

// The query of one account's days, or of the expense table, as the query bar asks.
TEST_F(LineChart, ReadsTheDaysOfOneAccountOrOfTheExpenses) {
    entry(u("2024-03-05"), 100, "现金");
    entry(u("2024-03-05"), 50, "银行");
    entry(u("2024-03-06"), 70, "银行");
    entry(u("2024-03-07"), 30, "现金", QStringLiteral("支出表"));

    DailyTotalsLineChart(
        box, [&] { return DailyTotalsSeries(*database, IncomeDaysOfAccount, {u("银行")}); },
        DailyTotalsQueryTop);
    EXPECT_TRUE(log.statements().contains(IncomeDaysOfAccount));
    EXPECT_EQ(pointTexts(), (std::vector<std::string>{" 50", "03-05日", " 70", "03-06日"}));

    const DailyTotals cash = DailyTotalsSeries(*database, IncomeDaysOfAccount, {u("现金")});
    EXPECT_EQ(cash.days, QStringList({"2024-03-05"}));
    EXPECT_EQ(cash.totals, std::vector<double>{100});

    DailyTotalsLineChart(
        box, [&] { return DailyTotalsSeries(*database, ExpenseDays); }, DailyTotalsQueryTop);
    EXPECT_EQ(pointTexts(), (std::vector<std::string>{" 30", "03-07日", "03-07日"}));

    DailyTotalsLineChart(
        box, [&] { return DailyTotalsSeries(*database, IncomeDaysOfAccount, {u("钱包")}); },
        DailyTotalsQueryTop);
    EXPECT_TRUE(circles().empty());
    EXPECT_EQ(PrintedTexts(box), (std::vector<std::string>{" 2", " 4", " 6", " 8", " 10", " 0"}));
}

// The chart sets no font size, and leaves a thin solid pen whatever it found. The values and days take
// the size the box has; the scale labels the box's own, whatever an earlier drawing left.
TEST_F(LineChart, KeepsTheBoxFontAndLeavesAThinPen) {
    entry(u("2024-03-05"), 100);
    entry(u("2024-03-06"), 200);
    box.setFontSize(10);
    box.setDrawWidth(2);
    DailyTotalsLineChart(
        box, [&] { return DailyTotalsSeries(*database, IncomeDays); }, DailyTotalsTabTop);
    EXPECT_EQ(box.drawWidth(), 1);
    const auto texts = DrawnOfKind(box, Drawn::Kind::Text);
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_DOUBLE_EQ(texts[i].font.pointSizeF(), i < 6 ? 9 : 10) << texts[i].text.toStdString();
    for (const auto& item : DrawnWhere(box, [](const Drawn& item) { return item.dotted; }))
        EXPECT_EQ(item.width, 1);
    for (const auto& circle : circles())
        EXPECT_EQ(circle.width, 1);
}

// A total no number can hold, or one of +∞ and -∞ together, has no point to stand at: it stands on
// the axis without a ring or a segment, saying what the pages say, beside days that can be counted or
// on the bare frame's scale.
TEST_F(LineChart, TotalsThatCannotBeCountedSaySo) {
    {
        const OtherProgram other(folder.databasePath(),
                                 "insert into 收入表 (时间, 金额) values ('2024-03-05', '1e999');");
        ASSERT_TRUE(other.ready());
    }
    DailyTotalsLineChart(
        box, [&] { return DailyTotalsSeries(*database, IncomeDays); }, DailyTotalsTabTop);
    EXPECT_TRUE(circles().empty());
    EXPECT_EQ(box.toPixels().map(QPointF(-2, 14)), QPointF(0, 0));
    EXPECT_EQ(pointTexts(), (std::vector<std::string>{"inf", "03-05日", "03-05日"}));

    const double endless = std::numeric_limits<double>::infinity();
    struct Case {
        std::vector<double> totals;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {{100, -endless}, {" 100", "03-05日", "-inf", "03-06日"}},
        {{1600000, std::numeric_limits<double>::quiet_NaN(), 1200},
         {" 1600000", "03-05日", "无法计算", " 1200", "03-07日"}},
    };
    for (const Case& c : cases) {
        DailyTotals series;
        for (size_t i = 0; i < c.totals.size(); ++i)
            series.days << QStringLiteral("2024-03-%1").arg(5 + i, 2, 10, QLatin1Char('0'));
        series.totals = c.totals;
        DailyTotalsLineChart(box, series, DailyTotalsTabTop);
        SCOPED_TRACE(c.texts[2]);
        EXPECT_EQ(pointTexts(), c.texts);
        size_t counted = 0;
        for (double total : c.totals)
            counted += std::isfinite(total) ? 1 : 0;
        EXPECT_EQ(circles().size(), counted);
        // No segment reaches a day that can't be counted.
        EXPECT_TRUE(segments().empty());
        ExpectLineValuesReadAsTheirDays(box, c.totals);
        ExpectChartTextsReadable(box);
        render(box, QStringLiteral("daily-totals-uncounted-%1.png").arg(c.totals.size()));
    }
}

// The pixels the line and the rings colour, as the box paints them: they alone, repainted on a box of
// the same size and scale, where no text's ground covers any of them.
std::vector<std::vector<bool>> LinePixels(const ChartCanvas& box) {
    ChartCanvas alone;
    alone.resize(box.size());
    const QPointF topLeft = box.toUser(QPointF(0, 0));
    const QPointF bottomRight = box.toUser(QPointF(box.width(), box.height()));
    alone.Scale(topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y());
    for (const Drawn& item : box.drawn()) {
        if (item.colour != Red) continue;
        alone.setDrawWidth(item.width);
        if (item.kind == Drawn::Kind::Circle)
            alone.Circle(item.from, item.to.x() - item.from.x(), item.colour);
        if (item.kind == Drawn::Kind::Line) alone.Line(item.from, item.to, item.colour);
    }
    const QImage image = alone.grab().toImage();
    std::vector<std::vector<bool>> red(size_t(image.width()), std::vector<bool>(size_t(image.height())));
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            red[size_t(x)][size_t(y)] = image.pixelColor(x, y) != alone.backgroundColour();
    return red;
}

// The values each stand a pixel clear of the line and of every ring, as the user sees them: no pixel
// a value's glyphs colour shares a side or a corner with one the line or a ring colours. Two values
// once touched their own rings.
TEST_F(LineChart, NoValueTouchesTheLineOrARingAsPainted) {
    struct Case {
        const char* name;
        QSize size; // the account report's box, or the wider one of its tab
        double top;
        std::vector<double> totals;
    };
    const Case cases[] = {
        {"six days", {251, 289}, DailyTotalsQueryTop, {850, 120.5, 0, 430, 1200, 660}},
        {"both signs",
         {251, 289},
         DailyTotalsQueryTop,
         {1343.8, 1569.72, 229.06, -2408.64, -851.14, -948.01}},
        {"two days below 0", {545, 200}, DailyTotalsTabTop, {-2737, -1766}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyTotals series;
        for (size_t i = 0; i < c.totals.size(); ++i)
            series.days << QStringLiteral("2024-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        series.totals = c.totals;
        box.resize(c.size);
        DailyTotalsLineChart(box, series, c.top);
        render(box,
               QStringLiteral("daily-totals-clear-%1.png").arg(QString::fromUtf8(c.name).replace(' ', '-')));
        const auto line = LinePixels(box);
        const auto onLine = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < box.width() && y < box.height() && line[size_t(x)][size_t(y)];
        };
        for (const Drawn& text : DrawnOfKind(box, Drawn::Kind::Text)) {
            if (text.text.endsWith(u("日")) ||
                box.toPixels().map(text.from).x() < box.toPixels().map(QPointF()).x())
                continue;
            SCOPED_TRACE(text.text.toStdString());
            int touching = 0;
            for (const QPoint& pixel : GlyphPixels(box, text))
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        touching += onLine(pixel.x() + dx, pixel.y() + dy) ? 1 : 0;
            EXPECT_EQ(touching, 0) << "touches the line or a ring";
        }
    }
}

TEST_F(LineChart, AFailingQueryLeavesTheBoxClear) {
    entry(u("2024-03-05"), 100);
    DailyTotalsLineChart(
        box, [&] { return DailyTotalsSeries(*database, IncomeDays); }, DailyTotalsTabTop);
    // A folder without the database file.
    QTemporaryDir empty;
    database = &Database::of(empty.path());
    EXPECT_THROW(DailyTotalsLineChart(
                     box, [&] { return DailyTotalsSeries(*database, IncomeDays); }, DailyTotalsTabTop),
                 DatabaseError);
    EXPECT_TRUE(box.drawn().empty());
}

// What the user sees: a red line through red rings, over the frame.
TEST_F(LineChart, PaintsTheLineIntoTheChartBox) {
    const std::pair<const char*, DailyTotals> pictures[] = {
        {"daily-totals.png",
         {{u("2024-03-01"), u("2024-03-02"), u("2024-03-05"), u("2024-03-09"), u("2024-03-15"),
           u("2024-03-20")},
          {850, 120.5, 0, 430, 1200, 660}}},
        {"daily-totals-one-day.png", {{u("2024-03-05")}, {500}}},
        {"daily-totals-negative.png", {{u("2024-03-01"), u("2024-03-02"), u("2024-03-03")}, {300, -40, 200}}},
        {"daily-totals-all-negative.png",
         {{u("2024-03-01"), u("2024-03-02"), u("2024-03-03")}, {-120, -100, -110}}},
        {"daily-totals-empty.png", {}},
    };
    for (const auto& [file, series] : pictures) {
        DailyTotalsLineChart(box, series, DailyTotalsTabTop);
        render(box, QString::fromUtf8(file));
        const QImage image = box.grab().toImage();
        for (const auto& segment : segments()) {
            const QPoint middle = box.toPixels().map((segment.from + segment.to) / 2).toPoint();
            bool red = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    red = red || image.pixelColor(middle + QPoint(dx, dy)) == Red;
            EXPECT_TRUE(red) << file;
        }
        for (const auto& circle : circles()) {
            // The ring is drawn, its inside left as it was.
            const QPoint centre = box.toPixels().map(circle.from).toPoint();
            const int radius =
                int(QLineF(box.toPixels().map(circle.from), box.toPixels().map(circle.to)).length());
            EXPECT_GE(radius, 2) << file;
            bool ring = false;
            for (int d = -1; d <= 1; ++d)
                ring = ring || image.pixelColor(centre + QPoint(0, -radius + d)) == Red;
            EXPECT_TRUE(ring) << file;
        }
    }
}

} // namespace
