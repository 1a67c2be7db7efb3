#include "accounts/AccountReportQueries.h"
#include "bookkeeping/TransactionReportQueries.h"
#include "categories/CategoryReportQueries.h"
#include "data/AccountQueries.h"
#include "data/BudgetQueries.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/DebtReportQueries.h"
#include "data/EntryQueries.h"
#include "data/FormatNumberText.h"
#include "data/LoanQueries.h"
#include "data/LoanTotalsSeries.h"
#include "data/MemberDebtSeries.h"
#include "data/MemberTotalsSeries.h"
#include "data/MoneyText.h"
#include "data/NocaseKey.h"
#include "data/PlanQueries.h"
#include "data/ProgramSchema.h"
#include "data/Statement.h"
#include "data/TransferQueries.h"
#include "data/ValueText.h"
#include "desktop/DashboardQueries.h"
#include "members/MemberReportQueries.h"
#include "support/AwkwardAmounts.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The cents a list shows a stored amount as: its text laid out to the cent, as a money column lays
// it out; none for an empty amount.
std::optional<qint64> shownCents(const QVariant& stored) {
    if (stored.isNull()) return std::nullopt;
    const QString shown = FormatNumberText(ValueText(stored), MoneyFormat::Plain2);
    const std::optional<qint64> cents = ParseAmountCents(shown);
    EXPECT_TRUE(cents.has_value()) << shown.toStdString();
    return cents;
}

sqlite3* handle() {
    return Database::ofProgramFolder().connection().handle();
}

// The amounts the expression gives over the rows of the table that the condition keeps, added up as
// they are shown.
AmountSum listedCents(const char* table, const char* amount, const char* condition = "1") {
    Statement rows(handle(),
                   QStringLiteral("select %1 from %2 where %3").arg(u(amount), u(table), u(condition)));
    AmountSum sum;
    while (rows.step())
        sum.add(AmountSum::OfCents(shownCents(rows.value(0)).value_or(0)));
    return sum;
}

// How many rows of the table hold an amount shown other than 0, as a figure to set beside the count a
// page makes of them.
AmountSum listedNonZero(const char* table, const char* amount) {
    Statement rows(handle(), QStringLiteral("select %1 from %2").arg(u(amount), u(table)));
    qint64 count = 0;
    while (rows.step())
        count += shownCents(rows.value(0)).value_or(0) != 0 ? 1 : 0;
    return AmountSum::OfCents(count);
}

AmountSum yuan(double value) {
    AmountSum sum;
    sum.add(value);
    return sum;
}

AmountSum yuan(const std::optional<double>& value) {
    EXPECT_TRUE(value.has_value());
    return value ? yuan(*value) : AmountSum::OfCents(-1);
}

AmountSum yuan(const QVariant& value) {
    return AmountSum::OfStored(value);
}

// The sum of the record set's row whose first field reads `name`.
AmountSum rowNamed(Recordset records, const char* name) {
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext())
        if (ValueText(records.Value(0)) == u(name)) return yuan(records.Value(1));
    ADD_FAILURE() << "no row " << name;
    return AmountSum::OfCents(-1);
}

template <typename Values>
AmountSum valueNamed(const QStringList& names, const Values& values, const char* name) {
    const qsizetype at = names.indexOf(u(name));
    EXPECT_GE(at, 0) << name;
    return at < 0 ? AmountSum::OfCents(-1) : yuan(values[size_t(at)]);
}

const char* InDecember = "时间 between '2026-12-01' and '2026-12-31'";
const char* Owing = "coalesce(剩余金额, 借款金额)";

// A figure a page shows, and what the amounts listed for it add up to as the lists show them.
struct Figure {
    const char* figure;
    std::function<AmountSum()> added;
    AmountSum listed;
};

