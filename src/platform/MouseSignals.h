#pragma once

#include "platform/ClickTracker.h"

#include <QObject>
#include <Qt>

class QEvent;
class QMouseEvent;
class QWidget;

// The one place that turns a control's mouse events into the signals of a control array's member, with
// its index and positions in twips: mouse-down, mouse-move, mouse-up and the click, in the order
// ClickTracker gives them. A control holds one and passes the signals on as its own through
// ForwardMouseSignals; it needs no mouse handler of its own.
//
// A container reports the mouse only over its bare background, as the controls on it take their own
// events. Once a press on the background has begun, the moves and the release that follow are its own
// wherever the mouse goes, so that a drag carries on over the children; it raises no click.
class MouseSignals : public QObject {
    Q_OBJECT
public:
    enum class Reach { WholeControl, BareBackground };

    // Watches the control's events from now on; the helper is the control's child.
    MouseSignals(QWidget* control, int index, Reach reach = Reach::WholeControl);

signals:
    void mouseDown(int index, Qt::MouseButton button, int xTwips, int yTwips);
    void mouseMove(int index, Qt::MouseButtons buttons, int xTwips, int yTwips);
    void mouseUp(int index, Qt::MouseButton button, int xTwips, int yTwips);
    void clicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(QMouseEvent* event, bool doubleClick);
    void move(QMouseEvent* event);
    void release(QMouseEvent* event);
    // Qt hands a child's unwanted mouse events on to its parent; a control lying on a container keeps
    // them, whether or not it does anything with them.
    bool overChild(const QMouseEvent* event) const;

    QWidget* control_;
    int index_;
    Reach reach_;
    ClickTracker clicks_;
    // The buttons whose press on the bare background the container is following.
    Qt::MouseButtons pressedHere_;
};

// Makes the helper's signals the control's own signals of the same names; a control without a click
// signal gets the other three.
template <class Control> void ForwardMouseSignals(MouseSignals* mouse, Control* control) {
    QObject::connect(mouse, &MouseSignals::mouseDown, control, &Control::mouseDown);
    QObject::connect(mouse, &MouseSignals::mouseMove, control, &Control::mouseMove);
    QObject::connect(mouse, &MouseSignals::mouseUp, control, &Control::mouseUp);
    if constexpr (requires { &Control::clicked; })
        QObject::connect(mouse, &MouseSignals::clicked, control, &Control::clicked);
}
