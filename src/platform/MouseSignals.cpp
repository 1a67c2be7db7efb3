#include "platform/MouseSignals.h"

#include "platform/Twips.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

MouseSignals::MouseSignals(QWidget* control, int index, Reach reach)
    : QObject(control), control_(control), index_(index), reach_(reach) {
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

bool MouseSignals::eventFilter(QObject* watched, QEvent* event) {
    if (watched != control_) return false;
    // Qt hands a disabled control's mouse events to its filters all the same: a disabled button must
    // answer to no click, nor change its face.
    if (!control_->isEnabled()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return true;
        default:
            return false;
        }
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        press(static_cast<QMouseEvent*>(event), false);
        return true;
    // Qt's own handling would take the second press of a double click for a new press and click again.
    case QEvent::MouseButtonDblClick:
        press(static_cast<QMouseEvent*>(event), true);
        return true;
    case QEvent::MouseMove:
        move(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        release(static_cast<QMouseEvent*>(event));
        return true;
    default:
        return false;
    }
}

bool MouseSignals::overChild(const QMouseEvent* event) const {
    return control_->childAt(event->position().toPoint()) != nullptr;
}

void MouseSignals::press(QMouseEvent* event, bool doubleClick) {
    event->accept();
    if (reach_ == Reach::BareBackground) {
        if (overChild(event)) {
            pressedHere_ &= ~event->button();
            return;
        }
        // The release of a double click's second press is the box's own too, with no mouse-down before it.
        pressedHere_ |= event->button();
    }
    if (!clicks_.raisesDown(event, doubleClick)) return;
    const QPoint at = TwipsFromPosition(event->position());
    emit mouseDown(index_, event->button(), at.x(), at.y());
}

void MouseSignals::move(QMouseEvent* event) {
    event->accept();
    if (reach_ == Reach::BareBackground) {
        // With a button held the mouse belongs to wherever that button went down.
        const bool ours =
            event->buttons() == Qt::NoButton ? !overChild(event) : bool(event->buttons() & pressedHere_);
        if (!ours) return;
    }
    const QPoint at = TwipsFromPosition(event->position());
    emit mouseMove(index_, event->buttons(), at.x(), at.y());
}

void MouseSignals::release(QMouseEvent* event) {
    event->accept();
    if (reach_ == Reach::BareBackground) {
        if (!(pressedHere_ & event->button())) return;
        pressedHere_ &= ~event->button();
    }
    const QPoint at = TwipsFromPosition(event->position());
    const bool click = clicks_.completesClick(event, control_) && reach_ == Reach::WholeControl;
    const int index = index_;
    // A mouse-up may close the window that holds the control, and the helper with it.
    const QPointer<MouseSignals> alive(this);
    emit mouseUp(index, event->button(), at.x(), at.y());
    if (click && alive) emit clicked(index);
}
