/*
 * Checks the dashboard totals that FillDashboardTotals reads from the program folder's database
 * for a given day, returned as caption texts keyed by label number. Each test opens a fresh
 * TestProgramFolder and writes rows, either through AddRow or as raw SQL on a Connection. It then
 * reads the captions in the StartUp or Page style. The cases cover empty tables, amounts that are
 * no finite number, months across a year end, loans, and the account sum kept to the cent.
 */
#include "data/Connection.h"
#include "data/Database.h"
#include "data/ValueText.h"
#include "desktop/DashboardTotals.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Today is passed in, so the month totals depend on the given date and not on the clock. Only the
// captions map is kept, each label with its shown text.
std::map<int, QString> totals(TotalsStyle style, const QDate& today) {
    return FillDashboardTotals(Database::ofProgramFolder(), style, today).captions;
}

// Stores the day text as written, so the month sums are also checked against unpadded days such as
// 2024-3-1.
void income(const char* day, double amount) {
    AddRow(QStringLiteral("收入表"), {{"时间", QString::fromUtf8(day)}, {"金额", amount}});
}
void expense(const char* day, double amount) {
    AddRow(QStringLiteral("支出表"), {{"时间", QString::fromUtf8(day)}, {"金额", amount}});
}

} // namespace

TEST(DashboardTotals, EmptyTablesShowTheEmptyTextOfEachStyle) {
    TestProgramFolder folder;
    const auto startUp = totals(TotalsStyle::StartUp, QDate(2024, 3, 15));
    const auto page = totals(TotalsStyle::Page, QDate(2024, 3, 15));
    // Labels 1, 7, 8, 9 and 14 read 0.00 in both styles. Labels 10 to 13 read a bare 0 at start-up
    // but 0.00 on the page, so here the two styles differ only in those four.
    for (int label : {1, 7, 8, 9, 14}) {
        EXPECT_EQ(startUp.at(label), QStringLiteral("0.00")) << label;
        EXPECT_EQ(page.at(label), QStringLiteral("0.00")) << label;
    }
    for (int label : {10, 11, 12, 13}) {
        EXPECT_EQ(startUp.at(label), QStringLiteral("0")) << label;
        EXPECT_EQ(page.at(label), QStringLiteral("0.00")) << label;
    }
}

