#pragma once

#include "charts/DailyTotals.h"

#include <QString>
#include <QVariantList>

class DataControl;

// The days and their sums that a daily-totals query gives, one row per day with the fields 时间 and
// 总金额, in the order of its rows. Read through the control, which keeps the query and its parameters
// as its record source. The control must already be connected.
DailyTotals DailyTotalsSeries(DataControl& adodc3, const QString& query, const QVariantList& parameters = {});
