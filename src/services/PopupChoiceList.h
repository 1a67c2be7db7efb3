#pragma once

#include "services/BoxAnchor.h"
#include "services/CellAnchor.h"

#include <QListWidget>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <functional>

class GridControl;
class ListModeTargets;
class PickerOpenFlagSet;

// The one pop-up list of the main window, List1: every drop-down choice of every page, under a box or
// under a grid cell. The shared form builds it as a child of its window, so it shows over any page.
//
// An opener sets the mode and shows the list under its box or cell, filled with its own entries (the list
// is emptied first, so no entry of an earlier opener stays, and shows them from the first) or, for the few
// that fill it when their page opens, with the entries it holds. Where the list would run past the
// window's bottom edge it opens above its box or cell instead. A click on an entry writes it into the
// target the mode names, hides the list and clears every picker flag. Esc hides the list choosing
// nothing. Losing the focus only hides the list.
class PopupChoiceList : public QListWidget {
    Q_OBJECT

public:
    PopupChoiceList(ListModeTargets& mode, PickerOpenFlagSet& flags, QWidget* parent);

    // A picker button's click. With its flag clear it sets the flag and runs `open`, which hides what that
    // button hides and opens the list. With its flag set it clears the flag and hides the list, whatever
    // the list shows then: the list may have gone meanwhile without the flag knowing, and this click is
    // the one that only closes.
    void ToggleFromButton(int flag, const std::function<void()>& open);

    // Sets the mode, empties the list, adds the entries and shows it under the box, as wide as the box,
    // with the keyboard focus; closing, it hands the keyboard back to the box. Without a box the list is
    // filled and left hidden. It closes once the box of the mode is closed to typing or hidden.
    void OpenUnder(qint16 mode, const QStringList& entries, QWidget* box);
    // The same under a cell of a grid, as wide as the cell or as its widest entry needs. The list stays
    // under its cell as the grid scrolls, and closes once the cell's row no longer shows whole or the
    // grid's rows change under it; closing, it hands the keyboard back to the grid.
    void OpenUnderCell(qint16 mode, const QStringList& entries, GridControl& grid, int row, int column);
    // The grid whose cell the list stands under while open; null otherwise.
    GridControl* CellGrid() const { return anchor_.grid(); }
    // Sets the mode and shows the entries the list holds under the box, as wide as the box or, when
    // told, as its widest entry needs (never narrower than the box), so that no name is cut short.
    enum class Width { OfBox, OfEntries };
    void ShowHeldUnder(qint16 mode, QWidget* box, Width width = Width::OfBox);
    // Empties the list and adds the entries without showing it; the next showing starts at the first.
    void Fill(const QStringList& entries);
    QStringList Entries() const;

    // The choice of the entry at `row`; a row the list doesn't hold chooses nothing.
    void ApplyPopupChoice(int row);
    void HidePopupList();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // At its own height again, and as wide as told, under the cell given in the anchor's coordinates.
    void placeUnder(QWidget* anchor, const QRect& cell, int width);
    // Shown with the mode set, anchored nowhere.
    void openFor(qint16 mode);
    void showWithFocus();
    // The width that shows every entry whole, a scroll bar beside them.
    int entriesWidth() const;

    ListModeTargets& mode_;
    PickerOpenFlagSet& flags_;
    // The height the list was built with, taken at its first opening: a placement may cut it to the room
    // the window has, and the next opening gives it back.
    int designedHeight_ = 0;
    // The cell of a grid the list stands under, and the box or grid that takes the keyboard back.
    CellAnchor anchor_;
    // The box a choice goes to: closed to typing or hidden, it takes none, and the list closes.
    BoxAnchor box_;
    QPointer<QWidget> returnFocus_;
};
