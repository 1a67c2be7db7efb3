#include "services/PlacePopupUnder.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The one rule for every pop-up: under the anchor where the room has space for it below, else above
// it, its bottom edge on the anchor's top; where it fits neither way, on the side with more space, cut
// to that space where it may be cut (a list scrolls to what it does not show) or else moved inside
// the room over the anchor. Across, it starts at the anchor's left edge, moved left as far as it must
// to end inside the room. The anchor, the room and the place given back share one coordinate system.
QRect placeInRoom(const QRect& anchor, const QSize& size, const QRect& room, bool mayCut) {
    const int anchorBottom = anchor.top() + anchor.height();
    const int roomBottom = room.top() + room.height();
    const int roomBelow = std::max(0, roomBottom - anchorBottom);
    const int roomAbove = std::max(0, anchor.top() - room.top());
    const int left =
        std::max(room.left(), std::min(anchor.left(), room.left() + room.width() - size.width()));
    const bool below = size.height() <= roomBelow || (size.height() > roomAbove && roomBelow >= roomAbove);
    if (size.height() <= roomBelow || size.height() <= roomAbove || !mayCut) {
        const int top = below ? anchorBottom : anchor.top() - size.height();
        return {QPoint(left, std::max(room.top(), std::min(top, roomBottom - size.height()))), size};
    }
    return below ? QRect(left, anchorBottom, size.width(), roomBelow)
                 : QRect(left, room.top(), size.width(), roomAbove);
}

} // namespace

void PlacePopupUnder(QWidget* popup, QWidget* anchor) {
    if (anchor == nullptr) return;
    PlacePopupUnder(popup, anchor, anchor->rect());
}

void PlacePopupUnder(QWidget* popup, QWidget* grid, const QRect& cell) {
    if (popup == nullptr || grid == nullptr) return;
    if (!popup->isWindow()) {
        // A pop-up inside the window is placed in its parent's own coordinates, through every container,
        // and stays inside its parent, where the window shows it.
        QWidget* parent = popup->parentWidget();
        const QPoint corner = parent->isAncestorOf(grid)
                                  ? grid->mapTo(parent, cell.topLeft())
                                  : parent->mapFromGlobal(grid->mapToGlobal(cell.topLeft()));
        popup->setGeometry(placeInRoom(QRect(corner, cell.size()), popup->size(), parent->rect(), true));
        return;
    }
    // A window of its own may stand past the main window's edges, where it still shows and takes clicks,
    // but not past the screen's: there a calendar's last days could not be clicked. Its size is its
    // own, never cut. For a window the geometry is that of its client area, which lies where the main
    // window does, as it has no border; move() places the pop-up's outer corner.
    QWidget* window = grid->window();
    const QRect anchor(window->geometry().topLeft() + grid->mapTo(window, cell.topLeft()), cell.size());
    const QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (screen == nullptr) screen = grid->screen();
    popup->move(
        placeInRoom(anchor, popup->frameGeometry().size(), screen->availableGeometry(), false).topLeft());
}
