#include "charts/DrawnItems.h"
#include "charts/RecentAmountsChart.h"
#include "charts/RecentAmountsSeries.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/OpenQuery.h"
#include "data/Recordset.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QImage>
#include <QPixmap>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The chart box of an entry tab: 4,905 x 2,205 twips.
class RecentChart : public ::testing::Test {
protected:
    RecentChart() { box.resize(327, 147); }

    std::vector<Drawn> dottedLines() const {
        return DrawnWhere(box,
                          [](const Drawn& item) { return item.kind == Drawn::Kind::Line && item.dotted; });
    }
    std::vector<Drawn> outlines() const { return DrawnOfKind(box, Drawn::Kind::Box); }
    QStringList texts() const {
        QStringList printed;
        for (const auto& item : DrawnOfKind(box, Drawn::Kind::Text))
            printed << item.text;
        return printed;
    }
    // The solid foreground lines: axes and border.
    std::vector<Drawn> frameLines() const {
        return DrawnWhere(box, [this](const Drawn& item) {
            return item.kind == Drawn::Kind::Line && !item.dotted && item.colour == box.foregroundColour();
        });
    }

    ChartCanvas box;
};

RecentAmounts bars(std::vector<double> amounts) {
    RecentAmounts series;
    for (size_t i = 0; i < amounts.size(); ++i)
        series.labels << QStringLiteral("03-%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    series.amounts = std::move(amounts);
    return series;
}

TEST_F(RecentChart, ThreeEntriesDrawTheirBarsGridAndFrameOnTheirScale) {
    RecentAmountsChart(box, bars({100, 300, 200}));

    // m = 300, w = 50: left -60, top 420, right 390, bottom -60.
    EXPECT_EQ(box.toPixels().map(QPointF(-60, 420)), QPointF(0, 0));
    EXPECT_EQ(box.toPixels().map(QPointF(390, -60)), QPointF(327, 147));

    const auto boxes = outlines();
    ASSERT_EQ(boxes.size(), 3u);
    const double spans[3][3] = {{50, 100, 100}, {150, 200, 300}, {250, 300, 200}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(boxes[i].from, QPointF(spans[i][0], 0)) << i;
        EXPECT_EQ(boxes[i].to, QPointF(spans[i][1], spans[i][2])) << i;
        EXPECT_EQ(boxes[i].colour, QColor(0, 0, 0)) << i;
        EXPECT_EQ(boxes[i].width, 1) << i;
    }

    // Five grid lines across, then one through the middle of each bar up to the border.
    const auto dotted = dottedLines();
    ASSERT_EQ(dotted.size(), 8u);
    const double gridAt[5] = {60, 120, 180, 240, 300};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(dotted[k].from, QPointF(0, gridAt[k])) << k;
        EXPECT_EQ(dotted[k].to, QPointF(330, gridAt[k])) << k;
    }
    const double middles[3] = {75, 175, 275};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dotted[5 + i].from, QPointF(middles[i], 0)) << i;
        EXPECT_EQ(dotted[5 + i].to, QPointF(middles[i], 360)) << i;
    }

    const auto printed = DrawnOfKind(box, Drawn::Kind::Text);
    ASSERT_EQ(printed.size(), 9u);
    const QString values[5] = {" 60", " 120", " 180", " 240", " 300"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(printed[k].text, values[k]);
        EXPECT_EQ(printed[k].from, QPointF(-45, gridAt[k] + 9)) << k;
    }
    EXPECT_EQ(printed[5].text, QStringLiteral("0"));
    EXPECT_EQ(printed[5].from, QPointF(-30, 9));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(printed[6 + i].text, QStringLiteral("03-%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        // Centred on its bar.
        const QPointF at = CentredName(box, printed[6 + i].text, printed[6 + i].font, middles[i], 0);
        EXPECT_NEAR(printed[6 + i].from.x(), at.x(), 1e-9) << i;
        EXPECT_EQ(printed[6 + i].from.y(), 0) << i;
    }

    // Axes at width 2, then the border at width 1, all drawn last so the bars don't cover them.
    const auto frame = frameLines();
    ASSERT_EQ(frame.size(), 4u);
    struct FrameLine {
        QPointF from, to;
        int width;
    };
    const FrameLine want[4] = {
        {{0, 0}, {0, 360}, 2}, {{0, 0}, {330, 0}, 2}, {{0, 360}, {330, 360}, 1}, {{330, 360}, {330, 0}, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frame[i].from, want[i].from) << i;
        EXPECT_EQ(frame[i].to, want[i].to) << i;
        EXPECT_EQ(frame[i].width, want[i].width) << i;
    }
    EXPECT_EQ(box.drawn().back().to, QPointF(330, 0));
    EXPECT_EQ(box.drawWidth(), 1);
}

