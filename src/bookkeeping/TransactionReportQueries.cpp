#include "bookkeeping/TransactionReportQueries.h"

#include "data/DataControl.h"
#include "data/MoneyText.h"
#include "data/ValueText.h"

ReportDays ReadReportDays(DataControl& control, const ReportPeriod& period) {
    // Both tables' entries of the period in one list, ordered by day, so that a day with income and
    // expense comes out once with both sums. Stored days are "YYYY-MM-DD", as the period's are, so the
    // text order is the calendar's. A period whose first day lies after its last holds no day.
    const QString sql = QStringLiteral("select 时间, 1 as 收入, 金额 from %1 where 时间 between ? and ? "
                                       "union all select 时间, 0, 金额 from %2 where 时间 between ? and ? "
                                       "order by 1")
                            .arg(ReportIncomeTable, ReportExpenseTable);
    control.setRecordSource(sql, {period.from, period.to, period.from, period.to});
    control.Refresh();
    Recordset& records = control.Recordset();
    ReportDays report;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        const QString day = ValueText(records.Value(0));
        if (report.days.empty() || report.days.back().day != day) report.days.push_back({day});
        // Summed in cents: binary fractions would leave a total a cent off the sum of its days.
        const qint64 cents = RoundToCents(AmountValue(records.Value(2)));
        ReportDay& listed = report.days.back();
        if (records.Value(1).toInt() == 1) {
            listed.incomeCents += cents;
            report.incomeCents += cents;
        } else {
            listed.expenseCents += cents;
            report.expenseCents += cents;
        }
    }
    return report;
}

ReportQuery DayEntriesQuery(const QString& table, const QString& day) {
    return {QStringLiteral("select 项目,收付款人,金额,账户,备注 from %1 where 时间 = ? order by rowid")
                .arg(table),
            {day}};
}
