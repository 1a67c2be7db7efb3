#include "charts/AccountBalanceChart.h"
#include "charts/AccountIncomeExpenseChart.h"
#include "charts/BarChart.h"
#include "charts/DrawnItems.h"
#include "charts/UncountedChecks.h"
#include "data/AccountQueries.h"
#include "data/DataControl.h"
#include "data/Database.h"
#include "services/OpenDataConnection.h"
#include "support/ChartTexts.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/StatementLog.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include <limits>

namespace {

using W = WantDrawn;

const QColor Red(255, 0, 0);

// The balance chart box of the accounts page, 3,735 x 2,745 twips, with the window's 9-point font.
class BalanceChart : public ::testing::Test {
protected:
    BalanceChart() {
        box.resize(249, 183);
        GiveBoxFont(box, 9);
    }
    void draw(const std::vector<double>& values, const QStringList& names) {
        BarChart(box, BarSeries{values, names}, AccountBalanceBars);
    }
    std::vector<Drawn> printed() const { return DrawnOfKind(box, Drawn::Kind::Text); }
    std::vector<Drawn> bars() const { return FilledIn(box, Red); }

    ChartCanvas box;
};

TEST_F(BalanceChart, ThreePositiveBalancesStandOnTheirStems) {
    draw({1000, 500, 250}, {u("现金"), u("工商银行"), u("支付宝")});

    // M = 1000: grid at the fifths, labels 30 above them; w = 500 / 3.
    std::vector<W> want;
    for (double g : {200, 400, 600, 800, 1000}) {
        want.push_back(W::dottedLine({0, g}, {1200, g}));
        want.push_back(W::print({-250, g + 30}, QStringLiteral(" %1").arg(g)));
    }
    want.push_back(W::print({-250, 0}, QStringLiteral(" 0")));
    const double w = 500.0 / 3;
    const double heights[] = {1000, 500, 250};
    for (int i = 0; i < 3; ++i) {
        const double x = (2 * i + 1) * w;
        want.push_back(W::dottedLine({x + w / 2, 0}, {x + w / 2, 1200}));
        want.push_back(W::filled({x, 0}, {x + w, heights[i]}, Red));
        want.push_back(W::outline({x, 0}, {x + w, heights[i]}));
    }
    want.push_back(W::line({0, 0}, {0, 1200}, 2));
    want.push_back(W::line({0, 0}, {1200, 0}));
    want.push_back(W::line({0, 1200}, {1200, 1200}));
    want.push_back(W::line({1200, 1200}, {1200, 0}));
    // Each name fits whole the room of its bar and half the gap either side, centred on its bar, and
    // hangs just far enough under the axis for its strokes to keep clear of it.
    const QFont font = box.font();
    const QStringList names = {u("现金"), u("工商银行"), u("支付宝")};
    const double top = NamesTop(box, font, names, -20, 0);
    for (int i = 0; i < 3; ++i)
        want.push_back(W::print(CentredName(box, names[i], font, (2 * i + 1.5) * w, top), names[i]));
    ExpectDrawing(box, want, 1000);

    EXPECT_EQ(box.toPixels().map(QPointF(-300, 1400)), QPointF(0, 0));
    EXPECT_EQ(box.toPixels().map(QPointF(1300, -200)), QPointF(249, 183));
    EXPECT_EQ(box.drawWidth(), 1);
    // The positive layout keeps the box's font.
    for (const auto& text : printed())
        EXPECT_DOUBLE_EQ(text.font.pointSizeF(), 9) << text.text.toStdString();
}

TEST_F(BalanceChart, OneBalanceFillsTheRightHalf) {
    draw({300}, {u("现金")});
    EXPECT_EQ(box.toPixels().map(QPointF(-90, 420)), QPointF(0, 0));
    EXPECT_EQ(box.toPixels().map(QPointF(390, -60)), QPointF(249, 183));
    ASSERT_EQ(bars().size(), 1u);
    EXPECT_EQ(bars()[0].from, QPointF(150, 0));
    EXPECT_EQ(bars()[0].to, QPointF(300, 300));
    EXPECT_EQ(printed().back().text, u("现金"));
    EXPECT_NEAR(printed().back().from.x(), CentredName(box, u("现金"), box.font(), 225, -6).x(), 1e-9);
    EXPECT_NEAR(printed().back().from.y(), NamesTop(box, box.font(), {u("现金")}, -6, 0), 1e-12);
}

TEST_F(BalanceChart, GridLinesStandAtExactFifthsUnderWholeLabels) {
    draw({12, 5}, {u("甲"), u("乙")});
    const auto grid = DrawnWhere(box, [](const Drawn& item) { return item.dotted && item.from.x() == 0; });
    ASSERT_EQ(grid.size(), 5u);
    const double fifths[] = {2.4, 4.8, 7.2, 9.6, 12};
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(grid[size_t(k)].from.y(), fifths[k], 1e-12);
    EXPECT_EQ(PrintedTexts(box), (std::vector<std::string>{" 2", " 4", " 7", " 9", " 12", " 0", "甲", "乙"}));
    // Each label stands 0.03 of 12 above its line.
    EXPECT_NEAR(printed()[2].from.y(), 7.2 + 0.36, 1e-12);
}

TEST_F(BalanceChart, TwentyBarsShareTheWidthOfTheLargest) {
    std::vector<double> values;
    QStringList names;
    for (int i = 1; i <= 20; ++i) {
        values.push_back(100 * i);
        names << QStringLiteral("账户%1").arg(i);
    }
    draw(values, names);
    const auto drawn = bars();
    ASSERT_EQ(drawn.size(), 20u);
    EXPECT_NEAR(drawn.front().from.x(), 50, 1e-9);
    EXPECT_NEAR(drawn.back().to.x(), 2000, 1e-9);
    for (const auto& bar : drawn)
        EXPECT_NEAR(bar.to.x() - bar.from.x(), 50, 1e-9);
    // w = 50 is some eight pixels: at 7 points not even "账…" fits the room of one bar, nor of two on
    // two lines, so only every few names are printed, evenly from the first, whole or shortened with
    // "…", never cut to their first character alone.
    const auto texts = printed();
    const std::vector<Drawn> printedNames(texts.begin() + 6, texts.end());
    ASSERT_LT(printedNames.size(), 20u);
    for (const Drawn& name : printedNames)
        EXPECT_NE(name.text, u("账"));
    const QTransform toPixels = box.toPixels();
    const double axis = toPixels.map(QPointF(0, 0)).x();
    ExpectNamesFitTheirBars(box, printedNames, names, toPixels.map(QPointF(75, 0)).x(),
                            toPixels.map(QPointF(100, 0)).x() - axis, axis,
                            toPixels.map(QPointF(2400, 0)).x(), toPixels.map(QPointF(0, 0)).y(), 9);
    ExpectChartTextsReadable(box);
}

// Values of 0 or below draw a second square under the axis, scaled to the larger size of the largest
// and the smallest value.
TEST_F(BalanceChart, ANegativeValueTurnsTheChartSigned) {
    draw({500, -200}, {u("现金"), u("信用卡")});

    // m = 500, r = 100, w = 125.
    std::vector<W> want;
    for (double g : {100, 200, 300, 400, 500}) {
        want.push_back(W::dottedLine({0, g}, {600, g}));
        want.push_back(W::print({-140, g + 15}, QStringLiteral(" %1").arg(g)));
    }
    want.push_back(W::print({-50, 7.5}, QStringLiteral(" 0")));
    for (double g : {100, 200, 300, 400, 500}) {
        want.push_back(W::dottedLine({0, -g}, {600, -g}));
        want.push_back(W::print({-140, -g + 15}, QStringLiteral("-%1").arg(g)));
    }
    want.push_back(W::dottedLine({187.5, -600}, {187.5, 600}));
    want.push_back(W::filled({125, 0}, {250, 500}, Red));
    want.push_back(W::outline({125, 0}, {250, 500}));
    want.push_back(W::dottedLine({437.5, -600}, {437.5, 600}));
    want.push_back(W::filled({375, 0}, {500, -200}, Red));
    want.push_back(W::outline({375, 0}, {500, -200}));
    want.push_back(W::line({0, 0}, {0, 600}, 2));
    want.push_back(W::line({0, 0}, {600, 0}));
    want.push_back(W::line({0, 600}, {600, 600}));
    want.push_back(W::line({600, 600}, {600, 0}));
    want.push_back(W::line({0, 0}, {0, -600}, 2));
    want.push_back(W::line({0, -600}, {600, -600}, 2));
    want.push_back(W::line({600, -600}, {600, 0}));
    // The names start from 10 points, but the 100 units under the bottom border are some thirteen
    // pixels: they take the largest size whose strokes fit there, clear of the border.
    const QFont names = printed().back().font;
    EXPECT_LT(names.pointSizeF(), 10);
    EXPECT_GE(names.pointSizeF(), 7);
    const double top = NamesTop(box, names, {u("现金"), u("信用卡")}, -600, -600);
    want.push_back(W::print(CentredName(box, u("现金"), names, 187.5, top), u("现金")));
    want.push_back(W::print(CentredName(box, u("信用卡"), names, 437.5, top), u("信用卡")));
    ExpectDrawing(box, want, 500);
    ExpectChartTextsReadable(box);

    EXPECT_EQ(box.toPixels().map(QPointF(-150, 700)), QPointF(0, 0));
    EXPECT_EQ(box.toPixels().map(QPointF(650, -700)), QPointF(249, 183));
    // Only the names are set from 10 points; that size stays with the box for the next names, while
    // the labels keep the box's own size.
    const auto texts = printed();
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_DOUBLE_EQ(texts[i].font.pointSizeF(), i < 11 ? 9 : names.pointSizeF()) << i;
    EXPECT_DOUBLE_EQ(box.font().pointSizeF(), 10);
    draw({1000}, {u("现金")});
    const auto again = printed();
    for (size_t i = 0; i < again.size(); ++i)
        EXPECT_DOUBLE_EQ(again[i].font.pointSizeF(), i < 6 ? 9 : 10) << again[i].text.toStdString();
}

struct SignedCase {
    const char* name;
    std::vector<double> values;
    double unit;
    std::vector<std::string> labels; // above the axis, "0", then below it
};

class SignedUnits : public BalanceChart, public ::testing::WithParamInterface<SignedCase> {};

TEST_P(SignedUnits, TakeTheLargerSizeAndLabelTheLowerGridWithWholeValuesBelowIt) {
    const SignedCase& c = GetParam();
    QStringList names;
    for (size_t i = 0; i < c.values.size(); ++i)
        names << QString();
    draw(c.values, names);
    const double m = c.unit;
    EXPECT_EQ(box.toPixels().map(QPointF(-0.3 * m, 1.4 * m)), QPointF(0, 0));
    EXPECT_EQ(box.toPixels().map(QPointF(1.3 * m, -1.4 * m)), QPointF(249, 183));
    auto texts = PrintedTexts(box);
    texts.resize(11);
    EXPECT_EQ(texts, c.labels);
    // A value of 0 is a bar of no height on the axis.
    for (const auto& bar : bars())
        if (bar.to.y() == 0) {
            EXPECT_EQ(bar.from.y(), 0);
        }
}

INSTANTIATE_TEST_SUITE_P(
    Values, SignedUnits,
    ::testing::Values(SignedCase{"SmallestIsLarger",
                                 {3, -12},
                                 12,
                                 {" 2", " 4", " 7", " 9", " 12", " 0", "-3", "-5", "-8", "-10", "-12"}},
                      SignedCase{"AZeroBesidePositives",
                                 {10, 0},
                                 10,
                                 {" 2", " 4", " 6", " 8", " 10", " 0", "-2", "-4", "-6", "-8", "-10"}},
                      SignedCase{"AllNegative",
                                 {-4, -5},
                                 5,
                                 {" 1", " 2", " 3", " 4", " 5", " 0", "-1", "-2", "-3", "-4", "-5"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BalanceChart, NothingToScaleShowsTheEmptyFrame) {
    const std::vector<std::vector<double>> cases = {{}, {0}, {0, 0, 0}};
    for (const auto& values : cases) {
        draw({100}, {u("现金")});
        draw(values, {});
        SCOPED_TRACE(values.size());
        ExpectEmptyFrame(box, u("账户"), 6);
    }
}

// The accounts page fills an entry only for a grid row whose balance is above 0, or can't be counted.
struct ListsCase {
    const char* name;
    AccountBalanceLists lists;
    std::vector<std::string> names; // the bars' captions; none for the empty frame
    const char* emptyCaption = "账户";
};

class BalanceLists : public BalanceChart, public ::testing::WithParamInterface<ListsCase> {};

TEST_P(BalanceLists, DrawABarPerAccountOnlyWhenEveryEntryIsFilled) {
    const ListsCase& c = GetParam();
    AccountBalanceChart(box, c.lists);
    if (c.names.empty()) {
        ExpectEmptyFrame(box, u(c.emptyCaption), 6);
        return;
    }
    std::vector<double> values;
    for (const std::optional<double>& balance : c.lists.balances)
        values.push_back(*balance);
    // A balance beyond every number has no bar: it says so where its bar would stand.
    const auto counted =
        std::count_if(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    ASSERT_EQ(bars().size(), size_t(counted));
    ExpectUncountedBarsSaySo(box, values);
    auto texts = PrintedTexts(box);
    EXPECT_EQ(std::vector<std::string>(texts.end() - long(c.names.size()), texts.end()), c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, BalanceLists,
    ::testing::Values(
        ListsCase{"NoAccounts", {}, {}},
        ListsCase{"OneAtZeroOrBelow", {{500, std::nullopt}, {u("现金"), QString()}}, {}},
        ListsCase{"LastRowRemoved", {{500, 300, std::nullopt}, {u("现金"), u("银行"), QString()}}, {}},
        ListsCase{"AllAboveZero", {{500, 300}, {u("现金"), u("银行")}}, {"现金", "银行"}},
        ListsCase{"AnEarlierAccountWithoutAName", {{500, 300}, {QString(), u("银行")}}, {"", "银行"}},
        ListsCase{"TwoAccountsOfOneName", {{500, 300}, {u("现金"), u("现金")}}, {"现金", "现金"}},
        // No bar stands for a balance beyond every number; the chart says so where it would stand.
        ListsCase{"AnEndlessBalance",
                  {{500, std::numeric_limits<double>::infinity()}, {u("现金"), u("银行")}},
                  {"现金", "银行"}},
        ListsCase{"ABalanceThatCantBeCounted",
                  {{300, std::numeric_limits<double>::quiet_NaN()}, {u("现金"), u("银行")}},
                  {"现金", "银行"}},
        ListsCase{"AnEndlessBalanceBesideOneBelowZero",
                  {{std::numeric_limits<double>::infinity(), std::nullopt}, {u("现金"), QString()}},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BalanceChart, ReadsTheAccountTableAgainBeforeDrawing) {
    TestProgramFolder folder;
    DataControl adodc3;
    OpenDataConnection(adodc3);
    const AccountBalanceLists lists{{500, 300}, {u("现金"), u("银行")}};

    // Lists left from an opening with accounts draw nothing once the table is empty.
    const StatementLog log(adodc3.ConnectionString());
    AccountBalanceChart(box, AccountRecordCount(Database::ofProgramFolder()), lists);
    ExpectEmptyFrame(box, u("账户"), 6);
    EXPECT_EQ(log.statements(), QStringList(u("select count(*) from 账户表")));

    AddRow(u("账户表"), {{"账户名称", u("现金")}, {"初始金额", 500}});
    AddRow(u("账户表"), {{"账户名称", u("银行")}, {"初始金额", 300}});
    AccountBalanceChart(box, AccountRecordCount(Database::ofProgramFolder()), lists);
    EXPECT_EQ(bars().size(), 2u);
}

// What the user sees: red bars on their stems, with the background above the shorter ones.
TEST_F(BalanceChart, PaintsTheBarsIntoTheChartBox) {
    draw({18250.5, 3200, 860, 12000}, {u("现金"), u("工商银行"), u("支付宝"), u("招商银行")});
    render(box, QStringLiteral("bar-chart-balances.png"));
    const QImage image = box.grab().toImage();
    const QTransform toPixels = box.toPixels();
    for (const auto& bar : bars()) {
        const double middle = (bar.from.x() + bar.to.x()) / 2;
        // Left of the stem, inside the bar: red; above the bar's top, left of the stem: the background.
        const double x = (bar.from.x() + middle) / 2;
        EXPECT_EQ(image.pixelColor(toPixels.map(QPointF(x, bar.to.y() / 2)).toPoint()), Red);
        if (bar.to.y() < 15000) {
            EXPECT_EQ(image.pixelColor(toPixels.map(QPointF(x, 17000)).toPoint()), QColor(255, 255, 255));
        }
    }

    draw({8000, -2500, 4300, 0, -600}, {u("现金"), u("信用卡"), u("银行"), u("钱包"), u("花呗")});
    render(box, QStringLiteral("bar-chart-signed.png"));
    const QImage signedImage = box.grab().toImage();
    const auto hanging = bars()[1];
    EXPECT_EQ(signedImage.pixelColor(box.toPixels().map(QPointF(hanging.from.x() + 100, -1250)).toPoint()),
              Red);
}

} // namespace

// A bar whose sum can't be counted (+∞ and -∞ among its amounts, or past every number) once stood as
// no bar beside the others, or left the chart an empty frame, without a word: it says so where its
// bar would stand, as the pages write it, and the others stand to the scale of those that can be
// counted.
TEST(UncountedBars, SaySoBesideTheBarsThatCanBeCounted) {
    const double uncounted = std::numeric_limits<double>::quiet_NaN();
    const double endless = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::vector<double> first;
        std::vector<double> second; // a paired chart when not empty
        size_t bars;
    };
    const Case cases[] = {
        {"EndlessBesideFive", {endless, 5}, {}, 1},
        {"UncountedSalary", {1600000, uncounted, 3200}, {}, 2},
        {"NothingElseCounted", {uncounted, 0}, {}, 0},
        {"BelowEndless", {-endless, 1200, -300}, {}, 2},
        {"PairedIncomeUncounted", {uncounted, 1500}, {800, 0}, 2},
        {"PairedBothUncounted", {uncounted, 100}, {-endless, uncounted}, 1},
    };
    const QStringList names = {u("工资收入"), u("奖金"), u("利息")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartCanvas box;
        box.resize(249, 185);
        GiveBoxFont(box, 9);
        std::vector<double> all = c.first;
        if (c.second.empty()) {
            BarChart(box, BarSeries{c.first, names.first(qsizetype(c.first.size()))}, AccountBalanceBars);
        } else {
            PairedBarChart(box, {names.first(qsizetype(c.first.size())), c.first, c.second},
                           AccountIncomeExpenseBars);
            all.insert(all.end(), c.second.begin(), c.second.end());
        }
        render(box, QStringLiteral("uncounted-bars-%1.png").arg(QString::fromUtf8(c.name)));
        size_t bars = 0;
        for (const Drawn& item : DrawnOfKind(box, Drawn::Kind::FilledBox))
            bars += item.colour != box.backgroundColour() && item.from.y() != item.to.y() ? 1 : 0;
        EXPECT_EQ(bars, c.bars);
        ExpectUncountedBarsSaySo(box, all);
        ExpectChartTextsReadable(box);
    }
}
