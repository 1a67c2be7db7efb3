#include "accounts/OpeningAmountEntry.h"

#include "data/FormatNumberText.h"
#include "data/MoneyText.h"

#include <QRegularExpression>

OpeningAmountEntry ReadOpeningAmountEntry(const QString& typed) {
    if (typed.trimmed().isEmpty()) return {OpeningAmountEntry::Kind::Unfinished, QString()};
    if (IsAmountText(typed)) {
        const std::optional<qint64> cents = ParseAmountCents(typed);
        // An amount too large to hold stays as typed, and its save names it.
        if (!cents) return {OpeningAmountEntry::Kind::Amount, typed};
        return {OpeningAmountEntry::Kind::Amount,
                FormatNumberText(CentsToAmount(*cents), MoneyFormat::Yuan2)};
    }
    // The characters of an amount in the order an amount has them, without being one yet.
    static const QRegularExpression unfinished(QStringLiteral(
        "^\\s*[-+\\x{2212}]?\\s*[\\x{FFE5}\\x{00A5}]?\\s*[-+\\x{2212}]?[0-9,]*\\.?[0-9]*\\s*$"));
    if (unfinished.match(typed).hasMatch()) return {OpeningAmountEntry::Kind::Unfinished, QString()};
    return {OpeningAmountEntry::Kind::NotAmount, QString()};
}
