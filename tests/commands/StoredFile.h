#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <map>
#include <sqlite3.h>
#include <vector>

// Every record of every table of a database file as SQLite stores it, read through a connection of its
// own that is closed again at once: what another program reading the file would find, whatever the
// program's own connection holds.

struct FileValue {
    // SQLITE_NULL, SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT or SQLITE_BLOB.
    int type = SQLITE_NULL;
    QString text;
};

struct StoredRecord {
    qint64 rowid = 0;
    std::map<QString, FileValue> fields;
    // Every column, its kind and its text, in the table's order: two records are the same record as
    // stored where these are equal.
    QString exact;
    FileValue value(const QString& field) const {
        const auto found = fields.find(field);
        return found == fields.end() ? FileValue{} : found->second;
    }
};

using StoredTable = std::vector<StoredRecord>;
using StoredFile = std::map<QString, StoredTable>;

inline StoredFile ReadStoredFile(const QString& path) {
    StoredFile file;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return file;
    }
    sqlite3_busy_timeout(db, 2000);
    const auto rows = [db](const QString& sql, auto&& each) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) return;
        while (sqlite3_step(statement) == SQLITE_ROW)
            each(statement);
        sqlite3_finalize(statement);
    };
    QStringList tables;
    rows(QStringLiteral("select name from sqlite_master where type = 'table' order by name"),
         [&](sqlite3_stmt* s) {
             tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
         });
    for (const QString& table : tables) {
        StoredTable& records = file[table];
        const QString quoted = QLatin1Char('"') +
                               QString(table).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                               QLatin1Char('"');
        rows(QStringLiteral("select rowid, * from %1 order by rowid").arg(quoted), [&](sqlite3_stmt* s) {
            StoredRecord record;
            record.rowid = sqlite3_column_int64(s, 0);
            QStringList exact;
            for (int column = 1; column < sqlite3_column_count(s); ++column) {
                FileValue value;
                value.type = sqlite3_column_type(s, column);
                if (value.type == SQLITE_BLOB) {
                    const QByteArray bytes(static_cast<const char*>(sqlite3_column_blob(s, column)),
                                           sqlite3_column_bytes(s, column));
                    value.text = QString::fromLatin1(bytes.toHex());
                } else if (value.type != SQLITE_NULL) {
                    value.text =
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                                          sqlite3_column_bytes(s, column));
                }
                exact << QString::number(value.type) + QLatin1Char(':') + value.text;
                record.fields[QString::fromUtf8(sqlite3_column_name(s, column))] = value;
            }
            record.exact = exact.join(QLatin1Char('|'));
            records.push_back(std::move(record));
        });
    }
    sqlite3_close(db);
    return file;
}

inline const StoredRecord* FindStoredRecord(const StoredTable& table, qint64 rowid) {
    for (const StoredRecord& record : table)
        if (record.rowid == rowid) return &record;
    return nullptr;
}
