#include "charts/TransferFlowSeries.h"

#include "data/DataControl.h"
#include "data/ValueText.h"

BarSeries TransferFlowSeries(DataControl& adodc3, const TransferFlowTwin& twin) {
    adodc3.setRecordSource(twin.query);
    adodc3.Refresh();
    BarSeries series;
    Recordset& rs = adodc3.Recordset();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        // A group of transfers without an account, on either side, gets an empty label.
        series.names << ValueText(rs.Value(twin.nameField));
        series.values.push_back(AmountValue(rs.Value(QStringLiteral("总金额"))));
    }
    return series;
}
