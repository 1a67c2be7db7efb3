#include "AccountsFixture.h"
#include "accounts/AccountListTotals.h"
#include "accounts/OpeningAmountEntry.h"
#include "charts/UncountedChecks.h"
#include "data/AdjustAccountTotal.h"
#include "data/Database.h"
#include "data/ProgramFolder.h"
#include "platform/ChartCanvas.h"
#include "support/OtherProgram.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"
#include "support/WholeTotals.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <functional>
#include <optional>

namespace {

const QVariant none;

// 现金 has the balance 550, 银行 a negative one, 信用卡 no amounts at all.
void addThreeAccounts() {
    addAccount("现金", {100, 500, 200, -100, -50, 300});
    addAccount("银行", {0, none, 20.5, none, none, none});
    addAccount("信用卡", {});
}

} // namespace

TEST(AccountList, ShowsEachAccountWithItsBalanceAndTheTotalsUnderThem) {
    TestProgramFolder folder;
    addThreeAccounts();
    AccountsUnderTest shown;
    EXPECT_EQ(shown.column(1), (QStringList{u("现金"), u("银行"), u("信用卡")}));
    EXPECT_EQ(shown.column(2), (QStringList{u("100"), u("0"), QString()}));
    EXPECT_EQ(shown.column(4), (QStringList{u("200"), u("20.5"), QString()}));
    EXPECT_EQ(shown.column(8), (QStringList{u("550"), u("-20.5"), u("0")}));
    EXPECT_EQ(shown.grid().TextMatrix(0, 8), u("账户余额"));
    EXPECT_EQ(shown.grid().ColWidth(1), 1094);
    EXPECT_EQ(shown.list().totalsRow->ColWidth(8), 1087);
    EXPECT_EQ(shown.list().totalsRow->Left(), shown.grid().Left());
    EXPECT_EQ(shown.totals(), (QStringList{u("总计："), u("￥100.0"), u("￥500.0"), u("￥220.5"),
                                           u("-￥100.0"), u("-￥50.0"), u("￥300.0"), u("￥529.5")}));
    // Only the positive balance goes into the chart lists, at its row's place.
    ASSERT_EQ(shown.list().chartBalances().size(), 3u);
    EXPECT_EQ(shown.list().chartBalances()[0], 550.0);
    EXPECT_FALSE(shown.list().chartBalances()[1].has_value());
    EXPECT_FALSE(shown.list().chartBalances()[2].has_value());
    EXPECT_EQ(shown.list().chartNames(), (QStringList{u("现金"), QString(), QString()}));
    EXPECT_FALSE(shown.editor().isVisible());
    EXPECT_TRUE(shown.page.tabView(1)->isVisible());
}

namespace {

// The texts a chart printed, and its bars of a colour that stand above or below the axis.
QStringList printed(const ChartCanvas& box) {
    QStringList texts;
    for (const ChartCanvas::Drawn& item : box.drawn())
        if (item.kind == ChartCanvas::Drawn::Kind::Text) texts << item.text.trimmed();
    return texts;
}
int filledBoxes(const ChartCanvas& box, const QColor& colour) {
    int count = 0;
    for (const ChartCanvas::Drawn& item : box.drawn())
        count += item.kind == ChartCanvas::Drawn::Kind::FilledBox && item.colour == colour &&
                 item.from.y() != item.to.y();
    return count;
}

} // namespace

TEST(AccountList, TheChartsShowTheBalancesAndTheIncomeAndExpenseOfEachAccount) {
    TestProgramFolder folder;
    addAccount("现金", {100, 500, 200, -100, -50, 300});
    addAccount("银行", {1000});
    AddRow(u("收入表"), {{"时间", u("2026-12-01")}, {"金额", 80}, {"账户", u("现金")}});
    AddRow(u("支出表"), {{"时间", u("2026-12-02")}, {"金额", 30}, {"账户", u("银行")}});
    AccountsUnderTest shown;
    const ChartCanvas& balances = *shown.list().balanceChart;
    EXPECT_EQ(filledBoxes(balances, QColor(255, 0, 0)), 2);
    EXPECT_TRUE(printed(balances).contains(u("现金")));
    EXPECT_TRUE(printed(balances).contains(u("银行")));
    const ChartCanvas& incomeExpense = *shown.list().incomeExpenseChart;
    EXPECT_EQ(filledBoxes(incomeExpense, QColor(255, 0, 0)), 1);
    EXPECT_EQ(filledBoxes(incomeExpense, QColor(0, 0, 255)), 1);

    // An account at 0 or below leaves every account without a bar; the tab reads the table again.
    shown.page.ShowTransfersTab();
    AdjustAccountTotal(Database::ofProgramFolder(), u("银行"), AccountTotal::Expense, 200000);
    shown.page.ShowAccountListTab();
    EXPECT_EQ(filledBoxes(balances, QColor(255, 0, 0)), 0);
    EXPECT_TRUE(printed(balances).contains(u("账户")));
}

