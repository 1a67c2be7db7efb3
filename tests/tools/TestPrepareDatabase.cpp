#include "PrepareProgramFolder.h"
#include "data/DataControl.h"
#include "data/OpenDataConnection.h"
#include "data/PasswordHash.h"
#include "data/Recordset.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList fieldsOf(const QString& path, const QString& table) {
    Recordset rs = Recordset::Open(path, table);
    QStringList names;
    for (int f = 0; f < rs.FieldCount(); ++f)
        names << rs.Fields(f).Name();
    return names;
}

QStringList split(const char* names) {
    return QString::fromUtf8(names).split(QLatin1Char(' '));
}

} // namespace

TEST(PrepareDatabase, TablesHaveTheirFieldsInStoredOrder) {
    TestProgramFolder folder;
    const std::vector<std::pair<const char*, const char*>> tables = {
        {"收入表", "时间 项目 收付款人 金额 账户 备注 项目大类 区别 区别1"},
        {"支出表", "时间 项目 收付款人 金额 账户 备注 项目大类 区别 区别1"},
        {"账户表", "账户名称 初始金额 收入金额 支出金额 转账金额 还款金额 借款金额 区别 区别1"},
        {"转账表", "转出账户 转入账户 转账金额 转账时间 备注 区别 区别1"},
        {"借入表", "时间 账户 借款人 借款金额 已还款 剩余金额 预计还款日期 放款人 备注 区别 区别1"},
        {"借出表", "时间 账户 放款人 借款金额 已还款 剩余金额 预计还款期 借款人 备注 区别 区别1"},
        {"借入还款表", "还款日期 还款账户 还款金额 还款人 备注 保存 区别 区别1 区别2"},
        {"借出还款表", "还款日期 还款账户 还款金额 还款人 备注 保存 区别 区别1 区别2"},
        {"收入大类", "类目"},
        {"支出大类", "类目"},
        {"收入分类表", "项目大类 项目小类 快速代码"},
        {"支出分类表", "项目大类 项目小类 快速代码"},
        {"预算表", "日期 项目大类 项目小类 预算金额 区别1 区别2"},
        {"收入计划表", "计划名称 开始时间 结束时间 计划金额 备注 区别1 区别2"},
        {"支出计划表", "计划名称 开始时间 结束时间 计划金额 备注 区别1 区别2"},
        {"成员表", "用户名 用户密码 备注"},
        {"日记表", "时间 标题 内容 区别"},
        {"日程表", "日期 日程内容 区别"},
        {"登录表", "用户名 用户密码"},
    };
    for (const auto& [table, fields] : tables)
        EXPECT_EQ(fieldsOf(folder.databasePath(), QString::fromUtf8(table)), split(fields)) << table;
    EXPECT_EQ(fieldsOf(folder.currentUserPath(), QStringLiteral("用户信息")), split("用户名 用户密码"));
}

TEST(PrepareDatabase, HoldsOneMemberWhoCanSignInAndNothingElse) {
    TestProgramFolder folder;
    Recordset members = Recordset::Open(folder.databasePath(), QStringLiteral("成员表"));
    ASSERT_EQ(members.RecordCount(), 1);
    EXPECT_EQ(members.Value(QStringLiteral("用户名")).toString(), TestProgramFolder::MemberName);
    const QVariant stored = members.Value(QStringLiteral("用户密码"));
    EXPECT_NE(stored.toString(), TestProgramFolder::MemberPassword);
    EXPECT_TRUE(PasswordMatches(TestProgramFolder::MemberPassword, stored));
    EXPECT_EQ(Recordset::Open(folder.databasePath(), QStringLiteral("登录表")).RecordCount(), 0);
    EXPECT_EQ(Recordset::Open(folder.databasePath(), QStringLiteral("收入表")).RecordCount(), 0);
    EXPECT_EQ(Recordset::Open(folder.currentUserPath(), QStringLiteral("用户信息")).RecordCount(), 1);
}

TEST(PrepareDatabase, NeverReplacesAUsersFile) {
    QTemporaryDir dir;
    const QString database = QDir(dir.path()).filePath(DatabaseFileName);
    QFile existing(database);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("the user's records");
    existing.close();

    const PreparedFiles made =
        PrepareProgramFolder(dir.path(), QStringLiteral("管理员"), QStringLiteral("pw"));
    EXPECT_FALSE(made.databaseMade);
    EXPECT_TRUE(made.currentUserMade);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("the user's records"));
    EXPECT_FALSE(
        PrepareProgramFolder(dir.path(), QStringLiteral("管理员"), QStringLiteral("pw")).currentUserMade);
}

TEST(PrepareDatabase, RandomPasswordsDiffer) {
    const QString first = RandomPassword();
    EXPECT_EQ(first.size(), 12);
    EXPECT_NE(first, RandomPassword());
}
