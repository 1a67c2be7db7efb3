#include "data/CountedAmount.h"

#include "data/LeadingNumber.h"
#include "data/MoneyText.h"
#include "data/NumericValue.h"
#include "data/StoredBytes.h"

#include <cmath>

CountedAmount CountStoredNumber(double amount) {
    if (!std::isfinite(amount)) return {CountedAmount::Kind::Uncounted};
    if (const std::optional<qint64> cents = AmountCents(amount)) return {CountedAmount::Kind::Cents, *cents};
    return {CountedAmount::Kind::Beyond, 0, amount};
}

CountedAmount CountStoredText(QStringView text) {
    return CountStoredNumber(LeadingNumber(text.toString()));
}

CountedAmount CountStoredAmount(const QVariant& stored) {
    if (stored.isNull()) return {};
    if (IsNumericValue(stored)) return CountStoredNumber(stored.toDouble());
    if (IsStoredBytes(stored)) return CountStoredText(stored.value<StoredBytes>().shownText());
    return CountStoredText(stored.toString());
}
