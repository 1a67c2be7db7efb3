#pragma once

#include <QVariant>
#include <QtGlobal>
#include <optional>

class AmountSum;

// A figure the program counts itself from records (a loan's sums, an account's totals), as it is stored so
// that every figure counts it back as it was counted. Records another program stored past the cents, or as
// no finite number, are the user's records as they stand: what they make is stored, never refused.

// Whole cents as stored: to the cent where amounts are held so; past that range a whole number of yuan
// as the whole number it is, which a double would move to its neighbour. None where neither holds them.
std::optional<QVariant> StoredCents(qint64 cents);

// The figure as stored: its cents where StoredCents holds them, else the number it is; one that is no
// number is stored as an infinity, which every figure counts as no number (UncountedFigureText), never
// as nothing.
QVariant StoredFigure(const AmountSum& figure);
