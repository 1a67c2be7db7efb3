#include "data/DataControl.h"
#include "data/DatabaseError.h"
#include "data/HeaderGuard.h"
#include "data/OpenDataConnection.h"
#include "support/PermissionsEnforced.h"
#include "support/TestProgramFolder.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int countMembers() {
    DataControl control;
    OpenDataConnection(control);
    control.setRecordSource(QStringLiteral("成员表"));
    control.Refresh();
    return control.Recordset().RecordCount();
}

// Another tool, with nothing of ours in between.
bool opensInSqlite(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const bool ok =
        sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

} // namespace

TEST(HeaderGuard, ClosedStateChangesOnlyTwoBytesAndOpensNowhere) {
    TestProgramFolder folder;
    EXPECT_EQ(countMembers(), 1); // leaves a connection open, which the guard must close first
    const QByteArray before = contents(folder.databasePath());

    SetDatabaseHeaderClosed();
    const QByteArray closed = contents(folder.databasePath());
    ASSERT_EQ(closed.size(), before.size());
    EXPECT_EQ(closed.mid(0, 4), QByteArray("S\0\0i", 4));
    EXPECT_EQ(closed.mid(3), before.mid(3));
    EXPECT_FALSE(opensInSqlite(folder.databasePath()));
    EXPECT_THROW(countMembers(), DatabaseError);

    SetDatabaseHeaderOpen();
    EXPECT_EQ(contents(folder.databasePath()), before);
    EXPECT_TRUE(opensInSqlite(folder.databasePath()));
    EXPECT_EQ(countMembers(), 1);
    SetDatabaseHeaderOpen(); // writing the state it already has changes nothing
    EXPECT_EQ(contents(folder.databasePath()), before);
}

TEST(HeaderGuard, MissingOrForeignFileIsNeitherCreatedNorTouched) {
    TestProgramFolder folder;
    QFile::remove(folder.databasePath());
    EXPECT_THROW(SetDatabaseHeaderOpen(), DatabaseError);
    EXPECT_THROW(SetDatabaseHeaderClosed(), DatabaseError);
    EXPECT_FALSE(QFile::exists(folder.databasePath()));

    const QByteArray foreign("A text file that happens to carry the database's name.\n");
    QFile file(folder.databasePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(foreign);
    file.close();
    EXPECT_THROW(SetDatabaseHeaderOpen(), DatabaseError);
    EXPECT_EQ(contents(folder.databasePath()), foreign);
}

TEST(HeaderGuard, MissingReadOnlyAndForeignFilesAreToldApart) {
    const QByteArray foreign("A text file that happens to carry the database's name.\n");
    const auto writeForeign = [&](const QString& path) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(foreign);
    };
    const struct {
        const char* what;
        std::function<void(const QString& path)> spoil;
        bool readOnly;
        QString expected;
    } cases[] = {
        {"missing", [](const QString& path) { QFile::remove(path); }, false,
         QStringLiteral("找不到数据库文件“qsb.dll”。")},
        {"read-only", [](const QString&) {}, true,
         QStringLiteral("无法以写入方式打开数据库文件“qsb.dll”：文件是只读的，或者没有写入它的权限。")},
        // The state a proper exit leaves: the file is healthy, only it can't be opened for writing.
        {"closed and read-only", [](const QString&) { SetDatabaseHeaderClosed(); }, true,
         QStringLiteral("无法以写入方式打开数据库文件“qsb.dll”：文件是只读的，或者没有写入它的权限。")},
        {"another program's file", writeForeign, false,
         QStringLiteral("文件“qsb.dll”不是本程序的数据库，没有改动它。")},
        {"another program's read-only file", writeForeign, true,
         QStringLiteral("文件“qsb.dll”不是本程序的数据库，没有改动它。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        const QString path = folder.databasePath();
        c.spoil(path);
        const QByteArray before = contents(path);
        std::optional<WriteProtected> protectedFile;
        std::optional<PermissionsEnforced> enforced;
        if (c.readOnly) {
            protectedFile.emplace(path);
            enforced.emplace();
        }
        for (const auto& write : {SetDatabaseHeaderOpen, SetDatabaseHeaderClosed}) {
            try {
                write();
                ADD_FAILURE() << "written";
            } catch (const DatabaseError& error) {
                EXPECT_EQ(error.message(), c.expected);
            }
        }
        EXPECT_EQ(contents(path), before);
        EXPECT_EQ(QFile::exists(path), !before.isEmpty());
    }
}
