#include "charts/DrawnItems.h"
#include "charts/TransferFlowChart.h"
#include "charts/UncountedChecks.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/TransferQueries.h"
#include "support/ChartTexts.h"
#include "support/OtherProgram.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/StatementLog.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

using W = WantDrawn;

const QColor Navy(0, 0, 128);

// A chart box of the transfers tab, 3,795 x 2,895 twips, with the window's 9-point font.
class FlowChart : public ::testing::Test {
protected:
    FlowChart() {
        box.resize(253, 193);
        GiveBoxFont(box, 9);
        database = &Database::ofProgramFolder();
    }

    void transfer(const QVariant& from, const QVariant& to, const QVariant& amount) {
        AddRow(u("转账表"),
               {{"转出账户", from}, {"转入账户", to}, {"转账金额", amount}, {"转账时间", u("2024-03-05")}});
    }
    void transfer(const char* from, const char* to, const QVariant& amount) {
        transfer(u(from), u(to), amount);
    }

    // The bars: the fills but those under a name, which it is printed on next.
    std::vector<Drawn> bars() const {
        std::vector<Drawn> fills;
        const auto& drawn = box.drawn();
        for (size_t i = 0; i < drawn.size(); ++i)
            if (drawn[i].kind == Drawn::Kind::FilledBox &&
                (i + 1 == drawn.size() || drawn[i + 1].kind != Drawn::Kind::Text))
                fills.push_back(drawn[i]);
        return fills;
    }
    // The names under the bars, the texts after the frame's six.
    std::vector<std::string> names() const {
        const auto texts = PrintedTexts(box);
        return texts.size() > 6 ? std::vector<std::string>(texts.begin() + 6, texts.end())
                                : std::vector<std::string>{};
    }

    TestProgramFolder folder;
    const Database* database = nullptr;
    // What the charts read, in the order they read it.
    StatementLog log{folder.databasePath()};
    ChartCanvas box;
};

TEST_F(FlowChart, OneSourceAccountIsOneBlueBar) {
    transfer("现金", "银行", 300);
    transfer("现金", "银行", 200);
    TransferFlowChart(box, [&] { return TransferFlowSeries(*database, OutflowTransfers()); });
    EXPECT_TRUE(log.statements().contains(
        u("select 转出账户,yuan(centsum(cents(转账金额))) as 总金额 from 转账表 group by 转出账户")));

    // m = 500, w = 250.
    std::vector<W> want;
    for (double g : {100, 200, 300, 400, 500}) {
        want.push_back(W::dottedLine({0, g}, {600, g}));
        want.push_back(W::print({-140, g}, QStringLiteral(" %1").arg(g)));
    }
    want.push_back(W::print({-50, 0}, QStringLiteral(" 0")));
    want.push_back(W::filled({250, 0}, {500, 500}, Navy));
    want.push_back(W::outline({250, 0}, {500, 500}));
    want.push_back(W::print(CentredName(box, u("现金"), box.font(), 375, -12.5), u("现金")));
    want.push_back(W::line({0, 600}, {600, 600}));
    want.push_back(W::line({600, 600}, {600, 0}));
    want.push_back(W::line({0, 0}, {0, 600}, 2));
    want.push_back(W::line({0, 0}, {600, 0}, 2));
    ExpectDrawing(box, want, 500);

    EXPECT_EQ(box.toPixels().map(QPointF(-150, 700)), QPointF(0, 0));
    EXPECT_EQ(box.toPixels().map(QPointF(700, -100)), QPointF(253, 193));
    EXPECT_EQ(box.drawWidth(), 1);
    for (const auto& text : DrawnOfKind(box, Drawn::Kind::Text))
        EXPECT_DOUBLE_EQ(text.font.pointSizeF(), 9) << text.text.toStdString();

    // The same transfers reach one destination.
    TransferFlowChart(box, [&] { return TransferFlowSeries(*database, InflowTransfers()); });
    EXPECT_TRUE(log.statements().contains(
        u("select 转入账户,yuan(centsum(cents(转账金额))) as 总金额 from 转账表 group by  转入账户")));
    EXPECT_EQ(names(), std::vector<std::string>{"银行"});
    ASSERT_EQ(bars().size(), 1u);
    EXPECT_EQ(bars()[0].to, QPointF(500, 500));
}

