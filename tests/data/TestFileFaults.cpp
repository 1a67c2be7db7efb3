#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/DatabaseError.h"
#include "data/HeaderGuard.h"
#include "services/OpenDataConnection.h"
#include "support/FileFaults.h"
#include "support/OtherProgram.h"
#include "support/PermissionsEnforced.h"
#include "support/PrintQString.h"
#include "support/TestProgramFolder.h"
#include "support/UnchangeableFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sqlite3.h>

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void overwrite(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(offset);
    file.write(bytes);
}

// Each file holds one table the sign-in writes.
struct DataFile {
    QString name;
    QString table;
    QString field;
};
const DataFile DataFiles[] = {
    {DatabaseFileName, QStringLiteral("成员表"), QStringLiteral("用户名")},
    {CurrentUserFileName, QStringLiteral("用户信息"), QStringLiteral("用户名")},
};

int rowCount(DataControl& control, const DataFile& file) {
    control.setRecordSource(file.table);
    control.Refresh();
    return control.Recordset().RecordCount();
}

void addRow(DataControl& control, const DataFile& file) {
    control.setRecordSource(file.table);
    control.Refresh();
    Recordset& rs = control.Recordset();
    rs.AddNew();
    rs.Fields(file.field).setValue(QStringLiteral("新成员"));
    rs.Update();
}

// The message of the action's DatabaseError; empty when it succeeds.
QString failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DatabaseError& error) {
        return error.message();
    }
    return QString();
}

