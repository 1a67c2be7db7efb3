#include "charts/AccountIncomeExpenseChart.h"
#include "charts/DrawnItems.h"
#include "charts/PairedBarChart.h"
#include "data/AccountQueries.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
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

namespace {

using W = WantDrawn;

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QString Income = QStringLiteral("收入表");
const QString Expense = QStringLiteral("支出表");

// The income and expense chart box of the accounts page, 3,735 x 2,775 twips, with the window's
// 9-point font.
class IncomeExpenseChart : public ::testing::Test {
protected:
    IncomeExpenseChart() {
        box.resize(249, 185);
        GiveBoxFont(box, 9);
        database = &Database::ofProgramFolder();
    }

    void account(const QVariant& name) { AddRow(u("账户表"), {{"账户名称", name}, {"初始金额", 0}}); }
    void account(const char* name) { account(u(name)); }
    void entry(const QString& table, const QVariant& account, const QVariant& amount) {
        AddRow(table, {{"时间", QStringLiteral("2024-03-05")}, {"账户", account}, {"金额", amount}});
    }
    void entry(const QString& table, const char* account, const QVariant& amount) {
        entry(table, u(account), amount);
    }
    void draw() {
        AccountIncomeExpenseChart(box, [this] { return AccountIncomeExpenseSeries(*database); });
    }

    TestProgramFolder folder;
    const Database* database = nullptr;
    // What the charts read, in the order they read it.
    StatementLog log{folder.databasePath()};
    ChartCanvas box;
};

TEST_F(IncomeExpenseChart, PairsEachAccountsIncomeWithItsExpense) {
    account("A");
    account("B");
    entry(Income, "A", 400);
    entry(Income, "A", 200);
    entry(Expense, "A", 300);
    entry(Expense, "B", 450);
    entry(Income, "C", 5000); // booked to no account of the table
    draw();

    // M = 600, r = 120, w = 150.
    std::vector<W> want;
    for (double g : {120, 240, 360, 480, 600}) {
        want.push_back(W::dottedLine({0, g}, {720, g}));
        want.push_back(W::print({-150, g}, QStringLiteral(" %1").arg(g)));
    }
    want.push_back(W::print({-60, 0}, QStringLiteral(" 0")));
    want.push_back(W::filled({150, 0}, {225, 600}, Red));
    want.push_back(W::outline({150, 0}, {225, 600}));
    want.push_back(W::filled({225, 0}, {300, 300}, Blue));
    want.push_back(W::outline({225, 0}, {300, 300}));
    want.push_back(W::filled({450, 0}, {525, 0}, Red));
    want.push_back(W::outline({450, 0}, {525, 0}));
    want.push_back(W::filled({525, 0}, {600, 450}, Blue));
    want.push_back(W::outline({525, 0}, {600, 450}));
    want.push_back(W::line({0, 0}, {0, 720}, 2));
    want.push_back(W::line({0, 0}, {720, 0}));
    want.push_back(W::line({0, 720}, {720, 720}));
    want.push_back(W::line({720, 720}, {720, 0}));
    want.push_back(W::print(CentredName(box, u("A"), box.font(), 225, -12), u("A")));
    want.push_back(W::print(CentredName(box, u("B"), box.font(), 525, -12), u("B")));
    ExpectDrawing(box, want, 600);

    EXPECT_EQ(box.toPixels().map(QPointF(-180, 840)), QPointF(0, 0));
    EXPECT_EQ(box.toPixels().map(QPointF(780, -120)), QPointF(249, 185));
    EXPECT_EQ(box.drawWidth(), 1);
    for (const auto& text : DrawnOfKind(box, Drawn::Kind::Text))
        EXPECT_DOUBLE_EQ(text.font.pointSizeF(), 9) << text.text.toStdString();
}

// Each account name is one slot, read by the database's grouping, its sums matched by the name as a
// parameter.
TEST_F(IncomeExpenseChart, TheSeriesHasOneSlotPerDistinctName) {
    account("现金");
    account("O'Brien \"卡\"");
    account("现金");
    account(QVariant());
    entry(Income, "现金", 100.1);
    entry(Income, "现金", 0.2);
    entry(Expense, "现金", 20);
    entry(Income, "O'Brien \"卡\"", 70);
    entry(Expense, "O'Brien", 999);
    {
        const OtherProgram other(folder.databasePath(), "insert into 收入表 (账户, 金额) values ('', 30);");
        ASSERT_TRUE(other.ready());
    }
    entry(Income, QVariant(), 5); // matches no account, not even the one without a name

    const PairedBarSeries series = AccountIncomeExpenseSeries(*database);
    EXPECT_EQ(series.names, QStringList({"", "O'Brien \"卡\"", "现金"}));
    EXPECT_EQ(series.first, (std::vector<double>{30, 70, 100.3}));
    EXPECT_EQ(series.second, (std::vector<double>{0, 0, 20}));
    EXPECT_TRUE(log.statements().contains(
        u("select yuan(centsum(cents(金额))) as 总金额 from 支出表 where 账户 = ?")));

    draw();
    auto texts = PrintedTexts(box);
    // The names share one size, smaller than the box's 9 points, at which the longest fits whole.
    EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()),
              (std::vector<std::string>{"", "O'Brien \"卡\"", "现金"}));
    const auto names = DrawnOfKind(box, Drawn::Kind::Text);
    const double size = names.back().font.pointSizeF();
    EXPECT_LT(size, 9);
    EXPECT_GE(size, 7);
    EXPECT_EQ(names[names.size() - 2].font.pointSizeF(), size);
}

