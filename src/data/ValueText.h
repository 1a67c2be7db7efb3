#pragma once

#include <QString>
#include <QVariant>

// What a figure reads that can't be counted: a sum of amounts beyond every number in both directions
// (+∞ and -∞ together) has no value, and reads so rather than as a plausible 0.
inline const QString UncountedFigureText = QStringLiteral("无法计算");

// A stored value as text: numbers in plain decimal notation without separators or trailing zeros
// (1234.5, 300), a figure that is no number as UncountedFigureText, texts unchanged, a StoredBytes as
// its bytes decoded, no value as the empty text.
QString ValueText(const QVariant& value);

// The number a figure's text reads: "inf", "-inf" and UncountedFigureText, as ValueText writes sums
// beyond every number, as what they stand for; any other text as the number it begins with
// (LeadingNumber), so that a figure worked from another never reads such a sum as 0.
double FigureTextValue(const QString& text);

// A stored amount as a number; no value and empty text count 0.
double AmountValue(const QVariant& value);
