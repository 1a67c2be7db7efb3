#pragma once

#include <QString>
#include <QVariant>

// Lays out a number by a digit pattern: "0" always shows a digit, "#" only a significant one, "."
// places the decimal point, "," among the integer places groups by thousands, any other character
// is copied where it stands. Halves round away from zero. A text is laid out only when it is a plain
// number; any other text (an amount already laid out among them) comes back unchanged, and no value
// gives the empty text.
QString FormatNumberText(const QVariant& value, const QString& pattern);

// The money forms the pages show.
namespace MoneyFormat {
inline const QString Yuan2 = QStringLiteral("￥##,##0.00");
inline const QString Yuan1 = QStringLiteral("￥##,##0.0");
inline const QString Grouped2 = QStringLiteral("##,##0.00");
inline const QString Plain2 = QStringLiteral("0.00");
} // namespace MoneyFormat
