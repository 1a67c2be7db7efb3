/*
 * WindowDrag moves a window only between begin() and end(), by the pointer's movement in twips
 * converted to pixels; flag() reads -1 while held and 0 afterwards.
 */
#include "platform/WindowDrag.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(WindowDrag, MovesOnlyWhileHeldAndKeepsTheGrabbedPointUnderThePointer) {
    QWidget window;
    window.move(100, 50);
    WindowDrag drag;
    drag.drag(&window, 300, 300); // no press yet
    EXPECT_EQ(window.pos(), QPoint(100, 50));

    drag.begin(150, 150);
    EXPECT_EQ(drag.flag(), -1);
    drag.drag(&window, 450, 0); // 300 twips right, 150 up: 20 and 10 pixels
    EXPECT_EQ(window.pos(), QPoint(120, 40));
    drag.end();
    EXPECT_EQ(drag.flag(), 0);
    drag.drag(&window, 900, 900);
    EXPECT_EQ(window.pos(), QPoint(120, 40));
}
