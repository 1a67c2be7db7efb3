/*
 * Reads a total through a data control: setting the record source and refreshing runs the query,
 * then 总金额 is read from its recordset.
 */
#include "desktop/QueryTotal.h"

#include "data/DataControl.h"

QVariant QueryTotal(DataControl& control, const QString& sql, const QVariantList& parameters) {
    control.setRecordSource(sql, parameters);
    control.Refresh();
    Recordset& rs = control.Recordset();
    if (rs.RecordCount() == 0) return QVariant();
    const QVariant sum = rs.Value(QStringLiteral("总金额"));
    return sum.isNull() || sum.toString().isEmpty() ? QVariant() : sum;
}
