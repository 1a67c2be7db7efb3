/*
 * Drives real mouse events through a shown PictureBox window and checks which control raises
 * mouseDown, mouseMove, mouseUp and clicked. MouseWindow places an image, a caption lying on it, a
 * plain widget and a widget carrying MouseSignals inside the box. It records every signal as a
 * line of text naming the control, the event, the index, the button value and the position in
 * twips. Each test sends presses, moves and releases, then compares the lines taken from the log.
 * Positions read 15 twips to a pixel, so a point 10, 5 pixels into the image logs as 150,75.
 */
#include "platform/CaptionLabel.h"
#include "platform/ImageControl.h"
#include "platform/MouseSignals.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "support/PrintQString.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The mouse goes through the window as a real one would, so that Qt finds the control under it.
class MouseWindow {
public:
    // The box gets index 30, the image 7 and the caption 3, and the surface's helper gets 5; these
    // are the numbers the logged lines carry.
    MouseWindow() : box(30, nullptr), image(7, &box), caption(3, &box), plain(&box), surface(&box) {
        box.resize(300, 200);
        PlaceInTwips(&image, 150, 150, 1500, 750);    // pixels 10, 10, 100 x 50
        PlaceInTwips(&caption, 450, 300, 600, 300);   // pixels 30, 20, 40 x 20, lying on the image
        PlaceInTwips(&plain, 3000, 150, 750, 750);    // pixels 200, 10, 50 x 50
        PlaceInTwips(&surface, 3000, 1500, 750, 750); // pixels 200, 100, 50 x 50
        record(&box, QStringLiteral("box"));
        record(&image, QStringLiteral("image"));
        record(&caption, QStringLiteral("caption"));
        // The surface itself is not recorded; the MouseSignals object made for it with index 5 is
        // what the log names "surface".
        record(new MouseSignals(&surface, 5), QStringLiteral("surface"));
        box.show();
        // Events sent to the window handle reach the children only once the window is on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        // Positions are window pixels, and Qt hands the event to the child widget under the point.
        QTest::mousePress(box.windowHandle(), button, {}, at);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(box.windowHandle(), button, {}, at);
    }
    void move(QPoint at) { QTest::mouseMove(box.windowHandle(), at); }
    // Two presses close enough in time that the platform makes the second one a double click.
    void doubleClick(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseDClick(box.windowHandle(), button, {}, at);
    }
    // Hands back the lines logged so far and leaves the log empty for the next step.
    QStringList take() { return std::exchange(log, {}); }
    // A release somewhere else comes with a move there first; the order of the rest is the point.
    QStringList takeWithoutMoves() {
        QStringList got = take();
        got.removeIf([](const QString& line) { return line.contains(QStringLiteral(" move ")); });
        return got;
    }

    PictureBox box;
    ImageControl image;
    CaptionLabel caption;
    QWidget plain; // a control that does nothing with the mouse
    // Any other widget that holds the helper, as the controls still to come will.
    QWidget surface;
    QStringList log;

private:
    // Each line reads name, event, index, the button as an integer (1 left, 2 right, 0 for a move
    // with no button) and x,y.
    template <class Control> void record(Control* control, const QString& name) {
        QObject::connect(
            control, &Control::mouseDown, [this, name](int index, Qt::MouseButton b, int x, int y) {
                log << QStringLiteral("%1 down %2 %3 %4,%5").arg(name).arg(index).arg(int(b)).arg(x).arg(y);
            });
        QObject::connect(
            control, &Control::mouseMove, [this, name](int index, Qt::MouseButtons b, int x, int y) {
                log << QStringLiteral("%1 move %2 %3 %4,%5").arg(name).arg(index).arg(int(b)).arg(x).arg(y);
            });
        QObject::connect(
            control, &Control::mouseUp, [this, name](int index, Qt::MouseButton b, int x, int y) {
                log << QStringLiteral("%1 up %2 %3 %4,%5").arg(name).arg(index).arg(int(b)).arg(x).arg(y);
            });
        // The box is never connected to clicked, so presses on the background log only down and
        // up.
        if constexpr (!std::is_same_v<Control, PictureBox>)
            QObject::connect(control, &Control::clicked, [this, name](int index) {
                log << QStringLiteral("%1 click %2").arg(name).arg(index);
            });
    }
};

} // namespace

