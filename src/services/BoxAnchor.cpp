/*
 * Watches one box through an event filter and calls lost once, after letting go, when the box
 * becomes disabled or is hidden.
 */
#include "services/BoxAnchor.h"

#include <QEvent>
#include <QWidget>

void BoxAnchor::Take(QWidget* box, Lost lost) {
    // Letting go of any earlier box first means that only one box is ever filtered.
    Release();
    if (box == nullptr) return;
    box_ = box;
    lost_ = std::move(lost);
    box->installEventFilter(this);
}

void BoxAnchor::Release() {
    // The QPointer is null once the box is destroyed, so no filter is removed from a deleted
    // widget.
    if (!box_.isNull()) box_->removeEventFilter(this);
    box_ = nullptr;
    lost_ = nullptr;
}

bool BoxAnchor::eventFilter(QObject* watched, QEvent* event) {
    // A container closed or hidden tells each box in it as well.
    if (watched == box_.data() &&
        ((event->type() == QEvent::EnabledChange && !box_->isEnabled()) || event->type() == QEvent::Hide)) {
        // The callback is copied before Release clears it, so it can still run, and may Take a box
        // again.
        const Lost lost = lost_;
        Release();
        if (lost) lost();
    }
    return QObject::eventFilter(watched, event);
}
