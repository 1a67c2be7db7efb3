#include "data/ExportQueries.h"

#include "data/Connection.h"
#include "data/Database.h"
#include "data/DateScanKey.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/Statement.h"

namespace {

QString condition(const SchemaTable& entries, const ReportPeriod& period) {
    // Stored days are "YYYY-MM-DD", as the period's are, so the text order is the calendar's.
    return QStringLiteral(" from %1 where %2 between ? and ?")
        .arg(entries.name, DateScanKey(entries.field(EntryDateField), period));
}

} // namespace

Recordset ExportRecords(const Database& database, const SchemaTable& entries, const ReportPeriod& period) {
    const QString fields = entries.fieldList({EntryDateField, EntryItemField, EntryPayeeField,
                                              EntryAmountField, EntryAccountField, EntryNoteField});
    return OpenQuery(database,
                     QStringLiteral("select ") + fields + condition(entries, period) +
                         QStringLiteral(" order by rowid"),
                     {period.from, period.to});
}

bool ExportPeriodHoldsEntries(const Database& database, const SchemaTable& entries,
                              const ReportPeriod& period) {
    Statement any(database.connection().handle(),
                  QStringLiteral("select 1") + condition(entries, period) + QStringLiteral(" limit 1"));
    any.bindAll({period.from, period.to});
    return any.step();
}
