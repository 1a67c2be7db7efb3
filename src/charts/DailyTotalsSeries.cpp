#include "charts/DailyTotalsSeries.h"

#include "data/DataControl.h"
#include "data/ValueText.h"

DailyTotals DailyTotalsSeries(DataControl& adodc3, const QString& query, const QVariantList& parameters) {
    adodc3.setRecordSource(query, parameters);
    adodc3.Refresh();
    DailyTotals series;
    Recordset& rs = adodc3.Recordset();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        series.days << ValueText(rs.Value(QStringLiteral("时间")));
        // A day whose every amount is empty has no sum; it stands on the axis.
        series.totals.push_back(AmountValue(rs.Value(QStringLiteral("总金额"))));
    }
    return series;
}
