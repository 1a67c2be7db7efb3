#include "data/MoneyText.h"

#include "data/DatabaseError.h"
#include "data/ExactDecimal.h"
#include "data/RefusalText.h"
#include "data/ValueText.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// Rounds the plain decimal digits (no sign) to places decimals, half away from zero.
QString roundDigits(QString digits, int places) {
    int point = digits.indexOf(QLatin1Char('.'));
    if (point < 0) {
        point = digits.size();
        digits += QLatin1Char('.');
    }
    QString integer = digits.left(point);
    QString fraction = digits.mid(point + 1);
    if (integer.isEmpty()) integer = QStringLiteral("0");
    const bool roundUp = fraction.size() > places && fraction[places] >= QLatin1Char('5');
    fraction = fraction.left(places).leftJustified(places, QLatin1Char('0'));
    QString all = integer + fraction;
    if (roundUp) {
        int i = all.size() - 1;
        while (i >= 0 && all[i] == QLatin1Char('9'))
            all[i--] = QLatin1Char('0');
        if (i >= 0)
            all[i] = QChar(all[i].unicode() + 1);
        else
            all.prepend(QLatin1Char('1'));
    }
    const int integerDigits = all.size() - places;
    QString result = all.left(integerDigits);
    if (places > 0) result += QLatin1Char('.') + all.mid(integerDigits);
    return result;
}

// The plain digits of an amount text, without sign, "￥" and separators; no value when the text is
// not written as an amount.
std::optional<QString> amountDigits(const QString& input, bool& negative) {
    QString text = input.trimmed();
    negative = false;
    auto takeSign = [&] {
        if (text.startsWith(QLatin1Char('-')) || text.startsWith(QChar(0x2212))) {
            negative = true;
            text = text.mid(1).trimmed();
        } else if (text.startsWith(QLatin1Char('+'))) {
            text = text.mid(1).trimmed();
        }
    };
    takeSign();
    if (text.startsWith(QChar(0xFFE5)) || text.startsWith(QChar(0x00A5))) {
        text = text.mid(1).trimmed();
        if (!negative) takeSign();
    }
    static const QRegularExpression plain(QStringLiteral("^(\\d{1,3}(,\\d{3})+|\\d+)(\\.\\d*)?$|^\\.\\d+$"));
    if (!plain.match(text).hasMatch()) return std::nullopt;
    return text.remove(QLatin1Char(','));
}

// The cents of plain digits rounded to the cent, while they lie within the largest given.
std::optional<qint64> heldCents(const QString& roundedDigits, bool negative, qint64 largest) {
    QString digits = QString(roundedDigits).remove(QLatin1Char('.'));
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    // More digits than the largest has can't be held, and would overflow the cents.
    if (digits.size() > QString::number(largest).size()) return std::nullopt;
    bool read = false;
    const qint64 cents = digits.toLongLong(&read);
    if (!read || cents > largest) return std::nullopt;
    return negative ? -cents : cents;
}

// The magnitude, at most 2^47, rounded half up at the cent in decimal: read as the shortest decimal
// that stands for the double, so that 1.005, held as 1.00499999999999989..., is one yuan and one cent
// as the user reads it, at every magnitude an amount may have. The digits are worked as integers, with
// none of a text's allocations: totals round every record they sum.
qint64 centsOfMagnitude(double magnitude) {
    // Most amounts are stored whole cents: the double nearest to a number of cents, below 2^46 where
    // the doubles lie closer than a cent, stands for that number and no other.
    const double cents = std::round(magnitude * 100);
    if (cents <= double(LargestAmountCents) && cents / 100 == magnitude) return qint64(cents);
    // "d.ddde±x": at most seventeen digits.
    char text[32];
    const auto written =
        std::to_chars(std::begin(text), std::end(text), magnitude, std::chars_format::scientific);
    qint64 digits = 0;
    int count = 0;
    const char* at = text;
    for (; at != written.ptr && *at != 'e'; ++at) {
        if (*at == '.') continue;
        digits = digits * 10 + (*at - '0');
        ++count;
    }
    // The exponent follows "e" with its sign, which from_chars takes only as "-".
    const char* sign = at + 1;
    int exponent = 0;
    std::from_chars(*sign == '+' ? sign + 1 : sign, written.ptr, exponent);
    // magnitude = digits * 10^(exponent - count + 1); in cents two places further.
    const int shift = exponent - count + 3;
    if (shift >= 0) {
        for (int i = 0; i < shift; ++i)
            digits *= 10;
        return digits;
    }
    // Seventeen digits over 10^18 or more are below half a cent.
    if (shift <= -18) return 0;
    qint64 divisor = 1;
    for (int i = 0; i < -shift; ++i)
        divisor *= 10;
    return digits / divisor + (digits % divisor * 2 >= divisor ? 1 : 0);
}

} // namespace

bool IsAmountText(const QString& text) {
    bool negative = false;
    return amountDigits(text, negative).has_value();
}

std::optional<qint64> ParseAmountCents(const QString& text) {
    bool negative = false;
    const auto digits = amountDigits(text, negative);
    if (!digits) return std::nullopt;
    return heldCents(roundDigits(*digits, 2), negative, LargestAmountCents);
}

std::optional<qint64> AmountCents(double value) {
    // Far beyond the largest amount there is nothing to round.
    if (!std::isfinite(value) || std::fabs(value) > 2.0 * CentsToAmount(LargestAmountCents))
        return std::nullopt;
    const qint64 cents = centsOfMagnitude(std::fabs(value));
    if (cents > LargestAmountCents) return std::nullopt;
    return value < 0 ? -cents : cents;
}

std::optional<qint64> CountedCents(double value) {
    if (const std::optional<qint64> cents = AmountCents(value)) return cents;
    // Beyond the largest amount a double is exactly the decimal it is, as a list writes it, digit for
    // digit: no shorter text stands for it alone.
    if (!std::isfinite(value) || std::fabs(value) >= 0x1p63) return std::nullopt;
    return CountedCentsOfDecimal(ExactDecimal(value));
}

std::optional<qint64> CountedCentsOfDecimal(QStringView number) {
    const bool negative = !number.isEmpty() && number[0] == QLatin1Char('-');
    if (!number.isEmpty() && (negative || number[0] == QLatin1Char('+'))) number = number.mid(1);
    return heldCents(roundDigits(number.toString(), 2), negative, std::numeric_limits<qint64>::max());
}

std::optional<qint64> CountedCentsOfWhole(qint64 yuan) {
    qint64 cents = 0;
    if (__builtin_mul_overflow(yuan, qint64(100), &cents)) return std::nullopt;
    return cents;
}

qint64 RoundToCents(double value) {
    if (!std::isfinite(value)) throw DatabaseError(QStringLiteral("金额不是一个有限的数。"));
    const auto cents = AmountCents(value);
    if (!cents)
        throw DatabaseError(
            QStringLiteral("金额%1超出了能精确到分保存的范围。").arg(QuotedForMessage(ValueText(value))));
    return *cents;
}

double CentsToAmount(qint64 cents) {
    return double(cents) / 100.0;
}
