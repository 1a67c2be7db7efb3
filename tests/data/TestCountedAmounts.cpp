#include "data/AccountQueries.h"
#include "data/AmountCentsSql.h"
#include "data/AmountSum.h"
#include "data/BudgetQueries.h"
#include "data/Connection.h"
#include "data/CountedAmount.h"
#include "data/Database.h"
#include "data/EntryQueries.h"
#include "data/LoanTotalsSeries.h"
#include "data/MemberDebtSeries.h"
#include "data/MemberTotalsSeries.h"
#include "data/MoneyText.h"
#include "data/OpenQuery.h"
#include "data/PlanQueries.h"
#include "data/ProgramSchema.h"
#include "data/Statement.h"
#include "data/TransferQueries.h"
#include "data/ValueText.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double Uncounted = std::numeric_limits<double>::quiet_NaN();

Connection& file() {
    return Database::ofProgramFolder().connection();
}

// A sum as a number to compare: not a number for one that can't be counted, 0 for an empty one.
double figureOf(const AmountSum& sum) {
    return sum.isEmpty() ? 0 : sum.value();
}

void expectFigure(double got, double expected) {
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(got)) << got;
    else
        EXPECT_EQ(got, expected);
}

} // namespace

// One stored amount counts alike wherever it is added up: by the database's cents() and by a page that
// adds the records it read, through record sets and statements alike. A floating-point ∞ can't be
// counted; a text counts as the number it begins with ("inf" as 0); a blob as the text of its bytes;
// SQLite itself reads a NaN as no value.
TEST(CountedAmounts, EveryStoredKindCountsAlikeInSqlAndInThePages) {
    using Kind = CountedAmount::Kind;
    const struct {
        const char* what;
        // As another program writes it into the field.
        const char* sql;
        Kind kind;
        qint64 cents;
        double beyond;
    } cases[] = {
        {"a whole number", "7", Kind::Cents, 700, 0},
        {"a floating-point number", "1234.5", Kind::Cents, 123450, 0},
        {"one between two cents", "1.005", Kind::Cents, 101, 0},
        {"a negative one between two cents", "-2.675", Kind::Cents, -268, 0},
        {"the largest amount", "70368744177664", Kind::Cents, LargestAmountCents, 0},
        {"one of 10^13 and a cent", "12345678901234.86", Kind::Cents, 1234567890123486, 0},
        {"a floating-point number past the largest", "1e15", Kind::Cents, 100000000000000000, 0},
        {"1e15 + 0.01, which a double holds as 1e15", "1000000000000000.01", Kind::Cents, 100000000000000000,
         0},
        {"2^56 as a floating-point number, every digit as a list writes it", "72057594037927936.0",
         Kind::Cents, 7205759403792793600, 0},
        // Past the largest amount the doubles lie more than a cent apart: each counts as the decimal it
        // is, rounded half away from zero at the cent, as a list writes it; through a double of its
        // cents it would move by up to half a yuan.
        {"a floating-point number past the largest, between two yuan", "70368744177664.5", Kind::Cents,
         7036874417766450, 0},
        {"10^14 and a half yuan", "100000000000000.5", Kind::Cents, 10000000000000050, 0},
        {"10^14 and 3/32 yuan, off the cent", "100000000000000.09375", Kind::Cents, 10000000000000009, 0},
        {"10^14 and an eighth, a half cent", "100000000000000.125", Kind::Cents, 10000000000000013, 0},
        {"-(10^14 and an eighth)", "-100000000000000.125", Kind::Cents, -10000000000000013, 0},
        {"2^53 - 1 as a floating-point number, whose cents no double holds", "9007199254740991.0",
         Kind::Cents, 900719925474099100, 0},
        {"a floating-point number of 18 digits", "123456789012345678.0", Kind::Beyond, 0,
         123456789012345678.0},
        {"2^53 + 1 as a whole number, which no double holds", "9007199254740993", Kind::Cents,
         900719925474099300, 0},
        {"-(2^53 + 1) as a whole number", "-9007199254740993", Kind::Cents, -900719925474099300, 0},
        {"the largest whole number whose cents 64 bits hold", "92233720368547758", Kind::Cents,
         9223372036854775800, 0},
        {"a whole number whose cents 64 bits can't hold", "92233720368547759", Kind::Beyond, 0,
         92233720368547759.0},
        {"a whole number far past the largest", "100000000000000000", Kind::Beyond, 0, 1e17},
        {"a floating-point number whose cents 64 bits can't hold", "1e17", Kind::Beyond, 0, 1e17},
        {"+∞", "9e999", Kind::Uncounted, 0, 0},
        {"-∞", "-9e999", Kind::Uncounted, 0, 0},
        {"NaN, which SQLite stores as no value", "(9e999 - 9e999)", Kind::Nothing, 0, 0},
        {"no value", "null", Kind::Nothing, 0, 0},
        {"the text inf", "'inf'", Kind::Cents, 0, 0},
        {"the text -inf", "'-inf'", Kind::Cents, 0, 0},
        {"the text of a sum that can't be counted", "'无法计算'", Kind::Cents, 0, 0},
        {"a text beginning with a number", "'12abc'", Kind::Cents, 1200, 0},
        {"a text between two cents", "'1.005'", Kind::Cents, 101, 0},
        // A text is read from its digits, never through a double.
        {"a text of 2^53 + 1 yuan", "'9007199254740993元'", Kind::Cents, 900719925474099300, 0},
        {"a text of a half cent past the largest", "'-100000000000000.005元'", Kind::Cents,
         -10000000000000001, 0},
        {"a text of more digits than a double holds", "'0.00499999999999999999元'", Kind::Cents, 0, 0},
        {"a text whose cents 64 bits can't hold", "'92233720368547759元'", Kind::Beyond, 0,
         92233720368547759.0},
        {"a word", "'abc'", Kind::Cents, 0, 0},
        {"an empty text", "''", Kind::Cents, 0, 0},
        {"a text with a separator", "'1,234.5'", Kind::Cents, 100, 0},
        {"a text of a number no double holds", "'1' || printf('%.*c', 400, '0')", Kind::Uncounted, 0, 0},
        {"a blob of digits", "x'31322E35'", Kind::Cents, 1250, 0},
        {"a blob of no digits", "x'00FF'", Kind::Cents, 0, 0},
    };
    TestProgramFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        file().execute(u("delete from 收入表"));
        file().execute(u("insert into 收入表 (时间, 金额) values ('2026-12-01', %1)").arg(u(c.sql)));

        Statement read(file().handle(),
                       u("select 金额, exact, %1 from (select 金额, 金额 as exact from 收入表)")
                           .arg(AmountCentsSql(u("金额"))));
        ASSERT_TRUE(read.step());
        for (const QVariant& stored : {read.value(0), read.exactValue(1)}) {
            const CountedAmount counted = CountStoredAmount(stored);
            EXPECT_EQ(counted.kind, c.kind);
            EXPECT_EQ(counted.cents, c.cents);
            EXPECT_EQ(counted.beyond, c.beyond);
        }
        // The database's count of the record.
        const QVariant sqlCents = read.value(2);
        switch (c.kind) {
        case Kind::Nothing:
            EXPECT_TRUE(sqlCents.isNull());
            break;
        case Kind::Cents:
            EXPECT_EQ(sqlCents, QVariant(qlonglong(c.cents)));
            break;
        case Kind::Beyond:
            EXPECT_EQ(sqlCents, QVariant(c.beyond * 100));
            break;
        case Kind::Uncounted:
            EXPECT_EQ(sqlCents, QVariant(UncountedFigureText));
            break;
        }

        // A sum of it beside 5 yuan, added by the database and by the program from a record set: in
        // whole cents while 64 bits hold them, and past that a floating-point figure near the sum.
        const __int128 exactCents = __int128(c.cents) + 500;
        const bool wholeCents = c.kind != Kind::Beyond && exactCents <= std::numeric_limits<qint64>::max();
        const double expected = c.kind == Kind::Uncounted ? Uncounted
                                : c.kind == Kind::Beyond  ? c.beyond + 5
                                                          : double(exactCents) / 100;
        file().execute(u("insert into 收入表 (时间, 金额) values ('2026-12-02', 5)"));
        Statement sum(file().handle(),
                      u("select %1 from 收入表").arg(CentsSumSql(AmountCentsSql(u("金额")))));
        ASSERT_TRUE(sum.step());
        const AmountSum summed = AmountSum::OfCents(sum.value(0));
        AmountSum added;
        for (Recordset records = OpenQuery(Database::ofProgramFolder(), u("select 金额 from 收入表"));
             !records.IsEOF(); records.MoveNext())
            added.addStored(records.Value(0));
        if (!wholeCents) {
            // Past whole cents a sum is a floating-point figure, near the sum.
            EXPECT_FALSE(summed.cents().has_value());
            EXPECT_FALSE(added.cents().has_value());
            EXPECT_NEAR(summed.value(), expected, expected * 1e-15);
            EXPECT_NEAR(added.value(), expected, expected * 1e-15);
        } else {
            expectFigure(summed.value(), expected);
            expectFigure(added.value(), expected);
            EXPECT_EQ(added, summed);
            if (c.kind == Kind::Cents) {
                EXPECT_EQ(summed.cents(), qint64(exactCents));
                EXPECT_EQ(added.cents(), qint64(exactCents));
            }
        }
        EXPECT_EQ(added.isUncounted(), c.kind == Kind::Uncounted);
        if (c.kind == Kind::Uncounted) {
            EXPECT_EQ(added.text(u("￥##,##0.00"), u("元")), UncountedFigureText);
            EXPECT_EQ(added.plainText(), UncountedFigureText);
        }
    }
}

