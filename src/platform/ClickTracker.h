#pragma once

#include <QMouseEvent>
#include <QWidget>

// Which of a control's mouse events raise its signals, in the order the windows rely on: mouse-down,
// mouse-up, then the click, so that the faces of the press and the release are on before the click's
// command runs. A click is a left press and a left release inside the control.
//
// A double click arrives as press, release, double click, release: Qt puts the double-click event in
// place of the second press. That second press raises no mouse-down and starts no click, so a double
// click raises down, up, click, up, and its command runs once. A double click that did not follow a
// left press and release on this control (the first press went to a control that is gone since) is
// a press of its own.
class ClickTracker {
public:
    // For a press or a double-click event: whether it raises a mouse-down.
    bool raisesDown(const QMouseEvent* event, bool doubleClick) {
        if (event->button() != Qt::LeftButton) return true;
        const bool secondPress = doubleClick && secondPressDue_;
        secondPressDue_ = false;
        leftPressed_ = !secondPress;
        return !secondPress;
    }

    // For a release: whether it completes a click.
    bool completesClick(const QMouseEvent* event, const QWidget* control) {
        if (event->button() != Qt::LeftButton) return false;
        const bool click = leftPressed_ && control->rect().contains(event->position().toPoint());
        secondPressDue_ = leftPressed_;
        leftPressed_ = false;
        return click;
    }

private:
    // A left press raised its mouse-down and waits for its release.
    bool leftPressed_ = false;
    // A left press and release on this control have ended, so a double click now is their second press.
    bool secondPressDue_ = false;
};
