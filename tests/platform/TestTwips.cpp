/*
 * Checks twip and pixel conversion at 15 twips per pixel, with rounding to the nearest pixel, and
 * widget placement in twips.
 */
#include "platform/Twips.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(Twips, PixelsAreTwipsOverFifteenRoundedToTheNearest) {
    struct Case {
        int twips;
        int pixels;
    };
    // Halves round away from zero: 7/15≈0.47 gives 0 and 8/15≈0.53 gives 1, and -8 gives -1 by the
    // same rule.
    for (const Case& c : {Case{0, 0}, Case{15, 1}, Case{7, 0}, Case{8, 1}, Case{22, 1}, Case{23, 2},
                          Case{13710, 914}, Case{-180, -12}, Case{-7, 0}, Case{-8, -1}})
        EXPECT_EQ(PixelsFromTwips(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(TwipsFromPixels(914), 13710);
    EXPECT_EQ(TwipsFromPixels(-12), -180);
    // 2.5 pixels is 37.5 twips, which rounds up to 38.
    EXPECT_EQ(TwipsFromPosition(QPointF(10, 2.5)), QPoint(150, 38));
}

TEST(Twips, ControlsArePlacedInTheirParentAndReadBackInTwips) {
    QWidget parent;
    parent.setGeometry(200, 100, 1000, 600);
    QWidget caption(&parent);
    PlaceInTwips(&caption, 13710, 720, 270, 990);
    EXPECT_EQ(caption.geometry(), QRect(914, 48, 18, 66));
    EXPECT_EQ(TwipsGeometry(&caption), QRect(13710, 720, 270, 990));

    // Two controls laid edge to edge in twips that fall between pixels still meet on screen.
    QWidget first(&parent), second(&parent);
    // The right edge is 31 twips, which rounds to 2 pixels, and x is 1, so the width is 1;
    // rounding 23 twips alone would give 2 and overlap the second control, which starts at 2.
    PlaceInTwips(&first, 8, 0, 23, 15);
    PlaceInTwips(&second, 31, 0, 15, 15);
    EXPECT_EQ(first.x() + first.width(), second.x());
}