// A file's amount field turns a whole floating-point number into a whole number as it stores it; a
// figure computed from records (a sum past whole cents, an account's balance) and a record set's value
// reach the rule as a double. Past 2^46 yuan such a double counts exactly the yuan it is, as a list
// writes it, never its cents through a double, which holds no cent of 2^53 - 1 yuan; one past whole
// cents counts as the number it is.
TEST(CountedAmounts, AWholeFloatingPointAmountPastTheLargestCountsExactly) {
    using Kind = CountedAmount::Kind;
    const struct {
        double amount;
        Kind kind;
        qint64 cents;
    } cases[] = {
        {70368744177665.0, Kind::Cents, 7036874417766500},
        {9007199254740991.0, Kind::Cents, 900719925474099100},
        {-9007199254740991.0, Kind::Cents, -900719925474099100},
        {72057594037927952.0, Kind::Cents, 7205759403792795200},
        {92233720368547744.0, Kind::Cents, 9223372036854774400},
        {123456789012345680.0, Kind::Beyond, 0},
        {-1e300, Kind::Beyond, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ValueText(c.amount).toStdString());
        const CountedAmount counted = CountStoredNumber(c.amount);
        EXPECT_EQ(counted.kind, c.kind);
        EXPECT_EQ(counted.cents, c.cents);
        EXPECT_EQ(counted.beyond, c.kind == Kind::Beyond ? c.amount : 0);
        EXPECT_EQ(CountedCents(c.amount),
                  c.kind == Kind::Cents ? std::optional<qint64>(c.cents) : std::nullopt);
        AmountSum sum;
        sum.add(c.amount);
        sum.add(CountedAmount{Kind::Cents, 1});
        if (c.kind == Kind::Cents) {
            EXPECT_EQ(sum.cents(), c.cents + 1);
        }
    }
}

