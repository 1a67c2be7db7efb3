#include "data/AmountSum.h"

#include "data/MoneyText.h"

#include <cmath>
#include <optional>

namespace {

// The cents of a held amount. A stored amount is the double nearest its cents, and up to 2^46 yuan a
// hundred times it lies within half a cent of them, so rounding finds them without writing the amount
// out; only an amount off the cent needs rounding in decimal.
std::optional<qint64> centsOf(double amount) {
    if (std::fabs(amount) <= CentsToAmount(LargestAmountCents)) {
        const double cents = std::round(amount * 100);
        if (CentsToAmount(qint64(cents)) == amount) return qint64(cents);
    }
    return AmountCents(amount);
}

} // namespace

void AmountSum::add(double amount) {
    if (exact_) {
        const auto cents = centsOf(amount);
        qint64 sum = 0;
        if (cents && !__builtin_add_overflow(cents_, *cents, &sum)) {
            cents_ = sum;
            return;
        }
        exact_ = false;
        inexact_ = CentsToAmount(cents_);
    }
    inexact_ += amount;
}

double AmountSum::value() const {
    return exact_ ? CentsToAmount(cents_) : inexact_;
}
