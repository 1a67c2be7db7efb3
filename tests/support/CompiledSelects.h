#pragma once

#include "data/Connection.h"

#include <QString>
#include <sqlite3.h>

// How many selects SQLite compiles on the connection to a database file while this lives, a subquery
// or an arm of a compound counting as one more: a query compiled twice counts twice, though it runs
// once. It takes the place of the connection's own authorizer, so the connection is closed when it
// ends and the next use opens the file afresh.
class CompiledSelects {
public:
    explicit CompiledSelects(const QString& databasePath) : db_(Connection::of(databasePath).handle()) {
        sqlite3_set_authorizer(db_, &CompiledSelects::authorize, this);
    }
    ~CompiledSelects() {
        sqlite3_set_authorizer(db_, nullptr, nullptr);
        Connection::closeAll();
    }
    CompiledSelects(const CompiledSelects&) = delete;
    CompiledSelects& operator=(const CompiledSelects&) = delete;

    int count() const { return count_; }
    // Compiles the text once as it stands, for the count a query of it should cost.
    int countOf(const QString& sql) {
        const int before = count_;
        sqlite3_stmt* statement = nullptr;
        const QByteArray text = sql.toUtf8();
        sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &statement, nullptr);
        sqlite3_finalize(statement);
        return count_ - before;
    }

private:
    static int authorize(void* self, int action, const char*, const char*, const char*, const char*) {
        if (action == SQLITE_SELECT) ++static_cast<CompiledSelects*>(self)->count_;
        return SQLITE_OK;
    }

    sqlite3* db_;
    int count_ = 0;
};
