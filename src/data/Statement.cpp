/*
 * Wraps one prepared statement on a connection: the constructor prepares it, bind or bindAll sets
 * its parameters, step or run executes it, and reset makes it ready for new values. Every SQLite
 * failure goes through fail(), which throws a DatabaseError naming the main database file, so a
 * caller sees exceptions, never result codes. Column reads refer to the row the last step()
 * returned true for.
 */
#include "data/Statement.h"

#include "data/DatabaseError.h"
#include "data/StoredBytes.h"
#include "data/SystemCause.h"

#include <sqlite3.h>

Statement::Statement(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray text = sql.toUtf8();
    // The length in bytes is given, so SQLite need not look for a terminator.
    const int code = sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt_, nullptr);
    if (code != SQLITE_OK) fail(code);
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

void Statement::fail(int code) const {
    // The name is null when the connection has no such database; the message then gets an empty
    // name.
    const char* file = sqlite3_db_filename(db_, "main");
    // WithSystemCause folds in the system's cause before the message is worded.
    throw DatabaseError(DescribeSqliteFailure(WithSystemCause(code, db_),
                                              QString::fromUtf8(sqlite3_errmsg(db_)),
                                              file ? QString::fromUtf8(file) : QString()));
}

void Statement::bindAll(const QVariantList& values) {
    // Parameter positions count from 1, so the value at index 0 binds to ?1.
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values[i]);
}

void Statement::bind(int position, const QVariant& value) {
    int code = SQLITE_OK;
    if (IsStoredBytes(value)) {
        const StoredBytes stored = value.value<StoredBytes>();
        const int size = int(stored.bytes.size());
        // SQLITE_TRANSIENT has SQLite copy the bytes, since `stored` goes away when this call
        // returns.
        code = stored.blob
                   ? sqlite3_bind_blob(stmt_, position, stored.bytes.constData(), size, SQLITE_TRANSIENT)
                   : sqlite3_bind_text(stmt_, position, stored.bytes.constData(), size, SQLITE_TRANSIENT);
    } else if (value.isNull()) {
        code = sqlite3_bind_null(stmt_, position);
    } else {
        // Every integer type, bool included, goes in as a 64-bit integer; a true binds as 1.
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            code = sqlite3_bind_int64(stmt_, position, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            code = sqlite3_bind_double(stmt_, position, value.toDouble());
            break;
        default: {
            // Any other type binds as the text QVariant converts it to.
            const QByteArray text = value.toString().toUtf8();
            code = sqlite3_bind_text(stmt_, position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        }
    }
    if (code != SQLITE_OK) fail(code);
}

bool Statement::step() {
    const int code = sqlite3_step(stmt_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // Any result but a row or done, such as a busy or constraint failure, throws.
    fail(code);
}

void Statement::run() {
    while (step()) {
    }
}

void Statement::reset() {
    // Clearing the bindings makes every parameter null again, so a value never carries over into
    // the next run.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

QString Statement::columnTable(int column) const {
    return QString::fromUtf8(sqlite3_column_table_name(stmt_, column));
}

QString Statement::columnOrigin(int column) const {
    return QString::fromUtf8(sqlite3_column_origin_name(stmt_, column));
}

QVariant Statement::value(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_BLOB: {
        // value() decodes a blob's bytes as UTF-8; exactValue keeps them.
        const std::string_view bytes = blobBytes(column);
        return QVariant(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
    }
    default: {
        const std::string_view bytes = textBytes(column);
        return QVariant(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
    }
    }
}

QVariant Statement::exactValue(int column) const {
    const int type = sqlite3_column_type(stmt_, column);
    // A text that is valid UTF-8 without a NUL also comes as value() gives it.
    if (type != SQLITE_TEXT && type != SQLITE_BLOB) return value(column);
    const std::string_view bytes = type == SQLITE_BLOB ? blobBytes(column) : textBytes(column);
    const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
    if (type == SQLITE_TEXT && !IsTextKeptAsBytes(view)) return value(column);
    return QVariant::fromValue(StoredBytes{view.toByteArray(), type == SQLITE_BLOB});
}

Statement::Type Statement::type(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_NULL:
        return Type::Null;
    case SQLITE_INTEGER:
        return Type::Integer;
    case SQLITE_FLOAT:
        return Type::Real;
    case SQLITE_BLOB:
        return Type::Blob;
    default:
        return Type::Text;
    }
}

qint64 Statement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string_view Statement::textBytes(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // A null pointer from SQLite becomes an empty view of a literal, so data() is never null.
    return {text ? text : "", size_t(sqlite3_column_bytes(stmt_, column))};
}

std::string_view Statement::blobBytes(int column) const {
    const auto* blob = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    return {blob ? blob : "", size_t(sqlite3_column_bytes(stmt_, column))};
}
