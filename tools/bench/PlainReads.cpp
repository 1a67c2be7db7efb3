/*
 * Baseline readers over a raw SQLite handle. Both prepare through one helper that binds each
 * parameter as text at positions 1, 2 and onward, step every row, finalize, and return a running
 * total that the caller keeps.
 */
#include "PlainReads.h"

#include <QString>
#include <sqlite3.h>

namespace {

sqlite3_stmt* prepared(sqlite3* db, const QString& sql, const QStringList& parameters) {
    sqlite3_stmt* stmt = nullptr;
    // A length of -1 reads the SQL up to its terminating NUL.
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr);
    for (int i = 0; i < parameters.size(); ++i)
        sqlite3_bind_text(stmt, i + 1, parameters[i].toUtf8().constData(), -1, SQLITE_TRANSIENT);
    return stmt;
}

} // namespace

double PlainRead(sqlite3* db, const QString& sql, const QStringList& parameters) {
    sqlite3_stmt* stmt = prepared(db, sql, parameters);
    double total = 0;
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                // A text adds its length in QString characters: "收入" adds 2.
                total += QString::fromUtf8(text, sqlite3_column_bytes(stmt, c)).size();
                break;
            }
            case SQLITE_NULL:
                break;
            default:
                total += sqlite3_column_double(stmt, c);
            }
        }
    sqlite3_finalize(stmt);
    return total;
}

double PlainSum(sqlite3* db, const QString& sql, const QStringList& parameters) {
    sqlite3_stmt* stmt = prepared(db, sql, parameters);
    double total = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            total += sqlite3_column_double(stmt, c);
    sqlite3_finalize(stmt);
    return total;
}
