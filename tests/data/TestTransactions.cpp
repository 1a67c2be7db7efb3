#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/TransactionScope.h"
#include "services/OpenDataConnection.h"
#include "support/FileFaults.h"
#include "support/OtherProgram.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"
#include "support/UnchangeableFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

namespace {

QStringList rows(const QString& table) {
    DataControl control;
    OpenDataConnection(control);
    control.setRecordSource(table);
    control.Refresh();
    QStringList list;
    Recordset& rs = control.Recordset();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList fields;
        for (int f = 0; f < rs.FieldCount(); ++f)
            fields << rs.Value(f).toString();
        list << fields.join(QLatin1Char('|'));
    }
    return list;
}

void addAccount(Recordset& rs, const QString& name, const QVariant& opening) {
    rs.AddNew();
    rs.Fields(QStringLiteral("账户名称")).setValue(name);
    rs.Fields(QStringLiteral("初始金额")).setValue(opening);
    rs.Update();
}

// Another program in the middle of reading the file: SQLite can't write the file until it ends.
const char* const Reading = "begin; select count(*) from 收入表;";

bool inTransaction() {
    return sqlite3_get_autocommit(Database::ofProgramFolder().connection().handle()) == 0;
}

// Another program can begin a write only while this one holds nothing of the file for its own.
bool othersCanWrite(const QString& path) {
    return OtherProgram(path, "begin immediate; rollback;").ready();
}

void addIncome(const char* item) {
    AddRow(u("收入表"), {{"时间", u("2026-03-02")}, {"项目", u(item)}, {"金额", 10}});
}

QStringList incomeItems() {
    return TableFields(u("收入表"), u("项目"));
}

// One action that stores the item and commits.
void storeIncome(const char* item) {
    TransactionScope action = Database::ofProgramFolder().begin();
    addIncome(item);
    action.commit();
}

// Refuses the statements of one kind of transaction step ("ROLLBACK" of a transaction, or of a
// savepoint) on the connection, as SQLite refuses a statement it can't prepare.
struct RefusedStep {
    int action;
    const char* step;
};

int refuseStep(void* refused, int action, const char* step, const char*, const char*, const char*) {
    const auto& what = *static_cast<const RefusedStep*>(refused);
    return action == what.action && step != nullptr && std::strcmp(step, what.step) == 0 ? SQLITE_DENY
                                                                                         : SQLITE_OK;
}

} // namespace

TEST(Transactions, AFailureHalfwayThroughAnActionLeavesEveryTableAsItWas) {
    TestProgramFolder folder;
    DataControl accounts;
    OpenDataConnection(accounts);
    accounts.setRecordSource(QStringLiteral("账户表"));
    accounts.Refresh();
    addAccount(accounts.Recordset(), QStringLiteral("现金"), 100);
    const QStringList accountsBefore = rows(QStringLiteral("账户表"));
    const QStringList membersBefore = rows(QStringLiteral("成员表"));

    // The action empties one table, writes another, then meets a value it cannot store.
    try {
        TransactionScope action;
        DataControl members;
        OpenDataConnection(members);
        members.setRecordSource(QStringLiteral("成员表"));
        members.Refresh();
        members.Recordset().Delete();
        Recordset& rs = accounts.Recordset();
        rs.MoveFirst();
        rs.Delete();
        addAccount(rs, QStringLiteral("银行"), 50);
        addAccount(rs, QStringLiteral("钱包"), QStringLiteral("五十"));
        action.commit();
        FAIL() << "the bad amount was stored";
    } catch (const DatabaseError&) {
    }
    EXPECT_EQ(rows(QStringLiteral("账户表")), accountsBefore);
    EXPECT_EQ(rows(QStringLiteral("成员表")), membersBefore);
}

TEST(Transactions, CommittedActionsAndNestedScopesKeepTheirWrites) {
    TestProgramFolder folder;
    DataControl accounts;
    OpenDataConnection(accounts);
    accounts.setRecordSource(QStringLiteral("账户表"));
    accounts.Refresh();
    {
        TransactionScope outer;
        addAccount(accounts.Recordset(), QStringLiteral("甲"), 1);
        {
            TransactionScope inner;
            addAccount(accounts.Recordset(), QStringLiteral("乙"), 2);
            // not committed: only the inner writes are undone
        }
        outer.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("账户表")).size(), 1);
    EXPECT_TRUE(rows(QStringLiteral("账户表")).first().startsWith(QStringLiteral("甲|1")));
}

