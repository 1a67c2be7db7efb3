#include "data/ScheduleQueries.h"

#include "data/Connection.h"
#include "data/InsertCountedRow.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/TransactionScope.h"

Recordset ScheduleItemRecords(const QString& databasePath) {
    const SchemaTable& table = ScheduleTable();
    return OpenQuery(databasePath, QStringLiteral("select %1,%2 from %3 order by _rowid_")
                                       .arg(table.field(ScheduleDateField), table.field(ScheduleContentField),
                                            QuotedName(table.name)));
}

void AddScheduleItem(const QString& databasePath, const QString& date, const QString& content) {
    RequireDatabaseFile(databasePath);
    TransactionScope scope(databasePath);
    const SchemaTable& table = ScheduleTable();
    InsertCountedRow(databasePath, table.name,
                     {table.field(ScheduleDateField), table.field(ScheduleContentField)}, {date, content},
                     table.field(ScheduleOrdinalField));
    scope.commit();
}