TEST_F(IncomeExpenseChart, IncomeWithoutExpenseIsARedBarBesideALine) {
    account("现金");
    entry(Income, "现金", 80);
    draw();
    ASSERT_EQ(FilledIn(box, Red).size(), 1u);
    EXPECT_EQ(FilledIn(box, Red)[0].from, QPointF(40, 0));
    EXPECT_EQ(FilledIn(box, Red)[0].to, QPointF(60, 80));
    ASSERT_EQ(FilledIn(box, Blue).size(), 1u);
    EXPECT_EQ(FilledIn(box, Blue)[0].from, QPointF(60, 0));
    EXPECT_EQ(FilledIn(box, Blue)[0].to, QPointF(80, 0));
}

struct NothingCase {
    const char* name;
    std::vector<const char*> accounts;
    std::vector<std::pair<const char*, QVariant>> incomes;
    QString recordSource;
};

class NothingBooked : public IncomeExpenseChart, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(NothingBooked, ShowsTheEmptyFrameCaptionedAccount) {
    for (const char* name : GetParam().accounts)
        account(name);
    for (const auto& [name, amount] : GetParam().incomes)
        entry(Income, name, amount);
    box.Print({1, 1}, u("旧"));
    draw();
    ExpectEmptyFrame(box, u("账户"), 5.5);
    EXPECT_TRUE(log.statements().contains(GetParam().recordSource));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, NothingBooked,
    ::testing::Values(
        NothingCase{"NoAccounts", {}, {{"现金", 100}}, u("select 账户名称 from 账户表 group by 账户名称")},
        NothingCase{"NoEntries",
                    {"现金", "银行"},
                    {},
                    u("select yuan(centsum(cents(金额))) as 总金额 from 支出表 where 账户 = ?")},
        NothingCase{"EveryAmountZeroOrNull",
                    {"现金"},
                    {{"现金", 0}, {"现金", QVariant()}},
                    u("select yuan(centsum(cents(金额))) as 总金额 from 支出表 where 账户 = ?")}),
    [](const auto& info) { return std::string(info.param.name); });

// Every sum negative: the same formulas with M, the larger of the two largest sums, below 0, so the
// picture turns by half a turn.
TEST_F(IncomeExpenseChart, EverySumNegativeTurnsThePictureOver) {
    account("现金");
    entry(Income, "现金", -50);
    entry(Expense, "现金", -100);
    draw();
    // M = -50, w = -25.
    EXPECT_EQ(box.toPixels().map(QPointF(15, -70)), QPointF(0, 0));
    EXPECT_EQ(box.toPixels().map(QPointF(-65, 10)), QPointF(249, 185));
    EXPECT_EQ(PrintedTexts(box), (std::vector<std::string>{"-10", "-20", "-30", "-40", "-50", " 0", "现金"}));
    ASSERT_EQ(FilledIn(box, Blue).size(), 1u);
    EXPECT_EQ(FilledIn(box, Blue)[0].from, QPointF(-37.5, 0));
    EXPECT_EQ(FilledIn(box, Blue)[0].to, QPointF(-50, -100));
}

