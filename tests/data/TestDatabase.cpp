/*
 * Tests the program folder's database layer: per-table change counts, nested transaction scopes,
 * how long a read waits on another program's lock, closing connections, and copying the database
 * file. Each test opens a fresh TestProgramFolder, which Database::ofProgramFolder() then refers
 * to, and builds any ChangeCounts after it, because the constructor reads every count at once.
 * Writes go through the program's own connections. namesIn reads files through the SQLite C API
 * directly. OtherProgram runs SQL on a file from outside our connections, and tests check its
 * ready() before relying on it.
 */
#include "data/Connection.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/ProgramSchema.h"
#include "data/Statement.h"
#include "data/TransactionScope.h"
#include "data/UserAction.h"
#include "support/OtherProgram.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>

namespace {

// Keeps the schema's table order, which the expected lists of moved() rely on.
QStringList tablesOf(const std::vector<SchemaTable>& file) {
    QStringList names;
    for (const SchemaTable& table : file)
        names << table.name;
    return names;
}

// Tables of the database file come first, then those of the signed-in member's file, and moved()
// reports in this order.
QStringList everyTable() {
    return tablesOf(DatabaseTables()) + tablesOf(CurrentUserTables());
}

// The change count of every table as last read, and which of them moved since.
class ChangeCounts {
public:
    // The result is dropped: this only records the starting counts, so the first real call
    // compares against the moment of construction rather than reporting nothing.
    ChangeCounts() { moved(); }
    QStringList moved() {
        QStringList tables;
        for (const QString& table : everyTable()) {
            // If this read throws, the tables already read keep their new counts and the rest keep
            // their older ones, so a change not yet seen is still reported by a later call.
            const quint64 now = Database::ofProgramFolder().changeCount(table);
            // A table read for the first time is only recorded, never reported, because there is
            // nothing to compare it with.
            if (counts_.count(table) && counts_[table] != now) tables << table;
            counts_[table] = now;
        }
        return tables;
    }

private:
    // The last count read for each table, keyed by table name.
    std::map<QString, quint64> counts_;
};

// Runs sql with its bound values on the connection Connection::of gives for that file of the
// current program folder.
void execute(const QString& fileName, const QString& sql, const QVariantList& values = {}) {
    Connection::of(Database::ofProgramFolder().filePath(fileName)).execute(sql, values);
}

void addAccount(const char* name) {
    execute(DatabaseFileName, QStringLiteral("insert into 账户表 (账户名称) values (?)"), {u(name)});
}

void addMember(const char* name) {
    execute(DatabaseFileName, QStringLiteral("insert into 成员表 (用户名) values (?)"), {u(name)});
}

// What another program finds in a file, with nothing of ours in between.
QStringList namesIn(const QString& path, const char* sql) {
    // The handle starts null and is closed on every path, including a failed open, which may still
    // have allocated one.
    sqlite3* db = nullptr;
    QStringList names;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // A captureless lambda converts to SQLite's C callback; it keeps only the first column of
        // each row, turns NULL into an empty string, and returns 0 so the query runs on.
        const auto collect = [](void* list, int, char** values, char**) {
            *static_cast<QStringList*>(list) << QString::fromUtf8(values[0] ? values[0] : "");
            return 0;
        };
        // A failed query adds a marker entry, so it can never compare equal to an expected empty
        // list; a failed open leaves the list empty.
        if (sqlite3_exec(db, sql, collect, &names, nullptr) != SQLITE_OK) names << QStringLiteral("<失败>");
    }
    sqlite3_close(db);
    return names;
}

