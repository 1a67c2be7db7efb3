#include "bookkeeping/TransactionReportQueries.h"

#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/DateScanKey.h"
#include "data/DatedRows.h"
#include "data/OpenQuery.h"
#include "data/Statement.h"
#include "data/ValueText.h"

ReportDays ReadReportDays(const Database& database, const ReportPeriod& period) {
    // Each table's days of the period summed apart in exact cents, then both lists in one, so that a day
    // with income and expense comes out once with both sums. Each entry counts on the day its date
    // names, written "YYYY-MM-DD", so the text order is the calendar's. A period whose first day lies
    // after its last holds no day. A day whose entries hold no amount still comes out, with 0.
    const SchemaTable& entries = IncomeTable();
    const QString date = DateScanKey(entries.field(EntryDateField), period);
    const DatedRows rows = RowsOfDays(date, period);
    const QString cents =
        QStringLiteral("coalesce(%1, 0)").arg(CentsSumSql(AmountCentsSql(entries.field(EntryAmountField))));
    const QString perDay =
        QStringLiteral("select %4 as 日, %1 as 收入, %2 as 支出 from %3 where %5 group by 1");
    const QString sql =
        QStringLiteral("select 日, %3, %4 from (%1 union all %2) group by 日 order by 日")
            .arg(
                perDay.arg(cents, QStringLiteral("0"), ReportIncomeTable, DayOfRowSql(date), rows.condition),
                perDay.arg(QStringLiteral("0"), cents, ReportExpenseTable, DayOfRowSql(date), rows.condition),
                CentsSumSql(QStringLiteral("收入")), CentsSumSql(QStringLiteral("支出")));
    Statement days(database.connection().handle(), sql);
    days.bindAll(rows.parameters + rows.parameters);
    ReportDays report;
    while (days.step()) {
        ReportDay& day = report.days.emplace_back();
        day.day = ValueText(days.value(0));
        day.income = AmountSum::OfCents(days.value(1));
        day.expense = AmountSum::OfCents(days.value(2));
        report.income.add(day.income);
        report.expense.add(day.expense);
    }
    return report;
}

Recordset DayEntryRecords(const Database& database, const QString& table, const QString& day) {
    const SchemaTable& entries = IncomeTable();
    const DatedRows rows = RowsOfDay(entries.field(EntryDateField), day);
    return OpenQuery(database,
                     QStringLiteral("select %1 from %2 where %3 order by rowid")
                         .arg(entries.fieldList({EntryItemField, EntryPayeeField, EntryAmountField,
                                                 EntryAccountField, EntryNoteField}),
                              table, rows.condition),
                     rows.parameters);
}
