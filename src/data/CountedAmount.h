#pragma once

#include <QStringView>
#include <QVariant>
#include <QtGlobal>

// What one stored amount counts for in every figure that adds records up: page totals, reports, the
// desktop, charts and loan sums, whether the database adds them (cents()) or a page adds the records it
// read (AmountSum). It goes by the kind the file stores the amount as, never by how a list shows it:
// - no value (NULL) counts nothing;
// - a whole number counts its yuan exactly, never through a double; a floating-point number counts as
//   the cent it is shown as, rounded in decimal, half away from zero (CountedCents): both as whole
//   cents as far as 64-bit whole numbers hold them, past the largest amount the program stores too,
//   so that a sum of them stays exact; one beyond that counts as the number it is, so that a sum of it
//   is still a figure;
// - a floating-point +∞ or -∞ counts as no number: every sum that holds it reads UncountedFigureText,
//   never 0 and never a sum that left it out (SQLite itself stores no NaN: it reads one as no value);
// - a text counts as the program's number conversion reads it, from its digits, never through a double:
//   its leading number (LeadingNumberText), so "12abc" counts 12 and "inf", "abc" and "" count 0; one
//   whose cents 64 bits can't hold counts as the number it is, and one too long for any number as no
//   number;
// - a blob counts as the text of its bytes, as SQLite's own conversion to a number reads it and as
//   every list of the program shows it.
struct CountedAmount {
    enum class Kind { Nothing, Cents, Beyond, Uncounted };
    Kind kind = Kind::Nothing;
    // Kind::Cents: the whole cents.
    qint64 cents = 0;
    // Kind::Beyond: the amount in yuan.
    double beyond = 0;
};

// A stored amount of any kind, as a record set or a statement reads it (StoredBytes for a blob).
CountedAmount CountStoredAmount(const QVariant& stored);

// The same, for the kinds read without a QVariant: a floating-point number, a whole number, and a text
// (or the bytes of a blob, decoded).
CountedAmount CountStoredNumber(double amount);
CountedAmount CountStoredWhole(qint64 amount);
CountedAmount CountStoredText(QStringView text);