TEST_F(FlowChart, GridLinesStandAtTheWholePartsOfFifths) {
    transfer("A", "B", 3);
    transfer("B", "A", 7);
    TransferFlowChart(box, [&] { return TransferFlowSeries(*database, OutflowTransfers()); });
    const auto grid = DrawnWhere(box, [](const Drawn& item) { return item.dotted; });
    ASSERT_EQ(grid.size(), 5u);
    const double lines[] = {1, 2, 4, 5, 7};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(grid[size_t(k)].from.y(), lines[k]);
    ASSERT_EQ(bars().size(), 2u);
    EXPECT_EQ(bars()[0].from, QPointF(1.75, 0));
    EXPECT_EQ(bars()[0].to, QPointF(3.5, 3));
    EXPECT_EQ(bars()[1].from, QPointF(5.25, 0));
    EXPECT_EQ(bars()[1].to, QPointF(7, 7));
    EXPECT_EQ(bars()[1].colour, QColor(0, 128, 0));
}

// A group without an account gets its bar and an empty name, on either side.
TEST_F(FlowChart, TransfersWithoutAnAccountHaveABarWithoutAName) {
    // Left empty here, or stored as an empty text by another program.
    {
        const OtherProgram other(folder.databasePath(),
                                 "insert into 转账表 (转出账户, 转账金额) values ('', 40);");
        ASSERT_TRUE(other.ready());
    }
    transfer(QVariant(), u("银行"), 60);
    transfer(u("现金"), u("银行"), 100);

    const BarSeries outflow = TransferFlowSeries(*database, OutflowTransfers());
    EXPECT_EQ(outflow.names, QStringList({"", "", "现金"}));
    EXPECT_EQ(outflow.values, (std::vector<double>{60, 40, 100}));
    TransferFlowChart(box, [&] { return TransferFlowSeries(*database, OutflowTransfers()); });
    EXPECT_EQ(names(), (std::vector<std::string>{"", "", "现金"}));

    TransferFlowChart(box, [&] { return TransferFlowSeries(*database, InflowTransfers()); });
    EXPECT_EQ(names(), (std::vector<std::string>{"", "银行"}));
    ASSERT_EQ(bars().size(), 2u);
    EXPECT_EQ(bars()[0].to.y(), 40);
}

