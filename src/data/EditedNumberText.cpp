#include "data/EditedNumberText.h"

#include <QRegularExpression>

bool IsEditedNumberText(const QString& text) {
    // The yuan sign may lead, as it may in every amount box; typed first, it stands alone for a moment.
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?\\s*([￥¥]\\s*)?(\\d[\\d,]*(\\.\\d*)?|\\.\\d+)\\s*$|^\\s*[￥¥]\\s*$"));
    return number.match(text).hasMatch();
}
