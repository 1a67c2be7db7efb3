#include "data/ExportQueries.h"

#include "data/DateScanKey.h"
#include "data/ProgramSchema.h"

namespace {

QString condition(const SchemaTable& entries, const ReportPeriod& period) {
    // Stored days are "YYYY-MM-DD", as the period's are, so the text order is the calendar's.
    return QStringLiteral(" from %1 where %2 between ? and ?")
        .arg(entries.name, DateScanKey(entries.field(EntryDateField), period));
}

} // namespace

ExportQuery ExportRowsQuery(const SchemaTable& entries, const ReportPeriod& period) {
    const QString fields = entries.fieldList({EntryDateField, EntryItemField, EntryPayeeField,
                                              EntryAmountField, EntryAccountField, EntryNoteField});
    return {QStringLiteral("select ") + fields + condition(entries, period) +
                QStringLiteral(" order by rowid"),
            {period.from, period.to}};
}

ExportQuery ExportAnyRowQuery(const SchemaTable& entries, const ReportPeriod& period) {
    return {QStringLiteral("select 1") + condition(entries, period) + QStringLiteral(" limit 1"),
            {period.from, period.to}};
}
