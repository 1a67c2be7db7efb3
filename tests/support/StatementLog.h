#pragma once

#include "data/Connection.h"

#include <QStringList>
#include <sqlite3.h>

// Every statement the program runs on the connection to a database file while the log lives, as its
// SQL text with the parameters unfilled: what a command reads and writes.
class StatementLog {
public:
    explicit StatementLog(const QString& databasePath) : db_(Connection::of(databasePath).handle()) {
        sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &StatementLog::traced, this);
    }
    ~StatementLog() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    StatementLog(const StatementLog&) = delete;
    StatementLog& operator=(const StatementLog&) = delete;

    const QStringList& statements() const { return statements_; }

private:
    static int traced(unsigned, void* log, void* statement, void*) {
        static_cast<StatementLog*>(log)->statements_
            << QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
        return 0;
    }

    sqlite3* db_;
    QStringList statements_;
};
