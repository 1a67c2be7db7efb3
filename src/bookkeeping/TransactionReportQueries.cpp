#include "bookkeeping/TransactionReportQueries.h"

#include "data/AmountCentsSql.h"
#include "data/DataControl.h"
#include "data/DateScanKey.h"
#include "data/ValueText.h"

ReportDays ReadReportDays(DataControl& control, const ReportPeriod& period) {
    // Each table's days of the period summed apart in exact cents, then both lists in one, so that a day
    // with income and expense comes out once with both sums. Stored days are "YYYY-MM-DD", as the
    // period's are, so the text order is the calendar's. A period whose first day lies after its last
    // holds no day. A day whose entries hold no amount still comes out, with 0.
    const QString date = DateScanKey(QStringLiteral("时间"), period);
    const QString cents = QStringLiteral("coalesce(sum(%1), 0)").arg(AmountCentsSql(QStringLiteral("金额")));
    const QString perDay =
        QStringLiteral("select 时间, %2 as 收入, %3 as 支出 from %4 where %1 between ? and ? group by %1")
            .arg(date);
    const QString sql = QStringLiteral("select 时间, sum(收入), sum(支出) from (%1 union all %2) "
                                       "group by 时间 order by 时间")
                            .arg(perDay.arg(cents, QStringLiteral("0"), ReportIncomeTable),
                                 perDay.arg(QStringLiteral("0"), cents, ReportExpenseTable));
    control.setRecordSource(sql, {period.from, period.to, period.from, period.to});
    control.Refresh();
    Recordset& records = control.Recordset();
    ReportDays report;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        ReportDay& day = report.days.emplace_back();
        day.day = ValueText(records.Value(0));
        day.incomeCents = records.Value(1).toLongLong();
        day.expenseCents = records.Value(2).toLongLong();
        report.incomeCents += day.incomeCents;
        report.expenseCents += day.expenseCents;
    }
    return report;
}

ReportQuery DayEntriesQuery(const QString& table, const QString& day) {
    return {QStringLiteral("select 项目,收付款人,金额,账户,备注 from %1 where 时间 = ? order by rowid")
                .arg(table),
            {day}};
}