// The palette has fifteen colours for bars; later bars take them over again.
TEST_F(FlowChart, ManyAccountsCycleThroughThePalette) {
    BarSeries series;
    for (int i = 1; i <= 32; ++i) {
        series.values.push_back(i);
        series.names << QStringLiteral("账户%1").arg(i);
    }
    TransferFlowChart(box, series);
    const auto drawn = bars();
    ASSERT_EQ(drawn.size(), 32u);
    const QColor palette[15] = {{0, 0, 128},   {0, 128, 0},   {0, 128, 128},   {128, 0, 0},
                                {128, 0, 128}, {128, 128, 0}, {192, 192, 192}, {128, 128, 128},
                                {0, 0, 255},   {0, 255, 0},   {0, 255, 255},   {255, 0, 0},
                                {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    for (size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(drawn[i].colour, palette[i % 15]) << i + 1;
    EXPECT_NEAR(drawn.back().to.x(), 32, 1e-12);
    // w = 0.5, a few pixels: not even "账…" fits the room of two bars, so every few names are printed,
    // evenly from the first, never cut to their first character alone.
    const auto texts = DrawnOfKind(box, Drawn::Kind::Text);
    const std::vector<Drawn> printedNames(texts.begin() + 6, texts.end());
    ASSERT_LT(printedNames.size(), 32u);
    const QTransform toPixels = box.toPixels();
    const double axis = toPixels.map(QPointF(0, 0)).x();
    ExpectNamesFitTheirBars(box, printedNames, series.names, toPixels.map(QPointF(0.75, 0)).x(),
                            toPixels.map(QPointF(1, 0)).x() - axis, axis, toPixels.map(QPointF(38.4, 0)).x(),
                            toPixels.map(QPointF(0, 0)).y(), 9);
    ExpectChartTextsReadable(box);
}

TEST_F(FlowChart, NegativeTotalsHangOrTurnTheScaleOver) {
    transfer("现金", "银行", 100);
    transfer("银行", "现金", -300);
    TransferFlowChart(box, [&] { return TransferFlowSeries(*database, OutflowTransfers()); });
    ASSERT_EQ(bars().size(), 2u);
    EXPECT_EQ(bars()[1].to.y(), -300);
    EXPECT_EQ(box.toPixels().map(QPointF(-30, 140)), QPointF(0, 0));
    // The bar hanging from the axis runs through the name under it, which reads on a ground of its own.
    EXPECT_EQ(FilledIn(box, box.backgroundColour()).size(), 1u);
    ExpectChartTextsReadable(box);

    // m = -7 (the later total is the larger): the bars rise from the axis under negative labels.
    BarSeries negative{{-7, -9}, {u("甲"), u("乙")}};
    TransferFlowChart(box, negative);
    EXPECT_EQ(box.toPixels().map(QPointF(2.1, -9.8)), QPointF(0, 0));
    EXPECT_EQ(box.toPixels().map(QPointF(-9.8, 1.4)), QPointF(253, 193));
    auto texts = PrintedTexts(box);
    EXPECT_EQ(texts, (std::vector<std::string>{"-2", "-3", "-5", "-6", "-7", " 0", "甲", "乙"}));
    EXPECT_EQ(bars()[0].from, QPointF(-1.75, 0));
}

struct NoFlowCase {
    const char* name;
    std::vector<std::pair<const char*, QVariant>> transfers;
};

class NoFlows : public FlowChart, public ::testing::WithParamInterface<NoFlowCase> {};

TEST_P(NoFlows, ShowTheEmptyFrameCaptionedAccountOnBothSides) {
    for (const auto& [from, amount] : GetParam().transfers)
        transfer(u(from), u(from), amount);
    for (const TransferFlowTwin* twin : {&OutflowTransfers(), &InflowTransfers()}) {
        box.Print({1, 1}, u("旧"));
        TransferFlowChart(box, [&] { return TransferFlowSeries(*database, *twin); });
        ExpectEmptyFrame(box, u("账户"), 6);
        EXPECT_TRUE(log.statements().contains(twin->query));
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, NoFlows,
                         ::testing::Values(NoFlowCase{"NoTransfers", {}},
                                           NoFlowCase{"EveryTotalZero", {{"现金", 0}, {"银行", 0}}},
                                           NoFlowCase{"NoAmounts", {{"现金", QVariant()}}},
                                           NoFlowCase{"ZeroAboveNegatives", {{"现金", -5}, {"钱包", 0}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file written by another program may hold an amount that is no number, or one no number can hold.
TEST_F(FlowChart, AmountsThatAreNoNumberCountTheirLeadingNumber) {
    {
        const OtherProgram other(
            folder.databasePath(),
            "insert into 转账表 (转出账户, 转入账户, 转账金额) values ('现金', '银行', '12元');"
            "insert into 转账表 (转出账户, 转入账户, 转账金额) values ('钱包', '银行', 'abc');");
        ASSERT_TRUE(other.ready());
    }
    const BarSeries series = TransferFlowSeries(*database, OutflowTransfers());
    EXPECT_EQ(series.names, QStringList({"现金", "钱包"}));
    EXPECT_EQ(series.values, (std::vector<double>{12, 0}));

    {
        const OtherProgram other(folder.databasePath(),
                                 "update 转账表 set 转账金额 = '1e999' where 转出账户 = '钱包';");
        ASSERT_TRUE(other.ready());
    }
    // Stored as +∞, the amount can't be counted: its sum says so where its bar would stand, beside the
    // bar of 12, never as a bar of 0.
    TransferFlowChart(box, [&] { return TransferFlowSeries(*database, OutflowTransfers()); });
    ExpectUncountedBarsSaySo(box, {12, std::numeric_limits<double>::quiet_NaN()});
    ExpectChartTextsReadable(box);
}

TEST_F(FlowChart, AFailingQueryLeavesTheBoxClear) {
    transfer("现金", "银行", 100);
    TransferFlowChart(box, [&] { return TransferFlowSeries(*database, OutflowTransfers()); });
    // A folder without the database file.
    QTemporaryDir empty;
    database = &Database::of(empty.path());
    EXPECT_THROW(TransferFlowChart(box, [&] { return TransferFlowSeries(*database, InflowTransfers()); }),
                 DatabaseError);
    EXPECT_TRUE(box.drawn().empty());
}

// What the user sees: each account's bar in its own colour, outlined in black.
TEST_F(FlowChart, PaintsTheBarsIntoTheChartBoxes) {
    transfer("现金", "工商银行", 5000);
    transfer("工商银行", "支付宝", 1200);
    transfer("支付宝", "现金", 800);
    transfer("招商银行", "现金", 2600);
    transfer("现金", "招商银行", 900);
    for (const auto& [twin, file] : {std::pair{&OutflowTransfers(), "transfer-flow-out.png"},
                                     std::pair{&InflowTransfers(), "transfer-flow-in.png"}}) {
        TransferFlowChart(box, [&] { return TransferFlowSeries(*database, *twin); });
        render(box, QString::fromUtf8(file));
        const QImage image = box.grab().toImage();
        for (const auto& bar : bars()) {
            const QPointF middle((bar.from.x() + bar.to.x()) / 2, bar.to.y() / 2);
            EXPECT_EQ(image.pixelColor(box.toPixels().map(middle).toPoint()), bar.colour) << file;
        }
    }
}

} // namespace
