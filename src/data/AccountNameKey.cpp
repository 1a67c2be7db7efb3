/*
 * Keys account names: format characters dropped, ends trimmed, case folded by NocaseKey.
 */
#include "data/AccountNameKey.h"

#include "data/NocaseKey.h"

QString AccountNameKey(const QString& name) {
    QString shown;
    shown.reserve(name.size());
    for (const QChar c : name)
        if (c.category() != QChar::Other_Format) shown += c;
    return NocaseKey(shown.trimmed());
}
