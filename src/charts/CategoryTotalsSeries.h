#pragma once

#include "charts/CategoryTotals.h"

class DataControl;

// The sums of the amounts of an entry table per big category, read through the control, which keeps
// the query as its record source. The control must already be connected.
CategoryTotals CategoryTotalsSeries(DataControl& adodc3, const QString& table);
