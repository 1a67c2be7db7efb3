#include "data/AmountCentsSql.h"
#include "data/AmountSum.h"
#include "data/Connection.h"
#include "data/DateScanKey.h"
#include "data/FormatNumberText.h"
#include "data/MoneyText.h"
#include "data/Statement.h"
#include "data/TransactionScope.h"
#include "data/ValueText.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QRandomGenerator>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

// Every amount a save stores, a whole number of cents up to the largest, reads back in SQL as exactly
// its cents, as RoundToCents reads it; so do computed and textual amounts another program left.
TEST(ReportSql, AmountCentsAreExactForEveryHeldAmount) {
    TestProgramFolder folder;
    Connection& connection = Connection::of(folder.databasePath());
    QRandomGenerator random(44);
    QVariantList amounts = {0.1 + 0.2, 0.7 + 0.1, -0.1 - 0.2, 3354992.63, -829535.68, 0.0, 0.01, -0.01,
                            CentsToAmount(LargestAmountCents), CentsToAmount(-LargestAmountCents),
                            CentsToAmount(LargestAmountCents - 1), QStringLiteral("12元"), qlonglong(7),
                            // Between two cents: held a hair below the half cent, read as the half cent.
                            1.005, -2.675, 0.005, QStringLiteral("1.005")};
    for (int i = 0; i < 3000; ++i) {
        // Every magnitude, past 2^44 yuan too, where the cents of round(金额 * 100) go astray.
        const qint64 limit = qint64(1) << (7 + i % 47);
        qint64 cents = qint64(random.bounded(quint64(std::min(limit, LargestAmountCents) + 1)));
        if (i % 2 == 1) cents = -cents;
        amounts << CentsToAmount(cents);
    }
    {
        TransactionScope scope(folder.databasePath());
        for (const QVariant& amount : amounts)
            connection.execute(QStringLiteral("insert into 收入表 (时间, 金额) values ('2026-12-01', ?)"),
                               {amount});
        scope.commit();
    }
    Statement rows(connection.handle(), QStringLiteral("select 金额, %1 from 收入表 order by rowid")
                                            .arg(AmountCentsSql(QStringLiteral("金额"))));
    qint64 expectedSum = 0;
    int count = 0;
    while (rows.step()) {
        const qint64 cents = RoundToCents(AmountValue(rows.value(0)));
        EXPECT_EQ(rows.integer(1), cents) << ValueText(rows.value(0)).toStdString();
        expectedSum += cents;
        ++count;
    }
    EXPECT_EQ(count, amounts.size());

    Statement sum(connection.handle(),
                  QStringLiteral("select %1, %2 from 收入表")
                      .arg(AmountSumSql(QStringLiteral("金额")),
                           QStringLiteral("sum(%1)").arg(AmountCentsSql(QStringLiteral("金额")))));
    ASSERT_TRUE(sum.step());
    EXPECT_EQ(sum.integer(1), expectedSum);
    // In yuan as the decimal of every cent, with no floating-point number between.
    EXPECT_EQ(sum.value(0), QVariant(AmountSum::OfCents(expectedSum).plainText()));

    // No amount at all gives no sum.
    Statement none(connection.handle(),
                   QStringLiteral("select %1 from 支出表").arg(AmountSumSql(QStringLiteral("金额"))));
    ASSERT_TRUE(none.step());
    EXPECT_EQ(none.type(0), Statement::Type::Null);
}

