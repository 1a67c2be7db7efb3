/*
 * Tests the queries that read the income and expense tables of a test program folder. Each test
 * fills the tables through AddRow and then checks the results: month sums in cents, the entry
 * count, one entry by its number, totals grouped by big category, sums for each month and sums for
 * each payee. The last test shows that every query throws DatabaseError when the database file is
 * absent.
 */
#include "data/DataControl.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/EntryQueries.h"
#include "data/ProgramSchema.h"
#include "services/OpenDataConnection.h"
#include "support/PrintQString.h"
#include "support/StatementLog.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <vector>

namespace {

// Fills only the date, big category and amount. A null QVariant leaves that field empty, which the
// grouping and sum cases rely on.
void entry(const SchemaTable& table, const QVariant& day, const QVariant& major, const QVariant& amount) {
    AddRow(table.name, {{"时间", day}, {"项目大类", major}, {"金额", amount}});
}

struct MonthCase {
    const char* name;
    std::vector<std::pair<const char*, QVariant>> incomes; // day, amount
    // The expected sum for 2024-03 in cents, compared against MonthAmountSum(...).cents().
    qint64 march2024Cents;
};

// Each parameter gets its own TestProgramFolder, so one case's rows never reach the next.
class MonthAmount : public ::testing::TestWithParam<MonthCase> {
protected:
    TestProgramFolder folder;
};

// The month's figures of the entry panels: only the days of that month count, whatever lies around it,
// and only the table asked for.
TEST_P(MonthAmount, SumsTheEntriesOfThatMonthOnly) {
    for (const auto& [day, amount] : GetParam().incomes)
        entry(IncomeTable(), u(day), u("工资"), amount);
    // This expense is dated inside March, so it would change the income sum if the table argument
    // were ignored.
    entry(ExpenseTable(), u("2024-03-10"), u("餐饮"), 999);
    EXPECT_EQ(MonthAmountSum(Database::ofProgramFolder(), IncomeTable(), u("2024-03")).cents(),
              GetParam().march2024Cents);
}

// In the second case, 10.5 + 0.25 = 10.75, giving 1075; 2024-02-29 and 2024-04-01 fall outside
// March. In the third, the empty amount adds nothing, 2023 is skipped and -2.5 gives -250.
INSTANTIATE_TEST_SUITE_P(
    Tables, MonthAmount,
    ::testing::Values(MonthCase{"NoEntries", {}, 0},
                      MonthCase{
                          "FirstAndLastDayButNotTheNeighbours",
                          {{"2024-02-29", 1}, {"2024-03-01", 10.5}, {"2024-03-31", 0.25}, {"2024-04-01", 7}},
                          1075},
                      // March of another year is another month.
                      MonthCase{"EmptyAmountsAndAnotherYear",
                                {{"2024-03-05", QVariant()}, {"2023-03-05", 5}, {"2024-03-06", -2.5}},
                                -250}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EntryQueries, FindTheRecordAndCountTheTable) {
    TestProgramFolder folder;
    EXPECT_EQ(EntryCount(Database::ofProgramFolder(), ExpenseTable()), 0);
    entry(ExpenseTable(), u("2024-03-05"), u("餐饮"), 12);
    entry(ExpenseTable(), u("2024-03-06"), u("交通"), 3);
    entry(IncomeTable(), u("2024-03-06"), u("工资"), 3);
    EXPECT_EQ(EntryCount(Database::ofProgramFolder(), ExpenseTable()), 2);

    // Number 2 picks the second expense row, 交通. The income row does not count, and number 3 is
    // past the two expense rows, so that recordset is at EOF.
    Recordset second = EntryRecord(Database::ofProgramFolder(), ExpenseTable(), 2);
    ASSERT_FALSE(second.IsEOF());
    EXPECT_EQ(second.Value(u("项目大类")).toString(), u("交通"));
    EXPECT_TRUE(EntryRecord(Database::ofProgramFolder(), ExpenseTable(), 3).IsEOF());
}

// The categories page's chart: one group per big category, the entries without one in a group of
// their own; the page's control keeps the query.
TEST(EntryQueries, CategoryTotalsGroupEachTableByBigCategory) {
    TestProgramFolder folder;
    entry(ExpenseTable(), u("2024-03-05"), u("餐饮"), 12.5);
    entry(ExpenseTable(), u("2024-03-06"), u("餐饮"), 7.5);
    entry(ExpenseTable(), u("2024-03-07"), QVariant(), 4);
    entry(IncomeTable(), u("2024-03-07"), u("工资"), 100);
    DataControl adodc3;
    OpenDataConnection(adodc3);

    // The log is opened on the control's connection string before the query runs, so it captures
    // the grouping statement.
    const StatementLog log(adodc3.ConnectionString());
    const CategoryTotals totals = CategoryTotalsSeries(Database::ofProgramFolder(), ExpenseTable());
    // The group with no category comes first as an empty name. 餐饮 totals 12.5 + 7.5 = 20, and the
    // income row of 100 is left out.
    EXPECT_EQ(totals.names, QStringList({u(""), u("餐饮")}));
    EXPECT_EQ(totals.totals, (std::vector<double>{4, 20}));
    EXPECT_TRUE(log.statements().contains(
        u("select 项目大类,yuan(centsum(cents(金额))) as 总金额 from 支出表 group by 项目大类")));
}

// The desktop's charts: the year's months, the big categories by name, the members' sums.
TEST(EntryQueries, DesktopSumsByMonthCategoryAndPayee) {
    TestProgramFolder folder;
    const auto add = [](const char* day, const QVariant& major, const char* payee, const QVariant& amount) {
        AddRow(IncomeTable().name,
               {{"时间", u(day)}, {"项目大类", major}, {"收付款人", u(payee)}, {"金额", amount}});
    };
    add("2024-01-01", u("投资"), "小李", 10);
    add("2024-01-31", u("工资"), "小王", 5.5);
    add("2024-03-15", QVariant(), "小李", 2);
    add("2023-12-31", u("工资"), "小李", 100);
    add("2024-12-31", u("工资"), "", QVariant());

    // January is 10 + 5.5 = 15.5 and March is 2. The December row has no amount, so it gives 0,
    // and the 2023 row is outside the year.
    const std::vector<double> months = MonthlyAmounts(Database::ofProgramFolder(), IncomeTable(), 2024);
    EXPECT_EQ(months, (std::vector<double>{15.5, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // Unlike the monthly figures, these totals span every year: 工资 is 5.5 + 100 = 105.5.
    const CategoryTotals byName = CategoryTotalsByName(Database::ofProgramFolder(), IncomeTable());
    EXPECT_EQ(byName.names, QStringList({u(""), u("工资"), u("投资")}));
    EXPECT_EQ(byName.totals, (std::vector<double>{2, 105.5, 10}));

    // The results follow the order of the names passed in, and a name with no entries gives 0. 小李
    // is 10 + 2 + 100 = 112.
    EXPECT_EQ(PayeeAmounts(Database::ofProgramFolder(), IncomeTable(), {u("小李"), u("老张"), u("小王")}),
              (std::vector<double>{112, 0, 5.5}));
    EXPECT_EQ(PayeeAmounts(Database::ofProgramFolder(), ExpenseTable(), {u("小李")}), std::vector<double>{0});
}

TEST(EntryQueries, AReadWithoutADatabaseFileIsRefused) {
    TestProgramFolder folder;
    // A folder without the database file: every read is refused, and no file is made there.
    QTemporaryDir empty;
    // The temporary directory holds no database file, so each query below has nothing to open.
    const Database& nowhere = Database::of(empty.path());
    EXPECT_THROW(EntryRecord(nowhere, IncomeTable(), 1), DatabaseError);
    EXPECT_THROW(EntryCount(nowhere, IncomeTable()), DatabaseError);
    EXPECT_THROW(MonthAmountSum(nowhere, IncomeTable(), u("2024-03")), DatabaseError);
    EXPECT_THROW(CategoryTotalsSeries(nowhere, IncomeTable()), DatabaseError);
    EXPECT_THROW(MonthlyAmounts(nowhere, IncomeTable(), 2024), DatabaseError);
    EXPECT_THROW(CategoryTotalsByName(nowhere, IncomeTable()), DatabaseError);
    EXPECT_THROW(PayeeAmounts(nowhere, IncomeTable(), {u("小李")}), DatabaseError);
    // The refused reads leave the directory empty, so no database file is created there.
    EXPECT_TRUE(QDir(empty.path()).isEmpty());
}

} // namespace
