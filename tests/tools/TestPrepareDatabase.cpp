/*
 * Tests preparing a program folder. The two files' tables and fields are checked against the
 * program's table list and declared types, along with the single member the database starts with.
 * The tests also check that a user's existing file is never replaced, the file and folder modes,
 * and that PlaceNewFile places a file whole or not at all under each placement way. Field names
 * are read through Recordset. Declared types, integrity and table order are read straight through
 * SQLite, with the file opened read-only.
 */
#include "PlaceNewFile.h"
#include "PrepareProgramFolder.h"
#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/DatabaseError.h"
#include "data/FieldKind.h"
#include "data/PasswordHash.h"
#include "data/ProgramFolder.h"
#include "data/ProgramSchema.h"
#include "data/ProgramTables.h"
#include "data/Recordset.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// Field names in the order Recordset reports them when opened on a whole table.
QStringList fieldsOf(const QString& path, const QString& table) {
    Recordset rs = Recordset::Open(path, table);
    QStringList names;
    for (int f = 0; f < rs.FieldCount(); ++f)
        names << rs.Fields(f).Name();
    return names;
}

// Splits the space-separated field lists used in the tables below.
QStringList split(const char* names) {
    return QString::fromUtf8(names).split(QLatin1Char(' '));
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Permission bits only, setuid, setgid and sticky included; -1 when the path cannot be stat'ed.
int modeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The first row of SQLite's integrity check, "ok" for a whole file. It is empty when the file
// cannot be opened read-only or the check yields no row.
QString integrityOf(const QString& path) {
    sqlite3* db = nullptr;
    QString result;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "pragma integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
        sqlite3_finalize(check);
    }
    // Called even when opening failed, since the open can still hand back a handle that must be
    // freed.
    sqlite3_close(db);
    return result;
}

// A table's fields as the file declares them: name, then declared type with its collation, as the
// table list writes them.
QStringList declaredFieldsOf(const QString& path, const QString& table) {
    sqlite3* db = nullptr;
    QStringList fields;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        const QByteArray tableName = table.toUtf8();
        sqlite3_stmt* info = nullptr;
        if (sqlite3_prepare_v2(db, "select name from pragma_table_info(?) order by cid", -1, &info,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(info, 1, tableName.constData(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(info) == SQLITE_ROW) {
                const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info, 0));
                const char* type = nullptr;
                const char* collation = nullptr;
                // The declared type and collation come from the column metadata. BINARY, the
                // default, is left out, so a field reads as "name TYPE" or "name TYPE COLLATE X".
                sqlite3_table_column_metadata(db, "main", tableName.constData(), name, &type, &collation,
                                              nullptr, nullptr, nullptr);
                QString field = QString::fromUtf8(name) + QLatin1Char(' ') + QString::fromUtf8(type);
                if (collation && qstrcmp(collation, "BINARY") != 0)
                    field += QStringLiteral(" COLLATE ") + QString::fromUtf8(collation);
                fields << field;
            }
        }
        sqlite3_finalize(info);
    }
    sqlite3_close(db);
    return fields;
}

QStringList tablesOf(const QString& path) {
    QStringList names;
    // Only real tables, in sqlite_master rowid order, which is compared against the program's list
    // order.
    for (Recordset rs = Recordset::Open(
             path, QStringLiteral("select name from sqlite_master where type = 'table' order by rowid"));
         !rs.IsEOF(); rs.MoveNext())
        names << rs.Value(0).toString();
    return names;
}

} // namespace

TEST(PrepareDatabase, TablesHaveTheirFieldsInStoredOrder) {
    TestProgramFolder folder;
    // Each table's field names as one space-separated string, in stored order.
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
    // The order of the fields matters, not only which fields there are.
    for (const auto& [table, fields] : tables)
        EXPECT_EQ(fieldsOf(folder.databasePath(), QString::fromUtf8(table)), split(fields)) << table;
    EXPECT_EQ(fieldsOf(folder.currentUserPath(), QStringLiteral("用户信息")), split("用户名 用户密码"));

    // The program tells its own files from other programs' by these tables: every one of them.
    EXPECT_EQ(tablesOf(folder.databasePath()) + tablesOf(folder.currentUserPath()), ProgramTables());
}

