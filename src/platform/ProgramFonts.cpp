/*
 * Maps the Windows font families that the windows ask for onto the two CJK families installed
 * here. ProgramFont builds a font from that mapping at the given size and weight.
 * InstallFontSubstitutions registers the same mapping with Qt, so a widget asking by name gets the
 * same font.
 */
#include "platform/ProgramFonts.h"

namespace {

const QString SerifFamily = QStringLiteral("Noto Serif CJK SC");
const QString SansFamily = QStringLiteral("Noto Sans CJK SC");

// "宋体" goes to the serif family and each installed family keeps its own name; every other name,
// including the other three that are substituted, goes to the sans family.
QString StandIn(const QString& family) {
    if (family == QStringLiteral("宋体")) return SerifFamily;
    // Families installed here are asked for by their own names.
    if (family == SerifFamily || family == SansFamily) return family;
    return SansFamily;
}

} // namespace

QFont ProgramFont(const QString& family, double pointSize, bool bold) {
    QFont font(StandIn(family));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void InstallFontSubstitutions() {
    // Each of the four names is registered with Qt as a substitute through StandIn, so asking Qt
    // by name and calling ProgramFont resolve to the same family.
    for (const QString& family :
         {QStringLiteral("宋体"), QStringLiteral("黑体"), QStringLiteral("微软雅黑"), QStringLiteral("楷体")})
        QFont::insertSubstitution(family, StandIn(family));
}