TEST_F(IncomeExpenseChart, AFailingQueryLeavesTheBoxClear) {
    account("现金");
    entry(Income, "现金", 80);
    draw();
    // A folder without the database file.
    QTemporaryDir empty;
    database = &Database::of(empty.path());
    EXPECT_THROW(draw(), DatabaseError);
    EXPECT_TRUE(box.drawn().empty());
}

// A use whose layout has a signed form draws values of 0 or below in a second square under the axis,
// the pair in each slot as on the positive layout.
TEST(PairedBars, ASignedLayoutHangsNegativeValuesUnderTheAxis) {
    ChartCanvas box;
    box.resize(249, 185);
    PairedBarChartParameters parameters = AccountIncomeExpenseBars;
    parameters.layout.signedLayout = true;
    parameters.layout.centreStems = true;
    PairedBarChart(box, {{u("甲"), u("乙")}, {200, -500}, {100, 0}}, parameters);

    EXPECT_EQ(box.toPixels().map(QPointF(-150, 700)), QPointF(0, 0));
    EXPECT_EQ(box.toPixels().map(QPointF(650, -700)), QPointF(249, 185));
    // w = 125: stems at the middle of the slots, bars either side.
    const auto stems = DrawnWhere(box, [](const Drawn& item) { return item.dotted && item.from.x() > 0; });
    ASSERT_EQ(stems.size(), 2u);
    EXPECT_EQ(stems[1].from, QPointF(437.5, -600));
    EXPECT_EQ(stems[1].to, QPointF(437.5, 600));
    ASSERT_EQ(FilledIn(box, Red).size(), 2u);
    EXPECT_EQ(FilledIn(box, Red)[1].from, QPointF(375, 0));
    EXPECT_EQ(FilledIn(box, Red)[1].to, QPointF(437.5, -500));
    const auto texts = DrawnOfKind(box, Drawn::Kind::Text);
    ASSERT_EQ(texts.size(), 13u);
    EXPECT_EQ(texts[10].text, QStringLiteral("-500"));
    // The names start from 10 points and hang under the bottom border, clear of it, as large as the
    // room under it holds them.
    EXPECT_NEAR(texts[12].from.x(), CentredName(box, u("乙"), texts[12].font, 437.5, -600).x(), 1e-9);
    EXPECT_NEAR(texts[12].from.y(), NamesTop(box, texts[12].font, {u("甲"), u("乙")}, -600, -600), 1e-9);
    EXPECT_LE(texts[12].font.pointSizeF(), 10);
    EXPECT_DOUBLE_EQ(box.font().pointSizeF(), 10);
    ExpectChartTextsReadable(box);
}

// What the user sees: a red and a blue bar side by side in each slot.
TEST_F(IncomeExpenseChart, PaintsThePairsIntoTheChartBox) {
    account("现金");
    account("工商银行");
    account("支付宝");
    entry(Income, "现金", 3200);
    entry(Expense, "现金", 1860.5);
    entry(Income, "工商银行", 12000);
    entry(Expense, "工商银行", 4300);
    entry(Expense, "支付宝", 980);
    draw();
    render(box, QStringLiteral("paired-bar-chart.png"));

    const QImage image = box.grab().toImage();
    for (const QColor& colour : {Red, Blue})
        for (const auto& bar : FilledIn(box, colour)) {
            if (bar.to.y() < 900) continue;
            const QPointF middle((bar.from.x() + bar.to.x()) / 2, bar.to.y() / 2);
            EXPECT_EQ(image.pixelColor(box.toPixels().map(middle).toPoint()), colour);
        }
}

} // namespace
