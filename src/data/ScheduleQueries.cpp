/*
 * Reads the schedule's items as a record set of date and content in stored order, and adds one
 * item, its ordinal counted by the insert, inside one transaction of the database.
 */
#include "data/ScheduleQueries.h"

#include "data/Connection.h"
#include "data/Database.h"
#include "data/InsertCountedRow.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/TransactionScope.h"

Recordset ScheduleItemRecords(const Database& database) {
    const SchemaTable& table = ScheduleTable();
    // Ordering by _rowid_ yields the order items were stored in; the ordinal field is not read
    // back.
    return OpenQuery(database, QStringLiteral("select %1,%2 from %3 order by _rowid_")
                                   .arg(table.field(ScheduleDateField), table.field(ScheduleContentField),
                                        QuotedName(table.name)));
}

void AddScheduleItem(const Database& database, const QString& date, const QString& content) {
    TransactionScope scope = database.begin();
    const SchemaTable& table = ScheduleTable();
    InsertCountedRow(database, table.name,
                     {table.field(ScheduleDateField), table.field(ScheduleContentField)}, {date, content},
                     table.field(ScheduleOrdinalField));
    scope.commit();
}
