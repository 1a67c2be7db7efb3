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
    // Whether another connection, another program's among them, has committed to the file since the
    // connection opened or since this was last asked; the connection's own commits never count.
    bool othersCommitted();
    // Tells this connection apart from one opened on the same file before or after it.
    quint64 serial() const { return serial_; }

private:
    explicit Connection(const QString& path);
    void refuseAnotherProgramsFile();
    void useRollbackJournal();
    qint64 currentDataVersion();
    friend class TransactionScope;

    sqlite3* db_ = nullptr;
    QString path_;
    std::map<QString, std::vector<ColumnInfo>> columns_;
    int savepointDepth_ = 0;
    std::unique_ptr<WrittenTables> writtenTables_;
    qint64 dataVersion_ = 0;
    quint64 serial_ = 0;
};

// Double-quoted SQL identifier.
QString QuotedName(const QString& name);
