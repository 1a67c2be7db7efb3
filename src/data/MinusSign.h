#pragma once

#include <QChar>

// Whether the character says "minus" in front of a number: the hyphen a keyboard types, or the minus
// sign U+2212 that input methods and figures copied from documents give.
inline bool IsMinusSign(QChar c) {
    return c == QLatin1Char('-') || c == QChar(0x2212);
}
