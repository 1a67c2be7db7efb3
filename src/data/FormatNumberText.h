#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

// Lays out a number by a digit pattern: "0" always shows a digit, "#" only a significant one, "."
// places the decimal point, "," among the integer places groups by thousands, any other character
// is copied where it stands. Halves round away from zero, in decimal: a number as the decimal it
// stands for (9,999,999.95 to one place is 10,000,000.0), a text as it reads. A text is laid out only
// when it is a plain number; any other text (an amount already laid out among them) comes back
// unchanged, and no value gives the empty text.
QString FormatNumberText(const QVariant& value, const QString& pattern);

// Apart from blanks around it, wholly an optional sign, digits 0 to 9 and at most one decimal point.
bool IsPlainNumberText(QStringView text);

// A digit pattern read once, for laying out many values by it.
class NumberPattern {
public:
    explicit NumberPattern(const QString& pattern);
    QString format(const QVariant& value) const;
    QString formatText(const QString& text) const;

private:
    // Digits with an optional point, rounded here in decimal so that a text is laid out exactly as it
    // reads.
    QString layOut(QStringView digits, bool negative) const;

    QString pattern_;
    bool hasPlaces_ = false;
    QString prefix_;
    QString suffix_;
    bool point_ = false;
    int places_ = 0;
    int fixedFractionPlaces_ = 0;
    int fixedIntegerPlaces_ = 0;
    bool grouping_ = false;
};

// The money forms the pages show.
namespace MoneyFormat {
inline const QString Yuan2 = QStringLiteral("￥##,##0.00");
inline const QString Yuan1 = QStringLiteral("￥##,##0.0");
inline const QString Grouped2 = QStringLiteral("##,##0.00");
inline const QString Plain2 = QStringLiteral("0.00");
} // namespace MoneyFormat
