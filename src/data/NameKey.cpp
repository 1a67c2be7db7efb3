#include "data/NameKey.h"

#include "data/NocaseKey.h"

#include <QList>
#include <QStringView>

namespace {

// Changes what follows it, or shows nothing: an emoji's presentation, a glyph's variant.
bool isVariationSelector(char32_t c) {
    return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x180B && c <= 0x180F);
}

bool takesNoRoom(char32_t c) {
    // The combining grapheme joiner joins nothing a reader sees.
    return QChar::category(c) == QChar::Other_Format || isVariationSelector(c) || c == 0x034F;
}

} // namespace

QString NameKey(const QString& name) {
    QString shown;
    shown.reserve(name.size());
    for (const uint code : QStringView(name).toUcs4()) {
        const char32_t c = code;
        if (takesNoRoom(c)) continue;
        if (QChar::isSpace(c))
            shown += QLatin1Char(' ');
        else
            shown += QString::fromUcs4(&c, 1);
    }
    // Composed after the invisible characters are gone, so that a letter and its accent split by one
    // compose as they read.
    return NocaseKey(shown.normalized(QString::NormalizationForm_C).trimmed());
}
