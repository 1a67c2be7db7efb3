#include "members/MemberReportQueries.h"

#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"

Recordset MemberDaySums(const Database& database, const SchemaTable& entries, const QString& member,
                        const ReportPeriod& period) {
    // Stored days are "YYYY-MM-DD", as the period's are, so the text order is the calendar's.
    const QString day = entries.field(EntryDateField);
    return OpenQuery(
        database,
        QStringLiteral("select %1, %2 as 总金额 from %3 where %4 = ? and %1 between ? and ? group "
                       "by %1 order by %1")
            .arg(day, AmountSumSql(entries.field(EntryAmountField)), QuotedName(entries.name),
                 entries.field(EntryPayeeField)),
        {member, period.from, period.to});
}

Recordset DayEntriesOfEveryMember(const Database& database, const SchemaTable& entries, const QString& day) {
    return OpenQuery(database,
                     QStringLiteral("select %1 from %2 where %3 = ? order by rowid")
                         .arg(entries.fieldList({EntryItemField, EntryPayeeField, EntryAmountField,
                                                 EntryAccountField, EntryNoteField}),
                              QuotedName(entries.name), entries.field(EntryDateField)),
                     {day});
}