// An unreadable or missing file gives an empty array.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ChangeCounts, ACommittedWriteMovesExactlyTheTablesItWroteAndAnUndoneOneNothing) {
    const auto income = IncomeTable().name;
    const auto accounts = AccountTable().name;
    const auto members = QStringLiteral("成员表");
    // Each case names itself for the trace, performs its write, and lists the tables moved()
    // should report afterwards, in everyTable order.
    struct Case {
        const char* name;
        std::function<void()> write;
        QStringList moved;
    };
    const std::vector<Case> cases{
        {"a record added through the record set",
         [] {
             AddRow(u("账户表"), {{"账户名称", u("现金")}});
         },
         {accounts}},
        {"one action over two tables",
         [] {
             // One committed scope covering both inserts moves both tables.
             TransactionScope action = Database::ofProgramFolder().begin();
             addAccount("现金");
             addMember("小明");
             action.commit();
         },
         {accounts, members}},
        {"every row deleted without a condition",
         [] { execute(DatabaseFileName, QStringLiteral("delete from 收入表")); },
         {income}},
        {"an update that meets no row",
         [] { execute(DatabaseFileName, QStringLiteral("update 账户表 set 初始金额 = 1 where 0")); },
         {}},
        {"the signed-in member's file",
         [] {
             TransactionScope action = Database::ofProgramFolder().begin(CurrentUserFileName);
             execute(CurrentUserFileName, QStringLiteral("insert into 用户信息 (用户名) values ('小明')"));
             action.commit();
         },
         {QStringLiteral("用户信息")}},
        {"an action left without its commit",
         [] {
             // The scope is destroyed without commit, and the expected empty list shows its write
             // is undone.
             TransactionScope action = Database::ofProgramFolder().begin();
             addAccount("现金");
         },
         {}},
        {"an action that fails halfway",
         [] {
             try {
                 // The exception unwinds the scope before any commit, so neither insert may count.
                 TransactionScope action = Database::ofProgramFolder().begin();
                 addAccount("现金");
                 addMember("小明");
                 throw std::runtime_error("the third write is refused");
             } catch (const std::runtime_error&) {
             }
         },
         {}},
        {"an inner step undone inside a committed action",
         [] {
             TransactionScope action = Database::ofProgramFolder().begin();
             addAccount("现金");
             {
                 // This inner scope ends uncommitted; the outer commit still keeps the account, so
                 // only the inner step's member insert is undone.
                 TransactionScope step = Database::ofProgramFolder().begin();
                 addMember("小明");
             }
             action.commit();
         },
         {accounts}},
        {"a committed inner step inside an undone action",
         [] {
             TransactionScope action = Database::ofProgramFolder().begin();
             // The inner commit does not survive the outer scope ending uncommitted.
             TransactionScope step = Database::ofProgramFolder().begin();
             addMember("小明");
             step.commit();
         },
         {}},
        {"an undone action, then a committed one",
         [] {
             {
                 TransactionScope undone = Database::ofProgramFolder().begin();
                 addMember("小明");
             }
             TransactionScope action = Database::ofProgramFolder().begin();
             addAccount("现金");
             action.commit();
         },
         {accounts}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        // Seeds an income row, so the unconditioned delete has something to remove; it comes
        // before the counts are taken, so the seeding itself is never reported.
        AddRow(income, {{"项目", u("工资")}});
        ChangeCounts counts;
        c.write();
        EXPECT_EQ(counts.moved(), c.moved);
        // Read again with nothing written, nothing moves.
        EXPECT_EQ(counts.moved(), QStringList());
    }
}

// One open transaction, then two committed inserts: the database file's insert is expected to move
// all of that file's tables, and the signed-in member's file's insert all of that file's tables.
TEST(ChangeCounts, AnotherProgramsCommitMovesEveryTableOfItsFileOnlyOnceItCommits) {
    TestProgramFolder folder;
    ChangeCounts counts;
    {
        // This program writes inside a transaction it never commits.
        OtherProgram open(folder.databasePath(), "begin; insert into 账户表 (账户名称) values ('外来');");
        ASSERT_TRUE(open.ready());
        EXPECT_EQ(counts.moved(), QStringList());
    }
    // It closed without committing.
    EXPECT_EQ(counts.moved(), QStringList());

    OtherProgram committed(folder.databasePath(), "insert into 账户表 (账户名称) values ('外来');");
    ASSERT_TRUE(committed.ready());
    // Only 账户表 was written, yet the expected list is every table of the database file.
    EXPECT_EQ(counts.moved(), tablesOf(DatabaseTables()));
    EXPECT_EQ(counts.moved(), QStringList());

    // The earlier program is still alive here; only the signed-in member's file is written, so
    // only its tables are expected.
    OtherProgram signIn(folder.currentUserPath(), "insert into 用户信息 (用户名) values ('外来');");
    ASSERT_TRUE(signIn.ready());
    EXPECT_EQ(counts.moved(), tablesOf(CurrentUserTables()));
}

