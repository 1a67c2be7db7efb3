#include "data/StoredFigure.h"

#include "data/AmountSum.h"
#include "data/MoneyText.h"

#include <cmath>
#include <cstdlib>
#include <limits>

std::optional<QVariant> StoredCents(qint64 cents) {
    if (std::llabs(cents) <= LargestAmountCents) return QVariant(CentsToAmount(cents));
    if (cents % 100 == 0) return QVariant(qlonglong(cents / 100));
    return std::nullopt;
}

QVariant StoredFigure(const AmountSum& figure) {
    if (const std::optional<qint64> cents = figure.cents())
        if (const std::optional<QVariant> stored = StoredCents(*cents)) return *stored;
    // SQLite stores no NaN: it would read back as no value, a figure of nothing.
    if (figure.isUncounted()) return std::numeric_limits<double>::infinity();
    return figure.value();
}