// A short period is found through the date index, a long one or every date by reading the table
// through; both ways give the same rows.
TEST(ReportSql, DateScanKeyUsesTheIndexOnlyForShortPeriods) {
    const struct {
        std::optional<ReportPeriod> period;
        const char* key;
    } cases[] = {
        {ReportPeriod{QStringLiteral("2026-12-01"), QStringLiteral("2026-12-31")}, "时间"},
        {ReportPeriod{QStringLiteral("2026-10-01"), QStringLiteral("2026-12-31")}, "时间"},
        {ReportPeriod{QStringLiteral("2026-12-31"), QStringLiteral("2026-01-01")}, "时间"},
        {ReportPeriod{QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31")}, "+时间"},
        {ReportPeriod{QStringLiteral("2026-09-30"), QStringLiteral("2026-12-31")}, "+时间"},
        {std::nullopt, "+时间"},
    };
    TestProgramFolder folder;
    Connection& connection = Connection::of(folder.databasePath());
    for (const char* day :
         {"2025-12-31", "2026-01-01", "2026-06-15", "2026-10-01", "2026-12-31", "2027-01-01"})
        connection.execute(QStringLiteral("insert into 收入表 (时间, 金额) values (?, 1)"),
                           {QString::fromUtf8(day)});
    for (const auto& c : cases) {
        const QString key = DateScanKey(QStringLiteral("时间"), c.period);
        EXPECT_EQ(key, QString::fromUtf8(c.key));
        if (!c.period) continue;
        const auto days = [&](const QString& named) {
            Statement rows(
                connection.handle(),
                QStringLiteral("select 时间 from 收入表 where %1 between ? and ? order by %1").arg(named));
            rows.bindAll({c.period->from, c.period->to});
            QStringList found;
            while (rows.step())
                found << rows.value(0).toString();
            return found;
        };
        EXPECT_EQ(days(key), days(QStringLiteral("时间"))) << c.key;
    }
}

// The sum of cents is exact to the last cent while 64-bit whole numbers hold it, and past them, or once a
// count beyond every held amount joins in, a floating-point figure near the sum, never an error; no value
// adds nothing. AmountSum reads it and shows it as it is.
TEST(ReportSql, ASumOfCentsIsExactWhileWholeCentsHoldItAndAFigurePastThem) {
    TestProgramFolder folder;
    Connection& connection = Connection::of(folder.databasePath());
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    const struct {
        const char* what;
        QVariantList cents;
        QVariant sum;
    } cases[] = {
        {"up to the last whole cent", {most - 5, qlonglong(5), QVariant()}, qlonglong(most)},
        {"down to the first", {-most, qlonglong(-1)}, qlonglong(-most - 1)},
        {"one cent past", {most, qlonglong(1)}, 9223372036854775808.0},
        {"past and back", {most, most, -most}, double(most)},
        {"a floating-point count", {qlonglong(1), 1e302}, 1e302},
        // SQLite gives no value for a floating-point result that is no number.
        {"beyond every number either way", {INFINITY, -INFINITY}, u("无法计算")},
        {"a sum of sums, one that can't be counted", {qlonglong(5), u("无法计算")}, u("无法计算")},
        {"no value", {QVariant()}, QVariant()},
        {"nothing", {}, QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each value a row of its own, bound as it is; a first row that holds none lets the list be empty.
        QString rows = QStringLiteral("select null as c where 0");
        for (qsizetype i = 0; i < c.cents.size(); ++i)
            rows += QStringLiteral(" union all select ?");
        Statement sum(connection.handle(),
                      QStringLiteral("select %1 from (%2)").arg(CentsSumSql(u("c")), rows));
        sum.bindAll(c.cents);
        ASSERT_TRUE(sum.step());
        const QVariant got = sum.value(0);
        EXPECT_EQ(got.isNull(), c.sum.isNull());
        EXPECT_EQ(got.typeId() == QMetaType::Double, c.sum.typeId() == QMetaType::Double);
        if (c.sum.typeId() == QMetaType::Double)
            EXPECT_NEAR(got.toDouble(), c.sum.toDouble(), std::fabs(c.sum.toDouble()) * 1e-15);
        else
            EXPECT_EQ(got, c.sum);
        EXPECT_EQ(AmountSum::OfCents(got).isEmpty(), c.sum.isNull());
        // In yuan, as the pages' figures read it.
        Statement yuan(connection.handle(),
                       QStringLiteral("select %1 from (%2)").arg(CentsInYuanSql(CentsSumSql(u("c"))), rows));
        yuan.bindAll(c.cents);
        ASSERT_TRUE(yuan.step());
        const std::optional<double> inYuan = SumValue(yuan.value(0));
        EXPECT_EQ(inYuan.has_value(), !c.sum.isNull());
        if (c.sum.typeId() == QMetaType::QString) {
            EXPECT_EQ(AmountSum::OfCents(got).plainText(), c.sum.toString());
            EXPECT_EQ(AmountSum::OfCents(got).text(MoneyFormat::Grouped2, u("元")), c.sum.toString());
            EXPECT_TRUE(inYuan && std::isnan(*inYuan));
        } else if (inYuan) {
            EXPECT_NEAR(*inYuan, c.sum.toDouble() / 100, std::fabs(c.sum.toDouble()) * 1e-15);
        }
    }
    EXPECT_EQ(AmountSum::OfCents(qlonglong(most)).text(MoneyFormat::Grouped2),
              u("92,233,720,368,547,758.07"));
    EXPECT_EQ(AmountSum::OfCents(qlonglong(-most - 1)).plainText(), u("-92233720368547758.08"));
    EXPECT_EQ(AmountSum::OfCents(QVariant(1e302)).plainText().size(), 301);
    EXPECT_EQ(AmountSum::OfCents(QVariant(INFINITY)).text(MoneyFormat::Grouped2), u("inf"));
    AmountSum passing = AmountSum::OfCents(qlonglong(most));
    passing.add(AmountSum::OfCents(qlonglong(1)));
    EXPECT_FALSE(passing.cents().has_value());
    EXPECT_NEAR(passing.value(), 92233720368547758.08, 1e3);
}

// A difference of sums is exact in cents while they hold it (5 - 7 cents is -2 cents, never a double's
// -0.0199…), and past whole cents it is a figure of the sign and size of the difference.
TEST(ReportSql, ADifferenceOfSumsKeepsItsSignPastWholeCents) {
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    AmountSum past = AmountSum::OfCents(qlonglong(most));
    past.add(AmountSum::OfCents(qlonglong(5)));
    const struct {
        const char* what;
        AmountSum from;
        AmountSum less;
        std::optional<qint64> cents;
        double value;
    } cases[] = {
        {"five less seven cents", AmountSum::OfCents(qlonglong(5)), AmountSum::OfCents(qlonglong(7)), -2,
         -0.02},
        {"the lowest whole cents less five", AmountSum::OfCents(qlonglong(-most)),
         AmountSum::OfCents(qlonglong(5)), std::nullopt, -92233720368547758.12},
        {"five cents less the lowest", AmountSum::OfCents(qlonglong(5)), AmountSum::OfCents(qlonglong(-most)),
         std::nullopt, 92233720368547758.12},
        {"five cents less a floating count", AmountSum::OfCents(qlonglong(5)),
         AmountSum::OfCents(QVariant(1e20)), std::nullopt, -1e18},
        {"a sum past whole cents less a larger", past, AmountSum::OfCents(QVariant(2e19)), std::nullopt,
         -107766279631452241.53},
        {"nothing less seven cents", AmountSum(), AmountSum::OfCents(qlonglong(7)), -7, -0.07},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AmountSum difference = c.from.minus(c.less);
        EXPECT_EQ(difference.cents(), c.cents);
        EXPECT_NEAR(difference.value(), c.value, std::fabs(c.value) * 1e-12);
        EXPECT_EQ(difference.plainText().startsWith(QLatin1Char('-')), c.value < 0)
            << difference.plainText().toStdString();
    }
}
