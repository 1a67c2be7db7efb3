/*
 * Builds fonts in three fixed families at pixel sizes, all antialiased and unhinted, and checks
 * the system's font database for those families. QFont quietly matches some other family when one
 * is missing, so missingFamilies is how the absence gets reported.
 */
#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

const QString sansFamily = QStringLiteral("Noto Sans CJK SC");
const QString serifFamily = QStringLiteral("Noto Serif CJK SC");
const QString latinSerifFamily = QStringLiteral("DejaVu Serif");

QFont make(const QString& family, int pixelSize, QFont::Weight weight) {
    QFont font(family);
    // Pixel sizes keep the glyph size the same whatever the screen's resolution.
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

namespace Fonts {

QFont sans(int pixelSize, QFont::Weight weight) {
    return make(sansFamily, pixelSize, weight);
}

QFont serif(int pixelSize, QFont::Weight weight) {
    return make(serifFamily, pixelSize, weight);
}

QFont latinSerif(int pixelSize, QFont::Weight weight, bool italic) {
    QFont font = make(latinSerifFamily, pixelSize, weight);
    font.setItalic(italic);
    return font;
}

QString missingFamilies() {
    const QStringList installed = QFontDatabase::families();
    QStringList missing;
    for (const QString& family : {sansFamily, serifFamily, latinSerifFamily}) {
        if (!installed.contains(family)) missing << family;
    }
    // An empty string means every family is present.
    if (missing.isEmpty()) return {};
    return QStringLiteral("missing font families: %1 (install fonts-noto-cjk and fonts-dejavu-core)")
        .arg(missing.join(QStringLiteral(", ")));
}

} // namespace Fonts
