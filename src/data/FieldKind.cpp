/*
 * Turns a value from a box or cell into the stored form for a field's kind, and refuses with a
 * DatabaseError what that kind can't hold. StoredValue first turns an empty value into NULL and
 * rejects text holding a NUL. It then hands the value to one stored helper per kind, while Text
 * keeps text and writes numbers through ValueText. FieldKindOfDeclaredType picks the kind from the
 * first word of a column's declared type.
 */
#include "data/FieldKind.h"

#include "data/DatabaseError.h"
#include "data/DateText.h"
#include "data/FormatNumberText.h"
#include "data/MinusSign.h"
#include "data/MoneyText.h"
#include "data/NumericValue.h"
#include "data/RefusalText.h"
#include "data/ValueText.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>

namespace {

// The field is named as the user knows it: a box by its caption, a cell by its column, or else the
// stored field.
[[noreturn]] void refuse(const QString& field, const QVariant& value, const QString& what) {
    // The message names the field, the quoted value and what the value was expected to be.
    throw DatabaseError(
        QStringLiteral("“%1”的值%2不是%3。").arg(field, QuotedForMessage(value.toString()), what));
}

// Other programs read a text only up to its first NUL character: stored, it would come back cut short.
void refuseNulCharacter(const QString& field, const QVariant& value) {
    if (value.typeId() == QMetaType::QString && value.toString().contains(QChar(u'\0')))
        throw DatabaseError(QStringLiteral("“%1”中有空字符（NUL）。").arg(field));
}

// A number is counted in cents by AmountCents; a text must first pass IsAmountText and is then
// parsed. shown keeps the value in the form the user gave, for the message.
QVariant storedAmount(const QString& field, const QVariant& value) {
    std::optional<qint64> cents;
    QString shown;
    if (IsNumericValue(value)) {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            throw DatabaseError(QStringLiteral("“%1”的值不是一个有限的数。").arg(field));
        cents = AmountCents(number);
        shown = ValueText(value);
    } else {
        shown = value.toString();
        if (!IsAmountText(shown)) refuse(field, value, QStringLiteral("有效的金额"));
        cents = ParseAmountCents(shown);
    }
    // Never a rounded or zeroed stand-in: an amount that can't be held to the cent is not stored at all.
    if (!cents)
        throw DatabaseError(
            QStringLiteral("“%1”的值%2太大，超出了能精确到分保存的范围（最大 %3）。")
                .arg(field, QuotedForMessage(shown),
                     FormatNumberText(CentsToAmount(LargestAmountCents), MoneyFormat::Grouped2)));
    // The stored amount is made back from the whole count of cents.
    return CentsToAmount(*cents);
}

// Only a valid QDate or QDateTime keeps its own day; any other value, an invalid date included, is
// read as day text.
QVariant storedDate(const QString& field, const QVariant& value) {
    if (value.typeId() == QMetaType::QDate && value.toDate().isValid()) return StoredDateText(value.toDate());
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid())
        return StoredDateText(value.toDateTime().date());
    const auto day = ParseDayText(value.toString());
    if (!day) refuse(field, value, QStringLiteral("有效的日期"));
    return StoredDateText(*day);
}

QVariant storedDateTime(const QString& field, const QVariant& value) {
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid())
        return StoredDateTimeText(value.toDateTime());
    // A date without a time is stored as the start of that day.
    if (value.typeId() == QMetaType::QDate && value.toDate().isValid())
        return StoredDateTimeText(value.toDate().startOfDay());
    const auto stamp = ParseDateTimeText(value.toString());
    if (!stamp) refuse(field, value, QStringLiteral("有效的日期时间"));
    return StoredDateTimeText(*stamp);
}

QVariant storedTime(const QString& field, const QVariant& value) {
    if (value.typeId() == QMetaType::QTime && value.toTime().isValid()) return StoredTimeText(value.toTime());
    // A date-time gives only its time of day.
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid())
        return StoredTimeText(value.toDateTime().time());
    const auto time = ParseTimeText(value.toString());
    if (!time) refuse(field, value, QStringLiteral("有效的时间"));
    return StoredTimeText(*time);
}

QVariant storedWholeNumber(const QString& field, const QVariant& value) {
    if (IsNumericValue(value)) {
        const double number = value.toDouble();
        // Below 9e15, which is under 2^53, every whole double converts to qlonglong exactly: 3.0
        // becomes 3, while 3.5 or 1e16 is refused.
        if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 9e15)
            return qlonglong(number);
        refuse(field, value, QStringLiteral("整数"));
    }
    QString text = value.toString().trimmed();
    // Any character IsMinusSign accepts is turned into an ASCII hyphen, since toLongLong reads no
    // other sign.
    if (!text.isEmpty() && IsMinusSign(text[0])) text[0] = QLatin1Char('-');
    bool ok = false;
    // toLongLong fails on a fraction, on inner spaces and on a number outside the qlonglong range,
    // and each failure is refused.
    const qlonglong number = text.toLongLong(&ok);
    if (!ok) refuse(field, value, QStringLiteral("整数"));
    return number;
}

QVariant storedYesNo(const QString& field, const QVariant& value) {
    // Any number other than zero counts as yes: 0.5 is stored as 1.
    if (value.typeId() == QMetaType::Bool || IsNumericValue(value))
        return qlonglong(value.toDouble() != 0 ? 1 : 0);
    // Trimmed and lower-cased, so that "Yes " or "TRUE" matches.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("yes") || text == QStringLiteral("是"))
        return qlonglong(1);
    if (text == QLatin1String("false") || text == QLatin1String("no") || text == QStringLiteral("否"))
        return qlonglong(0);
    // refuse never returns, so no value follows it.
    refuse(field, value, QStringLiteral("“是”或“否”"));
}

} // namespace

FieldKind FieldKindOfDeclaredType(const QString& declaredType) {
    // Only the first space-separated word counts, in upper case: "integer primary key" gives
    // WholeNumber, and any word not listed gives Text.
    const QString type = declaredType.section(QLatin1Char(' '), 0, 0).toUpper();
    if (type == QLatin1String("MONEY")) return FieldKind::Amount;
    if (type == QLatin1String("DATE")) return FieldKind::Date;
    if (type == QLatin1String("DATETIME")) return FieldKind::DateTime;
    if (type == QLatin1String("TIME")) return FieldKind::TimeOfDay;
    if (type == QLatin1String("INTEGER")) return FieldKind::WholeNumber;
    if (type == QLatin1String("BOOLEAN")) return FieldKind::YesNo;
    return FieldKind::Text;
}

bool IsEmptyValue(const QVariant& value) {
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

QVariant StoredValue(FieldKind kind, const QString& fieldName, const QVariant& value) {
    // An empty box or cell is stored as no value, whatever the field's kind.
    if (IsEmptyValue(value)) return QVariant();
    // Comes after the empty check, so a NULL is never refused; only values typed as QString are
    // searched for NUL.
    refuseNulCharacter(fieldName, value);
    switch (kind) {
    case FieldKind::Amount:
        return storedAmount(fieldName, value);
    case FieldKind::Date:
        return storedDate(fieldName, value);
    case FieldKind::DateTime:
        return storedDateTime(fieldName, value);
    case FieldKind::TimeOfDay:
        return storedTime(fieldName, value);
    case FieldKind::WholeNumber:
        return storedWholeNumber(fieldName, value);
    case FieldKind::YesNo:
        return storedYesNo(fieldName, value);
    case FieldKind::Text:
        break;
    }
    // A number in a text field is written through ValueText; any other value is stored as its
    // text.
    return IsNumericValue(value) ? ValueText(value) : value.toString();
}
