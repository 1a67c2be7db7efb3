#pragma once

#include "charts/PairedBarChart.h"

class DataControl;

// Per distinct account name of the account table, in the order the database gives the groups, the
// sums of the amounts of the income (first) and the expense entries (second) booked to that name; a
// name without entries sums 0, and an account without a name stands for the entries without one.
// Read through the control, which keeps the last query as its record source; a table without
// accounts gives no names. The control must already be connected.
PairedBarSeries AccountIncomeExpenseSeries(DataControl& adodc3);
