/*
 * Makes a pop-up hand the keyboard to a chosen widget when it hides while it or one of its
 * controls holds focus. The filter is the pop-up's child, so Qt deletes it along with the pop-up.
 */
#include "services/KeyboardBackOnHide.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

class KeyboardBack : public QObject {
public:
    KeyboardBack(QWidget* popup, std::function<QWidget*()> back)
        : QObject(popup), popup_(popup), back_(std::move(back)) {
        popup->installEventFilter(this);
    }

    // Seen before the pop-up hides its controls: Qt moves the keyboard on only once they are hidden.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != popup_ || event->type() != QEvent::Hide) return false;
        const QWidget* focused = QApplication::focusWidget();
        // Focus outside the pop-up, or no focus at all, is left where it is.
        if (focused == nullptr || (focused != popup_ && !popup_->isAncestorOf(focused))) return false;
        // The target is asked for only at hide time, and it is skipped when it is null, hidden or
        // disabled.
        QWidget* back = back_();
        if (back != nullptr && back->isVisible() && back->isEnabled()) back->setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    QWidget* popup_;
    std::function<QWidget*()> back_;
};

} // namespace

void HandKeyboardBackOnHide(QWidget* popup, std::function<QWidget*()> back) {
    // A null pop-up installs nothing.
    if (popup != nullptr) new KeyboardBack(popup, std::move(back));
}
