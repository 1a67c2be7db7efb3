#pragma once

#include "StoredFile.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <optional>

// What a cell or a box shows and what a field stores, each read as the value a save of the field would
// store, worked out here on its own: two texts of one value ("1,500.00" and 1500, "2026-3-5" and
// "2026-03-05", "31.951" and 31.95) read alike, and a text that names no value of its kind reads as
// itself, unlike every value.

enum class ValueKind { Text, Amount, Date };

// Whole cents, rounded half away from zero; none for a text that is no plain decimal number.
inline std::optional<qint64> CentsOfDecimal(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return std::nullopt;
    const QString whole = match.captured(2);
    const QString fraction = match.captured(3) + QStringLiteral("000");
    if (whole.size() > 15) return std::nullopt;
    qint64 cents = (whole.isEmpty() ? 0 : whole.toLongLong()) * 100 + fraction.left(2).toLongLong();
    if (fraction.at(2) >= QLatin1Char('5')) ++cents;
    return match.captured(1) == QStringLiteral("-") ? -cents : cents;
}

inline std::optional<QDate> DayOfText(const QString& text) {
    static const QRegularExpression day(QStringLiteral("^(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})$"));
    const QRegularExpressionMatch match = day.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!date.isValid()) return std::nullopt;
    return date;
}

// A text as a field of that kind would store it.
inline QString ShownValue(ValueKind kind, const QString& text) {
    switch (kind) {
    case ValueKind::Text:
        return text;
    case ValueKind::Amount: {
        QString number = text;
        number.remove(QChar(u'￥')).remove(QChar(u'¥')).remove(QLatin1Char(',')).remove(QLatin1Char(' '));
        if (number.isEmpty()) return {};
        const std::optional<qint64> cents = CentsOfDecimal(number);
        return cents ? QStringLiteral("¢%1").arg(*cents) : QStringLiteral("?") + text;
    }
    case ValueKind::Date: {
        if (text.trimmed().isEmpty()) return {};
        const std::optional<QDate> day = DayOfText(text);
        return day ? day->toString(Qt::ISODate) : QStringLiteral("?") + text;
    }
    }
    return text;
}

// A stored value as the same reading gives it: NULL as the empty text.
inline QString StoredValueText(ValueKind kind, const FileValue& value) {
    if (value.type == SQLITE_NULL) return {};
    return ShownValue(kind, value.text);
}