TEST(ChangeCounts, AWriteCommittedInTheMiddleOfAnotherProgramsChangesStillCounts) {
    TestProgramFolder folder;
    ChangeCounts counts;
    // Our own write and the other program's commit land in the same look, and the report is every
    // database table, which already covers ours.
    addAccount("现金");
    OtherProgram committed(folder.databasePath(), "insert into 成员表 (用户名) values ('外来');");
    ASSERT_TRUE(committed.ready());
    EXPECT_EQ(counts.moved(), tablesOf(DatabaseTables()));
}

TEST(ChangeCounts, AWriteCommittedWhileTheFileCantBeReadCountsAtTheNextLook) {
    ShortBusyWait quick;
    TestProgramFolder folder;
    ChangeCounts counts;
    addAccount("现金");
    {
        // An exclusive lock makes the look fail outright; the account change made before it stays
        // unreported until the lock is gone.
        OtherProgram holding(folder.databasePath(), "begin exclusive;");
        ASSERT_TRUE(holding.ready());
        EXPECT_THROW(counts.moved(), DatabaseError);
    }
    EXPECT_EQ(counts.moved(), QStringList{AccountTable().name});
}

namespace {

// Another program that holds the file exclusively from its construction for the given time, then lets
// go of it on its own.
class LockHeldFor {
public:
    // The constructor blocks on the future until the thread has run OtherProgram, so the lock is
    // held, or has failed, before it returns. The thread keeps OtherProgram alive through the
    // sleep, and its destruction at the lambda's end lets go of the file.
    LockHeldFor(const QString& path, int milliseconds) {
        std::promise<bool> held;
        std::future<bool> ready = held.get_future();
        // The lambda is mutable because set_value changes the promise moved into it.
        thread_ = std::thread([path, milliseconds, held = std::move(held)]() mutable {
            OtherProgram other(path, "begin exclusive; select count(*) from 账户表;");
            held.set_value(other.ready());
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        });
        ready_ = ready.get();
    }
    // Joining means each step's lock has been let go before the next step starts.
    ~LockHeldFor() { thread_.join(); }
    LockHeldFor(const LockHeldFor&) = delete;
    LockHeldFor& operator=(const LockHeldFor&) = delete;
    bool ready() const { return ready_; }

private:
    std::thread thread_;
    bool ready_ = false;
};

} // namespace

// One action waits for another program's lock once, for the whole wait: a lock let go of within it is
// waited for, one held past it is told after the whole wait, and the action's next statement meets it
// at once. The next action waits again, from its own start.
TEST(LockWait, EachActionWaitsOnceForTheWholeWaitAndTheNextWaitsAgain) {
    // The bounds of each step are built around this 400 ms wait. For example, a 150 ms lock lets
    // the read through after less than 400 ms, while a 900 ms lock fails it after at least 390 ms
    // but well before 700.
    const ShortBusyWait wait(400);
    TestProgramFolder folder;
    addAccount("现金");
    const struct {
        const char* what;
        bool newAction;
        int heldFor;
        bool read;
        int atLeast;
        int below;
    } steps[] = {
        {"a lock held for less than the wait", true, 150, true, 60, 400},
        {"a lock held past the wait", true, 900, false, 390, 700},
        {"the same action's next read", false, 150, false, 0, 200},
        {"the next action, under a lock held for less than the wait", true, 150, true, 60, 400},
        {"the next action, under a lock held past the wait", true, 900, false, 390, 700},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // The third step starts no action, so its read falls within an action whose wait has
        // already run out, and it is expected to fail in under 200 ms.
        if (step.newAction) BeginUserAction();
        const LockHeldFor other(folder.databasePath(), step.heldFor);
        ASSERT_TRUE(other.ready());
        QElapsedTimer reading;
        reading.start();
        bool read = true;
        try {
            // Reads through the raw handle of the program's own connection, so the timing is that
            // of a single statement.
            Statement count(Database::ofProgramFolder().connection().handle(),
                            QStringLiteral("select count(*) from 账户表"));
            count.step();
        } catch (const DatabaseError& error) {
            read = false;
            // A failure must be reported as the busy fault of the database file, not as some other
            // error.
            EXPECT_EQ(error.message(),
                      DescribeDatabaseFileFault(DatabaseFileFault::Busy, folder.databasePath()));
        }
        const qint64 elapsed = reading.elapsed();
        EXPECT_EQ(read, step.read);
        EXPECT_GE(elapsed, step.atLeast);
        EXPECT_LT(elapsed, step.below);
    }
}

