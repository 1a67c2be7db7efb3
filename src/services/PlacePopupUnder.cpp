#include "services/PlacePopupUnder.h"

#include <QWidget>

void PlacePopupUnder(QWidget* popup, QWidget* anchor) {
    if (anchor == nullptr) return;
    PlacePopupUnder(popup, anchor, anchor->rect());
}

void PlacePopupUnder(QWidget* popup, QWidget* grid, const QRect& cell) {
    if (popup == nullptr || grid == nullptr) return;
    const QPoint under(cell.left(), cell.top() + cell.height());
    if (!popup->isWindow()) {
        // A pop-up inside the window is placed in its parent's own coordinates, through every container.
        QWidget* parent = popup->parentWidget();
        popup->move(parent->isAncestorOf(grid) ? grid->mapTo(parent, under)
                                               : parent->mapFromGlobal(grid->mapToGlobal(under)));
        return;
    }
    QWidget* window = grid->window();
    const QPoint inWindow = grid->mapTo(window, under);
    // For a window the geometry is that of its client area; move() places the pop-up's outer corner.
    popup->move(window->geometry().topLeft() + inWindow);
}
