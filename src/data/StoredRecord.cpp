/*
 * Selects the record by rowid with every field the program gives the table, the name quoted and
 * the id bound as a parameter.
 */
#include "data/StoredRecord.h"

#include "data/Connection.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/ProgramTables.h"

Recordset StoredRecord(const Database& database, const QString& table, qint64 record) {
    return OpenQuery(database,
                     QStringLiteral("select %1 from %2 where _rowid_ = ?")
                         .arg(ProgramTable(table).allFields(), QuotedName(table)),
                     {record});
}
