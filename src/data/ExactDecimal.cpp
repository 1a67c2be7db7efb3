#include "data/ExactDecimal.h"

#include <charconv>
#include <cmath>
#include <iterator>

QString ExactDecimal(double value) {
    // From 2^46 on a double's last binary place is 2^-6 or more, six decimals at the most; below it the
    // places run as deep as 2^-1074.
    const int places = std::fabs(value) >= 0x1p46 ? 6 : 1074;
    // The largest double has 309 integer digits.
    char digits[1400];
    const auto written =
        std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, places);
    QString text = QString::fromLatin1(digits, written.ptr - digits);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}
