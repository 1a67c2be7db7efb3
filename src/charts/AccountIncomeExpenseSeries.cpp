#include "charts/AccountIncomeExpenseSeries.h"

#include "data/DataControl.h"
#include "data/LeadingNumber.h"
#include "data/ValueText.h"

namespace {

double SumOfAmounts(DataControl& adodc3, const QString& table, const QString& account) {
    adodc3.setRecordSource(QStringLiteral("select sum(金额) as 总金额 from %1 where 账户 = ?").arg(table),
                           {account});
    adodc3.Refresh();
    Recordset& rs = adodc3.Recordset();
    rs.MoveFirst();
    if (rs.IsEOF()) return 0;
    // The sum as its plain text reads back, so that it carries no more digits than a stored amount.
    return LeadingNumber(ValueText(rs.Value(QStringLiteral("总金额"))));
}

} // namespace

PairedBarSeries AccountIncomeExpenseSeries(DataControl& adodc3) {
    PairedBarSeries series;
    adodc3.setRecordSource(QStringLiteral("select 账户名称 from 账户表 "));
    adodc3.Refresh();
    if (adodc3.Recordset().RecordCount() == 0) return series;

    adodc3.setRecordSource(QStringLiteral("select 账户名称 from 账户表 group by 账户名称 "));
    adodc3.Refresh();
    Recordset& accounts = adodc3.Recordset();
    for (accounts.MoveFirst(); !accounts.IsEOF(); accounts.MoveNext())
        series.names << ValueText(accounts.Value(QStringLiteral("账户名称")));
    for (const QString& name : series.names) {
        // An account without a name is matched as the empty text, never as no value.
        const QString account = name.isNull() ? QStringLiteral("") : name;
        series.first.push_back(SumOfAmounts(adodc3, QStringLiteral("收入表"), account));
        series.second.push_back(SumOfAmounts(adodc3, QStringLiteral("支出表"), account));
    }
    return series;
}
