#include "desktop/Bar3DChart.h"
#include "desktop/ChartRecords.h"
#include "desktop/DesktopPage.h"
#include "services/SharedForm.h"
#include "support/ChartTexts.h"
#include "support/Rendering.h"
#include "support/TestProgramFolder.h"

#include <QFontInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace {

class ChartTest : public ::testing::Test {
protected:
    ChartTest() { box.resize(411, 351); }
    ChartCanvas box;
};

Bar3DSeries series(std::vector<double> values) {
    Bar3DSeries s;
    for (size_t i = 0; i < values.size(); ++i)
        s.labels << QStringLiteral("账户%1").arg(i + 1);
    s.values = std::move(values);
    return s;
}

} // namespace

TEST_F(ChartTest, OneAccountOfOneHundredDrawsTheWorkedCase) {
    Bar3DChart(box, series({100}), Bar3DStyle::DesktopPage);
    const auto fronts = FilledBoxes(box, BarFront);
    ASSERT_EQ(fronts.size(), 1u);
    EXPECT_DOUBLE_EQ(fronts[0].from.x(), 50);
    EXPECT_DOUBLE_EQ(fronts[0].to.x(), 100);
    EXPECT_DOUBLE_EQ(fronts[0].to.y(), 100);
    const QStringList texts = PrintedTexts(box);
    for (const char* grid : {" 27", " 55", " 82", " 110"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(grid))) << grid;
    EXPECT_TRUE(texts.contains(QStringLiteral("￥100")));
    EXPECT_TRUE(texts.contains(QStringLiteral("账户1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("0")));

    // The wall fill: d = 12.5 at s = 0.1 gives 126 lines in the left-wall colour.
    int wall = 0;
    for (const auto& item : box.drawn())
        if (item.kind == ChartCanvas::Drawn::Kind::Line && item.colour == QColor(255, 255, 0)) ++wall;
    EXPECT_EQ(wall, 126);
}

TEST_F(ChartTest, AmountTextsFollowTheStyle) {
    struct Case {
        double value;
        Bar3DStyle style;
        const char* text;
    };
    const std::vector<Case> cases = {
        {2.5, Bar3DStyle::DesktopPage, "￥3"},       {2.5, Bar3DStyle::ChartButton, "￥3"},
        {2.5, Bar3DStyle::StartUp, "￥2"},           {0.4, Bar3DStyle::ChartButton, "￥"},
        {0, Bar3DStyle::ChartButton, "￥0"},         {-50, Bar3DStyle::ChartButton, "-￥50"},
        {1234.5, Bar3DStyle::ChartButton, "￥1235"},
    };
    for (const auto& c : cases) {
        // A second bar of 10 keeps the largest value positive.
        Bar3DChart(box, series({10, c.value}), c.style);
        EXPECT_TRUE(PrintedTexts(box).contains(QString::fromUtf8(c.text))) << c.text;
    }
}

TEST_F(ChartTest, NegativeBalanceStandsFlatOnTheFloor) {
    Bar3DChart(box, series({100, -50}), Bar3DStyle::DesktopPage);
    const auto fronts = FilledBoxes(box, BarFront);
    ASSERT_EQ(fronts.size(), 2u);
    EXPECT_DOUBLE_EQ(fronts[0].to.y(), 0); // drawn right to left: the second bar first
    EXPECT_TRUE(PrintedTexts(box).contains(QStringLiteral("-￥50")));
}

TEST_F(ChartTest, ZeroOrNegativeLargestValueLeavesOnlyClearBoxOrPlaceholder) {
    Bar3DChart(box, series({100}), Bar3DStyle::DesktopPage);
    Bar3DChart(box, series({0, 0}), Bar3DStyle::DesktopPage);
    EXPECT_TRUE(box.drawn().empty());
    Bar3DChart(box, series({-5, 0}), Bar3DStyle::StartUp); // the start-up search begins at 0
    EXPECT_TRUE(box.drawn().empty());
    Bar3DChart(box, series({-5, -3}), Bar3DStyle::DesktopPage);
    EXPECT_EQ(PrintedTexts(box), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(FilledBoxes(box, BarFront).empty());
}

TEST_F(ChartTest, PairedChartFitsEveryBarUnderTheTopGridLine) {
    Paired3DBarChart(box, {QStringLiteral("爸爸"), QStringLiteral("妈妈")}, {200, 0}, {400, 300});
    const auto income = FilledBoxes(box, BarFront);
    const auto expense = FilledBoxes(box, ExpenseFront);
    ASSERT_EQ(income.size(), 2u);
    ASSERT_EQ(expense.size(), 2u);
    for (const auto& bar : expense)
        EXPECT_LE(bar.to.y(), 440);
    // M = 400: w = 100; the income bar of slot 1 spans 100..150, its expense bar 150..200.
    EXPECT_DOUBLE_EQ(income[1].from.x(), 100);
    EXPECT_DOUBLE_EQ(income[1].to.x(), 150);
    EXPECT_DOUBLE_EQ(expense[1].from.x(), 150);
    EXPECT_DOUBLE_EQ(expense[1].to.x(), 200);
    EXPECT_TRUE(PrintedTexts(box).contains(QStringLiteral("￥0")));
}

TEST(Bar3DStepTable, EveryWallHeightGetsAStepThatEndsTheFill) {
    EXPECT_DOUBLE_EQ(Bar3DStepTable(110), 0.1);
    EXPECT_DOUBLE_EQ(Bar3DStepTable(1), 0.002);
    EXPECT_DOUBLE_EQ(Bar3DStepTable(10000000), 2000);
    for (double p : {1e-9, 0.001, 0.55, 0.99, 10000001.0, 3e8, 1e15, 1e100}) {
        const double s = Bar3DStepTable(p);
        EXPECT_GT(s, 0) << p;
        EXPECT_GE(p / s, 500 * 0.999) << p;
        EXPECT_LE(p / s, 5000 * 1.001) << p;
    }
}

TEST_F(ChartTest, TinyAndHugeLargestValuesStillDrawAFiniteChart) {
    for (double largest : {0.5, 1e12}) {
        Bar3DChart(box, series({largest}), Bar3DStyle::ChartButton);
        EXPECT_EQ(FilledBoxes(box, BarFront).size(), 1u);
        EXPECT_LT(box.drawn().size(), 5000u) << largest;
    }
}

namespace {

// The desktop page's own chart box, with its size and font.
class DesktopChartBoxTest : public ::testing::Test {
protected:
    TestProgramFolder folder;
    SharedForm form{nullptr};
    DesktopPage page{form, nullptr};
    ChartCanvas& box = *page.Picture2;
};

// The values of the slots that keep their flags where only every stride-th slot has them, evenly from
// the first, the slots of the largest and the smallest bar always among them and those of the evenly
// chosen nearer to them than the stride left out: the fewest left out that leave as many flags as the
// chart drew.
std::vector<double> FlaggedValues(const std::vector<double>& valuesFromLeft, size_t perSlot,
                                  size_t flagCount) {
    const size_t slotCount = valuesFromLeft.size() / perSlot;
    const auto slotOf = [&](auto found) { return size_t(found - valuesFromLeft.begin()) / perSlot; };
    const size_t kept[] = {slotOf(std::max_element(valuesFromLeft.begin(), valuesFromLeft.end())),
                           slotOf(std::min_element(valuesFromLeft.begin(), valuesFromLeft.end()))};
    for (size_t stride = 1; stride <= std::max<size_t>(slotCount, 1); ++stride) {
        std::vector<double> flagged;
        for (size_t slot = 0; slot < slotCount; ++slot) {
            bool isKept = false;
            bool nearKept = false;
            for (size_t k : kept) {
                isKept = isKept || k == slot;
                nearKept = nearKept || (k > slot ? k - slot : slot - k) < stride;
            }
            if (isKept || (slot % stride == 0 && !nearKept))
                flagged.insert(flagged.end(), valuesFromLeft.begin() + long(slot * perSlot),
                               valuesFromLeft.begin() + long((slot + 1) * perSlot));
        }
        if (flagged.size() == flagCount) return flagged;
    }
    return valuesFromLeft;
}

// Each flag of the chart, taken from left to right, reads its value, with its sign and its ￥ in every unit,
// in one font of at least 7 points, on a sign of its own that holds it whole and meets no other; every text
// of the chart reads whole. Where not every slot's flags fit, they stand on every second (third, …) slot.
void ExpectFlagsRead(const ChartCanvas& box, const std::vector<double>& values, size_t perSlot = 1) {
    auto flags = FlagsInPixels(box);
    ASSERT_FALSE(flags.empty());
    const std::vector<double> valuesFromLeft = FlaggedValues(values, perSlot, flags.size());
    ASSERT_EQ(flags.size(), valuesFromLeft.size());
    std::sort(flags.begin(), flags.end(),
              [](const auto& a, const auto& b) { return a.signLeft < b.signLeft; });
    for (size_t i = 0; i < flags.size(); ++i) {
        const FlagInPixels& flag = flags[i];
        SCOPED_TRACE(flag.amount.toStdString());
        EXPECT_GE(flag.textLeft, flag.signLeft);
        EXPECT_LE(flag.textRight, flag.signRight);
        EXPECT_GE(PrintedPoints(flag.font), 7);
        EXPECT_EQ(flag.font, flags.front().font) << "one font for all the signs of a chart";
        const auto reads = FlagReads(flag.amount);
        ASSERT_TRUE(reads.has_value());
        EXPECT_NEAR(reads->value, std::round(valuesFromLeft[i]), reads->within);
        // Rounded into a larger unit, an amount still reads close to itself: never 3225 as "0万".
        EXPECT_NEAR(reads->value, valuesFromLeft[i], std::max(0.5, 0.05 * std::fabs(valuesFromLeft[i])));
        if (valuesFromLeft[i] <= -0.5) {
            EXPECT_TRUE(flag.amount.startsWith(QLatin1Char('-')));
        }
        EXPECT_TRUE(flag.amount.startsWith(QStringLiteral("￥")) ||
                    flag.amount.startsWith(QStringLiteral("-￥")))
            << "an amount without its ￥";
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(flag.sign.intersects(flags[j].sign)) << "meets " << flags[j].amount.toStdString();
    }
    ExpectChartTextsReadable(box);
}

} // namespace

// Large amounts once ran over their yellow signs into the next bars' flags, and later shrank into a
// narrowed face too small to read.
TEST_F(DesktopChartBoxTest, EveryAmountReadsOnItsSignInAFontThatCanBeRead) {
    struct Case {
        const char* what;
        std::vector<double> values;   // one bar per value, or the incomes of a paired chart
        std::vector<double> expenses; // a paired chart when not empty
    };
    const Case cases[] = {
        {"seven accounts, six digits", {123456, -654321, 999999, -100000, 500000, 345678, 876543}, {}},
        {"six accounts, eight digits", {12345678, -6543210, 99999999, -1000000, 50000000, 87654321}, {}},
        {"five accounts, nine digits", {123456789, -654321000, 999999999, -100000000, 500000000}, {}},
        {"three accounts, nine digits", {999999999, -999999999, 500000000}, {}},
        {"one account, nine digits", {999999999}, {}},
        {"three members, seven digits", {1234567, 9999999, -1000000}, {-7654321, 0, 5000000}},
        {"two members, nine digits", {999999999, -123456789}, {-999999999, 500000000}},
        // This year's income and expenses month by month on the demonstration data.
        {"a year of income",
         {128892.65, 114977.11, 101230.94, 131740.19, 155089.77, 90186.22, 151869.69, 105550.81, 65039.63,
          121097.11, 114829.29, 42005.23},
         {}},
        {"a year of expenses",
         {35348.15, 35285.91, 17688.55, 28019.08, 26029.46, 15540.59, 17912.8, 18960.38, 21245.22, 18961.26,
          25748.62, 14462.9},
         {}},
        // A year of small months: a few hundred to fifty thousand.
        {"a year of small incomes",
         {32880.01, 50277.02, 9733.18, 19217.99, 7512.67, 12926.0, 29538.84, 12185.37, 23572.04, 15139.63,
          10082.39, 3225.38},
         {}},
        {"a year of small expenses",
         {488.79, 1520.06, 4659.28, 4783.28, 118.23, 11958.18, 5504.97, 9247.59, 3143.2, 5320.8, 965.06,
          326.32},
         {}},
        // Accounts of a file of a million entries: the flag too wide in yuan reads "￥28155.9万" as the
        // others read "￥283477312", never "28155.9万".
        {"five accounts of a million entries",
         {281559012.5, 190340021.75, 283477312.1, 245198826.6, 188120455},
         {}},
        {"four members of the demonstration data",
         {0, 690431.61, 702108.5, 684712.33},
         {0, 271902.44, 263880.17, 255007.92}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> fromLeft;
        if (c.expenses.empty()) {
            Bar3DSeries series;
            for (size_t i = 0; i < c.values.size(); ++i)
                series.labels << QStringLiteral("%1月").arg(i + 1);
            series.values = c.values;
            Bar3DChart(box, series, Bar3DStyle::ChartButton);
            fromLeft = c.values;
        } else {
            QStringList members = {QStringLiteral("管理员"), QStringLiteral("爸爸"), QStringLiteral("妈妈"),
                                   QStringLiteral("小明")};
            Paired3DBarChart(box, members.first(qsizetype(c.values.size())), c.values, c.expenses);
            for (size_t i = 0; i < c.values.size(); ++i)
                fromLeft.insert(fromLeft.end(), {c.values[i], c.expenses[i]});
        }
        render(box, QStringLiteral("chart-flags-%1.png")
                        .arg(QString::fromUtf8(c.what)
                                 .remove(QLatin1Char(','))
                                 .replace(QLatin1Char(' '), QLatin1Char('-'))));
        ExpectFlagsRead(box, fromLeft, c.expenses.empty() ? 1 : 2);
    }

    // Amounts that fit as they are keep the box's own size, in a face of its own width.
    Bar3DChart(box, {{QStringLiteral("现金")}, {100}}, Bar3DStyle::DesktopPage);
    const auto flags = FlagsInPixels(box);
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0].amount, QStringLiteral("￥100"));
    EXPECT_EQ(flags[0].font.pointSizeF(), box.font().pointSizeF());
    EXPECT_TRUE(flags[0].font.stretch() == QFont::AnyStretch ||
                flags[0].font.stretch() == QFont::Unstretched);
}

// Seven nine-digit amounts can't be read whole on signs as wide as their slots even at 7 points: they
// are written in a larger unit, and the signs still stop short of each other.
TEST_F(DesktopChartBoxTest, AmountsTooLongForTheSmallestFontAreWrittenInALargerUnit) {
    Bar3DSeries series;
    series.values = {999999999, -999999999, 999999999, -999999999, 999999999, -999999999, 999999999};
    for (size_t i = 0; i < series.values.size(); ++i)
        series.labels << QStringLiteral("账户%1").arg(i + 1);
    Bar3DChart(box, series, Bar3DStyle::DesktopPage);
    render(box, QStringLiteral("chart-flags-too-long.png"));
    ExpectFlagsRead(box, series.values);
    for (const FlagInPixels& flag : FlagsInPixels(box)) {
        EXPECT_EQ(PrintedPoints(flag.font), 7);
        EXPECT_FALSE(ScaleLabelUnit(flag.amount).isEmpty()) << flag.amount.toStdString();
    }
}

// The labels under the floor once kept only a "…" under every bar but the last, and the scale kept
// leading digits only, so that its lowest label read the largest.
TEST_F(DesktopChartBoxTest, NamesFitUnderTheirBarsAndTheScaleReadsInOrder) {
    struct Case {
        const char* what;
        QStringList labels;
        std::vector<double> values;   // one bar per value, or the incomes of a paired chart
        std::vector<double> expenses; // a paired chart when not empty
    };
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << QStringLiteral("%1月").arg(month);
    const QStringList accounts = {QStringLiteral("现金"),     QStringLiteral("建设银行"),
                                  QStringLiteral("工商银行"), QStringLiteral("支付宝"),
                                  QStringLiteral("微信零钱"), QStringLiteral("信用卡"),
                                  QStringLiteral("招商银行")};
    const QStringList tenCharacters = {
        QStringLiteral("家里抽屉中的现金零钱"), QStringLiteral("农业银行定期存款账户"),
        QStringLiteral("招商银行一卡通工资卡"), QStringLiteral("工商银行信用卡还款户"),
        QStringLiteral("支付宝余额宝理财账户"), QStringLiteral("微信零钱通日常开销户")};
    const Case cases[] = {
        {"twelve months",
         months,
         {3200, 4100, 0, 5600, 3900, 12800, 4200, 3100, 2900, 4400, 3600, 15000},
         {}},
        {"seven accounts", accounts, {1523.5, 45210.8, 23000, 3250.66, 880.2, 1200, 9800}, {}},
        {"tens of millions", tenCharacters, {45678901, 36543210, 27401234, 18271234, 9135617, 23456789}, {}},
        {"members of tens of millions",
         tenCharacters.first(3),
         {45678901, 36543210, 1200},
         {9135617, 0, 27401234}},
        {"three hundred trillion", accounts, {3e14, 2.5e14, 1.2e14, 8e13, 3e13, 9e12, 4e14}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double largest = c.values.front();
        if (c.expenses.empty()) {
            Bar3DChart(box, {c.labels, c.values}, Bar3DStyle::DesktopPage);
        } else {
            Paired3DBarChart(box, c.labels, c.values, c.expenses);
            for (double v : c.expenses)
                largest = std::max(largest, v);
        }
        for (double v : c.values)
            largest = std::max(largest, v);
        render(box, QStringLiteral("chart-names-%1.png")
                        .arg(QString::fromUtf8(c.what).replace(QLatin1Char(' '), QLatin1Char('-'))));
        const QTransform toPixels = box.toPixels();
        const double axis = toPixels.map(QPointF(0, 0)).x();
        std::vector<ChartCanvas::Drawn> labels;
        std::vector<ChartCanvas::Drawn> names;
        for (const auto& item : box.drawn()) {
            if (item.kind != ChartCanvas::Drawn::Kind::Text) continue;
            if (toPixels.map(item.from).x() < axis)
                labels.push_back(item);
            else if (item.from.y() < 0)
                names.insert(names.begin(), item); // drawn from the last bar to the first
        }
        ExpectScaleReadsInOrder(box, labels, axis);
        const int n = int(c.labels.size());
        const double w = largest / 2 / n;
        const double pitch = toPixels.map(QPointF(2 * w, 0)).x() - axis;
        ExpectNamesFitTheirBars(box, names, c.labels, toPixels.map(QPointF(1.5 * w, 0)).x(), pitch, axis,
                                toPixels.map(QPointF(1.1 * largest, 0)).x(), toPixels.map(QPointF(0, 0)).y(),
                                box.font().pointSizeF());
        ExpectChartTextsReadable(box);
    }
}

namespace {

// The twelve months of the demonstration data's income this year.
const std::vector<double> DemoIncome = {128892.65, 114977.11, 101230.94, 131740.19, 155089.77, 90186.22,
                                        151869.69, 105550.81, 65039.63,  121097.11, 114829.29, 42005.23};

// A box of the desktop's font at that size.
void GiveBoxFont(ChartCanvas& box, double points) {
    QFont font = box.font();
    font.setPointSizeF(points);
    box.setFont(font);
}

Bar3DSeries months(const std::vector<double>& values) {
    Bar3DSeries series;
    for (size_t i = 0; i < values.size(); ++i)
        series.labels << QStringLiteral("%1月").arg(i + 1);
    series.values = values;
    return series;
}

} // namespace

// A first sign once widened over the y axis and the yellow wall, and thinned flags stood on every
// second month from the first, leaving the tallest bar without one. Every sign stands between the
// wall and the back edge, inside the box, its digits on it, in the desktop's box and in lower ones;
// the largest and the smallest bar keep their flags.
TEST(ValueFlagPlaces, StandBetweenTheWallsWithTheirDigitsOnTheirSignsTheLargestAndSmallestAmongThem) {
    struct Case {
        const char* what;
        QSize size;
        std::vector<double> values;
    };
    std::vector<double> forty;
    for (int i = 0; i < 40; ++i)
        forty.push_back(500 + 97 * ((i * 13) % 40));
    const Case cases[] = {
        {"a year of income", {411, 351}, DemoIncome},
        {"a year of income in a low box", {411, 150}, DemoIncome},
        {"a year of income in the lowest box", {411, 120}, DemoIncome},
        {"the widest first", {411, 351}, {123456789, 5, 7, 9, 11, 13, 15}},
        {"the largest second", {411, 351}, {90000, 99999, 90000, 90000, 90000, 90000, 90000, 90000, 5}},
        {"forty accounts", {411, 351}, forty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartCanvas box;
        box.resize(c.size);
        GiveBoxFont(box, 7.5);
        Bar3DChart(box, months(c.values), Bar3DStyle::ChartButton);
        render(box, QStringLiteral("flag-places-%1.png").arg(QString::fromUtf8(c.what).replace(' ', '-')));
        const double largest = *std::max_element(c.values.begin(), c.values.end());
        const double smallest = *std::min_element(c.values.begin(), c.values.end());
        // The wall stands from x = 0 to the depth d = w / 4, the back edge at d + p.
        const double w = largest / 2 / double(c.values.size());
        const double wall = box.toPixels().map(QPointF(w / 4, 0)).x();
        const double backEdge = box.toPixels().map(QPointF(w / 4 + 1.1 * largest, 0)).x();
        const auto flags = FlagsInPixels(box);
        ASSERT_FALSE(flags.empty());
        bool largestFlagged = false;
        bool smallestFlagged = false;
        for (const FlagInPixels& flag : flags) {
            SCOPED_TRACE(flag.amount.toStdString());
            // The columns the wall's and the back edge's lines are painted on stay clear.
            EXPECT_GE(flag.sign.left(), ChartCanvas::PixelEdge(wall + 0.5) - 1e-6) << "over the wall";
            EXPECT_LE(flag.sign.right(), ChartCanvas::PixelEdge(backEdge - 0.5) - 1 + 1e-6)
                << "over the back edge";
            EXPECT_TRUE(QRectF(0, 0, box.width(), box.height()).contains(flag.sign));
            EXPECT_TRUE(flag.sign.adjusted(1, 1, -1, -1).contains(flag.ink)) << "digits off the sign";
            // Where not even these two fit apart, an amount keeps its leading digits before "…".
            if (flag.amount.endsWith(QStringLiteral("…"))) {
                const QString digits = flag.amount.chopped(1).remove(QStringLiteral("￥"));
                ASSERT_FALSE(digits.isEmpty());
                largestFlagged =
                    largestFlagged || QString::number(std::round(largest), 'f', 0).startsWith(digits);
                smallestFlagged =
                    smallestFlagged || QString::number(std::round(smallest), 'f', 0).startsWith(digits);
                continue;
            }
            const auto reads = FlagReads(flag.amount);
            ASSERT_TRUE(reads.has_value()) << flag.amount.toStdString();
            largestFlagged = largestFlagged || std::fabs(reads->value - largest) <= 0.05 * largest;
            smallestFlagged =
                smallestFlagged || std::fabs(reads->value - smallest) <= std::max(0.5, 0.05 * smallest);
        }
        EXPECT_TRUE(largestFlagged);
        EXPECT_TRUE(smallestFlagged);
        ExpectChartTextsReadable(box);
    }
}

// Flags in 万 or 亿 read the fewest digits their amounts need: ten months near 30,800, where "￥3.1万"
// does not fit, each keep a flag "￥3万", and no flag keeps a trailing zero ("￥3.2000万").
TEST(ValueFlagTexts, InALargerUnitKeepNoTrailingZero) {
    struct Case {
        const char* what;
        std::vector<double> values;
        const char* every;
    };
    const Case cases[] = {
        {"months near 30,800",
         {30800, 30849, 30790, 31000, 30500, 30700, 30800, 30850, 30600, 30800},
         "￥3万"},
        {"round hundreds of millions",
         {320000000, 300000000, 120000000, 100000000, 250000000, 200000000, 310000000, 150000000},
         nullptr},
    };
    const QRegularExpression trailingZero(QStringLiteral("\\.(\\d*0)?(万|亿)$"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartCanvas box;
        box.resize(411, 351);
        GiveBoxFont(box, 7.5);
        Bar3DChart(box, months(c.values), Bar3DStyle::ChartButton);
        const auto flags = FlagsInPixels(box);
        EXPECT_EQ(flags.size(), c.values.size());
        bool anyInAUnit = false;
        for (const FlagInPixels& flag : flags) {
            anyInAUnit = anyInAUnit || !ScaleLabelUnit(flag.amount).isEmpty();
            EXPECT_FALSE(trailingZero.match(flag.amount).hasMatch()) << flag.amount.toStdString();
            if (c.every) {
                EXPECT_EQ(flag.amount, QString::fromUtf8(c.every));
            }
        }
        EXPECT_TRUE(anyInAUnit);
    }
}

// An amount past what 亿亿 writes in its room once kept its leading digits before "…" ("￥1000…" for
// 10^300): it reads in the power of ten of its leading digit, whole, beside the others as they are.
TEST(ValueFlagTexts, AnAmountPastEveryUnitReadsInItsPowerOfTen) {
    struct Case {
        const char* what;
        std::vector<double> values;
        QStringList amounts;
    };
    const Case cases[] = {
        {"10^300 beside small amounts",
         {1e300, 5, 7},
         {QStringLiteral("￥1×10³⁰⁰"), QStringLiteral("￥5"), QStringLiteral("￥7")}},
        {"below zero",
         {-3.5e299, 1e300, 42, 0},
         {QStringLiteral("-￥3.5×10²⁹⁹"), QStringLiteral("￥1×10³⁰⁰"), QStringLiteral("￥42"),
          QStringLiteral("￥0")}},
        {"a year near the largest double",
         {1.5e307, 2.25e306, 0, 7.5e305, 1.25e307, 9.87e306, 3e300, 5e304, 1e15, 6.5e306, 0, 4.2e307},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartCanvas box;
        box.resize(411, 351);
        GiveBoxFont(box, 7.5);
        Bar3DChart(box, months(c.values), Bar3DStyle::ChartButton);
        render(box, QStringLiteral("flag-places-%1.png").arg(QString::fromUtf8(c.what).replace(' ', '-')));
        QStringList amounts;
        for (const FlagInPixels& flag : FlagsInPixels(box)) {
            amounts << flag.amount;
            EXPECT_TRUE(flag.sign.adjusted(1, 1, -1, -1).contains(flag.ink)) << flag.amount.toStdString();
            EXPECT_FALSE(flag.amount.contains(QLatin1Char('e'))) << flag.amount.toStdString();
        }
        if (!c.amounts.isEmpty()) {
            // Drawn from the right.
            QStringList fromLeft(amounts.rbegin(), amounts.rend());
            EXPECT_EQ(fromLeft, c.amounts);
        }
        ExpectFlagsReadTheirBars(box, c.values, {});
        ExpectChartTextsReadable(box);
    }
}

// Where not even the flags of the largest and the smallest bar fit apart at 7 points, they once kept
// only a bar's room each, both flags of a member in one: 13 members read "0…" and "￥2…", 41 members
// "￥9…" with "￥5…" over its neighbour, 4×10^14 "400…" where "400万亿" fits. They take the room of the
// wall between them and read whole.
TEST(ValueFlagPlaces, TheLargestAndSmallestReadWholeWhereNoOthersFitBesideThem) {
    struct Case {
        const char* what;
        std::vector<double> incomes;
        std::vector<double> expenses;
    };
    std::vector<double> thirteen;
    std::vector<double> thirteenSpent;
    for (int i = 0; i < 13; ++i) {
        thirteen.push_back(200000 + 7919 * ((i * 5) % 13));
        thirteenSpent.push_back(i == 6 ? 0 : 20000 + 1931 * ((i * 7) % 13));
    }
    thirteen[5] = 299999.5;
    std::vector<double> fortyOne;
    std::vector<double> fortyOneSpent;
    for (int i = 0; i < 41; ++i) {
        fortyOne.push_back(90000 + 211 * ((i * 17) % 41));
        fortyOneSpent.push_back(50000 + 113 * ((i * 11) % 41));
    }
    fortyOne[20] = 99999;
    fortyOneSpent[21] = 5012;
    const Case cases[] = {
        {"13 members", thirteen, thirteenSpent},
        {"41 members", fortyOne, fortyOneSpent},
        {"4e14 among 13 members",
         [&] {
             std::vector<double> incomes = thirteen;
             incomes[5] = 4e14;
             return incomes;
         }(),
         thirteenSpent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartCanvas box;
        box.resize(411, 351);
        GiveBoxFont(box, 7.5);
        QStringList members;
        for (size_t i = 0; i < c.incomes.size(); ++i)
            members << QStringLiteral("成员%1").arg(i + 1);
        Paired3DBarChart(box, members, c.incomes, c.expenses);
        render(box, QStringLiteral("flag-places-%1.png").arg(QString::fromUtf8(c.what).replace(' ', '-')));
        ExpectFlagsReadTheirBars(box, c.incomes, c.expenses);
        ExpectChartTextsReadable(box);
    }
}

// Forty months, most of them empty, four large amounts side by side at the start and three alone further
// on. Not all flags fit: the empty months give way, and of the four side by side only some keep theirs;
// the amounts the even choice passed over that stand alone are flagged all the same. Of the "￥0" flags
// only the one that is always kept is drawn, on the month farthest from every amount.
TEST(ValueFlagPlaces, LoneAmountsKeepTheirFlagsAndTheOneZeroKeptStandsFarthestFromThem) {
    std::vector<double> values(40, 0);
    for (int i : {0, 1, 2, 3})
        values[size_t(i)] = 98765 + i;
    values[21] = 45678;
    values[30] = 34567;
    values[39] = 23456;
    ChartCanvas box;
    box.resize(411, 351);
    GiveBoxFont(box, 7.5);
    Bar3DChart(box, months(values), Bar3DStyle::ChartButton);
    ExpectFlagsReadTheirBars(box, values, {});
    const std::vector<int> bars = FlaggedBars(box, values, {});
    const std::set<int> flagged(bars.begin(), bars.end());
    ASSERT_LT(flagged.size(), values.size()) << "every flag fits: nothing is left to give way";
    for (int lone : {21, 30, 39})
        EXPECT_TRUE(flagged.count(lone)) << "month " << lone + 1 << " without its flag";
    std::vector<int> zeros;
    for (int bar : bars)
        if (values[size_t(bar)] == 0) zeros.push_back(bar);
    // Month 13 stands 9 months from the nearest amount on either side; every other empty month nearer.
    EXPECT_EQ(zeros, std::vector<int>{12});
}
