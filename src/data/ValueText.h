#pragma once

#include <QString>
#include <QVariant>

// A stored value as text: numbers in plain decimal notation without separators or trailing zeros
// (1234.5, 300), texts unchanged, a StoredBytes as its bytes decoded, no value as the empty text.
QString ValueText(const QVariant& value);

// A stored amount as a number; no value and empty text count 0.
double AmountValue(const QVariant& value);
