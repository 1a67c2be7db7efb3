#pragma once

#include <QVariant>

// Whether the value holds a number of its own (an integer or a floating-point number), as opposed to
// a text that may spell one.
bool IsNumericValue(const QVariant& value);