// Apart from the file's own name, a message is Chinese only: no text of the engine reaches the user.
void expectOwnWords(const QString& message, const QString& fileName) {
    EXPECT_FALSE(QString(message).remove(fileName).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        << message.toStdString();
}

struct FaultCase {
    const char* what;
    // Spoils the file at the path; what it returns keeps the spoiling alive (a lock, a permission).
    std::function<std::shared_ptr<void>(const QString& path)> spoil;
    // The fault reported when the file is read, or none when it can be read.
    std::optional<DatabaseFileFault> onRead;
    // The fault reported when a row is added, where it can be read.
    std::optional<DatabaseFileFault> onWrite;
};

std::shared_ptr<void> heldBy(const QString& path, const char* statements) {
    auto other = std::make_shared<OtherProgram>(path, statements);
    EXPECT_TRUE(other->ready());
    return other;
}

// Read-only for whoever runs the test, root included.
std::shared_ptr<void> writeProtected(const QString& path) {
    struct Both {
        explicit Both(const QString& p) : file(p) {}
        WriteProtected file;
        PermissionsEnforced enforced;
    };
    return std::make_shared<Both>(path);
}

const std::vector<FaultCase>& faultCases() {
    static const std::vector<FaultCase> cases = {
        {"missing",
         [](const QString& path) {
             QFile::remove(path);
             return nullptr;
         },
         DatabaseFileFault::Missing, std::nullopt},
        {"another program is writing it",
         [](const QString& path) { return heldBy(path, "begin immediate; create table 其他 (x);"); },
         std::nullopt, DatabaseFileFault::Busy},
        {"another program holds it alone",
         [](const QString& path) { return heldBy(path, "begin exclusive;"); }, DatabaseFileFault::Busy,
         std::nullopt},
        {"read-only file", [](const QString& path) { return writeProtected(path); }, std::nullopt,
         DatabaseFileFault::FileNotWritable},
        {"read-only folder", [](const QString& path) { return writeProtected(QFileInfo(path).path()); },
         std::nullopt, DatabaseFileFault::FolderNotWritable},
        {"closed state",
         [](const QString& path) {
             DatabaseHeaderGuard::SetDatabaseHeaderClosed(path);
             return nullptr;
         },
         DatabaseFileFault::ClosedState, std::nullopt},
        {"closed state, read-only",
         [](const QString& path) {
             DatabaseHeaderGuard::SetDatabaseHeaderClosed(path);
             return writeProtected(path);
         },
         DatabaseFileFault::FileNotWritable, std::nullopt},
        {"another program's file",
         [](const QString& path) {
             QFile file(path);
             file.open(QIODevice::WriteOnly | QIODevice::Truncate);
             file.write(QByteArray(4096, 'x'));
             return nullptr;
         },
         DatabaseFileFault::Foreign, std::nullopt},
        // Told like a full disk, whether the system wrote part of the page or none of it.
        {"a file-size limit inside the first page written",
         [](const QString&) { return std::make_shared<FileSizeLimit>(1024); }, std::nullopt,
         DatabaseFileFault::DiskFull},
        {"a file-size limit of no bytes at all",
         [](const QString&) { return std::make_shared<FileSizeLimit>(0); }, std::nullopt,
         DatabaseFileFault::DiskFull},
        // SQLite opens both, as an empty database and as the other program's.
        {"an empty file",
         [](const QString& path) {
             QFile(path).resize(0);
             return nullptr;
         },
         DatabaseFileFault::Foreign, std::nullopt},
        {"another program's database",
         [](const QString& path) {
             QFile(path).resize(0);
             OtherProgram other(path, "create table 便签 (内容 text); insert into 便签 values ('买菜');");
             EXPECT_TRUE(other.ready());
             return nullptr;
         },
         DatabaseFileFault::Foreign, std::nullopt},
        {"damaged page size",
         [](const QString& path) {
             overwrite(path, 16, QByteArray("\x00\x03", 2));
             return nullptr;
         },
         DatabaseFileFault::Damaged, std::nullopt},
        {"damaged table list",
         [](const QString& path) {
             overwrite(path, 100, QByteArray(200, '\xee'));
             return nullptr;
         },
         DatabaseFileFault::Damaged, std::nullopt},
    };
    return cases;
}

// The system's own file layer, but the rollback journal beside a database can't be created, as on a
// disk mounted read-only: the open fails with EROFS. The default while it lives: the connections open
// before are closed, and those opened meanwhile are closed with it.
class ReadOnlyDiskJournals {
public:
    ReadOnlyDiskJournals() {
        system() = sqlite3_vfs_find(nullptr);
        vfs_ = *system();
        vfs_.pNext = nullptr;
        vfs_.zName = "read-only-disk-journals";
        vfs_.xOpen = [](sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
            if (flags & SQLITE_OPEN_MAIN_JOURNAL) {
                file->pMethods = nullptr;
                return SQLITE_CANTOPEN;
            }
            return system()->xOpen(system(), name, file, flags, outFlags);
        };
        vfs_.xGetLastError = [](sqlite3_vfs*, int, char*) { return EROFS; };
        Connection::closeAll();
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~ReadOnlyDiskJournals() {
        Connection::closeAll();
        sqlite3_vfs_unregister(&vfs_);
    }
    ReadOnlyDiskJournals(const ReadOnlyDiskJournals&) = delete;
    ReadOnlyDiskJournals& operator=(const ReadOnlyDiskJournals&) = delete;

private:
    static sqlite3_vfs*& system() {
        static sqlite3_vfs* vfs = nullptr;
        return vfs;
    }
    sqlite3_vfs vfs_{};
};

} // namespace

TEST(FileFaults, EachFaultOfEitherFileHasItsOwnMessageNamingTheFile) {
    ShortBusyWait shortWait;
    for (const DataFile& file : DataFiles) {
        for (const FaultCase& c : faultCases()) {
            SCOPED_TRACE(file.name.toStdString() + ": " + c.what);
            TestProgramFolder folder;
            const QString path = folder.file(file.name);
            DataControl control;
            OpenDataConnection(control, file.name);
            const int rowsBefore = rowCount(control, file);
            Connection::closeAll();
            const QByteArray before = contents(path);
            {
                const std::shared_ptr<void> spoiled = c.spoil(path);
                const QByteArray spoiledBytes = contents(path);
                const QString read = failureOf([&] { rowCount(control, file); });
                EXPECT_EQ(read, c.onRead ? DescribeDatabaseFileFault(*c.onRead, path) : QString());
                if (!c.onRead) {
                    const QString write = failureOf([&] { addRow(control, file); });
                    EXPECT_EQ(write, c.onWrite ? DescribeDatabaseFileFault(*c.onWrite, path) : QString());
                    expectOwnWords(write, file.name);
                }
                expectOwnWords(read, file.name);
                Connection::closeAll();
                // Nothing is made in place of a missing file, and no other file is changed.
                EXPECT_EQ(QFile::exists(path), c.onRead != DatabaseFileFault::Missing);
                EXPECT_EQ(contents(path), spoiledBytes);
            }
            // Once the other program or the permission has gone, the file holds what it held.
            if (c.onWrite) {
                EXPECT_EQ(contents(path), before);
                EXPECT_EQ(rowCount(control, file), rowsBefore);
                Connection::closeAll();
            }
        }
    }
}

TEST(FileFaults, NoTwoFaultsShareAMessageAndEachNamesTheFile) {
    const QString path = QStringLiteral("/程序/qsb.dll");
    const DatabaseFileFault faults[] = {
        DatabaseFileFault::Missing,         DatabaseFileFault::Busy,
        DatabaseFileFault::FileNotWritable, DatabaseFileFault::FolderNotWritable,
        DatabaseFileFault::Unreadable,      DatabaseFileFault::ClosedState,
        DatabaseFileFault::Foreign,         DatabaseFileFault::Damaged,
        DatabaseFileFault::DiskFull,
    };
    QStringList texts;
    for (DatabaseFileFault fault : faults) {
        const QString text = DescribeDatabaseFileFault(fault, path);
        EXPECT_TRUE(text.contains(QStringLiteral("“qsb.dll”"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("/程序"))) << text.toStdString();
        EXPECT_FALSE(texts.contains(text)) << text.toStdString();
        texts << text;
    }
    // Only the damaged file is called damaged.
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i].contains(QStringLiteral("损坏")), faults[i] == DatabaseFileFault::Damaged)
            << texts[i].toStdString();
}

