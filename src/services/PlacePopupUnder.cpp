#include "services/PlacePopupUnder.h"

#include <QWidget>
#include <algorithm>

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
        const auto inParent = [&](const QPoint& point) {
            return parent->isAncestorOf(grid) ? grid->mapTo(parent, point)
                                              : parent->mapFromGlobal(grid->mapToGlobal(point));
        };
        const QPoint corner = inParent(under);
        const int anchorTop = inParent(cell.topLeft()).y();
        const int height = popup->height();
        const int roomBelow = std::max(0, parent->height() - corner.y());
        const int roomAbove = std::max(0, anchorTop);
        if (height <= roomBelow)
            popup->move(corner);
        else if (height <= roomAbove)
            popup->move(corner.x(), anchorTop - height);
        else if (roomBelow >= roomAbove)
            popup->setGeometry(corner.x(), corner.y(), popup->width(), roomBelow);
        else
            popup->setGeometry(corner.x(), 0, popup->width(), roomAbove);
        return;
    }
    QWidget* window = grid->window();
    const QPoint inWindow = grid->mapTo(window, under);
    // For a window the geometry is that of its client area; move() places the pop-up's outer corner.
    popup->move(window->geometry().topLeft() + inWindow);
}
