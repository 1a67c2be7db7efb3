/*
 * Sorts a stored amount by the kind it is stored as into whole cents, a plain number past 64-bit
 * cents, or no number. CountStoredAmount sends a QVariant to the whole, number or text reader, and
 * a blob is read as its shown text.
 */
#include "data/CountedAmount.h"

#include "data/LeadingNumber.h"
#include "data/MoneyText.h"
#include "data/NumericValue.h"
#include "data/StoredBytes.h"

#include <cmath>

CountedAmount CountStoredNumber(double amount) {
    if (!std::isfinite(amount)) return {CountedAmount::Kind::Uncounted};
    if (const std::optional<qint64> cents = CountedCents(amount)) return {CountedAmount::Kind::Cents, *cents};
    return {CountedAmount::Kind::Beyond, 0, amount};
}

CountedAmount CountStoredWhole(qint64 amount) {
    if (const std::optional<qint64> cents = CountedCentsOfWhole(amount))
        return {CountedAmount::Kind::Cents, *cents};
    return {CountedAmount::Kind::Beyond, 0, double(amount)};
}

CountedAmount CountStoredText(QStringView text) {
    // Read from its digits, not through a double, which would move 9007199254740993 to its neighbour.
    const QString number = LeadingNumberText(text.toString());
    // Text with no leading number, such as "abc" or "", counts as zero cents rather than Nothing.
    if (number.isEmpty()) return {CountedAmount::Kind::Cents, 0};
    if (const std::optional<qint64> cents = CountedCentsOfDecimal(number))
        return {CountedAmount::Kind::Cents, *cents};
    // When CountedCentsOfDecimal gives no cents, the number goes through CountStoredNumber, which
    // still sorts out non-finite values.
    return CountStoredNumber(number.toDouble());
}

CountedAmount CountStoredAmount(const QVariant& stored) {
    if (stored.isNull()) return {};
    switch (stored.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
        return CountStoredWhole(stored.toLongLong());
    default:
        break;
    }
    // Checked after the whole kinds, so whole numbers never pass through a double.
    if (IsNumericValue(stored)) return CountStoredNumber(stored.toDouble());
    if (IsStoredBytes(stored)) return CountStoredText(stored.value<StoredBytes>().shownText());
    return CountStoredText(stored.toString());
}