// An amount another program stored as no finite number makes every total that holds it read 无法计算:
// never a plausible 0.00, never "inf", and never a sum that left it out (SQLite gives no value for a sum
// of +∞ and -∞, and the sum's text once read as 0 where the totals were added up again). The totals
// that don't hold it show their sums.
TEST(DashboardTotals, ATotalHoldingAnAmountThatIsNoNumberSaysSo) {
    struct Case {
        const char* what;
        const char* sql;
        // The labels that read 无法计算.
        std::set<int> uncounted;
    };
    // Each case's uncounted labels follow from where its row lands on 2024-03-15. A March income
    // counts toward 1 and 10, and a February expense toward 9 and 11. An account counts toward 14
    // and a 借入表 remainder toward 12. A 借出表 row with no remainder owes its whole 借款金额, so it
    // reaches 13.
    const Case cases[] = {
        {"an income beyond every number",
         "insert into 收入表 (时间, 金额) values ('2024-03-01', 9e999)",
         {1, 10}},
        {"incomes beyond every number either way",
         "insert into 收入表 (时间, 金额) values ('2024-03-01', 9e999), ('2024-03-02', -9e999)",
         {1, 10}},
        {"an expense below every number",
         "insert into 支出表 (时间, 金额) values ('2024-02-01', -9e999)",
         {9, 11}},
        {"an account's income beyond every number",
         "insert into 账户表 (账户名称, 初始金额, 收入金额) values ('银行', 5, 9e999)",
         {14}},
        {"an account's opening amount and expense beyond every number",
         "insert into 账户表 (账户名称, 初始金额, 支出金额) values ('银行', 9e999, 9e999)",
         {14}},
        {"a loan's remainder below every number",
         "insert into 借入表 (账户, 借款金额, 剩余金额) values ('现金', 10, -9e999)",
         {12}},
        {"a loan without a remainder owing beyond every number",
         "insert into 借出表 (账户, 借款金额) values ('现金', 9e999)",
         {13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case keeps one case's bad row out of the next.
        TestProgramFolder folder;
        // As another program writes them.
        Connection::of(folder.databasePath()).execute(QString::fromUtf8(c.sql));
        // These finite rows give the other labels known figures. The February income reads 50.00
        // in labels 8 and 10, and the 现金 account reads 100.00 in 14, unless the case marks that
        // label uncounted.
        income("2024-2-2", 50);
        AddRow(QStringLiteral("账户表"), {{"账户名称", QStringLiteral("现金")}, {"初始金额", 100}});
        const std::map<int, QString> shown = totals(TotalsStyle::Page, QDate(2024, 3, 15));
        for (const auto& [label, caption] : shown) {
            SCOPED_TRACE(label);
            if (c.uncounted.contains(label))
                EXPECT_EQ(caption, UncountedFigureText);
            else
                EXPECT_TRUE(caption == QStringLiteral("0.00") || caption == QStringLiteral("50.00") ||
                            caption == QStringLiteral("100.00"))
                    << caption.toStdString();
        }
    }
}

TEST(DashboardTotals, MonthsFollowTodayAcrossTheYear) {
    TestProgramFolder folder;
    income("2024-3-1", 1234.5);
    income("2024-3-31", 100);
    income("2024-2-29", 50);
    income("2024-12-31", 7);
    income("2025-1-1", 3);
    expense("2024-3-2", 20);
    expense("2024-12-1", 9.99);

    struct Case {
        QDate today;
        const char* thisIncome;
        const char* lastIncome;
        const char* thisExpense;
        const char* lastExpense;
    };
    // On 2024-03-15, this month is 1234.5 + 100 = 1,334.50 and last month is the leap day's 50. On
    // 2025-01-10, last month is December 2024, giving 7.00 income and 9.99 expense. In October
    // neither month holds a row. Labels 10 and 11 sum every row whatever its day: 1234.5 + 100 +
    // 50 + 7 + 3 = 1,394.50 and 20 + 9.99 = 29.99.
    const std::vector<Case> cases = {
        {QDate(2024, 3, 15), "1,334.50", "50.00", "20.00", "0.00"},
        {QDate(2025, 1, 10), "3.00", "7.00", "0.00", "9.99"},
        {QDate(2024, 10, 5), "0.00", "0.00", "0.00", "0.00"},
    };
    for (const auto& c : cases) {
        const auto shown = totals(TotalsStyle::Page, c.today);
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(shown.at(1), QString::fromUtf8(c.thisIncome));
        EXPECT_EQ(shown.at(8), QString::fromUtf8(c.lastIncome));
        EXPECT_EQ(shown.at(7), QString::fromUtf8(c.thisExpense));
        EXPECT_EQ(shown.at(9), QString::fromUtf8(c.lastExpense));
        EXPECT_EQ(shown.at(10), QStringLiteral("1,394.50"));
        EXPECT_EQ(shown.at(11), QStringLiteral("29.99"));
    }
}

TEST(DashboardTotals, LoansOweTheirRestAndAFreshLoanOwesAll) {
    TestProgramFolder folder;
    AddRow(QStringLiteral("借入表"), {{"账户", QStringLiteral("现金")}, {"借款金额", 1000}});
    AddRow(QStringLiteral("借入表"),
           {{"账户", QStringLiteral("现金")}, {"借款金额", 500}, {"已还款", 200}, {"剩余金额", 300}});
    AddRow(QStringLiteral("借出表"),
           {{"账户", QStringLiteral("现金")}, {"借款金额", 800}, {"已还款", 800}, {"剩余金额", 0}});
    // The 借入表 row with no 剩余金额 owes its full 1000 and the other owes its remainder of 300, giving
    // 1,300.00. The repaid 借出表 loan with remainder 0 adds nothing to label 13.
    const auto shown = totals(TotalsStyle::StartUp, QDate(2024, 3, 15));
    EXPECT_EQ(shown.at(12), QStringLiteral("1,300.00"));
    EXPECT_EQ(shown.at(13), QStringLiteral("0.00"));
}

TEST(DashboardTotals, AccountTotalSumsEveryAccountsBalance) {
    TestProgramFolder folder;
    AddRow(QStringLiteral("账户表"),
           {{"账户名称", QStringLiteral("现金")}, {"初始金额", 100}, {"支出金额", 150}});
    AddRow(QStringLiteral("账户表"),
           {{"账户名称", QStringLiteral("银行")}, {"初始金额", 10}, {"转账金额", 20}});
    for (int i = 0; i < 8; ++i)
        AddRow(QStringLiteral("账户表"), {{"账户名称", QStringLiteral("账户%1").arg(i)}, {"初始金额", 0}});
    // 现金 comes to 100 - 150 = -50 and 银行 to 10 + 20 = 30, so the sum is -20.00. There are ten
    // accounts in all, so every account is counted and not just the first few.
    EXPECT_EQ(totals(TotalsStyle::Page, QDate(2024, 3, 15)).at(14), QStringLiteral("-20.00"));
}

// 账户可支配总额 is the file's sum in whole cents, every cent kept up to the largest amount the program
// stores and past it: added up as doubles, 12,345,678,901,234.56 with 0.1 and 0.2 read …234.90.
TEST(DashboardTotals, TheAccountTotalKeepsEveryCentOfTheFilesSum) {
    // The expected sums trace as decimals. 12,345,678,901,234.56 + 0.1 + 0.2 gives …234.86, and
    // 70,368,744,177,663.99 + 0.01 gives …664.00. Twice 70,368,744,177,664 less 0.01 gives
    // 140,737,488,355,327.99. Finally 1.005 + 2.675 - 0.005 = 3.675, which shows as 3.68.
    const struct {
        const char* what;
        const char* accounts;
        const char* total;
    } cases[] = {
        {"an opening amount of trillions and incomes between",
         "('银行', 12345678901234.56, 0.1), ('现金', 0, 0.2)", "12,345,678,901,234.86"},
        {"the largest amount less a cent, and a cent", "('银行', 70368744177663.99, 0), ('现金', 0, 0.01)",
         "70,368,744,177,664.00"},
        {"two of the largest amount", "('银行', 70368744177664, 0), ('现金', 70368744177664, -0.01)",
         "140,737,488,355,327.99"},
        {"amounts between two cents", "('银行', 1.005, 2.675), ('现金', -0.005, 0)", "3.68"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        Connection::of(folder.databasePath())
            .execute(QStringLiteral("insert into 账户表 (账户名称, 初始金额, 收入金额) values %1")
                         .arg(u(c.accounts)));
        EXPECT_EQ(totals(TotalsStyle::Page, QDate(2024, 3, 15)).at(14), u(c.total));
    }
}
