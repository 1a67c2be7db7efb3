#pragma once

#include <QString>
#include <optional>

// Amounts are rounded in decimal, half away from zero at the cent, never through binary fractions:
// 1.005 is one yuan and one cent, as the user reads it.

// The cents an amount text names: blanks, a leading "￥" and thousands separators are allowed.
// No value when the text names no amount.
std::optional<qint64> ParseAmountCents(const QString& text);
qint64 RoundToCents(double value);
double CentsToAmount(qint64 cents);
// The value rounded to the given number of decimals, as plain digits with an optional "-".
QString RoundedDecimalText(double value, int places);
