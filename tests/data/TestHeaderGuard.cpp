#include "data/DataControl.h"
#include "data/DatabaseError.h"
#include "data/HeaderGuard.h"
#include "data/OpenDataConnection.h"
#include "support/TestProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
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