// Every figure that adds records up, on the records AddHalfCentRecords writes and what is made of them.
std::vector<Figure> everyFigure() {
    const Database& database = Database::ofProgramFolder();
    const ReportPeriod december{u("2026-12-01"), u("2026-12-31")};
    const QDate inDecember(2026, 12, 15);
    const QString cash = u("现金");
    return {
        // 桌面
        {"收入总额", [&] { return EntryTotal(database, IncomeTable()); }, listedCents("收入表", "金额")},
        {"支出总额", [&] { return EntryTotal(database, ExpenseTable()); }, listedCents("支出表", "金额")},
        {"本月收入", [&database, inDecember] { return MonthEntryTotal(database, IncomeTable(), inDecember); },
         listedCents("收入表", "金额", InDecember)},
        {"借入总额", [&] { return LoanOwingTotal(database, BorrowingTable()); },
         listedCents("借入表", Owing)},
        {"借出总额", [&] { return LoanOwingTotal(database, LendingTable()); }, listedCents("借出表", Owing)},
        {"账户总余额", [&] { return AllAccountsBalance(database); },
         [] {
             AmountSum balance = listedCents("账户表", "初始金额");
             for (const char* field : {"收入金额", "转账金额", "还款金额", "借款金额"})
                 balance.add(listedCents("账户表", field));
             return balance.minus(listedCents("账户表", "支出金额"));
         }()},
        {"月份图", [&] { return yuan(MonthlyAmounts(database, IncomeTable(), 2026)[11]); },
         listedCents("收入表", "金额", InDecember)},
        {"大类图",
         [&] {
             const CategoryTotals totals = CategoryTotalsByName(database, IncomeTable());
             return valueNamed(totals.names, totals.totals, "投资收益");
         },
         listedCents("收入表", "金额", "项目大类 = '投资收益'")},
        {"成员图", [&] { return yuan(PayeeAmounts(database, ExpenseTable(), {HalfCentMember})[0]); },
         listedCents("支出表", "金额", "收付款人 = '妈妈'")},
        // 收支记账
        {"本月收入金额", [&] { return MonthAmountSum(database, IncomeTable(), HalfCentMonth); },
         listedCents("收入表", "金额", InDecember)},
        {"流水报表收入", [&database, december] { return ReadReportDays(database, december).income; },
         listedCents("收入表", "金额", InDecember)},
        {"流水报表一天支出",
         [&database, december] { return ReadReportDays(database, december).days.at(0).expense; },
         listedCents("支出表", "金额", "时间 = '2026-12-10'")},
        {"大类饼图",
         [&] {
             const CategoryTotals totals = CategoryTotalsSeries(database, ExpenseTable());
             return valueNamed(totals.names, totals.totals, "餐饮");
         },
         listedCents("支出表", "金额", "项目大类 = '餐饮'")},
        // 分类报表
        {"分类报表大类",
         [&database, december] {
             return rowNamed(CategoryTotalsRecords(database, u("收入表"), december), "投资收益");
         },
         listedCents("收入表", "金额", "项目大类 = '投资收益'")},
        {"分类报表小类",
         [&database, december] {
             return rowNamed(ItemTotalsRecords(database, u("收入表"), u("投资收益"), december), "利息");
         },
         listedCents("收入表", "金额", "项目 = '利息'")},
        // 账户管理
        {"账户收支图",
         [&] {
             const PairedBarSeries series = AccountIncomeExpenseSeries(database);
             return valueNamed(series.names, series.first, "现金");
         },
         listedCents("收入表", "金额", "账户 = '现金'")},
        {"转出图",
         [&] {
             const BarSeries series = TransferFlowSeries(database, OutflowTransfers());
             return valueNamed(series.names, series.values, "现金");
         },
         listedCents("转账表", "转账金额", "转出账户 = '现金'")},
        {"账户报表总额",
         [&database, december, cash] {
             return ReadAccountReportFigures(database, {u("收入表"), cash, december}).total;
         },
         listedCents("收入表", "金额", "账户 = '现金'")},
        {"账户报表一天",
         [&database, december, cash] {
             const DailyTotals days = ReadAccountReportFigures(database, {u("收入表"), cash, december}).days;
             return valueNamed(days.days, days.totals, "2026-12-10");
         },
         listedCents("收入表", "金额", "账户 = '现金' and 时间 = '2026-12-10'")},
        // 借贷
        {"债务报表借款",
         [&database, december] { return DebtReportTotals(database, BorrowingTable(), december).amount; },
         listedCents("借入表", "借款金额")},
        {"债务报表已还",
         [&database, december] { return DebtReportTotals(database, LendingTable(), december).repaid; },
         listedCents("借出表", "已还款")},
        {"债务报表剩余", [&] { return DebtReportTotals(database, LendingTable(), std::nullopt).owing; },
         listedCents("借出表", Owing)},
        {"借款图", [&] { return yuan(LoanTotalsSeries(database, LendingTable(), u("放款人")).values.at(0)); },
         listedCents("借出表", "借款金额")},
        {"未还清的借款",
         [&] {
             return AmountSum::OfCents(qint64(LoanRecords(database, BorrowingTable(), true).RecordCount()));
         },
         listedNonZero("借入表", Owing)},
        // 人员报表
        {"人员报表一天",
         [&database, december] {
             return rowNamed(MemberDaySums(database, IncomeTable(), HalfCentMember, december), "2026-12-11");
         },
         listedCents("收入表", "金额", "时间 = '2026-12-11'")},
        {"成员收支图", [&] { return yuan(MemberTotalsSeries(database, {HalfCentMember}).second.at(0)); },
         listedCents("支出表", "金额")},
        {"成员借贷图",
         [&] {
             const PairedBarSeries series = MemberDebtSeries(database);
             return valueNamed(series.names, series.first, "妈妈");
         },
         listedCents("借入表", Owing)},
        // 计划/预算
        {"预算", [&] { return MonthBudgetTotals(database, HalfCentMonth).at(0).sum; },
         listedCents("预算表", "预算金额")},
        {"预算的支出", [&] { return MonthSpendingByItem(database, HalfCentMonth).at(NocaseKey(u("早餐"))); },
         listedCents("支出表", "金额", "项目 = '早餐'")},
        {"计划金额",
         [&] { return yuan(PlanSums(database, IncomePlanTable(), IncomeTable()).Planned(u("存钱"))); },
         listedCents("收入计划表", "计划金额")},
        {"计划完成金额",
         [&] {
             return yuan(PlanSums(database, IncomePlanTable(), IncomeTable())
                             .Reached(u("2026-12-01"), u("2026-12-31")));
         },
         listedCents("收入表", "金额", InDecember)},
        {"计划进度", [&] { return PlanProgress(database, IncomeTable(), u("2026-12-01"), u("2026-12-31")); },
         listedCents("收入表", "金额", InDecember)},
    };
}

} // namespace

