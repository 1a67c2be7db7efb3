/*
 * Opens the query on a new record set over the database's file path, passing the parameters
 * straight through to Recordset::Open.
 */
#include "data/OpenQuery.h"

#include "data/Database.h"

Recordset OpenQuery(const Database& database, const QString& sql, const QVariantList& parameters) {
    return Recordset::Open(database.filePath(), sql, parameters);
}
