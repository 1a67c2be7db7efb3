#include "data/MoneyText.h"

#include <QRegularExpression>
#include <cmath>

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

bool isZeroText(const QString& text) {
    for (QChar c : text)
        if (c != QLatin1Char('0') && c != QLatin1Char('.')) return false;
    return true;
}

} // namespace

std::optional<qint64> ParseAmountCents(const QString& input) {
    QString text = input.trimmed();
    bool negative = false;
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
    text.remove(QLatin1Char(','));
    const QString rounded = roundDigits(text, 2);
    if (rounded.size() > 18) return std::nullopt;
    qint64 cents = QString(rounded).remove(QLatin1Char('.')).toLongLong();
    return negative ? -cents : cents;
}

QString RoundedDecimalText(double value, int places) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    // Nine decimals hide the binary noise of a double (1.005 is stored as 1.00499999...).
    QString digits = QString::number(std::fabs(value), 'f', 9);
    QString rounded = roundDigits(digits, places);
    if (value < 0 && !isZeroText(rounded)) rounded.prepend(QLatin1Char('-'));
    return rounded;
}

qint64 RoundToCents(double value) {
    return QString(RoundedDecimalText(value, 2)).remove(QLatin1Char('.')).toLongLong();
}

double CentsToAmount(qint64 cents) {
    return double(cents) / 100.0;
}
