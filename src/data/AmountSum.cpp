/*
 * Keeps a running sum in whole cents until an addition overflows or an amount past the cents
 * arrives, then switches once, for good, to a double in yuan seeded from the cents held so far.
 * Every add path ends in addCents or addBeyond, both of which set any_, so even an added 0 makes
 * the sum non-empty. An exact sum is written out from the decimal digits of its cents, never
 * through a double.
 */
#include "data/AmountSum.h"

#include "data/AmountCentsSql.h"
#include "data/FormatNumberText.h"
#include "data/MoneyText.h"
#include "data/NumericValue.h"
#include "data/ValueText.h"

#include <cmath>
#include <limits>

namespace {

// Whole cents as plain decimal digits, every cent kept: "-12.05".
QString decimalOfCents(qint64 cents) {
    // The magnitude of the smallest 64-bit number is no 64-bit number.
    const quint64 magnitude = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    // Yuan are magnitude / 100 and cents magnitude % 100 padded to two digits: -1205 gives "12" +
    // "." + "05", then the sign.
    QString text = QString::number(magnitude / 100) + QLatin1Char('.') +
                   QString::number(magnitude % 100).rightJustified(2, QLatin1Char('0'));
    return cents < 0 ? QLatin1Char('-') + text : text;
}

} // namespace

AmountSum AmountSum::OfCents(const QVariant& cents) {
    AmountSum sum;
    if (cents.isNull()) return sum;
    // Only a whole-number variant is exact cents; anything else goes through SumValue, which reads
    // the uncounted text as NaN.
    const bool whole = cents.typeId() == QMetaType::LongLong || cents.typeId() == QMetaType::Int;
    if (whole)
        sum.addCents(cents.toLongLong());
    else
        sum.addBeyond(*SumValue(cents) / 100);
    return sum;
}

AmountSum AmountSum::OfCents(qint64 cents) {
    AmountSum sum;
    sum.addCents(cents);
    return sum;
}

AmountSum AmountSum::OfStored(const QVariant& stored) {
    AmountSum sum;
    sum.addStored(stored);
    return sum;
}

void AmountSum::addStored(const QVariant& stored) {
    add(CountStoredAmount(stored));
}

void AmountSum::add(double amount) {
    add(CountStoredNumber(amount));
}

void AmountSum::add(const CountedAmount& amount) {
    switch (amount.kind) {
    case CountedAmount::Kind::Nothing:
        return;
    case CountedAmount::Kind::Cents:
        addCents(amount.cents);
        return;
    case CountedAmount::Kind::Beyond:
        addBeyond(amount.beyond);
        return;
    case CountedAmount::Kind::Uncounted:
        addBeyond(std::numeric_limits<double>::quiet_NaN());
        return;
    }
}

void AmountSum::addCents(qint64 cents) {
    any_ = true;
    qint64 sum = 0;
    // Once the sum is inexact, exact_ never turns back to true, so later whole cents go to the
    // double too.
    if (exact_ && !__builtin_add_overflow(cents_, cents, &sum)) {
        cents_ = sum;
        return;
    }
    // On overflow the new cents join the double in yuan, and addBeyond first moves the cents held
    // so far there.
    addBeyond(CentsToAmount(cents));
}

void AmountSum::addBeyond(double amount) {
    any_ = true;
    if (exact_) {
        exact_ = false;
        inexact_ = CentsToAmount(cents_);
    }
    inexact_ += amount;
}

void AmountSum::add(const AmountSum& other) {
    if (other.isEmpty()) return;
    if (other.exact_)
        addCents(other.cents_);
    else
        addBeyond(other.inexact_);
}

AmountSum AmountSum::minus(const AmountSum& other) const {
    AmountSum difference = *this;
    // The difference is non-empty when either side is, so an empty sum less 0 reads 0 and not
    // empty.
    difference.any_ = any_ || other.any_;
    qint64 cents = 0;
    if (exact_ && other.exact_ && !__builtin_sub_overflow(cents_, other.cents_, &cents)) {
        difference.cents_ = cents;
        return difference;
    }
    difference.exact_ = false;
    // When either side is past whole cents, or the subtraction overflows, both sides are taken in
    // yuan through value().
    difference.inexact_ = value() - other.value();
    return difference;
}

bool AmountSum::isUncounted() const {
    return !exact_ && std::isnan(inexact_);
}

bool AmountSum::operator==(const AmountSum& other) const {
    if (any_ != other.any_ || exact_ != other.exact_) return false;
    if (exact_) return cents_ == other.cents_;
    // NaN never equals itself, so two uncounted sums are matched explicitly.
    return inexact_ == other.inexact_ || (isUncounted() && other.isUncounted());
}

double AmountSum::value() const {
    return exact_ ? CentsToAmount(cents_) : inexact_;
}

std::optional<qint64> AmountSum::cents() const {
    if (!exact_) return std::nullopt;
    return cents_;
}

QString AmountSum::plainText() const {
    if (!exact_) return ValueText(inexact_);
    QString text = decimalOfCents(cents_);
    // Trailing zeros and then a bare point are dropped: "300.00" becomes "300", and "-0.50"
    // becomes "-0.5".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString AmountSum::text(const QString& pattern, const QString& unit) const {
    if (exact_) return FormatNumberText(decimalOfCents(cents_), pattern) + unit;
    // A sum that can't be counted reads so, without a unit.
    if (std::isnan(inexact_)) return ValueText(inexact_);
    // An infinite sum keeps the unit; only one that can't be counted reads alone.
    if (!std::isfinite(inexact_)) return ValueText(inexact_) + unit;
    return FormatNumberText(inexact_, pattern) + unit;
}
