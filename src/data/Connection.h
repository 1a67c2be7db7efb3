#pragma once

#include "data/FieldKind.h"
#include "data/WrittenTables.h"

#include <QString>
#include <QVariantList>
#include <map>
#include <memory>
#include <vector>

struct sqlite3;

struct ColumnInfo {
    QString name;
    FieldKind kind;
    // An INTEGER PRIMARY KEY of its own, which is the rowid under another name: a record's identity,
    // never a value a record carries.
    bool rowidAlias = false;
};

// The table's fields in stored order with their kinds, as the open file declares them, the rowid's
// other name marked; none when the file has no such table.
std::vector<ColumnInfo> ReadColumns(sqlite3* db, const QString& table);

// The one open connection to a database file. Every data control on a file shares it, so that the
// writes of one user action through several controls fall into one transaction, and so that all of
// them can be closed before the file's header is changed.
class Connection {
public:
    // Opens the file at first use; a missing file is never created, and a file that is not one of this
    // program's databases (empty, or holding none of its tables) is refused.
    static Connection& of(const QString& path);
    static void closeAll();
    // Closes every connection to a file of the folder; the next use opens the file afresh.
    static void closeFolder(const QString& folder);
    // How long a connection opened from now on waits for another program's lock before it reports
    // the file busy.
    static void setBusyWait(int milliseconds);
    static int busyWait();
    ~Connection();

    sqlite3* handle() const { return db_; }
    const QString& path() const { return path_; }
    // The table's fields in stored order with their kinds.
    const std::vector<ColumnInfo>& columnsOf(const QString& table);
    // The kind of one field of the table; a field the table lacks throws DatabaseError naming both.
    FieldKind kindOf(const QString& table, const QString& field);
    void execute(const QString& sql, const QVariantList& parameters = {});
    int changes() const;
    qint64 lastInsertId() const;

    WrittenTables& writtenTables() { return *writtenTables_; }

    // Ends the transaction the connection is in with a plain ROLLBACK, which another program's read lock
    // can't stop. Should even that fail, the file is opened afresh, which ends the transaction too (SQLite
    // undoes what a connection left unfinished when it closes), and the fault is kept for the next action
    // to tell. Never throws: it runs where a fault can't be told.
    void rollBack() noexcept;
    // Whether another connection, another program's among them, has committed to the file since the
    // connection opened or since this was last asked; the connection's own commits never count.
    bool othersCommitted();
    // Tells this connection apart from one opened on the same file before or after it.
    quint64 serial() const { return serial_; }

private:
    explicit Connection(const QString& path);
    // Opens the file and makes sure it is one of this program's databases, in a rollback journal.
    void open();
    // Takes the place of the handle with a fresh one on the same file; false when the file could not be
    // opened, the old handle kept.
    bool reopen();
    // Refuses to begin an action, with the reason, while the end of the last one failed in a way not yet
    // told (ending it first if it is still open), or while the connection is inside a transaction that no
    // action of ours holds: nothing may start inside a transaction left open.
    void refuseUnfinished();
    void refuseAnotherProgramsFile();
    void useRollbackJournal();
    qint64 currentDataVersion();
    friend class TransactionScope;

    sqlite3* db_ = nullptr;
    QString path_;
    std::map<QString, std::vector<ColumnInfo>> columns_;
    // How many TransactionScopes are open on the connection, the outermost being the transaction.
    int scopeDepth_ = 0;
    // Why a savepoint's writes could not be undone: the transaction around it may then only be rolled
    // back.
    QString failedUndo_;
    // Why the last transaction's ROLLBACK failed, kept until the action that finds the transaction over
    // has told it.
    QString endFault_;
    std::unique_ptr<WrittenTables> writtenTables_;
    qint64 dataVersion_ = 0;
    quint64 serial_ = 0;
};

// Double-quoted SQL identifier.
QString QuotedName(const QString& name);
