#pragma once

#include "data/ReportPeriod.h"

#include <QString>
#include <optional>

// How a query over a table of dated entries names their date field in its condition, groups and
// order. A period of a few months keeps to the field itself, so that the date index finds its entries.
// Over every date, or a longer period, "+field" keeps the index out: reading the table through once
// and sorting what it keeps costs far less than the index's way of fetching each of many entries on
// its own in date order. Either way the query gives the same rows.
QString DateScanKey(const QString& field, const std::optional<ReportPeriod>& period);

// Whether DateScanKey keeps to the field itself for that period, so that the date index finds its
// entries, and gives them in date order.
bool DateIndexServes(const std::optional<ReportPeriod>& period);
