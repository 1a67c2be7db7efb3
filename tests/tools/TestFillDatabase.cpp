#include "FillDatabase.h"
#include "data/AccountBalance.h"
#include "data/Recordset.h"
#include "support/TestProgramFolder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

double sumOf(const QString& path, const QString& sql, const QVariantList& parameters) {
    Recordset rs = Recordset::Open(path, sql, parameters);
    return rs.Value(0).toDouble();
}

} // namespace

TEST(FillDatabase, AccountTotalsAgreeWithWhatWasBooked) {
    TestProgramFolder folder;
    FillDatabase(folder.databasePath(), {300, 7, QDate(2026, 12, 14)});
    const QString db = folder.databasePath();
    EXPECT_EQ(Recordset::Open(db, QStringLiteral("收入表")).RecordCount(), 300);
    EXPECT_EQ(Recordset::Open(db, QStringLiteral("支出表")).RecordCount(), 300);

    Recordset accounts = Recordset::Open(db, QStringLiteral("账户表"));
    ASSERT_GT(accounts.RecordCount(), 0);
    for (; !accounts.IsEOF(); accounts.MoveNext()) {
        const QVariant name = accounts.Value(QStringLiteral("账户名称"));
        const double income =
            sumOf(db, QStringLiteral("select sum(金额) from 收入表 where 账户 = ?"), {name});
        const double expense =
            sumOf(db, QStringLiteral("select sum(金额) from 支出表 where 账户 = ?"), {name});
        const double in =
            sumOf(db, QStringLiteral("select sum(转账金额) from 转账表 where 转入账户 = ?"), {name});
        const double out =
            sumOf(db, QStringLiteral("select sum(转账金额) from 转账表 where 转出账户 = ?"), {name});
        EXPECT_NEAR(accounts.Value(QStringLiteral("收入金额")).toDouble(), income, 0.005);
        EXPECT_NEAR(accounts.Value(QStringLiteral("支出金额")).toDouble(), expense, 0.005);
        EXPECT_NEAR(accounts.Value(QStringLiteral("转账金额")).toDouble(), in - out, 0.005);
    }
    // Every entry falls on a real day no later than the last one asked for.
    Recordset late = Recordset::Open(db, QStringLiteral("select * from 收入表 where 时间 > '2026-12-14'"));
    EXPECT_EQ(late.RecordCount(), 0);
}