// Both files hold exactly the program's table list: every table in order and nothing more, every
// field in order with its declared type, which is what the program reads each field's kind from.
TEST(PrepareDatabase, FilesHoldExactlyTheProgramTableList) {
    TestProgramFolder folder;
    const std::vector<std::pair<QString, const std::vector<SchemaTable>*>> files = {
        {folder.databasePath(), &DatabaseTables()}, {folder.currentUserPath(), &CurrentUserTables()}};
    for (const auto& [path, tables] : files) {
        QStringList listed;
        for (const SchemaTable& table : *tables) {
            listed << table.name;
            QStringList fields;
            for (const SchemaField& field : table.fields) {
                // Written as "name declaredType", the form declaredFieldsOf gives, so the
                // comparison covers names, types, collations and order at once.
                fields << field.name + QLatin1Char(' ') + field.declaredType;
                // An unknown declared type would silently store the field as text.
                EXPECT_EQ(FieldKindOfDeclaredType(field.declaredType) == FieldKind::Text,
                          field.declaredType.startsWith(QLatin1String("TEXT ")))
                    << table.name.toStdString() << " " << field.name.toStdString();
            }
            EXPECT_EQ(declaredFieldsOf(path, table.name), fields) << table.name.toStdString();
        }
        // The file may hold no table beyond the listed ones, and must hold them in the same order.
        EXPECT_EQ(tablesOf(path), listed) << path.toStdString();
    }
}

TEST(PrepareDatabase, HoldsOneMemberWhoCanSignInAndNothingElse) {
    TestProgramFolder folder;
    Recordset members = Recordset::Open(folder.databasePath(), QStringLiteral("成员表"));
    ASSERT_EQ(members.RecordCount(), 1);
    EXPECT_EQ(members.Value(QStringLiteral("用户名")).toString(), TestProgramFolder::MemberName);
    const QVariant stored = members.Value(QStringLiteral("用户密码"));
    // The stored password must be a hash, never the plain text, and still match the password.
    EXPECT_NE(stored.toString(), TestProgramFolder::MemberPassword);
    EXPECT_TRUE(PasswordMatches(TestProgramFolder::MemberPassword, stored));
    // Nothing else is stored: no sign-in and no income, while the current-user file holds exactly
    // one row.
    EXPECT_EQ(Recordset::Open(folder.databasePath(), QStringLiteral("登录表")).RecordCount(), 0);
    EXPECT_EQ(Recordset::Open(folder.databasePath(), QStringLiteral("收入表")).RecordCount(), 0);
    EXPECT_EQ(Recordset::Open(folder.currentUserPath(), QStringLiteral("用户信息")).RecordCount(), 1);
}

// Where the file system offers no atomic way to take a name without replacing (USB sticks, network
// shares), the file is copied into an exclusively created one; the guarantee stays the same.
const std::vector<std::pair<const char*, PlacementWays>> EveryWay = {
    {"rename", {}},
    {"hard link", {false, true}},
    {"exclusive copy", {false, false}},
};

TEST(PrepareDatabase, NeverReplacesAUsersFile) {
    // Each placement way from EveryWay runs the same checks.
    for (const auto& [way, ways] : EveryWay) {
        SCOPED_TRACE(way);
        QTemporaryDir dir;
        // A file of the user's already sits under the database name.
        const QString database = QDir(dir.path()).filePath(DatabaseFileName);
        QFile existing(database);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("the user's records");
        existing.close();

        // Preparing must keep the existing database as it was and make only the missing
        // current-user file.
        const PreparedFiles made =
            PrepareProgramFolder(dir.path(), QStringLiteral("管理员"), QStringLiteral("pw"), ways);
        EXPECT_FALSE(made.databaseMade);
        EXPECT_TRUE(made.currentUserMade);
        ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
        EXPECT_EQ(existing.readAll(), QByteArray("the user's records"));
        existing.close();
        // No leftover file of the making beside the two, hidden files included.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({DatabaseFileName, CurrentUserFileName}));
        // A second prepare finds both files there and makes neither.
        EXPECT_FALSE(PrepareProgramFolder(dir.path(), QStringLiteral("管理员"), QStringLiteral("pw"), ways)
                         .currentUserMade);
    }
}

