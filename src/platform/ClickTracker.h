#pragma once

#include <QMouseEvent>
#include <QWidget>

// What makes a click of a picture or caption: a left press and a left release inside the control.
// The control raises its mouse-up first and the click last, so that the faces of the press and the
// release are on before the click's command runs.
class ClickTracker {
public:
    void press(const QMouseEvent* event) {
        if (event->button() == Qt::LeftButton) leftPressed_ = true;
    }
    // True when this release completes a click.
    bool release(const QMouseEvent* event, const QWidget* control) {
        if (event->button() != Qt::LeftButton) return false;
        const bool click = leftPressed_ && control->rect().contains(event->position().toPoint());
        leftPressed_ = false;
        return click;
    }

private:
    bool leftPressed_ = false;
};
