#include "data/FormatNumberText.h"

#include "data/MoneyText.h"
#include "data/NumericValue.h"

#include <QRegularExpression>

namespace {

bool isDigitPlace(QChar c) {
    return c == QLatin1Char('0') || c == QLatin1Char('#');
}

std::optional<double> plainNumber(const QVariant& value) {
    if (IsNumericValue(value)) return value.toDouble();
    static const QRegularExpression plain(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    const QString text = value.toString();
    if (!plain.match(text).hasMatch()) return std::nullopt;
    return text.trimmed().toDouble();
}

QString groupThousands(const QString& digits) {
    QString grouped;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) grouped += QLatin1Char(',');
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

QString FormatNumberText(const QVariant& value, const QString& pattern) {
    if (value.isNull()) return QString();
    const auto number = plainNumber(value);
    if (!number) return value.toString();

    const int firstPlace = int(std::find_if(pattern.begin(), pattern.end(), isDigitPlace) - pattern.begin());
    if (firstPlace >= pattern.size()) return pattern;
    int lastPlace = int(pattern.size()) - 1;
    while (!isDigitPlace(pattern[lastPlace]) && pattern[lastPlace] != QLatin1Char('.'))
        --lastPlace;
    const QString prefix = pattern.left(firstPlace);
    const QString suffix = pattern.mid(lastPlace + 1);
    const QString body = pattern.mid(firstPlace, lastPlace - firstPlace + 1);

    const int point = int(body.indexOf(QLatin1Char('.')));
    const QString integerPattern = point < 0 ? body : body.left(point);
    const QString fractionPattern = point < 0 ? QString() : body.mid(point + 1);
    int places = 0;
    int fixedFractionPlaces = 0;
    for (int i = 0; i < fractionPattern.size(); ++i) {
        if (!isDigitPlace(fractionPattern[i])) continue;
        ++places;
        if (fractionPattern[i] == QLatin1Char('0')) fixedFractionPlaces = places;
    }
    int fixedIntegerPlaces = 0;
    bool counting = false;
    for (QChar c : integerPattern) {
        if (c == QLatin1Char('0')) counting = true;
        if (counting && isDigitPlace(c)) ++fixedIntegerPlaces;
    }
    const bool grouping = integerPattern.contains(QLatin1Char(','));

    QString rounded = RoundedDecimalText(*number, places);
    const bool negative = rounded.startsWith(QLatin1Char('-'));
    if (negative) rounded.remove(0, 1);
    const int roundedPoint = int(rounded.indexOf(QLatin1Char('.')));
    QString integerDigits = roundedPoint < 0 ? rounded : rounded.left(roundedPoint);
    QString fractionDigits = roundedPoint < 0 ? QString() : rounded.mid(roundedPoint + 1);

    while (integerDigits.startsWith(QLatin1Char('0')))
        integerDigits.remove(0, 1);
    while (integerDigits.size() < fixedIntegerPlaces)
        integerDigits.prepend(QLatin1Char('0'));
    while (fractionDigits.size() > fixedFractionPlaces && fractionDigits.endsWith(QLatin1Char('0')))
        fractionDigits.chop(1);

    QString text = prefix + (grouping ? groupThousands(integerDigits) : integerDigits);
    if (point >= 0) text += QLatin1Char('.') + fractionDigits;
    text += suffix;
    return negative ? QLatin1Char('-') + text : text;
}
