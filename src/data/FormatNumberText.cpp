#include "data/FormatNumberText.h"

#include "data/MinusSign.h"
#include "data/NumericValue.h"
#include "data/ValueText.h"

#include <QLocale>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// 2^46 yuan: up to it a double tells every cent from its neighbours.
constexpr double LargestHeldYuan = 70368744177664.0;

bool isDigitPlace(QChar c) {
    return c == QLatin1Char('0') || c == QLatin1Char('#');
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

struct PlainNumber {
    bool negative = false;
    // Digits with at most one point, no sign.
    QStringView digits;
};

// Only the digits 0 to 9 count: a text in other digits is no number that could be read back.
std::optional<PlainNumber> readPlainNumber(QStringView text) {
    text = text.trimmed();
    PlainNumber number;
    if (!text.isEmpty() && (IsMinusSign(text[0]) || text[0] == QLatin1Char('+'))) {
        number.negative = IsMinusSign(text[0]);
        text = text.mid(1);
    }
    bool point = false;
    bool digits = false;
    for (QChar c : text) {
        if (isDigit(c))
            digits = true;
        else if (c == QLatin1Char('.') && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits) return std::nullopt;
    number.digits = text;
    return number;
}

bool isWholeNumberType(const QVariant& value) {
    return value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float;
}

// From the first digit other than 0 to the last.
int significantDigits(QStringView number) {
    int count = 0;
    int trailingZeros = 0;
    for (QChar c : number) {
        if (!isDigit(c) || (count == 0 && c == QLatin1Char('0'))) continue;
        ++count;
        trailingZeros = c == QLatin1Char('0') ? trailingZeros + 1 : 0;
    }
    return count - trailingZeros;
}

// The decimal a double stands for, as plain digits with an optional point and "-". Up to 2^46 yuan a
// double holds fifteen significant digits faithfully, and its shortest text within them is the number
// as it was written or stored. Beyond them lies either an amount of sixteen digits, or the noise of
// binary arithmetic (0.1 + 0.35 is 0.44999999999999996), or a double past 2^46 whose neighbours lie more
// than a cent away: ValueText writes each as the cent every figure counts it as, the last every digit
// it is. A fixed number of decimals would not do: from 2^23 yuan on, nine of them read the double of
// 9,999,999.95 as 9,999,999.949999999.
QString decimalOf(double value) {
    if (std::fabs(value) <= LargestHeldYuan) {
        QString shortest = QString::number(value, 'f', QLocale::FloatingPointShortest);
        if (significantDigits(shortest) <= 15) return shortest;
    }
    return ValueText(value);
}

} // namespace

bool IsPlainNumberText(QStringView text) {
    return readPlainNumber(text).has_value();
}

NumberPattern::NumberPattern(const QString& pattern) : pattern_(pattern) {
    const int firstPlace = int(std::find_if(pattern.begin(), pattern.end(), isDigitPlace) - pattern.begin());
    hasPlaces_ = firstPlace < pattern.size();
    if (!hasPlaces_) return;
    int lastPlace = int(pattern.size()) - 1;
    while (!isDigitPlace(pattern[lastPlace]) && pattern[lastPlace] != QLatin1Char('.'))
        --lastPlace;
    prefix_ = pattern.left(firstPlace);
    suffix_ = pattern.mid(lastPlace + 1);
    const QString body = pattern.mid(firstPlace, lastPlace - firstPlace + 1);

    const int point = int(body.indexOf(QLatin1Char('.')));
    point_ = point >= 0;
    const QString integerPattern = point < 0 ? body : body.left(point);
    const QString fractionPattern = point < 0 ? QString() : body.mid(point + 1);
    for (QChar c : fractionPattern) {
        if (!isDigitPlace(c)) continue;
        ++places_;
        if (c == QLatin1Char('0')) fixedFractionPlaces_ = places_;
    }
    bool counting = false;
    for (QChar c : integerPattern) {
        if (c == QLatin1Char('0')) counting = true;
        if (counting && isDigitPlace(c)) ++fixedIntegerPlaces_;
    }
    grouping_ = integerPattern.contains(QLatin1Char(','));
}

QString NumberPattern::format(const QVariant& value) const {
    if (value.isNull()) return QString();
    if (!IsNumericValue(value)) return formatText(value.toString());
    if (!hasPlaces_) return pattern_;
    if (isWholeNumberType(value)) {
        const QString digits = value.typeId() == QMetaType::ULongLong ? QString::number(value.toULongLong())
                                                                      : QString::number(value.toLongLong());
        const bool negative = digits.startsWith(QLatin1Char('-'));
        return layOut(QStringView(digits).mid(negative ? 1 : 0), negative);
    }
    const double number = value.toDouble();
    // A sum past every number, or one that can't be counted, is no amount to lay out: written as "0" it
    // would read as a figure that was counted.
    if (!std::isfinite(number)) return ValueText(number);
    const QString digits = decimalOf(number);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    return layOut(QStringView(digits).mid(negative ? 1 : 0), negative);
}

QString NumberPattern::formatText(const QString& text) const {
    const auto number = readPlainNumber(text);
    if (!number) return text;
    if (!hasPlaces_) return pattern_;
    return layOut(number->digits, number->negative);
}

QString NumberPattern::layOut(QStringView digits, bool negative) const {
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QStringView integerPart = point < 0 ? digits : digits.left(point);
    const QStringView fractionPart = point < 0 ? QStringView() : digits.mid(point + 1);
    while (!integerPart.isEmpty() && integerPart[0] == QLatin1Char('0'))
        integerPart = integerPart.mid(1);

    // The kept digits, integer and fraction together, rounded half away from zero on the first
    // dropped digit.
    // One place in front for a carry out of the first digit.
    const QStringView fractionShown = fractionPart.left(places_);
    QVarLengthArray<QChar, 40> kept(1 + integerPart.size() + places_);
    QChar* keptEnd = kept.data();
    *keptEnd++ = QLatin1Char('0');
    keptEnd = std::copy(integerPart.begin(), integerPart.end(), keptEnd);
    keptEnd = std::copy(fractionShown.begin(), fractionShown.end(), keptEnd);
    std::fill(keptEnd, kept.end(), QLatin1Char('0'));
    if (fractionPart.size() > places_ && fractionPart[places_] >= QLatin1Char('5')) {
        qsizetype i = kept.size() - 1;
        for (; kept[i] == QLatin1Char('9'); --i)
            kept[i] = QLatin1Char('0');
        kept[i] = QChar(kept[i].unicode() + 1);
    }
    const bool zero = std::all_of(kept.begin(), kept.end(), [](QChar c) { return c == QLatin1Char('0'); });

    const QStringView all(kept.data(), kept.size());
    QStringView integerKept = all.left(1 + integerPart.size());
    while (!integerKept.isEmpty() && integerKept[0] == QLatin1Char('0'))
        integerKept = integerKept.mid(1);
    QStringView fractionKept = all.mid(1 + integerPart.size());
    while (fractionKept.size() > fixedFractionPlaces_ && fractionKept.endsWith(QLatin1Char('0')))
        fractionKept.chop(1);

    // Written straight into a text of the length it comes to: a long list lays out an amount on every
    // row, and a text grown a character at a time cost a call for each.
    const bool minus = negative && !zero;
    const int padding = std::max(0, fixedIntegerPlaces_ - int(integerKept.size()));
    const int shown = padding + int(integerKept.size());
    const int separators = grouping_ && shown > 0 ? (shown - 1) / 3 : 0;
    QString text((minus ? 1 : 0) + prefix_.size() + shown + separators +
                     (point_ ? 1 + fractionKept.size() : 0) + suffix_.size(),
                 Qt::Uninitialized);
    QChar* out = text.data();
    if (minus) *out++ = QLatin1Char('-');
    out = std::copy(prefix_.begin(), prefix_.end(), out);
    for (int i = 0; i < shown; ++i) {
        if (grouping_ && i > 0 && (shown - i) % 3 == 0) *out++ = QLatin1Char(',');
        *out++ = i < padding ? QChar(QLatin1Char('0')) : integerKept[i - padding];
    }
    if (point_) {
        *out++ = QLatin1Char('.');
        out = std::copy(fractionKept.begin(), fractionKept.end(), out);
    }
    std::copy(suffix_.begin(), suffix_.end(), out);
    return text;
}

QString FormatNumberText(const QVariant& value, const QString& pattern) {
    return NumberPattern(pattern).format(value);
}
