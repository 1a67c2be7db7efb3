/*
 * Reads the sign, digits and single point at the start of a text, either as text or as a number.
 */
#include "data/LeadingNumber.h"

#include "data/MinusSign.h"

QString LeadingNumberText(const QString& text) {
    int i = 0;
    const int n = int(text.size());
    // Only spaces and tabs are skipped as blanks.
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    QString number;
    // Whatever character IsMinusSign accepts is written as a plain '-', so the text always carries
    // an ASCII sign.
    if (i < n && (IsMinusSign(text[i]) || text[i] == QLatin1Char('+'))) {
        number += text[i] == QLatin1Char('+') ? QLatin1Char('+') : QLatin1Char('-');
        ++i;
    }
    bool point = false;
    bool digits = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
        number += c;
    }
    // A sign or a point with no digit gives nothing: "-." gives the empty text.
    return digits ? number : QString();
}

double LeadingNumber(const QString& text) {
    const QString number = LeadingNumberText(text);
    return number.isEmpty() ? 0.0 : number.toDouble();
}
