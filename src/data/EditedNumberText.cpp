#include "data/EditedNumberText.h"

#include <QRegularExpression>

bool IsEditedNumberText(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?\\s*(\\d[\\d,]*(\\.\\d*)?|\\.\\d+)\\s*$"));
    return number.match(text).hasMatch();
}
