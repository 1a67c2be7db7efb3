/*
 * Checks that ProgramFont resolves Windows font names to installed Noto CJK families while keeping
 * the size and weight asked for, and that InstallFontSubstitutions does the same for a plain QFont
 * built by name.
 */
#include "platform/ProgramFonts.h"

#include <QFontInfo>
#include <gtest/gtest.h>

TEST(ProgramFonts, TheWindowsFontsAreGivenByTheInstalledCjkFontsAtTheirPointSizes) {
    struct Case {
        const char* family;
        double points;
        bool bold;
        const char* shown;
    };
    for (const Case& c :
         {Case{"宋体", 10.5, false, "Noto Serif CJK SC"}, Case{"宋体", 15.75, true, "Noto Serif CJK SC"},
          Case{"黑体", 12, false, "Noto Sans CJK SC"}, Case{"微软雅黑", 9, false, "Noto Sans CJK SC"},
          Case{"Tahoma", 9, false, "Noto Sans CJK SC"}}) {
        const QFont font = ProgramFont(QString::fromUtf8(c.family), c.points, c.bold);
        const QFontInfo shown(font);
        // QFontInfo gives the family actually matched, not the name that was asked for.
        EXPECT_EQ(shown.family(), QString::fromUtf8(c.shown)) << c.family;
        // Fractional sizes such as 10.5 and 15.75 must come back exactly, not rounded.
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
        EXPECT_EQ(shown.bold(), c.bold);
    }
}

TEST(ProgramFonts, AWidgetAskingForAWindowsFontByNameGetsItsStandIn) {
    InstallFontSubstitutions();
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("宋体"), 12)).family(), QStringLiteral("Noto Serif CJK SC"));
    // These names are only required to land on some CJK family.
    for (const char* family : {"黑体", "微软雅黑", "楷体"})
        EXPECT_TRUE(QFontInfo(QFont(QString::fromUtf8(family), 12)).family().contains(QStringLiteral("CJK")))
            << family;
}