// The files hold the household's records: readable by their owner alone, whole, with nothing of the
// making left beside them. A folder the tool makes is its owner's alone too; a folder that was there
// keeps the mode it had.
TEST(PrepareDatabase, MakesWholeFilesForTheirOwnerAlone) {
    struct Case {
        const char* what;
        int existingFolderMode; // 0: the folder does not exist yet
        PlacementWays ways;
    };
    // Folder modes 0755 and 0750 must stay as they were. A new folder, two levels below an
    // existing one, must be made 0700.
    const QList<Case> cases = {
        {"new folder", 0, {}},
        {"existing folder, exclusive copy", 0755, {false, false}},
        {"existing folder, hard link", 0750, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("家/账簿"));
        if (c.existingFolderMode) {
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.existingFolderMode), 0);
        }
        const PreparedFiles made =
            PrepareProgramFolder(folder, QStringLiteral("管理员"), QStringLiteral("pw"), c.ways);
        EXPECT_TRUE(made.databaseMade && made.currentUserMade);

        EXPECT_EQ(modeOf(folder), c.existingFolderMode ? c.existingFolderMode : 0700);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList({DatabaseFileName, CurrentUserFileName}));
        for (const QString& name : {DatabaseFileName, CurrentUserFileName}) {
            const QString path = QDir(folder).filePath(name);
            // Each file must be 0600 and pass SQLite's integrity check.
            EXPECT_EQ(modeOf(path), 0600) << name.toStdString();
            EXPECT_EQ(integrityOf(path), QStringLiteral("ok")) << name.toStdString();
        }
        EXPECT_EQ(Recordset::Open(QDir(folder).filePath(DatabaseFileName), QStringLiteral("成员表"))
                      .Value(QStringLiteral("用户名"))
                      .toString(),
                  QStringLiteral("管理员"));
        EXPECT_EQ(Recordset::Open(QDir(folder).filePath(CurrentUserFileName), QStringLiteral("用户信息"))
                      .RecordCount(),
                  1);
        // The connections the checks opened are closed before the temporary folder is removed at
        // the end of the iteration.
        Connection::closeAll();
    }
}

// Placing is the last step of making a file; a copy that fails leaves no file under the name.
TEST(PrepareDatabase, PlacesAFinishedFileWholeOrNotAtAll) {
    // Its database bytes are what every placing below must produce.
    TestProgramFolder prepared;
    const QByteArray finished = contents(prepared.databasePath());
    for (const auto& [way, ways] : EveryWay) {
        SCOPED_TRACE(way);
        QTemporaryDir dir;
        const QString built = QDir(dir.path()).filePath(QStringLiteral("built"));
        const QString target = QDir(dir.path()).filePath(DatabaseFileName);
        ASSERT_TRUE(QFile::copy(prepared.databasePath(), built));

        // A first placing succeeds, gives the target the built file's bytes, and leaves no built
        // file behind.
        EXPECT_TRUE(PlaceNewFile(built, target, ways));
        EXPECT_EQ(contents(target), finished);
        EXPECT_FALSE(QFile::exists(built));

        // Placing onto a name already taken fails, keeps the target's bytes, and still removes the
        // built file.
        ASSERT_TRUE(QFile::copy(prepared.currentUserPath(), built));
        EXPECT_FALSE(PlaceNewFile(built, target, ways));
        EXPECT_EQ(contents(target), finished);
        EXPECT_FALSE(QFile::exists(built));

        const QString other = QDir(dir.path()).filePath(CurrentUserFileName);
        // A missing source throws and creates nothing under the target name.
        EXPECT_THROW(PlaceNewFile(QDir(dir.path()).filePath(QStringLiteral("missing")), other, ways),
                     DatabaseError);
        EXPECT_FALSE(QFile::exists(other));
    }
}

TEST(PrepareDatabase, RandomPasswordsDiffer) {
    const QString first = RandomPassword();
    // Twelve characters, and two calls give different passwords.
    EXPECT_EQ(first.size(), 12);
    EXPECT_NE(first, RandomPassword());
}
