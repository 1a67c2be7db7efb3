#include "data/ValueText.h"

#include "data/ExactDecimal.h"
#include "data/LeadingNumber.h"
#include "data/MoneyText.h"
#include "data/NumericValue.h"
#include "data/StoredBytes.h"

#include <charconv>
#include <cmath>
#include <iterator>

QString ValueText(const QVariant& value) {
    if (value.isNull()) return QString();
    if (IsStoredBytes(value)) return value.value<StoredBytes>().shownText();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (std::isnan(number)) return UncountedFigureText;
        if (!std::isfinite(number)) return QString::number(number);
        // Most stored amounts are whole cents, written from the cents with every digit: from 10^13
        // yuan on, fifteen significant digits would drop the last cent, and a save of the text shown
        // would store another amount than the one read.
        if (std::fabs(number) * 100 <= double(LargestAmountCents)) {
            const double cents = std::round(number * 100);
            if (cents / 100 == number) {
                // Written from the last character back into room of its own: a long list writes one
                // amount per row, and building the text piece by piece cost several allocations each.
                const qint64 whole = qint64(std::fabs(cents));
                char16_t text[24];
                char16_t* start = std::end(text);
                if (const int fraction = int(whole % 100); fraction != 0) {
                    if (fraction % 10 != 0) *--start = char16_t(u'0' + fraction % 10);
                    *--start = char16_t(u'0' + fraction / 10);
                    *--start = u'.';
                }
                qint64 yuan = whole / 100;
                do {
                    *--start = char16_t(u'0' + yuan % 10);
                    yuan /= 10;
                } while (yuan != 0);
                if (cents < 0) *--start = u'-';
                return QString(reinterpret_cast<const QChar*>(start), std::end(text) - start);
            }
        }
        // Past the largest amount neighbouring doubles lie more than a cent apart: each is read as the
        // decimal it is, to the last digit, as every figure counts it.
        if (std::fabs(number) * 100 > double(LargestAmountCents)) return ExactDecimal(number);
        // Fifteen significant digits, as the stored double can carry, written without an exponent; an
        // amount that can be held to the cent keeps its cents even where that takes a sixteenth.
        const int integerDigits =
            number == 0 ? 1 : std::max(1, int(std::floor(std::log10(std::fabs(number)))) + 1);
        QString text = QString::number(number, 'f', std::max(2, 15 - integerDigits));
        // A list rounds the text to the cent, and must land on the cent every figure counts the amount
        // as, the one its shortest decimal rounds to: where fifteen significant digits have rounded the
        // double once already (a large amount off the cent), its shortest decimal is written instead.
        if (ParseAmountCents(text) != AmountCents(number)) {
            char digits[40];
            const auto written =
                std::to_chars(std::begin(digits), std::end(digits), number, std::chars_format::fixed);
            text = QString::fromLatin1(digits, written.ptr - digits);
        }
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
    return IsNumericValue(value) ? value.toDouble() : LeadingNumber(ValueText(value));
}
