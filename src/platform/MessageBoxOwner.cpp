/*
 * Nested owners form a stack held in one shared pointer, and each owner pushes its window when it
 * is made.
 */
#include "platform/MessageBoxOwner.h"

#include <QApplication>
#include <QWidget>

namespace {
QPointer<QWidget>& current() {
    static QPointer<QWidget> window;
    return window;
}
} // namespace

MessageBoxOwner::MessageBoxOwner(QWidget* window) : window_(window), previous_(current()) {
    current() = window;
}

MessageBoxOwner::~MessageBoxOwner() {
    // Restores only while still current, so an owner ending out of order leaves a later one in
    // place.
    if (current() == window_) current() = previous_;
}

QWidget* MessageBoxOwner::BoxParent() {
    if (QWidget* window = current().data(); window != nullptr && window->isVisible()) return window;
    return QApplication::activeWindow();
}
