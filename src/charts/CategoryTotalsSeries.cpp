/*
 * Runs a grouped sum query through the control and appends each row's category name and total to
 * two lists at the same index, in the recordset's order.
 */
#include "charts/CategoryTotalsSeries.h"

#include "data/DataControl.h"
#include "data/ValueText.h"

CategoryTotals CategoryTotalsSeries(DataControl& adodc3, const QString& table) {
    adodc3.setRecordSource(
        QStringLiteral("select 项目大类,sum(金额) as 总金额 from %1 group by 项目大类").arg(table));
    adodc3.Refresh();
    CategoryTotals series;
    Recordset& rs = adodc3.Recordset();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        series.names << ValueText(rs.Value(QStringLiteral("项目大类")));
        series.totals.push_back(AmountValue(rs.Value(QStringLiteral("总金额"))));
    }
    return series;
}
