#include "accounts/AccountReportQueries.h"
#include "bookkeeping/TransactionReportQueries.h"
#include "categories/CategoryReportQueries.h"
#include "data/AccountQueries.h"
#include "data/BudgetQueries.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/DebtReportQueries.h"
#include "data/EntryQueries.h"
#include "data/FormatNumberText.h"
#include "data/LoanQueries.h"
#include "data/LoanTotalsSeries.h"
#include "data/MemberDebtSeries.h"
#include "data/MemberTotalsSeries.h"
#include "data/MoneyText.h"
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
qint64 listedCents(const char* table, const char* amount, const char* condition = "1") {
    Statement rows(handle(),
                   QStringLiteral("select %1 from %2 where %3").arg(u(amount), u(table), u(condition)));
    qint64 sum = 0;
    while (rows.step())
        sum += shownCents(rows.value(0)).value_or(0);
    return sum;
}

// How many rows of the table hold an amount shown other than 0.
qint64 listedNonZero(const char* table, const char* amount) {
    Statement rows(handle(), QStringLiteral("select %1 from %2").arg(u(amount), u(table)));
    qint64 count = 0;
    while (rows.step())
        count += shownCents(rows.value(0)).value_or(0) != 0 ? 1 : 0;
    return count;
}

qint64 cents(double yuan) {
    return RoundToCents(yuan);
}

qint64 cents(const std::optional<double>& yuan) {
    EXPECT_TRUE(yuan.has_value());
    return yuan ? RoundToCents(*yuan) : -1;
}

qint64 cents(const QVariant& yuan) {
    return RoundToCents(AmountValue(yuan));
}

// The sum of the record set's row whose first field reads `name`.
qint64 rowNamed(Recordset records, const char* name) {
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext())
        if (ValueText(records.Value(0)) == u(name)) return cents(records.Value(1));
    ADD_FAILURE() << "no row " << name;
    return -1;
}

template <typename Values>
qint64 valueNamed(const QStringList& names, const Values& values, const char* name) {
    const qsizetype at = names.indexOf(u(name));
    EXPECT_GE(at, 0) << name;
    return at < 0 ? -1 : cents(values[size_t(at)]);
}

const char* InDecember = "时间 between '2026-12-01' and '2026-12-31'";
const char* Owing = "coalesce(剩余金额, 借款金额)";

} // namespace