TEST(Database, ClosingReleasesTheFilesAndTheirNextUseCountsEveryTableAsChanged) {
    TestProgramFolder folder;
    ChangeCounts counts;
    Database& database = Database::ofProgramFolder();
    // Our connection holds the file for writing, as in the middle of an action.
    execute(DatabaseFileName, QStringLiteral("begin immediate"));
    EXPECT_FALSE(OtherProgram(folder.databasePath(), "insert into 成员表 (用户名) values ('外来');").ready());
    database.closeConnections();
    EXPECT_TRUE(OtherProgram(folder.databasePath(), "insert into 成员表 (用户名) values ('外来');").ready());
    // Nothing of ours was stored by the unfinished action, and either file may have been replaced
    // meanwhile.
    EXPECT_EQ(TableText(QStringLiteral("成员表")).size(), 2);
    // After closing, every table of both files counts as moved, not only 成员表.
    EXPECT_EQ(counts.moved(), everyTable());
}

TEST(Database, TheFoldersDatabaseIsOneHoweverTheFolderIsWritten) {
    TestProgramFolder folder;
    // The same folder written with a trailing slash must give the same Database object, so the
    // addresses are compared.
    EXPECT_EQ(&Database::of(folder.path()), &Database::of(folder.path() + QStringLiteral("/")));
    EXPECT_EQ(&Database::of(folder.path()), &Database::ofProgramFolder());
    EXPECT_EQ(Database::ofProgramFolder().filePath(), folder.databasePath());
    // A table name not in the schema is an error, not a zero count.
    EXPECT_THROW(Database::ofProgramFolder().changeCount(QStringLiteral("便签")), DatabaseError);
}

