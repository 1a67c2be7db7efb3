/*
 * Adds a row whose ordinal is computed inside its own insert statement.
 */
#include "data/InsertCountedRow.h"

#include "data/Connection.h"
#include "data/Database.h"

qint64 InsertCountedRow(const Database& database, const QString& table, const QStringList& fields,
                        const QVariantList& values, const QString& ordinalField) {
    QStringList names;
    for (const QString& field : fields)
        names << QuotedName(field);
    const QString quotedTable = QuotedName(table);
    Connection& connection = database.connection();
    // With fields a and b, this builds insert into "t" ("a", "b", "ord") values (?, ?, (select
    // count(*) from "t") + 1); the values bind to the placeholders in order, and an empty table
    // gives the ordinal 1.
    connection.execute(QStringLiteral("insert into %1 (%2, %3) values (%4(select count(*) from %1) + 1)")
                           .arg(quotedTable, names.join(QStringLiteral(", ")), QuotedName(ordinalField),
                                QStringLiteral("?, ").repeated(int(fields.size()))),
                       values);
    return connection.lastInsertId();
}
