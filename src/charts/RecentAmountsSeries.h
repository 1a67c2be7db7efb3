#pragma once

#include "charts/RecentAmounts.h"

#include <QStringList>

class GridControl;

// The bars of an entry grid's data rows, given in grid order by their unformatted date and amount
// cells: the last seven rows, each amount read as every figure's text is read (FigureTextValue: "inf"
// is an amount beyond every number, not 0), each label the last five characters of its date ("12-25"
// of "2011-12-25") or the twin's label when the date is empty. A grid holding only its blank row (one
// row without a date) gives no bars.
RecentAmounts RecentAmountsSeries(const QStringList& dates, const QStringList& amounts,
                                  const RecentAmountsTwin& twin = IncomeRecentAmounts);

// The same from an entry grid filled one entry per data row, dates in column 2 and amounts in
// column 5 not yet laid out.
RecentAmounts RecentAmountsSeries(const GridControl& grid,
                                  const RecentAmountsTwin& twin = IncomeRecentAmounts);