// Amounts between two cents are added as the cents they are shown as, on every page that adds records
// up: each figure is the sum of the amounts listed for it, as the lists show them.
TEST(SumsAsShown, EveryFigureThatAddsRecordsIsTheSumOfTheAmountsAsShown) {
    TestProgramFolder folder;
    AddHalfCentRecords();
    const Database& database = Database::ofProgramFolder();
    const ReportPeriod december{u("2026-12-01"), u("2026-12-31")};
    const QDate inDecember(2026, 12, 15);
    const QString cash = u("现金");

    // The fixture holds what a sum of doubles gets wrong.
    {
        Statement binary(handle(), u("select sum(金额) from 收入表"));
        ASSERT_TRUE(binary.step());
        ASSERT_NE(cents(binary.value(0)), listedCents("收入表", "金额"));
    }

    const struct {
        const char* figure;
        std::function<qint64()> added;
        qint64 listed;
    } cases[] = {
        // 桌面
        {"收入总额", [&] { return cents(EntryTotal(database, IncomeTable())); },
         listedCents("收入表", "金额")},
        {"支出总额", [&] { return cents(EntryTotal(database, ExpenseTable())); },
         listedCents("支出表", "金额")},
        {"本月收入", [&] { return cents(MonthEntryTotal(database, IncomeTable(), inDecember)); },
         listedCents("收入表", "金额", InDecember)},
        {"借入总额", [&] { return cents(LoanOwingTotal(database, BorrowingTable())); },
         listedCents("借入表", Owing)},
        {"借出总额", [&] { return cents(LoanOwingTotal(database, LendingTable())); },
         listedCents("借出表", Owing)},
        {"账户总余额", [&] { return cents(AllAccountsBalance(database)); },
         listedCents("账户表", "初始金额") + listedCents("账户表", "收入金额") -
             listedCents("账户表", "支出金额") + listedCents("账户表", "转账金额") +
             listedCents("账户表", "还款金额") + listedCents("账户表", "借款金额")},
        {"月份图", [&] { return cents(MonthlyAmounts(database, IncomeTable(), 2026)[11]); },
         listedCents("收入表", "金额", InDecember)},
        {"大类图",
         [&] {
             const CategoryTotals totals = CategoryTotalsByName(database, IncomeTable());
             return valueNamed(totals.names, totals.totals, "投资收益");
         },
         listedCents("收入表", "金额", "项目大类 = '投资收益'")},
        {"成员图", [&] { return cents(PayeeAmounts(database, ExpenseTable(), {HalfCentMember})[0]); },
         listedCents("支出表", "金额", "收付款人 = '妈妈'")},
        // 收支记账
        {"本月收入金额", [&] { return MonthAmountCents(database, IncomeTable(), HalfCentMonth); },
         listedCents("收入表", "金额", InDecember)},
        {"流水报表收入", [&] { return ReadReportDays(database, december).incomeCents; },
         listedCents("收入表", "金额", InDecember)},
        {"流水报表一天支出", [&] { return ReadReportDays(database, december).days.at(0).expenseCents; },
         listedCents("支出表", "金额", "时间 = '2026-12-10'")},
        {"大类饼图",
         [&] {
             const CategoryTotals totals = CategoryTotalsSeries(database, ExpenseTable());
             return valueNamed(totals.names, totals.totals, "餐饮");
         },
         listedCents("支出表", "金额", "项目大类 = '餐饮'")},
        // 分类报表
        {"分类报表大类",
         [&] { return rowNamed(CategoryTotalsRecords(database, u("收入表"), december), "投资收益"); },
         listedCents("收入表", "金额", "项目大类 = '投资收益'")},
        {"分类报表小类",
         [&] { return rowNamed(ItemTotalsRecords(database, u("收入表"), u("投资收益"), december), "利息"); },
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
         [&] {
             return ReadAccountReportFigures(database, {u("收入表"), cash, december}).totalCents.value_or(-1);
         },
         listedCents("收入表", "金额", "账户 = '现金'")},
        {"账户报表一天",
         [&] {
             const DailyTotals days = ReadAccountReportFigures(database, {u("收入表"), cash, december}).days;
             return valueNamed(days.days, days.totals, "2026-12-10");
         },
         listedCents("收入表", "金额", "账户 = '现金' and 时间 = '2026-12-10'")},
        // 借贷
        {"债务报表借款", [&] { return DebtReportTotals(database, BorrowingTable(), december).amountCents; },
         listedCents("借入表", "借款金额")},
        {"债务报表已还", [&] { return DebtReportTotals(database, LendingTable(), december).repaidCents; },
         listedCents("借出表", "已还款")},
        {"债务报表剩余", [&] { return DebtReportTotals(database, LendingTable(), std::nullopt).owingCents; },
         listedCents("借出表", Owing)},
        {"借款图",
         [&] { return cents(LoanTotalsSeries(database, LendingTable(), u("放款人")).values.at(0)); },
         listedCents("借出表", "借款金额")},
        {"未还清的借款", [&] { return qint64(LoanRecords(database, BorrowingTable(), true).RecordCount()); },
         listedNonZero("借入表", Owing)},
        // 人员报表
        {"人员报表一天",
         [&] {
             return rowNamed(MemberDaySums(database, IncomeTable(), HalfCentMember, december), "2026-12-11");
         },
         listedCents("收入表", "金额", "时间 = '2026-12-11'")},
        {"成员收支图", [&] { return cents(MemberTotalsSeries(database, {HalfCentMember}).second.at(0)); },
         listedCents("支出表", "金额")},
        {"成员借贷图",
         [&] {
             const PairedBarSeries series = MemberDebtSeries(database);
             return valueNamed(series.names, series.first, "妈妈");
         },
         listedCents("借入表", Owing)},
        // 计划/预算
        {"预算", [&] { return MonthBudgetTotals(database, HalfCentMonth).at(0).cents.value_or(-1); },
         listedCents("预算表", "预算金额")},
        {"预算的支出",
         [&] { return MonthSpendingByItem(database, HalfCentMonth).at(BudgetNameKey(u("早餐"))); },
         listedCents("支出表", "金额", "项目 = '早餐'")},
        {"计划金额",
         [&] { return cents(PlanSums(database, IncomePlanTable(), IncomeTable()).Planned(u("存钱"))); },
         listedCents("收入计划表", "计划金额")},
        {"计划完成金额",
         [&] {
             return cents(PlanSums(database, IncomePlanTable(), IncomeTable())
                              .Reached(u("2026-12-01"), u("2026-12-31")));
         },
         listedCents("收入表", "金额", InDecember)},
        {"计划进度",
         [&] { return cents(PlanProgress(database, IncomeTable(), u("2026-12-01"), u("2026-12-31"))); },
         listedCents("收入表", "金额", InDecember)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figure);
        EXPECT_EQ(c.added(), c.listed);
    }
}
