/*
 * Moves the window by the pointer's offset from the press point while a drag is on.
 */
#include "platform/WindowDrag.h"

#include "platform/Twips.h"

#include <QWidget>

void WindowDrag::begin(int xTwips, int yTwips) {
    flag_ = -1;
    pressed_ = QPoint(xTwips, yTwips);
}

void WindowDrag::drag(QWidget* window, int xTwips, int yTwips) const {
    if (flag_ != -1) return;
    // Positions are window-relative, so after each move the pointer is back over pressed_. A
    // pointer 150 twips past it moves the window 10 px.
    const QPoint by(PixelsFromTwips(xTwips - pressed_.x()), PixelsFromTwips(yTwips - pressed_.y()));
    if (!by.isNull()) window->move(window->pos() + by);
}
