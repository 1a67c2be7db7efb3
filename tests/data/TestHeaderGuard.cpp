#include "data/DataControl.h"
#include "data/DatabaseError.h"
#include "data/DatabasePages.h"
#include "data/HeaderGuard.h"
#include "services/OpenDataConnection.h"
#include "support/FileFaults.h"
#include "support/PermissionsEnforced.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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

// Files of other programs whose first byte is the "S" ours begin with, whether ours is open or closed.
const QByteArray SqlText("SQL statements of another program, under the database's name.\n");
const QByteArray SAndZeros = QByteArray("S") + QByteArray(99, '\0');

// The bytes of a database another program made with SQLite: it opens, but holds none of our tables.
QByteArray anotherProgramsDatabase() {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("notes.db"));
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db, "create table 便签 (内容 text); insert into 便签 values ('买菜');", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    return FileBytes(path);
}

} // namespace

TEST(HeaderGuard, ClosedStateChangesOnlyTwoBytesAndOpensNowhere) {
    TestProgramFolder folder;
    SetDatabaseHeaderOpen();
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
    EXPECT_THROW(DatabaseHeaderGuard::SetDatabaseHeaderClosed(folder.databasePath()), DatabaseError);
    // Closing leaves alone what didn't open, without a word: the fault was told when it didn't.
    EXPECT_NO_THROW(SetDatabaseHeaderClosed());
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
        {"closed and read-only",
         [](const QString& path) { DatabaseHeaderGuard::SetDatabaseHeaderClosed(path); }, true,
         QStringLiteral("无法以写入方式打开数据库文件“qsb.dll”：文件是只读的，或者没有写入它的权限。")},
        {"another program's file", writeForeign, false,
         QStringLiteral("文件“qsb.dll”不是本程序的数据库，没有改动它。")},
        {"another program's read-only file", writeForeign, true,
         QStringLiteral("文件“qsb.dll”不是本程序的数据库，没有改动它。")},
        {"a text beginning with S", [](const QString& path) { WriteFileBytes(path, SqlText); }, false,
         QStringLiteral("文件“qsb.dll”不是本程序的数据库，没有改动它。")},
        {"an S followed by zeros", [](const QString& path) { WriteFileBytes(path, SAndZeros); }, false,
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
        // The program's own opening, and the writer of either state.
        const std::function<void()> writes[] = {
            [] { SetDatabaseHeaderOpen(); },
            [&] { DatabaseHeaderGuard::SetDatabaseHeaderOpen(path); },
            [&] { DatabaseHeaderGuard::SetDatabaseHeaderClosed(path); },
        };
        for (const auto& write : writes) {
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

TEST(HeaderGuard, ClosingMarksOnlyTheFileThisRunOpenedAsItsOwn) {
    const auto replaceWith = [](const QByteArray& bytes) {
        return [bytes](const QString& path) {
            // Put in its place the way a copy tool does: a new file renamed over the old one.
            const QString replacement = path + QStringLiteral(".new");
            WriteFileBytes(replacement, bytes);
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(QFile::rename(replacement, path));
        };
    };
    struct Case {
        const char* what;
        // Done to the healthy file before the run marks it open.
        std::function<void(const QString&)> beforeOpening;
        // Done after the run marked it open (or failed to).
        std::function<void(const QString&)> afterOpening;
        bool closed;
    };
    const QByteArray text("Another program's notes, under the database's name.\n");
    TestProgramFolder other;
    const QByteArray otherDatabase = FileBytes(other.databasePath());
    const auto nothing = [](const QString&) {};
    // Cut short while the program runs, as a full disk or another tool leaves it: the next read tells the
    // user it is damaged.
    const auto cutShortAndFoundDamaged = [](const QString& path) {
        const QByteArray bytes = FileBytes(path);
        ASSERT_TRUE(QFile(path).resize((uchar(bytes[16]) << 8) | uchar(bytes[17])));
        try {
            countMembers();
            ADD_FAILURE() << "a file cut short was read";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.message(), DescribeDatabaseFileFault(DatabaseFileFault::Damaged, path));
        }
    };
    // Another file of the same disk told damaged: the file this run opened is still its own.
    QTemporaryDir elsewhere;
    const auto anotherFileFoundDamaged = [&elsewhere](const QString&) {
        const QString damaged = QDir(elsewhere.path()).filePath(QStringLiteral("旧账.dll"));
        WriteFileBytes(damaged, SAndZeros);
        LetGoOfDamagedDatabaseFile(damaged);
    };
    const Case cases[] = {
        {"the file this run opened", nothing, nothing, true},
        {"the file this run opened, after another file was told damaged", nothing, anotherFileFoundDamaged,
         true},
        {"a file that is not a database", replaceWith(text), nothing, false},
        {"a database whose first page is damaged", SpoilFirstPage, nothing, false},
        {"a file put in its place after it was opened", nothing, replaceWith(otherDatabase), false},
        {"the file this run opened, cut short and told damaged since", nothing, cutShortAndFoundDamaged,
         false},
        {"a healthy file put in the place of one that didn't open", replaceWith(text),
         replaceWith(otherDatabase), false},
        {"a text beginning with S", replaceWith(SqlText), nothing, false},
        {"an S followed by zeros", replaceWith(SAndZeros), nothing, false},
        {"another program's SQLite database", replaceWith(anotherProgramsDatabase()), nothing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        const QString path = folder.databasePath();
        c.beforeOpening(path);
        try {
            SetDatabaseHeaderOpen();
        } catch (const DatabaseError&) {
        }
        c.afterOpening(path);
        const QByteArray before = contents(path);

        EXPECT_NO_THROW(SetDatabaseHeaderClosed());
        const QByteArray after = contents(path);
        if (c.closed) {
            EXPECT_EQ(after.mid(1, 2), QByteArray(2, '\0'));
            EXPECT_EQ(after.mid(3), before.mid(3));
        } else {
            EXPECT_EQ(after, before);
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
    }
}

// What a header says of a file's size, on headers made by hand: the page-size field, and the page count
// only where the two change counters written with it agree.
TEST(DatabasePages, TheHeaderGivesItsPageSizeAndACountOnlyWhereTheCountersAgree) {
    struct Case {
        const char* what;
        unsigned pageSizeField;
        quint32 count;
        quint32 changeCounter; // at offset 24; the one at 92 is always 7
        std::optional<DatabasePages> pages;
    };
    const auto pages = [](qint64 size, std::optional<qint64> count) {
        return std::optional<DatabasePages>(DatabasePages{size, count});
    };
    const Case cases[] = {
        {"4096-byte pages", 4096, 12, 7, pages(4096, 12)},
        {"the smallest pages", 512, 3, 7, pages(512, 3)},
        {"32768-byte pages", 32768, 2, 7, pages(32768, 2)},
        {"the field 1, which stands for 65536", 1, 5, 7, pages(65536, 5)},
        {"a count a writer that kept no counters left", 4096, 12, 6, pages(4096, std::nullopt)},
        {"a count of nothing", 4096, 0, 7, pages(4096, std::nullopt)},
        {"a size that is no power of two", 1000, 12, 7, std::nullopt},
        {"a size below the smallest", 256, 12, 7, std::nullopt},
        {"no size", 0, 12, 7, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unsigned char header[DatabaseHeaderLength] = {};
        const auto put = [&header](int offset, quint32 value, int bytes) {
            for (int i = bytes - 1; i >= 0; --i, value >>= 8)
                header[offset + i] = static_cast<unsigned char>(value & 0xff);
        };
        put(16, c.pageSizeField, 2);
        put(24, c.changeCounter, 4);
        put(28, c.count, 4);
        put(92, 7, 4);
        const std::optional<DatabasePages> read = DatabasePagesOf(header);
        ASSERT_EQ(read.has_value(), c.pages.has_value());
        if (!read) continue;
        EXPECT_EQ(read->pageSize, c.pages->pageSize);
        EXPECT_EQ(read->count, c.pages->count);
    }
}