// Another program reading the file keeps SQLite from writing it: the commit fails. The action's writes,
// those of the scopes inside it included, are undone, the connection is out of the transaction so that
// others can write and the next action can begin, and the fault says why.
TEST(Transactions, ACommitAReaderHoldsBackIsUndoneEndsTheTransactionAndSaysWhy) {
    ShortBusyWait quick;
    TestProgramFolder folder;
    addIncome("工资");
    const QByteArray bytes = FileBytes(folder.databasePath());
    {
        OtherProgram reader(folder.databasePath(), Reading);
        ASSERT_TRUE(reader.ready());
        TransactionScope action = Database::ofProgramFolder().begin();
        addIncome("奖金");
        {
            TransactionScope inner;
            addIncome("利息");
            inner.commit();
        }
        try {
            action.commit();
            FAIL() << "committed under the reader";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.message(),
                      DescribeDatabaseFileFault(DatabaseFileFault::Busy, folder.databasePath()));
        }
        EXPECT_FALSE(inTransaction());
        EXPECT_TRUE(othersCanWrite(folder.databasePath()));
        EXPECT_EQ(incomeItems(), QStringList{u("工资")});
    }
    EXPECT_EQ(FileBytes(folder.databasePath()), bytes);

    storeIncome("奖金");
    Database::ofProgramFolder().closeConnections();
    EXPECT_EQ(incomeItems(), (QStringList{u("工资"), u("奖金")}));
}

// An action that ends without its commit, as one undone after a trial, ends with a plain ROLLBACK: under
// another program's read lock too it ends at once, waits for no lock, and leaves the file as it was.
TEST(Transactions, AnActionEndedWithoutItsCommitLeavesTheFileAndWaitsForNoLock) {
    TestProgramFolder folder;
    addIncome("工资");
    const QByteArray bytes = FileBytes(folder.databasePath());
    {
        OtherProgram reader(folder.databasePath(), Reading);
        ASSERT_TRUE(reader.ready());
        QElapsedTimer ending;
        {
            TransactionScope action = Database::ofProgramFolder().begin();
            addIncome("奖金");
            TransactionScope inner;
            addIncome("利息");
            inner.commit();
            ending.start();
        }
        EXPECT_LT(ending.elapsed(), Connection::busyWait() / 2);
        EXPECT_FALSE(inTransaction());
        EXPECT_TRUE(othersCanWrite(folder.databasePath()));
    }
    EXPECT_EQ(FileBytes(folder.databasePath()), bytes);
    EXPECT_FALSE(QFile::exists(folder.databasePath() + u("-journal")));

    storeIncome("奖金");
    Database::ofProgramFolder().closeConnections();
    EXPECT_EQ(incomeItems(), (QStringList{u("工资"), u("奖金")}));
}

// A transaction that no action of ours began (here one opened by hand) is never joined: the action is
// refused in words, and the transaction is left to whoever opened it.
TEST(Transactions, NoActionBeginsInsideATransactionLeftOpen) {
    TestProgramFolder folder;
    Connection& connection = Database::ofProgramFolder().connection();
    connection.execute(u("begin"));
    addIncome("工资");
    try {
        TransactionScope action = Database::ofProgramFolder().begin();
        addIncome("奖金");
        action.commit();
        FAIL() << "began inside the transaction left open";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.message(),
                  u("数据库文件“qsb.dll”上还有一项操作没有结束，这次的操作没有进行，请稍后再试。"));
    }
    EXPECT_TRUE(inTransaction());
    EXPECT_EQ(incomeItems(), QStringList{u("工资")});
    connection.execute(u("rollback"));

    storeIncome("奖金");
    Database::ofProgramFolder().closeConnections();
    EXPECT_EQ(incomeItems(), QStringList{u("奖金")});
}

