#pragma once

#include <QString>
#include <optional>

// Amounts are rounded in decimal, half away from zero at the cent, never through binary fractions:
// 1.005 is one yuan and one cent, as the user reads it.

// A stored amount is a double in yuan. Up to 2^46 yuan (70,368,744,177,664.00) it tells every cent
// from its neighbours; beyond that neighbouring cents share one stored value, so no amount beyond it
// is ever stored: it would come back a cent off, or, past the range of the cents, as 0.
inline constexpr qint64 LargestAmountCents = (qint64(1) << 46) * 100;

// Whether the text is written as an amount: blanks, a sign, a leading "￥" and thousands separators
// are allowed around the digits.
bool IsAmountText(const QString& text);
// The cents an amount text names; no value when it names none, or one beyond LargestAmountCents.
std::optional<qint64> ParseAmountCents(const QString& text);
// The cents of a computed amount; no value when it is not a finite number or lies beyond
// LargestAmountCents.
std::optional<qint64> AmountCents(double value);
// The cents a stored amount counts for in a sum, as far as 64-bit whole cents reach: a file another
// program wrote may hold amounts beyond LargestAmountCents, and a sum of them stays exact. A double
// rounds as AmountCents rounds it, and beyond LargestAmountCents as the exact decimal it is
// (ExactDecimal), as a list writes it, rounded half away from zero at the cent; a whole number and a
// decimal text are taken as they are, never through a double, which would move 9007199254740993 to
// its neighbour. No value where whole cents can't hold the amount, or for a value that is no finite
// number.
std::optional<qint64> CountedCents(double value);
std::optional<qint64> CountedCentsOfWhole(qint64 yuan);
// Plain digits with an optional sign and at most one point ("-12.345").
std::optional<qint64> CountedCentsOfDecimal(QStringView number);
// The cents of an amount that must be held; throws DatabaseError naming the amount when it can't be,
// so that nothing else is ever stored in its place.
qint64 RoundToCents(double value);
double CentsToAmount(qint64 cents);
