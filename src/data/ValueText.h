#pragma once

#include <QString>
#include <QVariant>

// What a figure reads that can't be counted: a sum that holds an amount stored as no finite number
// (CountedAmount) has no value, and reads so rather than as a plausible 0.
inline const QString UncountedFigureText = QStringLiteral("无法计算");

// A stored value as text: numbers in plain decimal notation without separators or trailing zeros
// (1234.5, 300), a figure that is no number as UncountedFigureText, texts unchanged, a StoredBytes as
// its bytes decoded, no value as the empty text.
QString ValueText(const QVariant& value);

// A stored amount as the number a booking rounds to the cent; no value and empty text count 0. Figures
// count stored amounts by CountStoredAmount instead.
double AmountValue(const QVariant& value);