// Should even the ROLLBACK fail, the connection still leaves the transaction: the file is opened afresh,
// which undoes it. Nothing of it is in the file, others can write, and the next action is refused once
// with the cause, so that the fault is never passed over in silence; the one after it stores.
TEST(Transactions, AnActionWhoseRollbackFailsStillEndsAndTheNextActionTellsWhy) {
    for (const bool commitFails : {false, true}) {
        SCOPED_TRACE(commitFails ? "after a commit a reader held back" : "ended without its commit");
        ShortBusyWait quick;
        TestProgramFolder folder;
        addIncome("工资");
        const QString cause = DescribeSqliteFailure(SQLITE_AUTH, QString(), folder.databasePath());
        RefusedStep rollback{SQLITE_TRANSACTION, "ROLLBACK"};
        {
            std::unique_ptr<OtherProgram> reader;
            if (commitFails) reader = std::make_unique<OtherProgram>(folder.databasePath(), Reading);
            TransactionScope action = Database::ofProgramFolder().begin();
            addIncome("奖金");
            sqlite3_set_authorizer(Database::ofProgramFolder().connection().handle(), refuseStep, &rollback);
            if (commitFails) {
                EXPECT_THROW(action.commit(), DatabaseError);
                EXPECT_FALSE(inTransaction());
            }
        }
        EXPECT_FALSE(inTransaction());
        EXPECT_TRUE(othersCanWrite(folder.databasePath()));
        EXPECT_EQ(incomeItems(), QStringList{u("工资")});
        try {
            TransactionScope action = Database::ofProgramFolder().begin();
            FAIL() << "the fault was not told";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.message(), u("上一次操作没能正常结束：") + cause +
                                           u("它所做的修改已经撤销，这次的操作没有进行，请再做一次。"));
        }
        storeIncome("奖金");
        Database::ofProgramFolder().closeConnections();
        EXPECT_EQ(incomeItems(), (QStringList{u("工资"), u("奖金")}));
    }
}

// A scope inside an action whose writes could not be undone leaves them in the transaction: the action
// is never committed with them, and says why.
TEST(Transactions, AnActionWhoseInnerWritesCouldNotBeUndoneIsNotCommitted) {
    TestProgramFolder folder;
    addIncome("工资");
    const QString cause = DescribeSqliteFailure(SQLITE_AUTH, QString(), folder.databasePath());
    RefusedStep rollbackTo{SQLITE_SAVEPOINT, "ROLLBACK"};
    sqlite3* handle = Database::ofProgramFolder().connection().handle();
    {
        TransactionScope action = Database::ofProgramFolder().begin();
        addIncome("奖金");
        {
            TransactionScope inner;
            addIncome("利息");
            sqlite3_set_authorizer(handle, refuseStep, &rollbackTo);
        }
        sqlite3_set_authorizer(handle, nullptr, nullptr);
        try {
            action.commit();
            FAIL() << "committed what could not be undone";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.message(), cause);
        }
    }
    EXPECT_FALSE(inTransaction());
    EXPECT_EQ(incomeItems(), QStringList{u("工资")});
    storeIncome("奖金");
    Database::ofProgramFolder().closeConnections();
    EXPECT_EQ(incomeItems(), (QStringList{u("工资"), u("奖金")}));
}

// A write into the file that fails past undoing in place (a full disk, a write the system refuses) makes
// SQLite end the transaction itself. The action is refused with that cause, and the next action runs as any
// other: nothing is left to end, so nothing is told of the one before.
TEST(Transactions, AfterSQLiteItselfEndedATransactionTheNextActionRuns) {
    struct Case {
        const char* what;
        // Keeps the file from taking the action's writes while it lives.
        std::function<std::shared_ptr<void>(const QString& path)> fault;
        DatabaseFileFault told;
    };
    const Case cases[] = {
        {"a full disk",
         [](const QString& path) { return std::make_shared<FileSizeLimit>(QFileInfo(path).size()); },
         DatabaseFileFault::DiskFull},
        {"a write the system refuses",
         [](const QString& path) {
             auto unchangeable = std::make_shared<UnchangeableFile>(path);
             return unchangeable->made() ? unchangeable : nullptr;
         },
         DatabaseFileFault::FileNotWritable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        addIncome("工资");
        {
            const std::shared_ptr<void> fault = c.fault(folder.databasePath());
            // The last case: the ones before it have run.
            if (!fault) GTEST_SKIP() << "the system lets no file be made unchangeable here";
            try {
                TransactionScope action = Database::ofProgramFolder().begin();
                // Larger than the file: it has to grow.
                AddRow(u("收入表"), {{"时间", u("2026-03-02")},
                                     {"项目", QString(int(QFileInfo(folder.databasePath()).size()), u'长')}});
                action.commit();
                FAIL() << "stored past the fault";
            } catch (const DatabaseError& error) {
                EXPECT_EQ(error.message(), DescribeDatabaseFileFault(c.told, folder.databasePath()));
            }
            EXPECT_FALSE(inTransaction());
        }
        try {
            storeIncome("奖金");
        } catch (const DatabaseError& error) {
            ADD_FAILURE() << "refused: " << error.message().toStdString();
        }
        Database::ofProgramFolder().closeConnections();
        EXPECT_EQ(incomeItems(), (QStringList{u("工资"), u("奖金")}));
    }
}
