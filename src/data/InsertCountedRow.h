#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

class Database;

// Adds one row to `table`, each value given to the field named at its place, and as its ordinal in
// `ordinalField` the number of rows the table holds with it. The count is read inside the insert, so no
// other write can come between it and the new row. It runs in the caller's transaction. The new row's
// record. Throws DatabaseError.
qint64 InsertCountedRow(const Database& database, const QString& table, const QStringList& fields,
                        const QVariantList& values, const QString& ordinalField);