TEST_F(RecentChart, EachBarFadesFromRedAtTheAxisToWhiteAtItsTop) {
    RecentAmountsChart(box, bars({100, 300, 200}));

    // s = 1: one line per unit, from the axis up to and including the bar's top.
    const double lefts[3] = {50, 150, 250};
    const int tops[3] = {100, 300, 200};
    for (int i = 0; i < 3; ++i) {
        const auto lines = GradientLinesFrom(box, lefts[i]);
        ASSERT_EQ(lines.size(), size_t(tops[i] + 1)) << i;
        for (size_t j = 0; j < lines.size(); ++j) {
            ASSERT_DOUBLE_EQ(lines[j].from.y(), double(j));
            ASSERT_EQ(lines[j].to, QPointF(lefts[i] + 50, double(j)));
        }
        EXPECT_EQ(lines.front().colour, QColor(255, 0, 0)) << i;
        EXPECT_EQ(lines.back().colour, QColor(255, 255, 255)) << i;
    }
    EXPECT_EQ(GradientLines(box).size(), 101u + 301u + 201u);

    // Green and blue are y * 255 / v rounded to a whole number.
    EXPECT_EQ(GradientLinesFrom(box, 50)[20].colour, QColor(255, 51, 51));
    EXPECT_EQ(GradientLinesFrom(box, 50)[1].colour, QColor(255, 3, 3));
    EXPECT_EQ(GradientLinesFrom(box, 250)[40].colour, QColor(255, 51, 51));
    EXPECT_EQ(GradientLinesFrom(box, 150)[100].colour, QColor(255, 85, 85));
}

TEST_F(RecentChart, GradientColoursRoundHalvesToEven) {
    RecentAmountsChart(box, bars({170})); // 255 / 170 = 1.5
    const auto lines = GradientLinesFrom(box, 85);
    ASSERT_EQ(lines.size(), 171u);
    const int whiteness[][2] = {{1, 2}, {3, 4}, {5, 8}, {7, 10}, {169, 254}, {170, 255}};
    for (const auto& c : whiteness)
        EXPECT_EQ(lines[c[0]].colour, QColor(255, c[1], c[1])) << "y " << c[0];
}

TEST_F(RecentChart, AFractionalLargestAmountPutsTheGridAtWholeParts) {
    RecentAmountsChart(box, bars({2, 7.5}));
    const auto dotted = dottedLines();
    ASSERT_GE(dotted.size(), 5u);
    const double gridAt[5] = {1, 3, 4, 6, 7};
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(dotted[k].from.y(), gridAt[k]) << k;
        EXPECT_DOUBLE_EQ(dotted[k].to.y(), gridAt[k]) << k;
    }
    EXPECT_EQ(texts().mid(0, 6), QStringList({" 1", " 3", " 4", " 6", " 7", "0"}));
    // s = 0.02: the tall bar has 376 lines, the last at its top.
    const auto tall = GradientLinesFrom(box, 3 * 7.5 / 4);
    ASSERT_EQ(tall.size(), 376u);
    EXPECT_NEAR(tall.back().from.y(), 7.5, 1e-9);
    EXPECT_EQ(tall.back().colour, QColor(255, 255, 255));
}

// A top that the step reaches only up to rounding still gets its white line.
TEST_F(RecentChart, TheLastGradientLineLiesOnTheBarsTop) {
    struct TopCase {
        double top;
        size_t lines;
    };
    for (const TopCase c : {TopCase{0.7, 351}, TopCase{4.1, 206}, TopCase{300, 301}}) {
        RecentAmountsChart(box, bars({c.top}));
        const auto lines = GradientLines(box);
        ASSERT_EQ(lines.size(), c.lines) << c.top;
        EXPECT_NEAR(lines.back().from.y(), c.top, c.top * 1e-12) << c.top;
        EXPECT_EQ(lines.back().colour, QColor(255, 255, 255)) << c.top;
    }
}

TEST_F(RecentChart, ANegativeAmountHasOnlyItsOutlineBelowTheAxis) {
    RecentAmountsChart(box, bars({100, -50, 200}));
    // m = 200, w = 200 / 3 / 2.
    const double w = 200.0 / 3 / 2;
    EXPECT_TRUE(GradientLinesFrom(box, 3 * w).empty());
    EXPECT_EQ(GradientLinesFrom(box, w).size(), 101u);
    EXPECT_EQ(GradientLinesFrom(box, 5 * w).size(), 201u);
    const auto boxes = outlines();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_DOUBLE_EQ(boxes[1].from.x(), 3 * w);
    EXPECT_DOUBLE_EQ(boxes[1].from.y(), 0);
    EXPECT_DOUBLE_EQ(boxes[1].to.x(), 4 * w);
    EXPECT_DOUBLE_EQ(boxes[1].to.y(), -50);
    // The bar after it keeps its own colour ratio: white at its top.
    EXPECT_EQ(GradientLinesFrom(box, 5 * w).back().colour, QColor(255, 255, 255));
}

