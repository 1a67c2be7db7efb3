#pragma once

#include <QString>

// SQL for the cents of an amount field, a whole number: its whole yuan times 100 and its fraction
// rounded to the cent apart. Every save stores a whole number of cents, and so read each comes out
// exact up to the largest amount, where round(金额 * 100) would miss a cent past 2^44 yuan. An empty
// field gives no value, and text gives the cents of the number it begins with, as reading it would.
QString AmountCentsSql(const QString& field);

// SQL for the sum of the field's amounts in yuan, added up as cents so that it is exact to the cent:
// "sum(...) / 100.0", no value when no amount is there.
QString AmountSumSql(const QString& field);
