/*
 * Lowers only ASCII A to Z, by the fixed offset between capital and small letters. Every other
 * character, non-ASCII capitals included, is left as it stands.
 */
#include "data/NocaseKey.h"

QString NocaseKey(const QString& text) {
    QString key = text;
    for (QChar& c : key)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + ('a' - 'A'));
    return key;
}