TEST_F(RecentChart, AZeroAmountDrawsOneRedLineOnTheAxis) {
    RecentAmountsChart(box, bars({0, 100, 0}));
    for (double left : {100.0 / 3 / 2, 5 * 100.0 / 3 / 2}) {
        const auto lines = GradientLinesFrom(box, left);
        ASSERT_EQ(lines.size(), 1u) << left;
        EXPECT_DOUBLE_EQ(lines[0].from.y(), 0);
        EXPECT_EQ(lines[0].colour, QColor(255, 0, 0));
    }
}

TEST_F(RecentChart, AllNegativeAmountsTurnTheScaleOverWithoutGradients) {
    RecentAmountsChart(box, bars({-100, -300}));
    // m = -100 (the largest), w = -25: left 20, top -140, right -130, bottom 20.
    EXPECT_EQ(box.toPixels().map(QPointF(20, -140)), QPointF(0, 0));
    EXPECT_EQ(box.toPixels().map(QPointF(-130, 20)), QPointF(327, 147));
    EXPECT_TRUE(GradientLines(box).empty());
    const auto boxes = outlines();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].from, QPointF(-25, 0));
    EXPECT_EQ(boxes[0].to, QPointF(-50, -100));
    EXPECT_EQ(boxes[1].from, QPointF(-75, 0));
    EXPECT_EQ(boxes[1].to, QPointF(-100, -300));
    EXPECT_EQ(texts().mid(0, 5), QStringList({"-20", "-40", "-60", "-80", "-100"}));
}

// The labels under the bars keep the size the box had; the scale labels the box's own size.
TEST_F(RecentChart, LabelsKeepTheFontSizeTheBoxHad) {
    GiveBoxFont(box, 9);
    box.setFontSize(7);
    RecentAmountsChart(box, bars({100, 300, 200}));
    const auto texts = DrawnOfKind(box, Drawn::Kind::Text);
    ASSERT_EQ(texts.size(), 9u);
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_DOUBLE_EQ(texts[i].font.pointSizeF(), i < 6 ? 9 : 7) << texts[i].text.toStdString();
}

struct EmptyCase {
    const char* name;
    RecentAmounts series;
};

