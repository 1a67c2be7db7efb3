#pragma once

#include "data/FieldKind.h"

#include <QString>
#include <QVariantList>
#include <map>
#include <memory>
#include <vector>

struct sqlite3;

struct ColumnInfo {
    QString name;
    FieldKind kind;
};

// The one open connection to a database file. Every data control on a file shares it, so that the
// writes of one user action through several controls fall into one transaction, and so that all of
// them can be closed before the file's header is changed.
class Connection {
public:
    // Opens the file at first use; a missing file is never created, and a file that is not one of this
    // program's databases (empty, or holding none of its tables) is refused.
    static Connection& of(const QString& path);
    static void closeAll();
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

private:
    explicit Connection(const QString& path);
    void refuseAnotherProgramsFile();
    void useRollbackJournal();
    friend class TransactionScope;

    sqlite3* db_ = nullptr;
    QString path_;
    std::map<QString, std::vector<ColumnInfo>> columns_;
    int savepointDepth_ = 0;
};

// Double-quoted SQL identifier.
QString QuotedName(const QString& name);