TEST(FileFaults, EngineFailuresAreToldInChinese) {
    TestProgramFolder folder;
    DataControl control;
    OpenDataConnection(control);
    const struct {
        const char* source;
        QString expected;
    } cases[] = {
        {"select 没有的字段 from 收入表", QStringLiteral("数据库中缺少字段“没有的字段”。")},
        {"select * from 没有的表", QStringLiteral("数据库中缺少表“没有的表”。")},
        {"select * from 收入表 where", QStringLiteral("数据库文件“qsb.dll”无法完成这项操作（错误代码 1）。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        control.setRecordSource(QString::fromUtf8(c.source));
        EXPECT_EQ(failureOf([&] { control.Refresh(); }), c.expected);
    }
}

namespace {

// The two header bytes that say which journal a file uses: 1 the rollback journal, 2 write-ahead.
QByteArray journalBytes(const QString& path) {
    return contents(path).mid(18, 2);
}

void switchToWriteAhead(const QString& path) {
    OtherProgram tool(path, "pragma journal_mode = wal; insert into 成员表 (用户名) values ('工具');");
    ASSERT_TRUE(tool.ready());
}

} // namespace

TEST(FileFaults, AFileLeftInWriteAheadModeGoesBackToTheRollbackJournal) {
    TestProgramFolder folder;
    const QString path = folder.databasePath();
    switchToWriteAhead(path);
    ASSERT_EQ(journalBytes(path), QByteArray("\x02\x02", 2));

    DataControl control;
    OpenDataConnection(control);
    addRow(control, DataFiles[0]);
    EXPECT_EQ(rowCount(control, DataFiles[0]), 3); // the prepared member, the tool's and ours
    EXPECT_EQ(journalBytes(path), QByteArray("\x01\x01", 2));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
    Connection::closeAll();
    // One self-contained file: a copy of it alone holds every row.
    const QString copy = folder.file(QStringLiteral("copy.dll"));
    ASSERT_TRUE(QFile::copy(path, copy));
    OtherProgram reader(copy, "select count(*) from 成员表;");
    EXPECT_TRUE(reader.ready());
    DataControl copied;
    copied.setConnectionString(copy);
    EXPECT_EQ(rowCount(copied, DataFiles[0]), 3);
}

TEST(FileFaults, AWriteAheadFileThatCantBeSwitchedBackIsReportedAndLeftInItsMode) {
    ShortBusyWait shortWait;
    const struct {
        const char* what;
        std::function<std::shared_ptr<void>(const QString& path)> hold;
        DatabaseFileFault expected;
    } cases[] = {
        {"another program reading it",
         [](const QString& path) { return heldBy(path, "begin; select * from 成员表;"); },
         DatabaseFileFault::Busy},
        {"read-only file", [](const QString& path) { return writeProtected(path); },
         DatabaseFileFault::FileNotWritable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        const QString path = folder.databasePath();
        switchToWriteAhead(path);
        {
            const std::shared_ptr<void> held = c.hold(path);
            DataControl control;
            OpenDataConnection(control);
            EXPECT_EQ(failureOf([&] { rowCount(control, DataFiles[0]); }),
                      DescribeDatabaseFileFault(c.expected, path));
        }
        EXPECT_EQ(journalBytes(path), QByteArray("\x02\x02", 2));
    }
}

// The system refusing a write into a file the program has open (made unchangeable, or its disk made
// read-only, while the program runs), or refusing to create the journal beside it on a read-only disk
// (EROFS), is told as a file that can't be written, never as a fault of the disk nor as a file that can't
// be read; the file keeps what it held, and once it may be written again the next write stores.
TEST(FileFaults, AWriteTheSystemRefusesWhileTheProgramRunsSaysTheFileCantBeWritten) {
    const struct {
        const char* what;
        // The refusal, for the life of what it gives; nothing where the system can't make it here.
        std::function<std::shared_ptr<void>(const QString& path)> refuse;
    } cases[] = {
        {"the file made unchangeable",
         [](const QString& path) {
             auto unchangeable = std::make_shared<UnchangeableFile>(path);
             return unchangeable->made() ? std::shared_ptr<void>(unchangeable) : nullptr;
         }},
        {"the journal refused on a read-only disk",
         [](const QString&) { return std::make_shared<ReadOnlyDiskJournals>(); }},
    };
    bool skipped = false;
    for (const auto& c : cases)
        for (const DataFile& file : DataFiles) {
            SCOPED_TRACE(std::string(c.what) + ", " + file.name.toStdString());
            TestProgramFolder folder;
            const QString path = folder.file(file.name);
            DataControl control;
            OpenDataConnection(control, file.name);
            const int rowsBefore = rowCount(control, file);
            const QByteArray before = contents(path);
            {
                const std::shared_ptr<void> refusal = c.refuse(path);
                if (!refusal) {
                    skipped = true;
                    continue;
                }
                for (int attempt = 0; attempt < 2; ++attempt)
                    EXPECT_EQ(failureOf([&] { addRow(control, file); }),
                              DescribeDatabaseFileFault(DatabaseFileFault::FileNotWritable, path));
            }
            EXPECT_EQ(rowCount(control, file), rowsBefore);
            EXPECT_EQ(contents(path), before);
            EXPECT_EQ(failureOf([&] { addRow(control, file); }), QString());
            Connection::closeAll();
            EXPECT_EQ(rowCount(control, file), rowsBefore + 1);
            Connection::closeAll();
        }
    if (skipped) GTEST_SKIP() << "the system lets no file be made unchangeable here";
}