TEST(ControlMouse, APressAndReleaseGoToTheControlUnderTheMouseAndEndInAClick) {
    struct Case {
        const char* what;
        QPoint pressAt, releaseAt;
        Qt::MouseButton button;
        QStringList expected;
    };
    // A release away from the pressed control still goes to that control, in its own twips, with
    // no click. The right button makes no click, and over the plain widget neither it nor the box
    // behind it logs anything.
    const Case cases[] = {
        {"image",
         {20, 15},
         {20, 15},
         Qt::LeftButton,
         {"image down 7 1 150,75", "image up 7 1 150,75", "image click 7"}},
        {"caption on the image",
         {35, 25},
         {36, 26},
         Qt::LeftButton,
         {"caption down 3 1 75,75", "caption up 3 1 90,90", "caption click 3"}},
        {"released off the image",
         {20, 15},
         {150, 100},
         Qt::LeftButton,
         {"image down 7 1 150,75", "image up 7 1 2100,1350"}},
        {"right button",
         {20, 15},
         {20, 15},
         Qt::RightButton,
         {"image down 7 2 150,75", "image up 7 2 150,75"}},
        {"bare background",
         {150, 100},
         {160, 100},
         Qt::LeftButton,
         {"box down 30 1 2250,1500", "box up 30 1 2400,1500"}},
        {"control without mouse handling", {220, 20}, {220, 20}, Qt::LeftButton, {}},
        {"widget holding the helper",
         {210, 110},
         {211, 111},
         Qt::LeftButton,
         {"surface down 5 1 150,150", "surface up 5 1 165,165", "surface click 5"}},
    };
    // One window serves every case, and each case empties the log, so no case sees another's
    // lines.
    MouseWindow window;
    for (const Case& c : cases) {
        window.press(c.pressAt, c.button);
        window.release(c.releaseAt, c.button);
        EXPECT_EQ(window.takeWithoutMoves(), c.expected) << c.what;
    }
}

TEST(ControlMouse, MovesWithoutAButtonAreReportedByTheControlUnderTheMouse) {
    MouseWindow window;
    window.move({20, 15});
    EXPECT_EQ(window.take(), QStringList({"image move 7 0 150,75"}));
    window.move({35, 25});
    EXPECT_EQ(window.take(), QStringList({"caption move 3 0 75,75"}));
    window.move({150, 100});
    EXPECT_EQ(window.take(), QStringList({"box move 30 0 2250,1500"}));
    // Over the plain widget nothing reports, not even the box behind it.
    window.move({220, 20});
    EXPECT_EQ(window.take(), QStringList());
    window.move({210, 110});
    EXPECT_EQ(window.take(), QStringList({"surface move 5 0 150,150"}));
}

TEST(ControlMouse, ADragStartedOnTheBackgroundStaysWithTheBackgroundOverControls) {
    MouseWindow window;
    window.move({150, 100});
    window.take();
    window.press({150, 100});
    // The box keeps the mouse from the press onward. Moves over the image and the plain widget
    // report box positions with the left button held, and the release goes to the box too.
    window.move({20, 15});
    window.move({220, 20});
    window.release({220, 20});
    EXPECT_EQ(window.take(), QStringList({"box down 30 1 2250,1500", "box move 30 1 300,225",
                                          "box move 30 1 3300,300", "box up 30 1 3300,300"}));
}

