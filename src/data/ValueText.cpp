#include "data/ValueText.h"

#include "data/LeadingNumber.h"
#include "data/NumericValue.h"

#include <cmath>

QString ValueText(const QVariant& value) {
    if (value.isNull()) return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (!std::isfinite(number)) return QString::number(number);
        // Fifteen significant digits, as the stored double can carry, written without an exponent.
        const int integerDigits =
            number == 0 ? 1 : std::max(1, int(std::floor(std::log10(std::fabs(number)))) + 1);
        QString text = QString::number(number, 'f', std::max(0, 15 - integerDigits));
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.'))) text.chop(1);
        }
        if (text == QLatin1String("-0")) text = QStringLiteral("0");
        return text;
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

double AmountValue(const QVariant& value) {
    if (value.isNull()) return 0;
    return IsNumericValue(value) ? value.toDouble() : LeadingNumber(value.toString());
}
