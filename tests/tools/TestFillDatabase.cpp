#include "FillDatabase.h"
#include "data/AccountBalance.h"
#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/HeaderGuard.h"
#include "data/PasswordHash.h"
#include "data/Recordset.h"
#include "support/TestProgramFolder.h"

#include <QFile>
#include <QSet>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString FamilyPassword = QStringLiteral("家里的密码");

double sumOf(const QString& path, const QString& sql, const QVariantList& parameters) {
    Recordset rs = Recordset::Open(path, sql, parameters);
    return rs.Value(0).toDouble();
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool headerClosed(const QString& path) {
    const QByteArray head = contents(path).left(3);
    return head == QByteArray("S\0\0", 3);
}

void execute(const QString& path, const QString& sql) {
    Connection::of(path).execute(sql);
}

} // namespace

TEST(FillDatabase, AccountTotalsAgreeWithWhatWasBooked) {
    TestProgramFolder folder;
    FillDatabase(folder.databasePath(), {300, 7, QDate(2026, 12, 14), FamilyPassword});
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

// A file the program closed properly is filled and closed again; an open one stays open. A second
// fill finds records and is refused without changing a byte, in either state.
TEST(FillDatabase, LeavesTheHeaderAsFoundAndFillsAFileOnlyOnce) {
    struct Case {
        const char* what;
        bool closed;
        QString firstMember; // the prepared member, renamed; never a second member of that name
        bool rememberedSignIn;
        QStringList added;
    };
    const QList<Case> cases = {
        {"closed by the program",
         true,
         QString(),
         false,
         {QStringLiteral("爸爸"), QStringLiteral("妈妈"), QStringLiteral("小明")}},
        {"open, first member 爸爸, a remembered sign-in",
         false,
         QStringLiteral("爸爸"),
         true,
         {QStringLiteral("妈妈"), QStringLiteral("小明")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        const QString db = folder.databasePath();
        if (!c.firstMember.isEmpty())
            execute(db, QStringLiteral("update 成员表 set 用户名 = '%1'").arg(c.firstMember));
        if (c.rememberedSignIn)
            execute(db, QStringLiteral("insert into 登录表 (用户名, 用户密码) values ('测试员', 'x')"));
        if (c.closed) DatabaseHeaderGuard::SetDatabaseHeaderClosed(db);

        const FillResult result = FillDatabase(db, {40, 5, QDate(2026, 12, 14), FamilyPassword});
        EXPECT_EQ(result.addedMembers, c.added);
        EXPECT_EQ(headerClosed(db), c.closed);

        const QByteArray filled = contents(db);
        try {
            FillDatabase(db, {40, 6, QDate(2026, 12, 14), FamilyPassword});
            ADD_FAILURE() << "a filled file was filled again";
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("已经有记录")))
                << error.message().toStdString();
        }
        EXPECT_EQ(contents(db), filled);

        DatabaseHeaderGuard::SetDatabaseHeaderOpen(db);
        EXPECT_EQ(Recordset::Open(db, QStringLiteral("收入表")).RecordCount(), 40);
        Recordset members = Recordset::Open(db, QStringLiteral("成员表"));
        ASSERT_EQ(members.RecordCount(), 1 + c.added.size());
        members.MoveNext(); // the prepared member keeps its own password
        // Checking one password is as slow as making it; one check stands for all, and the salts differ.
        EXPECT_TRUE(PasswordMatches(FamilyPassword, members.Value(QStringLiteral("用户密码"))));
        QSet<QString> hashes;
        for (; !members.IsEOF(); members.MoveNext()) {
            const QString stored = members.Value(QStringLiteral("用户密码")).toString();
            EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$"))) << stored.toStdString();
            hashes.insert(stored);
        }
        EXPECT_EQ(hashes.size(), c.added.size());
    }
}

TEST(FillDatabase, RefusesAFileThatIsNotFreshlyPreparedAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(const QString&)> setUp;
        bool closed;
        const char* named; // what the message names
    };
    const auto add = [](const char* sql) {
        return [sql](const QString& db) { execute(db, QString::fromUtf8(sql)); };
    };
    const QList<Case> cases = {
        {"an income entry", add("insert into 收入表 (时间, 金额) values ('2026-01-05', 12)"), false,
         "收入表"},
        {"an account, closed", add("insert into 账户表 (账户名称, 初始金额) values ('现金', 0)"), true,
         "账户表"},
        {"a second member", add("insert into 成员表 (用户名) values ('客人')"), false, "成员表"},
        {"a category", add("insert into 支出大类 (类目) values ('餐饮')"), true, "支出大类"},
        {"a text file under the database's name",
         [](const QString& db) {
             Connection::closeAll();
             QFile file(db);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write("not a database\n");
         },
         false, "qsb.dll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        const QString db = folder.databasePath();
        c.setUp(db);
        if (c.closed) DatabaseHeaderGuard::SetDatabaseHeaderClosed(db);
        const QByteArray before = contents(db);
        try {
            FillDatabase(db, {40, 5, QDate(2026, 12, 14), FamilyPassword});
            ADD_FAILURE() << "the file was filled";
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.named)))
                << error.message().toStdString();
        }
        EXPECT_EQ(contents(db), before);
    }
}

TEST(FillDatabase, NeedsAPasswordForTheMembersItAdds) {
    TestProgramFolder folder;
    const QByteArray before = contents(folder.databasePath());
    EXPECT_THROW(FillDatabase(folder.databasePath(), {40, 5, QDate(2026, 12, 14), QString()}), DatabaseError);
    EXPECT_EQ(contents(folder.databasePath()), before);
}