// One command per click: the second press of a double click must not run the click's command again.
TEST(ControlMouse, ADoubleClickRaisesDownUpAndOneClickThenOnlyASecondUp) {
    struct Case {
        const char* what;
        QPoint at;
        QStringList expected;
    };
    const Case cases[] = {
        {"image",
         {20, 15},
         {"image down 7 1 150,75", "image up 7 1 150,75", "image click 7", "image up 7 1 150,75"}},
        {"caption on the image",
         {35, 25},
         {"caption down 3 1 75,75", "caption up 3 1 75,75", "caption click 3", "caption up 3 1 75,75"}},
        {"bare background",
         {150, 100},
         {"box down 30 1 2250,1500", "box up 30 1 2250,1500", "box up 30 1 2250,1500"}},
        {"widget holding the helper",
         {210, 110},
         {"surface down 5 1 150,150", "surface up 5 1 150,150", "surface click 5", "surface up 5 1 150,150"}},
    };
    MouseWindow window;
    for (const Case& c : cases) {
        window.doubleClick(c.at);
        EXPECT_EQ(window.takeWithoutMoves(), c.expected) << c.what << ", through the window";

        // The events Qt hands the control for it: press, release, double click, release.
        QWidget* control = window.box.childAt(c.at);
        if (!control) control = &window.box;
        // QTest sends widget events in the control's own pixels, so the window point is mapped
        // into it first.
        const QPoint local = control->mapFrom(&window.box, c.at);
        QTest::mousePress(control, Qt::LeftButton, {}, local);
        QTest::mouseRelease(control, Qt::LeftButton, {}, local);
        QTest::mouseDClick(control, Qt::LeftButton, {}, local);
        QTest::mouseRelease(control, Qt::LeftButton, {}, local);
        EXPECT_EQ(window.take(), c.expected) << c.what << ", sent to the control";
    }
}

TEST(ControlMouse, ADoubleClickThatFollowsNoLeftClickOfTheControlIsAPressOfItsOwn) {
    MouseWindow window;
    // The first press went to a control that has gone since; this one is all the image gets.
    QTest::mouseDClick(&window.image, Qt::LeftButton, {}, {10, 5});
    QTest::mouseRelease(&window.image, Qt::LeftButton, {}, {10, 5});
    EXPECT_EQ(window.take(), QStringList({"image down 7 1 150,75", "image up 7 1 150,75", "image click 7"}));

    // The right button makes no click, and each of its presses is a press.
    window.doubleClick({20, 15}, Qt::RightButton);
    EXPECT_EQ(window.takeWithoutMoves(), QStringList({"image down 7 2 150,75", "image up 7 2 150,75",
                                                      "image down 7 2 150,75", "image up 7 2 150,75"}));

    // A left double click after a right one is a double click again.
    window.doubleClick({20, 15});
    EXPECT_EQ(window.takeWithoutMoves(), QStringList({"image down 7 1 150,75", "image up 7 1 150,75",
                                                      "image click 7", "image up 7 1 150,75"}));
}

TEST(ControlMouse, ADisabledControlRaisesNothing) {
    MouseWindow window;
    // Both points lie inside their control before and after the one-pixel move, so every event
    // falls on the disabled control.
    for (const auto& [control, at] : {std::pair{static_cast<QWidget*>(&window.image), QPoint(20, 15)},
                                      std::pair{static_cast<QWidget*>(&window.caption), QPoint(35, 25)}}) {
        control->setEnabled(false);
        window.press(at);
        window.release(at);
        window.doubleClick(at);
        window.move(at + QPoint(1, 1));
        // take keeps the moves here, so even a move must log nothing, from the control or from the
        // box beneath it.
        EXPECT_EQ(window.take(), QStringList{}) << qPrintable(control->metaObject()->className());
        control->setEnabled(true);
    }
    // Enabled again, it answers as before.
    window.press({35, 25});
    window.release({35, 25});
    EXPECT_EQ(window.takeWithoutMoves(),
              (QStringList{"caption down 3 1 75,75", "caption up 3 1 75,75", "caption click 3"}));
}