// Amounts between two cents are added as the cents they are shown as, on every page that adds records
// up: each figure is the sum of the amounts listed for it, as the lists show them.
TEST(SumsAsShown, EveryFigureThatAddsRecordsIsTheSumOfTheAmountsAsShown) {
    TestProgramFolder folder;
    AddHalfCentRecords();

    // The fixture holds what a sum of doubles gets wrong.
    {
        Statement binary(handle(), u("select sum(金额) from 收入表"));
        ASSERT_TRUE(binary.step());
        ASSERT_NE(yuan(binary.value(0)).cents(), listedCents("收入表", "金额").cents());
    }

    for (const Figure& c : everyFigure()) {
        SCOPED_TRACE(c.figure);
        ASSERT_TRUE(c.listed.cents().has_value());
        EXPECT_EQ(c.added().cents(), c.listed.cents());
    }
}

// Thousands of records of the largest amount the program stores add up past what 64-bit whole cents can
// count: every figure is still the sum, as near as a double holds it, and no read fails.
TEST(SumsAsShown, ASumPastWholeCentsIsStillTheFigureOfItsRecords) {
    TestProgramFolder folder;
    AddHalfCentRecords();
    RaiseAmountsPastWholeCents();
    ASSERT_FALSE(listedCents("收入表", "金额").cents().has_value());

    for (const Figure& c : everyFigure()) {
        SCOPED_TRACE(c.figure);
        AmountSum added;
        try {
            added = c.added();
        } catch (const DatabaseError& error) {
            ADD_FAILURE() << error.message().toStdString();
            continue;
        }
        EXPECT_NEAR(added.value(), c.listed.value(), std::fabs(c.listed.value()) * 1e-12);
        // Where whole cents still hold the sum, a figure kept in cents keeps every one of them.
        if (c.listed.cents() && added.cents()) {
            EXPECT_EQ(added.cents(), c.listed.cents());
        }
    }
}