TEST(AccountList, AnEmptyTableShowsOneBlankRowAndZeroTotals) {
    TestProgramFolder folder;
    AccountsUnderTest shown;
    EXPECT_EQ(shown.grid().Rows(), 2);
    EXPECT_TRUE(shown.grid().IsRowBlank(1));
    EXPECT_EQ(shown.totals(), (QStringList{u("总计："), u("￥0.0"), u("￥0.0"), u("￥0.0"), u("￥0.0"),
                                           u("￥0.0"), u("￥0.0"), u("￥0.0")}));
    EXPECT_TRUE(shown.list().chartBalances().empty());
    for (const ChartCanvas* chart : {shown.list().balanceChart, shown.list().incomeExpenseChart})
        EXPECT_TRUE(printed(*chart).contains(u("账户")));
}

// Figures in the millions: each total shows whole, in the grid's font where its neighbours spare
// the room, else smaller; none loses a digit.
TEST(AccountList, EveryTotalShowsWholeWhenTheFiguresRunIntoMillions) {
    struct Case {
        const char* what;
        std::vector<QVariantList> accounts;
        QStringList totals;
        bool inGridFont;
    };
    const Case cases[] = {
        {"millions in a few columns",
         {{4000000, 1234567.89, 23456.7, none, none, none}, {250973.9, 80, 1000, -500, none, 300}},
         {u("总计："), u("￥4,250,973.9"), u("￥1,234,647.9"), u("￥24,456.7"), u("-￥500.0"), u("￥0.0"),
          u("￥300.0"), u("￥5,460,965.1")},
         true},
        {"millions in every column",
         {{4000000, 1234567.89, 2345678.9, 3456789.1, 4567891.2, 5678912.3},
          {250973.9, 8000000, 1000000, 6000000, 7000000, 2000000}},
         {u("总计："), u("￥4,250,973.9"), u("￥9,234,567.9"), u("￥3,345,678.9"), u("￥9,456,789.1"),
          u("￥11,567,891.2"), u("￥7,678,912.3"), u("￥38,843,455.5")},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        for (size_t i = 0; i < c.accounts.size(); ++i)
            addAccount(i == 0 ? "现金" : "银行", c.accounts[i]);
        AccountsUnderTest shown;
        EXPECT_EQ(shown.totals(), c.totals);
        ExpectTotalsShowWhole(*shown.list().totalsRow, c.inGridFont);
        render(shown.window, QStringLiteral("account-list-millions-%1.png").arg(c.inGridFont ? 1 : 2));
    }
}

// Totals another program stored beyond every number (1e999 reads as +∞) can't be counted: the balance
// and every sum they join read 无法计算, as the desktop's figures do, never a figure that left them out and
// never "inf"; the cell of the total itself shows what it stores. A total stored as text counts as the
// number it begins with, "inf" as 0. The balance chart says it can't be drawn instead of looking empty.
TEST(AccountList, ATotalStoredAsNoNumberCantBeCountedAndATextCountsItsLeadingNumber) {
    struct Case {
        const char* what;
        const char* sql;
        // 收入金额 of the first account as its cell shows it.
        QString income;
        QStringList balances;
        // 收入金额, 支出金额 and 账户余额 of the totals row.
        QStringList totals;
        QString chartCaption;
    };
    const QString uncounted = u("无法计算");
    const Case cases[] = {
        {"an endless income",
         "update 账户表 set 收入金额 = 1e999 where 账户名称 = '现金';",
         u("inf"),
         {uncounted, u("-20.5"), u("0")},
         {uncounted, u("￥220.5"), uncounted},
         u("账户")},
        {"an endless income of every account above 0",
         "update 账户表 set 收入金额 = 1e999 where 账户名称 = '现金'; delete from 账户表 where 账户名称 <> "
         "'现金';",
         u("inf"),
         {uncounted},
         {uncounted, u("￥200.0"), uncounted},
         uncounted},
        {"an endless expense",
         "update 账户表 set 支出金额 = 1e999 where 账户名称 = '现金';",
         u("500"),
         {uncounted, u("-20.5"), u("0")},
         {u("￥500.0"), uncounted, uncounted},
         u("账户")},
        {"endless income and expense of one account",
         "update 账户表 set 收入金额 = 1e999, 支出金额 = 1e999 where 账户名称 = '现金'; "
         "delete from 账户表 where 账户名称 <> '现金';",
         u("inf"),
         {uncounted},
         {uncounted, uncounted, uncounted},
         uncounted},
        {"endless incomes either way",
         "update 账户表 set 收入金额 = 1e999 where 账户名称 = '现金'; "
         "update 账户表 set 收入金额 = -1e999 where 账户名称 = '银行';",
         u("inf"),
         {uncounted, uncounted, u("0")},
         {uncounted, u("￥220.5"), uncounted},
         u("账户")},
        // Every other amount empty, the expense alone makes the balance its row shows and the total counts.
        {"an account whose only figure is its expense",
         "update 账户表 set 初始金额 = NULL where 账户名称 = '银行';",
         u("500"),
         {u("550"), u("-20.5"), u("0")},
         {u("￥500.0"), u("￥220.5"), u("￥529.5")},
         u("账户")},
        {"an income stored as the text inf",
         "update 账户表 set 收入金额 = 'inf' where 账户名称 = '现金';",
         u("inf"),
         {u("50"), u("-20.5"), u("0")},
         {u("￥0.0"), u("￥220.5"), u("￥29.5")},
         u("账户")},
        {"an income stored as a text beginning with a number",
         "update 账户表 set 收入金额 = '12.345abc' where 账户名称 = '现金';",
         u("12.345abc"),
         {u("62.35"), u("-20.5"), u("0")},
         {u("￥12.4"), u("￥220.5"), u("￥41.9")},
         u("账户")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        addThreeAccounts();
        {
            OtherProgram other(folder.databasePath(), c.sql);
            ASSERT_TRUE(other.ready());
        }
        AccountsUnderTest shown;
        EXPECT_EQ(shown.column(3).value(0), c.income);
        EXPECT_EQ(shown.column(8), c.balances);
        const QStringList totals = shown.totals();
        EXPECT_EQ((QStringList{totals[2], totals[3], totals[7]}), c.totals);
        const QStringList chart = printed(*shown.list().balanceChart);
        if (c.chartCaption == u("账户")) {
            EXPECT_EQ(chart, QStringList{c.chartCaption});
        } else {
            // The account whose balance can't be counted has no bar: the chart says so where it stands.
            std::vector<double> balances;
            for (const std::optional<double>& balance : shown.list().chartBalances())
                balances.push_back(balance.value_or(0));
            ExpectUncountedBarsSaySo(*shown.list().balanceChart, balances);
            EXPECT_TRUE(chart.contains(u("现金")));
        }
        render(shown.window, QStringLiteral("account-list-endless-%1.png").arg(&c - cases));
    }
}

// Sixty-five amounts of 7.45 make 484.25, which shows as 484.3: added as doubles they fall short of it.
TEST(AccountListTotals, SumInCentsAndRoundTheirTenthInDecimal) {
    std::vector<QVariantList> rows(65, QVariantList{7.45, 7.45});
    const AccountListTotals totals = ComputeAccountListTotals(rows);
    EXPECT_EQ(AccountTotalText(totals.sums[0]), u("￥484.3"));
    EXPECT_EQ(AccountTotalText(totals.sums[1]), u("￥484.3"));
    EXPECT_EQ(AccountTotalText(totals.sums[6]), u("￥968.5"));
    EXPECT_EQ(totals.balanceTexts[0], u("14.9"));
}

TEST(AccountList, OpeningThePageTwiceGivesTheSameListAndTotals) {
    TestProgramFolder folder;
    addThreeAccounts();
    AccountsUnderTest shown;
    const QStringList names = shown.column(1);
    const QStringList totals = shown.totals();
    shown.page.ShowAccountsPage();
    EXPECT_EQ(shown.column(1), names);
    EXPECT_EQ(shown.totals(), totals);
}

TEST(AccountList, AnAccountWithoutANameLastInTheTableKeepsItsRow) {
    TestProgramFolder folder;
    addAccount("现金", {100});
    AddRowInFieldOrder(u("账户表"), {none, 50});
    AccountsUnderTest shown;
    EXPECT_EQ(shown.column(2), (QStringList{u("100"), u("50")}));
    EXPECT_EQ(shown.totals()[1], u("￥150.0"));
}

TEST(AccountList, TheListIsReadAgainOnItsTabOnlyAfterTheTableChanged) {
    TestProgramFolder folder;
    addThreeAccounts();
    AccountsUnderTest shown;
    // Nothing typed and nothing changed in the table: the tab keeps its list as it shows it.
    shown.grid().setTextMatrix(1, 3, u("kept"));
    shown.page.ShowTransfersTab();
    shown.page.ShowAccountListTab();
    EXPECT_EQ(shown.grid().TextMatrix(1, 3), u("kept"));

    // A name typed and not saved is asked about; let go, it goes, though the table did not change.
    shown.typeIntoCell(1, 1, "零钱");
    {
        ScriptedMessages messages;
        messages.answerNo();
        shown.page.ShowTransfersTab();
        EXPECT_EQ(messages.texts(), QStringList{u("“账户管理”中输入的内容还没有保存，是否保存？")});
    }
    shown.page.ShowAccountListTab();
    EXPECT_EQ(shown.column(1), (QStringList{u("现金"), u("银行"), u("信用卡")}));

    // A transfer saved on the next tab moves 现金 to the end of the table.
    shown.page.ShowTransfersTab();
    shown.page.ShowAccountListTab();
    shown.clickCell(1, 2);
    ASSERT_TRUE(shown.editor().isVisible());
    AdjustAccountTotal(Database::ofProgramFolder(), u("现金"), AccountTotal::Transfer, 2500);
    shown.page.ShowAccountListTab();
    EXPECT_FALSE(shown.editor().isVisible());
    EXPECT_EQ(shown.column(1), (QStringList{u("银行"), u("信用卡"), u("现金")}));
    EXPECT_EQ(shown.column(5), (QStringList{QString(), QString(), u("-75")}));
    EXPECT_EQ(shown.column(8), (QStringList{u("-20.5"), u("0"), u("575")}));
    EXPECT_EQ(shown.totals()[4], u("-￥75.0"));
    EXPECT_EQ(shown.totals()[7], u("￥554.5"));
    EXPECT_EQ(shown.list().chartNames(), (QStringList{QString(), QString(), u("现金")}));
}

TEST(AccountList, AnotherProgramsChangeIsReadOnTheTabAndRedrawsNothingBeforeIt) {
    TestProgramFolder folder;
    addThreeAccounts();
    AccountsUnderTest shown;
    shown.typeIntoCell(1, 1, "零钱");
    OtherProgram other(folder.databasePath(), "update 账户表 set 初始金额 = 300 where 账户名称 = '现金';");
    ASSERT_TRUE(other.ready());
    // Asking whether the table changed marks the list stale and nothing more.
    Database::ofProgramFolder().changeCount(u("账户表"));
    EXPECT_EQ(shown.grid().TextMatrix(1, 1), u("零钱"));
    EXPECT_EQ(shown.grid().TextMatrix(1, 2), u("100"));

    ScriptedMessages messages;
    messages.answerNo();
    shown.page.ShowTransfersTab();
    EXPECT_EQ(messages.texts().size(), 1);
    shown.page.ShowAccountListTab();
    EXPECT_EQ(shown.column(1), (QStringList{u("现金"), u("银行"), u("信用卡")}));
    EXPECT_EQ(shown.column(2), (QStringList{u("300"), u("0"), QString()}));
    EXPECT_EQ(shown.column(8), (QStringList{u("750"), u("-20.5"), u("0")}));
}

TEST(AccountList, AfterASaveTheTabShowsTheNewBalancesAndTotals) {
    TestProgramFolder folder;
    addThreeAccounts();
    AccountsUnderTest shown;
    shown.typeIntoCell(1, 2, "200");
    // Every account needs its opening amount to be saved.
    shown.typeIntoCell(3, 2, "0");
    {
        ScriptedMessages messages;
        shown.press(2);
        EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    }
    // The list shows the accounts as stored, with the balances and totals they make.
    for (int opened = 0; opened < 2; ++opened) {
        SCOPED_TRACE(opened);
        EXPECT_EQ(shown.column(2), (QStringList{u("200"), u("0"), u("0")}));
        EXPECT_EQ(shown.column(8), (QStringList{u("650"), u("-20.5"), u("0")}));
        EXPECT_EQ(shown.totals()[1], u("￥200.0"));
        EXPECT_EQ(shown.totals()[7], u("￥629.5"));
        shown.page.ShowAccountListTab();
    }
}

namespace {

// Every figure the tab shows of its accounts: the balance column, the totals row, the chart lists and
// the texts of both charts.
QStringList accountFigures(AccountsUnderTest& shown) {
    QStringList texts = shown.column(8) + shown.totals();
    for (const std::optional<double>& balance : shown.list().chartBalances())
        texts << (balance ? QString::number(*balance) : u("-"));
    texts << shown.list().chartNames();
    texts << printed(*shown.list().balanceChart) << printed(*shown.list().incomeExpenseChart);
    return texts;
}

} // namespace

// A delete or a save leaves the balances, the totals row and both charts as the table holds the
// accounts: as the page opened afresh shows them. What was typed into a row and not saved stays typed.
TEST(AccountList, AfterADeleteOrASaveTheFiguresAndChartsReadTheTable) {
    struct Case {
        const char* name;
        std::function<void(AccountsUnderTest&)> command;
        // The delete asks first; the save tells it is done.
        QString message;
        QStringList balances;
        QString total;
        QStringList chartNames;
    };
    const Case cases[] = {
        {"a delete",
         [](AccountsUnderTest& shown) {
             shown.typeIntoCell(2, 1, "零钱");
             shown.clickCell(1, 1);
             shown.press(1);
             EXPECT_EQ(shown.column(1), (QStringList{u("零钱"), u("信用卡")}));
         },
         u("确定要删除当前记录吗？"),
         {u("-20.5"), u("0")},
         u("-￥20.5"),
         {QString(), QString()}},
        {"a save",
         [](AccountsUnderTest& shown) {
             shown.typeIntoCell(2, 2, "900");
             shown.typeIntoCell(3, 2, "0");
             shown.press(2);
         },
         u("保存完毕。"),
         {u("550"), u("879.5"), u("0")},
         u("￥1,429.5"),
         {u("现金"), u("银行"), QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        addThreeAccounts();
        AddRow(u("收入表"), {{"时间", u("2026-12-01")}, {"金额", 80}, {"账户", u("现金")}});
        AddRow(u("支出表"), {{"时间", u("2026-12-02")}, {"金额", 30}, {"账户", u("银行")}});
        AccountsUnderTest shown;
        ScriptedMessages messages;
        if (c.message.startsWith(u("确定"))) messages.answerYes();
        c.command(shown);
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_EQ(shown.column(8), c.balances);
        EXPECT_EQ(shown.totals()[7], c.total);
        EXPECT_EQ(shown.list().chartNames(), c.chartNames);
        EXPECT_EQ(printed(*shown.list().incomeExpenseChart).contains(u("现金")),
                  c.chartNames.contains(u("现金")));
        const QStringList after = accountFigures(shown);
        render(*shown.page.tabView(1),
               QStringLiteral("account-list-after-%1.png").arg(c.name).replace(' ', '-'));
        // The name typed beside the delete is still typed: reopening the page asks about it first.
        const bool typedLeft = c.message.startsWith(u("确定"));
        if (typedLeft) messages.answerNo();
        shown.page.ShowAccountsPage();
        EXPECT_EQ(messages.texts().size(), typedLeft ? 2 : 1);
        EXPECT_EQ(accountFigures(shown), after);
    }
}

TEST(AccountList, TheEditorCoversOnlyTheNameAndTheOpeningAmount) {
    TestProgramFolder folder;
    addThreeAccounts();
    AccountsUnderTest shown;
    for (int col = 1; col <= 8; ++col) {
        SCOPED_TRACE(col);
        shown.clickCell(2, col);
        EXPECT_EQ(shown.editor().isVisible(), col <= 2);
        if (col <= 2) {
            EXPECT_EQ(shown.editor().text(), shown.grid().TextMatrix(2, col));
        }
    }
}

TEST(AccountList, AnOpeningAmountShowsInTheMoneyFormAsItIsTyped) {
    const struct {
        const char* typed;
        const char* editor;
        const char* cell;
    } cases[] = {
        {"12.5", "12.5", "￥12.50"},
        {"0", "0", "￥0.00"},
        {"1500", "1500", "￥1,500.00"},
        {"12a", "", ""},
        {"abc", "", ""},
        {"-", "-", ""},
        {".", ".", ""},
        {"-.", "-.", ""},
        {"-5", "-5", "-￥5.00"},
        {"-.5", "-.5", "-￥0.50"},
        {"1,234.5", "1,234.5", "￥1,234.50"},
    };
    TestProgramFolder folder;
    addAccount("现金", {100});
    AccountsUnderTest shown;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        shown.typeIntoCell(1, 2, c.typed);
        EXPECT_EQ(shown.editor().text(), u(c.editor));
        EXPECT_EQ(shown.grid().TextMatrix(1, 2), u(c.cell));
    }
    // An emptied amount stays empty; the name column takes any text.
    shown.typeIntoCell(1, 2, "7");
    shown.editor().backspace();
    EXPECT_EQ(shown.grid().TextMatrix(1, 2), QString());
    shown.typeIntoCell(1, 1, "12a");
    EXPECT_EQ(shown.grid().TextMatrix(1, 1), u("12a"));
}

TEST(AccountList, AClickOnAnAmountInTheMoneyFormKeepsIt) {
    TestProgramFolder folder;
    addAccount("现金", {100});
    AccountsUnderTest shown;
    shown.typeIntoCell(1, 2, "1234.5");
    shown.clickCell(1, 1);
    shown.clickCell(1, 2);
    EXPECT_EQ(shown.editor().text(), u("￥1,234.50"));
    EXPECT_EQ(shown.grid().TextMatrix(1, 2), u("￥1,234.50"));
    // Read as typed, the display form is the amount it shows.
    const OpeningAmountEntry entry = ReadOpeningAmountEntry(u("￥1,234.50"));
    EXPECT_EQ(entry.kind, OpeningAmountEntry::Kind::Amount);
    EXPECT_EQ(entry.cellText, u("￥1,234.50"));
}

TEST(AccountList, RendersWithData) {
    TestProgramFolder folder;
    folder.addArtwork();
    addAccount("现金", {100, 500, 200, -100, -50, 300});
    addAccount("银行", {8000, 1200, 300});
    addAccount("支付宝", {2300.75, 120, 80});
    AddRow(u("收入表"), {{"时间", u("2026-12-01")}, {"金额", 500}, {"账户", u("现金")}});
    AddRow(u("收入表"), {{"时间", u("2026-12-03")}, {"金额", 1200}, {"账户", u("银行")}});
    AddRow(u("支出表"), {{"时间", u("2026-12-02")}, {"金额", 200}, {"账户", u("现金")}});
    AddRow(u("支出表"), {{"时间", u("2026-12-05")}, {"金额", 300}, {"账户", u("银行")}});
    AccountsUnderTest shown;
    shown.clickCell(2, 2);
    render(*shown.page.tabView(1), QStringLiteral("account-list.png"));
    EXPECT_TRUE(shown.list().legend->hasFace());
    EXPECT_EQ(shown.grid().Rows(), 4);
}

TEST(AccountList, AMoveOverTheListsFrameOrTabPutsBackTheFaceOfTheButtonLeft) {
    TestProgramFolder folder;
    folder.addArtwork();
    AccountsUnderTest shown;
    AccountListTab& list = shown.list();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.buttons[size_t(i)]->faceName(), u("dq.dll"));
    for (QWidget* container :
         {static_cast<QWidget*>(list.listFrame), static_cast<QWidget*>(shown.page.tabView(1))}) {
        SCOPED_TRACE(container->objectName().toStdString());
        shown.form.ButtonFaces.HoverCategoryAccountBorrowingButton(14);
        ASSERT_NE(list.buttons[1]->faceName(), u("dq.dll"));
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), container->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(container, &move);
        EXPECT_EQ(list.buttons[1]->faceName(), u("dq.dll"));
    }
}
