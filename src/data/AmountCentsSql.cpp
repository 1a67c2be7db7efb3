#include "data/AmountCentsSql.h"

QString AmountCentsSql(const QString& field) {
    return QStringLiteral(
               "(cast(%1 as integer) * 100 + cast(round((%1 - cast(%1 as integer)) * 100) as integer))")
        .arg(field);
}

QString AmountSumSql(const QString& field) {
    return QStringLiteral("sum(%1) / 100.0").arg(AmountCentsSql(field));
}
