#pragma once

#include <QString>

// Whether a text typed into an amount cell reads as a number while it is being typed: an optional sign
// and "￥", digits with thousands separators among them and at most one decimal point, blanks around it.
// "12.", "1," and a lone "￥" are numbers on the way to "12.5", "1,500" and "￥8"; the empty text, a lone
// sign and a lone point are not.
bool IsEditedNumberText(const QString& text);