class NothingToDraw : public RecentChart, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(NothingToDraw, ShowsTheEmptyFrameCaptionedAccount) {
    RecentAmountsChart(box, bars({100, 300, 200}));
    RecentAmountsChart(box, GetParam().series);
    EXPECT_EQ(texts(), QStringList({"账户"}));
    EXPECT_EQ(DrawnOfKind(box, Drawn::Kind::Text).front().from, QPointF(6, -0.2));
    EXPECT_TRUE(outlines().empty());
    EXPECT_TRUE(GradientLines(box).empty());
    EXPECT_EQ(dottedLines().size(), 2u);
    EXPECT_EQ(box.toPixels().map(QPointF(-2, 14)), QPointF(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Series, NothingToDraw,
                         ::testing::Values(EmptyCase{"NoEntries", {}},
                                           EmptyCase{"OnlyTheBlankRow", RecentAmountsSeries({""}, {""})},
                                           EmptyCase{"AllZero", bars({0, 0, 0})},
                                           EmptyCase{"ZeroAboveNegatives", bars({-5, 0, -20})}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the user sees: the bars' red and the border's black land where the scale puts them.
TEST_F(RecentChart, PaintsTheBarsIntoThePictureBox) {
    struct Picture {
        const char* file;
        RecentAmounts series;
    };
    const Picture pictures[] = {
        {"recent-amounts-three.png",
         RecentAmountsSeries({"2011-12-01", "2011-12-05", "2011-12-09"}, {"100", "300", "200"})},
        {"recent-amounts-seven.png",
         RecentAmountsSeries(
             {"2011-12-19", "2011-12-20", "", "2011-12-22", "2011-12-23", "2011-12-24", "2011-12-25"},
             {"1200", "350.5", "8000", "0", "12.5", "4700", "2600"})},
        {"recent-amounts-negative.png", bars({120, -40, 75})},
        {"recent-amounts-empty.png", {}},
    };
    for (const auto& picture : pictures) {
        RecentAmountsChart(box, picture.series);
        render(box, QString::fromUtf8(picture.file));
    }

    RecentAmountsChart(box, bars({100, 300, 200}));
    const QImage image = box.grab().toImage();
    const QTransform toPixels = box.toPixels();
    // Low in each bar, clear of the axis and the dotted middle: still deep red.
    for (double middle : {75.0, 175.0, 275.0}) {
        const QPoint low = toPixels.map(QPointF(middle + 10, 30)).toPoint();
        const QColor colour = image.pixelColor(low);
        EXPECT_EQ(colour.red(), 255) << middle;
        EXPECT_LT(colour.green(), 90) << middle;
        EXPECT_EQ(colour.green(), colour.blue()) << middle;
    }
    // Near the top of the tallest bar: almost white.
    EXPECT_GT(image.pixelColor(toPixels.map(QPointF(185, 290)).toPoint()).green(), 230);
    // Above the shortest bar, and left of the y axis: the background.
    EXPECT_EQ(image.pixelColor(toPixels.map(QPointF(65, 200)).toPoint()), QColor(255, 255, 255));
    // The y axis is black.
    const QPoint axis = toPixels.map(QPointF(0, 150)).toPoint();
    bool black = false;
    for (int dx = -1; dx <= 1; ++dx)
        black = black || image.pixelColor(axis + QPoint(dx, 0)) == QColor(0, 0, 0);
    EXPECT_TRUE(black);
}

} // namespace

namespace {

// An amount stored as no finite number, or as a text whose leading number no double holds, can't be
// counted: no scale holds the chart, whichever bar it is, and the frame says so rather than stay blank or
// draw it as 0. The text "inf" counts 0, as every text counts its leading number. Given a bar below
// every number under a largest amount that is a number, the chart still ends: that bar hangs out of the
// box.
TEST_F(RecentChart, AnAmountThatCantBeCountedStillEnds) {
    const QString endless(400, QLatin1Char('9'));
    const QVariantList uncounted[] = {{endless},     {5, endless}, {QString("-" + endless)},
                                      {INFINITY, 5}, {-INFINITY},  {5, QString("-" + endless)},
                                      {5, -INFINITY}};
    for (const QVariantList& amounts : uncounted) {
        SCOPED_TRACE(amounts.size());
        QStringList dates;
        for (qsizetype i = 0; i < amounts.size(); ++i)
            dates << QStringLiteral("2011-12-0%1").arg(i + 1);
        RecentAmountsChart(box, RecentAmountsSeries(dates, amounts));
        EXPECT_TRUE(GradientLines(box).empty());
        EXPECT_TRUE(outlines().empty());
        EXPECT_EQ(texts(), QStringList({"无法计算"}));
    }

    RecentAmountsChart(box, RecentAmountsSeries({u("2011-12-01"), u("2011-12-02")}, {5, u("inf")}));
    ASSERT_EQ(outlines().size(), 2u);
    EXPECT_EQ(outlines()[1].to.y(), 0);

    // The bar of 5 alone has its gradient, one line a step up to its top.
    RecentAmountsChart(box, bars({5}));
    const size_t ownGradient = GradientLines(box).size();
    RecentAmountsChart(box, bars({5, -INFINITY}));
    EXPECT_EQ(outlines().size(), 2u);
    EXPECT_EQ(GradientLines(box).size(), ownGradient);
}

} // namespace

namespace {

TEST_F(RecentChart, DrawsTheLastEntriesOfTheRecordsOfAnEntryList) {
    TestProgramFolder folder;
    for (const auto& [day, amount] : {std::pair{"2011-12-01", 100}, {"", 300}, {"2011-12-09", 200}})
        Database::ofProgramFolder().connection().execute(
            QStringLiteral("insert into 收入表 (时间, 金额) values (?, ?)"),
            {*day ? QVariant(QString::fromUtf8(day)) : QVariant(), amount});
    Recordset records = OpenQuery(Database::ofProgramFolder(),
                                  QStringLiteral("select 时间, 金额 from 收入表 order by rowid"));
    RecentAmountsChart(box, RecentAmountsSeries(records, 0, 1));
    EXPECT_EQ(texts().mid(6), QStringList({"12-01", "日期", "12-09"}));
    ASSERT_EQ(outlines().size(), 3u);
    EXPECT_EQ(outlines()[1].to, QPointF(200, 300));

    Database::ofProgramFolder().connection().execute(QStringLiteral("delete from 收入表"));
    Recordset none = OpenQuery(Database::ofProgramFolder(),
                               QStringLiteral("select 时间, 金额 from 收入表 order by rowid"));
    RecentAmountsChart(box, RecentAmountsSeries(none, 0, 1));
    EXPECT_EQ(texts(), QStringList({"账户"}));
}

} // namespace
