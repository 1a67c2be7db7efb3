#pragma once

#include "charts/BarSeries.h"
#include "charts/TransferFlowTwin.h"

class DataControl;

// The sums of the transfer amounts per source (or destination) account, in the order the database
// gives the groups: each account's name (empty for transfers without one) and its total, the number
// its text begins with (0 when there is none). Read through the control, which keeps the twin's query
// as its record source. The control must already be connected.
BarSeries TransferFlowSeries(DataControl& adodc3, const TransferFlowTwin& twin);
