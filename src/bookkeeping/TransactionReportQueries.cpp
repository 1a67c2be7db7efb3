#include "bookkeeping/TransactionReportQueries.h"

#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/DateScanKey.h"
#include "data/OpenQuery.h"
#include "data/Statement.h"
#include "data/ValueText.h"

ReportDays ReadReportDays(const Database& database, const ReportPeriod& period) {
    // Each table's days of the period summed apart in exact cents, then both lists in one, so that a day
    // with income and expense comes out once with both sums. Stored days are "YYYY-MM-DD", as the
    // period's are, so the text order is the calendar's. A period whose first day lies after its last
    // holds no day. A day whose entries hold no amount still comes out, with 0.
    const SchemaTable& entries = IncomeTable();
    const QString day = entries.field(EntryDateField);
    const QString date = DateScanKey(day, period);
    const QString cents =
        QStringLiteral("coalesce(%1, 0)").arg(CentsSumSql(AmountCentsSql(entries.field(EntryAmountField))));
    const QString perDay =
        QStringLiteral("select %5, %2 as 收入, %3 as 支出 from %4 where %1 between ? and ? group by %1")
            .arg(date);
    const QString sql = QStringLiteral("select %3, %4, %5 from (%1 union all %2) group by %3 order by %3")
                            .arg(perDay.arg(cents, QStringLiteral("0"), ReportIncomeTable, day),
                                 perDay.arg(QStringLiteral("0"), cents, ReportExpenseTable, day), day,
                                 CentsSumSql(QStringLiteral("收入")), CentsSumSql(QStringLiteral("支出")));
    Statement days(database.connection().handle(), sql);
    days.bindAll({period.from, period.to, period.from, period.to});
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
    return OpenQuery(database,
                     QStringLiteral("select %1 from %2 where %3 = ? order by rowid")
                         .arg(entries.fieldList({EntryItemField, EntryPayeeField, EntryAmountField,
                                                 EntryAccountField, EntryNoteField}),
                              table, entries.field(EntryDateField)),
                     {day});
}
