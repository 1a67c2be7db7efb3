#include "services/PlacePopupUnder.h"

#include <QWidget>

void PlacePopupUnder(QWidget* popup, QWidget* anchor) {
    if (anchor == nullptr) return;
    PlacePopupUnder(popup, anchor, anchor->rect());
}

void PlacePopupUnder(QWidget* popup, QWidget* grid, const QRect& cell) {
    if (popup == nullptr || grid == nullptr) return;
    QWidget* window = grid->window();
    const QPoint inWindow = grid->mapTo(window, QPoint(cell.left(), cell.top() + cell.height()));
    // For a window the geometry is that of its client area; move() places the pop-up's outer corner.
    popup->move(window->geometry().topLeft() + inWindow);
}
