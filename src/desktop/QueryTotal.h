#pragma once

#include <QString>
#include <QVariant>

class DataControl;

// Runs a sum query on the control and gives its field 总金额: no value when the query gives no row
// or an empty sum.
QVariant QueryTotal(DataControl& control, const QString& sql, const QVariantList& parameters = {});