TEST(DatabaseCopy, TheCopyHoldsTheCommittedRecordsAndTakesTheDestinationsPlaceWhole) {
    TestProgramFolder folder;
    addAccount("现金");
    const QByteArray source = contents(folder.databasePath());
    QTemporaryDir backups;
    const QString destination = backups.filePath(QStringLiteral("备份.dll"));
    // An older copy, and what a copy to it that a crash stopped left, with the journal SQLite kept.
    for (const QString& name : {destination, backups.filePath(u(".备份.dll.suiying-k3z0a9b8c7d6.tmp")),
                                backups.filePath(u(".备份.dll.suiying-k3z0a9b8c7d6.tmp-journal"))}) {
        QFile old(name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older copy, longer than nothing");
    }
    Database::ofProgramFolder().copyFileTo(destination);
    EXPECT_EQ(namesIn(destination, "select 账户名称 from 账户表"), QStringList{u("现金")});
    // Checked through SQLite directly, so the copy must be a complete, consistent database file.
    EXPECT_EQ(namesIn(destination, "pragma integrity_check"), QStringList{QStringLiteral("ok")});
    EXPECT_EQ(QDir(backups.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u("备份.dll")});
    // A copy of the records is for its owner's eyes alone.
    const auto othersMay = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    // Every group and other read and write bit must be clear.
    EXPECT_EQ(int(QFile::permissions(destination) & othersMay), 0);
    // Copying must leave the source file byte for byte as it was.
    EXPECT_EQ(contents(folder.databasePath()), source);

    // A second copy over the first one follows what was committed since.
    addAccount("银行");
    Database::ofProgramFolder().copyFileTo(destination);
    EXPECT_EQ(namesIn(destination, "select 账户名称 from 账户表 order by rowid"),
              (QStringList{u("现金"), u("银行")}));
}

TEST(DatabaseCopy, ARefusedOrFailedCopyLeavesTheDestinationAndTheFolderAsTheyWere) {
    struct Case {
        const char* name;
        // Makes the destination in the folder, or leaves it away; returns its path.
        std::function<QString(const TestProgramFolder&, const QString& backups)> destination;
        // When set, a write is left uncommitted during the copy, and the copy must then be
        // refused.
        bool unfinishedAction = false;
    };
    const std::vector<Case> cases{
        {"onto the database file itself",
         [](const TestProgramFolder& f, const QString&) { return f.databasePath(); }},
        {"onto the same file named another way",
         [](const TestProgramFolder& f, const QString&) { return f.path() + QStringLiteral("/./qsb.dll"); }},
        {"while an action is unfinished",
         [](const TestProgramFolder&, const QString& backups) {
             return backups + QStringLiteral("/备份.dll");
         },
         true},
        {"into a folder that is not there",
         [](const TestProgramFolder&, const QString& backups) {
             return backups + QStringLiteral("/没有/备份.dll");
         }},
        {"over a file nobody may write",
         [](const TestProgramFolder&, const QString& backups) {
             const QString kept = backups + QStringLiteral("/备份.dll");
             QFile file(kept);
             file.open(QIODevice::WriteOnly);
             file.write("kept");
             file.close();
             // Read-only for everyone, so replacing it must fail and leave its text in place.
             QFile::setPermissions(kept, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
             return kept;
         }},
        {"onto the database file's journal",
         [](const TestProgramFolder& f, const QString&) {
             return f.path() + QStringLiteral("/qsb.dll-journal");
         }},
        {"over a pipe",
         [](const TestProgramFolder&, const QString& backups) {
             const QString pipe = backups + QStringLiteral("/备份.dll");
             ::mkfifo(QFile::encodeName(pipe).constData(), 0600);
             return pipe;
         }},
        {"over a folder",
         [](const TestProgramFolder&, const QString& backups) {
             // A non-empty folder in the destination's place.
             QDir(backups).mkdir(QStringLiteral("备份.dll"));
             QFile note(backups + QStringLiteral("/备份.dll/说明.txt"));
             note.open(QIODevice::WriteOnly);
             return backups + QStringLiteral("/备份.dll");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        addAccount("现金");
        QTemporaryDir backups;
        const QString destination = c.destination(folder, backups.path());
        // Hidden entries are listed too, so any leftover temporary file would make the lists
        // differ.
        const QStringList filesBefore = QDir(backups.path()).entryList(QDir::AllEntries | QDir::Hidden);
        const QStringList programFilesBefore = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
        const QByteArray database = contents(folder.databasePath());
        {
            // The scope exists only in the unfinished case, and leaving the block destroys it
            // uncommitted, which undoes the 银行 insert.
            std::optional<TransactionScope> action;
            if (c.unfinishedAction) {
                action.emplace(Database::ofProgramFolder().filePath());
                addAccount("银行");
            }
            EXPECT_THROW(Database::ofProgramFolder().copyFileTo(destination), DatabaseError);
        }
        EXPECT_EQ(QDir(backups.path()).entryList(QDir::AllEntries | QDir::Hidden), filesBefore);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), programFilesBefore);
        // The action's own end rewrites the file's header; the records stay as they were.
        if (!c.unfinishedAction) {
            EXPECT_EQ(contents(folder.databasePath()), database);
        }
        // Only the first account row must remain, whichever case ran.
        EXPECT_EQ(TableText(QStringLiteral("账户表")), QStringList{u("现金||||||||")});
    }
}
