/*
 * Builds the two queries of the member report from the names of a SchemaTable's fields; the date
 * condition and its values come from the DatedRows helpers, and every value is bound through a
 * placeholder.
 */
#include "members/MemberReportQueries.h"

#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/DatedRows.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"

Recordset MemberDaySums(const Database& database, const SchemaTable& entries, const QString& member,
                        const ReportPeriod& period) {
    // Each entry counts on the day its date names, written "YYYY-MM-DD", so the text order is the
    // calendar's.
    const QString date = entries.field(EntryDateField);
    const DatedRows rows = RowsOfDays(date, period);
    // The member's placeholder comes before rows.condition in the where clause, so it leads the
    // parameter list. Grouping and ordering by column 1, the day expression named after the date
    // field, gives one row per day.
    return OpenQuery(
        database,
        QStringLiteral("select %1 as %2, %3 as 总金额 from %4 where %5 = ? and %6 group by 1 order by 1")
            .arg(DayOfRowSql(date), date, AmountSumSql(entries.field(EntryAmountField)),
                 QuotedName(entries.name), entries.field(EntryPayeeField), rows.condition),
        QVariantList{member} + rows.parameters);
}

Recordset DayEntriesOfEveryMember(const Database& database, const SchemaTable& entries, const QString& day) {
    const DatedRows rows = RowsOfDay(entries.field(EntryDateField), day);
    // Ordering by rowid lists the entries in the order they were stored.
    return OpenQuery(database,
                     QStringLiteral("select %1 from %2 where %3 order by rowid")
                         .arg(entries.fieldList({EntryItemField, EntryPayeeField, EntryAmountField,
                                                 EntryAccountField, EntryNoteField}),
                              QuotedName(entries.name), rows.condition),
                     rows.parameters);
}
