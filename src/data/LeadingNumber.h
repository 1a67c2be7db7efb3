#pragma once

#include <QString>

// The number written at the start of a text: leading blanks skipped, an optional sign, digits and at
// most one decimal point; reading stops at the first other character. No number reads 0, so "1,234.5"
// reads 1 and "￥12.0" reads 0.
double LeadingNumber(const QString& text);
// The text of that number ("-12.5", "+3", "7."), empty where the text begins with none.
QString LeadingNumberText(const QString& text);
