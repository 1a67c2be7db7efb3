#pragma once

#include "data/CountedAmount.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

// A sum of amounts taken in whole cents, so that however many amounts it adds, it is exactly the
// decimal their cents make: added as doubles, 65 amounts of 7.45 come to 484.2499999999995, which a
// total shown to the tenth would round down. Each amount counts as CountedAmount says, an amount off
// the cent rounded to it. An amount whose cents 64-bit whole numbers can't hold, or a sum past what
// they hold, leaves nothing exact to keep, and the sum goes on in doubles from there: it
// is still a figure, never an error. An amount that is no finite number makes a sum that can't be
// counted, and reads so.
class AmountSum {
public:
    // What the database added up with CentsSumSql: whole cents, or past them a floating-point number of
    // cents. No value adds nothing.
    static AmountSum OfCents(const QVariant& cents);
    static AmountSum OfCents(qint64 cents);
    // One stored amount, counted by its kind (CountStoredAmount).
    static AmountSum OfStored(const QVariant& stored);

    // A stored amount, counted by its kind (CountStoredAmount).
    void addStored(const QVariant& stored);
    // A floating-point amount, counted as one stored so (CountStoredNumber).
    void add(double amount);
    void add(const CountedAmount& amount);
    void add(const AmountSum& other);
    // This sum less the other.
    AmountSum minus(const AmountSum& other) const;

    // Whether nothing has been added, not even 0.
    bool isEmpty() const { return !any_; }
    // Whether the sum holds an amount that is no number, or +∞ and -∞ together.
    bool isUncounted() const;
    // Both empty, both the same whole cents, or both past them at the same figure (both uncounted
    // among them): what a list shows of one is what it shows of the other.
    bool operator==(const AmountSum& other) const;
    // In yuan.
    double value() const;
    // In whole cents, while the sum is held exactly.
    std::optional<qint64> cents() const;
    // Laid out by a digit pattern (FormatNumberText): to the cent while the sum is held exactly, else as
    // the number it is, followed by the unit. A sum of finite amounts beyond every finite number reads as
    // ValueText writes it ("inf"), and one that can't be counted as UncountedFigureText, alone.
    QString text(const QString& pattern, const QString& unit = {}) const;
    // As ValueText writes a number: plain decimal without separators or trailing zeros ("1234.5", "300").
    QString plainText() const;

private:
    void addCents(qint64 cents);
    void addBeyond(double amount);

    qint64 cents_ = 0;
    bool exact_ = true;
    double inexact_ = 0;
    bool any_ = false;
};
