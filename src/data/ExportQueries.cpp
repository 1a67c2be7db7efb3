/*
 * Builds the export's two reads over an entries table from one shared condition. condition() gets
 * the rows of the period's days, keyed on the entry date field, and puts a from/where clause in
 * front of them, so each query only adds its select list and tail. ExportRecords hands the whole
 * query to OpenQuery, and ExportPeriodHoldsEntries steps a statement that can return at most one
 * row.
 */
#include "data/ExportQueries.h"

#include "data/Connection.h"
#include "data/Database.h"
#include "data/DateScanKey.h"
#include "data/DatedRows.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/Statement.h"

namespace {

DatedRows condition(const SchemaTable& entries, const ReportPeriod& period) {
    DatedRows rows = RowsOfDays(DateScanKey(entries.field(EntryDateField), period), period);
    // Put in front of the day condition so that the table name ends up between the select list and
    // the filter, while the bound parameters stay as RowsOfDays gave them.
    rows.condition.prepend(QStringLiteral(" from %1 where ").arg(entries.name));
    return rows;
}

} // namespace

Recordset ExportRecords(const Database& database, const SchemaTable& entries, const ReportPeriod& period) {
    const QString fields = entries.fieldList({EntryDateField, EntryItemField, EntryPayeeField,
                                              EntryAmountField, EntryAccountField, EntryNoteField});
    const DatedRows rows = condition(entries, period);
    // Ordering by rowid gives the entries in the order they were stored.
    return OpenQuery(database,
                     QStringLiteral("select ") + fields + rows.condition + QStringLiteral(" order by rowid"),
                     rows.parameters);
}

bool ExportPeriodHoldsEntries(const Database& database, const SchemaTable& entries,
                              const ReportPeriod& period) {
    const DatedRows rows = condition(entries, period);
    // Selecting a constant with limit 1 lets the read stop at the first matching entry.
    Statement any(database.connection().handle(),
                  QStringLiteral("select 1") + rows.condition + QStringLiteral(" limit 1"));
    any.bindAll(rows.parameters);
    // The first step's result is the answer: it comes back with a row only when some entry lies in
    // the period.
    return any.step();
}
