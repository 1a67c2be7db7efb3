#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/DateScanKey.h"
#include "data/MoneyText.h"
#include "data/Statement.h"
#include "data/TransactionScope.h"
#include "data/ValueText.h"
#include "support/TestProgramFolder.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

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
    EXPECT_EQ(sum.real(0), double(expectedSum) / 100);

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
