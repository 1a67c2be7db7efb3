#pragma once

#include "charts/RecentAmounts.h"

#include <QStringList>
#include <QVariantList>

class Recordset;

// The bars of an entry list's entries, given in list order by their dates as shown and their amounts as
// stored: the last seven, each amount counted as every figure counts a stored amount (CountStoredAmount:
// an amount stored as no finite number can't be counted, a text counts as the number it begins with),
// each label the last five characters of its date ("12-25" of "2011-12-25") or the twin's label when
// the date is empty. A list holding only one entry without a date, as a grid's blank row shows, gives no
// bars.
RecentAmounts RecentAmountsSeries(const QStringList& dates, const QVariantList& amounts,
                                  const RecentAmountsTwin& twin = IncomeRecentAmounts);

// The same from the records an entry list is filled from, one per row in record order, by the fields of
// the date and the amount. Leaves the record set's position moved.
RecentAmounts RecentAmountsSeries(Recordset& records, int dateField, int amountField,
                                  const RecentAmountsTwin& twin = IncomeRecentAmounts);