namespace {

// A reader of figures a chart draws, by name: each writes rows of the given amounts (SQL literals) under
// the name 甲 and one of 5 yuan under 乙, then reads the figure of 甲.
struct SeriesReader {
    const char* name;
    std::function<void(const QStringList& amounts)> write;
    std::function<double()> read;
};

// Rows of the table, one per amount, each with the fields given and the amount in the last field.
void writeRows(const char* table, const char* fields, const char* values, const QStringList& amounts) {
    for (const QString& amount : amounts)
        file().execute(u("insert into %1 (%2) values (%3, %4)").arg(u(table), u(fields), u(values), amount));
}

// The entries of both tables, under 甲 as their major category, payee and account, 5 yuan under 乙.
void writeEntries(const char* table, const QStringList& amounts) {
    writeRows(table, "时间, 项目大类, 项目, 收付款人, 账户, 金额", "'2026-03-05', '甲', '甲', '甲', '甲'",
              amounts);
    writeRows(table, "时间, 项目大类, 项目, 收付款人, 账户, 金额", "'2026-04-05', '乙', '乙', '乙', '乙'",
              {u("5")});
}

const Database& database() {
    return Database::ofProgramFolder();
}

template <typename Values> double valueNamed(const QStringList& names, const Values& values) {
    const qsizetype at = names.indexOf(u("甲"));
    EXPECT_GE(at, 0);
    return at < 0 ? -1 : double(values[size_t(at)]);
}

void writeAccounts(const QStringList&) {
    file().execute(u("insert into 账户表 (账户名称, 初始金额) values ('甲', 0), ('乙', 0)"));
}

std::vector<SeriesReader> seriesReaders() {
    const SchemaTable& income = IncomeTable();
    const SchemaTable& expense = ExpenseTable();
    return {
        {"CategoryTotalsSeries", [](const QStringList& a) { writeEntries("支出表", a); },
         [&expense] {
             const CategoryTotals totals = CategoryTotalsSeries(database(), expense);
             return valueNamed(totals.names, totals.totals);
         }},
        {"CategoryTotalsByName", [](const QStringList& a) { writeEntries("收入表", a); },
         [&income] {
             const CategoryTotals totals = CategoryTotalsByName(database(), income);
             return valueNamed(totals.names, totals.totals);
         }},
        {"MonthlyAmounts", [](const QStringList& a) { writeEntries("收入表", a); },
         [&income] { return MonthlyAmounts(database(), income, 2026)[2]; }},
        {"PayeeAmounts", [](const QStringList& a) { writeEntries("支出表", a); },
         [&expense] {
             return PayeeAmounts(database(), expense, {u("甲"), u("乙")})[0];
         }},
        {"DailyTotalsSeries", [](const QStringList& a) { writeEntries("收入表", a); },
         [] {
             const DailyTotals days = DailyTotalsSeries(
                 database(),
                 u("select 时间, %1 as 总金额 from 收入表 group by 时间").arg(AmountSumSql(u("金额"))), {});
             return days.totals.at(0);
         }},
        {"MonthAmountSum", [](const QStringList& a) { writeEntries("收入表", a); },
         [&income] { return figureOf(MonthAmountSum(database(), income, u("2026-03"))); }},
        {"AccountIncomeExpenseSeries, income",
         [](const QStringList& a) {
             writeAccounts(a);
             writeEntries("收入表", a);
         },
         [] {
             const PairedBarSeries series = AccountIncomeExpenseSeries(database());
             return valueNamed(series.names, series.first);
         }},
        {"AccountIncomeExpenseSeries, expense",
         [](const QStringList& a) {
             writeAccounts(a);
             writeEntries("支出表", a);
         },
         [] {
             const PairedBarSeries series = AccountIncomeExpenseSeries(database());
             return valueNamed(series.names, series.second);
         }},
        {"TransferFlowSeries, out",
         [](const QStringList& a) {
             writeRows("转账表", "转账时间, 转出账户, 转入账户, 转账金额", "'2026-03-05', '甲', '乙'", a);
             writeRows("转账表", "转账时间, 转出账户, 转入账户, 转账金额", "'2026-03-05', '乙', '甲'",
                       {u("5")});
         },
         [] {
             const BarSeries series = TransferFlowSeries(database(), OutflowTransfers());
             return valueNamed(series.names, series.values);
         }},
        {"TransferFlowSeries, in",
         [](const QStringList& a) {
             writeRows("转账表", "转账时间, 转出账户, 转入账户, 转账金额", "'2026-03-05', '乙', '甲'", a);
             writeRows("转账表", "转账时间, 转出账户, 转入账户, 转账金额", "'2026-03-05', '甲', '乙'",
                       {u("5")});
         },
         [] {
             const BarSeries series = TransferFlowSeries(database(), InflowTransfers());
             return valueNamed(series.names, series.values);
         }},
        {"LoanTotalsSeries",
         [](const QStringList& a) {
             writeRows("借入表", "时间, 账户, 借款人, 借款金额", "'2026-03-05', '现金', '甲'", a);
             writeRows("借入表", "时间, 账户, 借款人, 借款金额", "'2026-03-05', '现金', '乙'", {u("5")});
         },
         [] {
             const BarSeries series = LoanTotalsSeries(database(), BorrowingTable(), u("借款人"));
             return valueNamed(series.names, series.values);
         }},
        {"MemberTotalsSeries", [](const QStringList& a) { writeEntries("收入表", a); },
         [] {
             return MemberTotalsSeries(database(), {u("甲"), u("乙")}).first.at(0);
         }},
        {"MemberDebtSeries",
         [](const QStringList& a) {
             file().execute(u("insert into 成员表 (用户名) values ('甲'), ('乙')"));
             writeRows("借出表", "时间, 账户, 放款人, 借款金额", "'2026-03-05', '现金', '甲'", a);
             writeRows("借出表", "时间, 账户, 放款人, 借款金额", "'2026-03-05', '现金', '乙'", {u("5")});
         },
         [] {
             const PairedBarSeries series = MemberDebtSeries(database());
             return valueNamed(series.names, series.second);
         }},
        {"PlanChartSeries, planned",
         [](const QStringList& a) {
             writeRows("收入计划表", "计划名称, 开始时间, 结束时间, 计划金额",
                       "'甲', '2026-03-01', '2026-03-31'", a);
         },
         [&income] {
             PlanSums sums(database(), IncomePlanTable(), income);
             return PlanChartSeries(sums, {{u("甲"), u("2026-03-01"), u("2026-03-31")}}).first.at(0);
         }},
        {"PlanChartSeries, reached", [](const QStringList& a) { writeEntries("收入表", a); },
         [&income] {
             file().execute(u("insert into 收入计划表 (计划名称) values ('甲')"));
             PlanSums sums(database(), IncomePlanTable(), income);
             return PlanChartSeries(sums, {{u("甲"), u("2026-03-01"), u("2026-03-31")}}).second.at(0);
         }},
        {"FirstAccountBalances",
         [](const QStringList& a) {
             for (const QString& amount : a)
                 file().execute(
                     u("insert into 账户表 (账户名称, 初始金额, 收入金额) values ('甲', 0, %1)").arg(amount));
             file().execute(u("insert into 账户表 (账户名称, 初始金额) values ('乙', 5)"));
         },
         [] {
             const AccountBalances accounts = FirstAccountBalances(database(), 7);
             // One row per amount here: their balances added up as the figure of 甲.
             AmountSum sum;
             for (qsizetype i = 0; i < accounts.names.size(); ++i)
                 if (accounts.names[i] == u("甲")) sum.add(accounts.balances[size_t(i)]);
             return figureOf(sum);
         }},
        {"MonthSpendingByItem", [](const QStringList& a) { writeEntries("支出表", a); },
         [] { return figureOf(MonthSpendingByItem(database(), u("2026-03")).at(u("甲"))); }},
        {"MonthBudgetBySubcategory",
         [](const QStringList& a) {
             writeRows("预算表", "日期, 项目大类, 项目小类, 预算金额", "'2026-03-01', '餐饮', '甲'", a);
         },
         [] { return figureOf(MonthBudgetBySubcategory(database(), u("2026-03")).at(u("甲"))); }},
    };
}

} // namespace

// Every reader of what a chart draws counts an amount that is no number as every figure does: +∞ and
// -∞ under one name, either of them alone, or one beside an amount, make that name's value not a number,
// which the charts write as 无法计算; never 0, never "inf", never the sum of the rest. A text "inf"
// counts 0 there as everywhere, and the neighbouring name keeps its sum.
TEST(CountedAmounts, EverySeriesReaderSaysAnAmountThatIsNoNumberCantBeCounted) {
    const struct {
        const char* what;
        QStringList amounts;
        double figure;
    } cases[] = {
        {"+∞ and -∞", {u("9e999"), u("-9e999")}, Uncounted},
        {"+∞", {u("9e999")}, Uncounted},
        {"-∞ beside an amount", {u("12.5"), u("-9e999")}, Uncounted},
        {"the text inf beside an amount", {u("'inf'"), u("12.5")}, 12.5},
        {"a text beginning with a number", {u("'12abc'"), u("0.005")}, 12.01},
    };
    for (const SeriesReader& reader : seriesReaders()) {
        SCOPED_TRACE(reader.name);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            TestProgramFolder folder;
            reader.write(c.amounts);
            expectFigure(reader.read(), c.figure);
        }
    }
}
