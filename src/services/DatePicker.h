#pragma once

#include "services/BoxAnchor.h"
#include "services/CellAnchor.h"
#include "services/DatePickerDialog.h"

#include <QPointer>
#include <QRect>

class DatePickerTargets;
class GridControl;
class PickerOpenFlagSet;
class QWidget;
class QWindow;

// The one date picker of the main window, held by the shared form. The main window unloads it when it
// receives the focus itself and when it unloads. A page that opens the picker sets `DatePickerTarget` to its
// code, then loads, reloads or keeps the window and shows it under its box or grid cell; a day click writes
// the date into that code's target and unloads the window.
//
// Loading makes a new window, which lays out the current month; unloading ends the window, which clears
// every pop-up flag. Hiding keeps the window and the month it displays.
class DatePicker {
public:
    // The window is a tool window of `owner`, staying above it. A day click writes into the target of the
    // code `targets` holds; every unload clears `flags`.
    DatePicker(DatePickerTargets& targets, PickerOpenFlagSet& flags, QWidget* owner = nullptr);
    ~DatePicker();
    DatePicker(const DatePicker&) = delete;
    DatePicker& operator=(const DatePicker&) = delete;

    // Loads the window unless it is loaded.
    void Load();
    void Unload();
    // Unloads and loads again, so that the window shows the current month.
    void Reload();
    bool IsLoaded() const { return !window_.isNull(); }
    // Null while the picker is not loaded.
    DatePickerDialog* window() const { return window_.data(); }
    // Whether the window system's window is the picker's.
    bool Holds(const QWindow* window) const;

    // Loads the window unless it is loaded, places it under the anchor (above it where the screen has no
    // room below, as PlacePopupUnder places every pop-up) and shows it. The owner keeps the activation
    // and the keyboard focus: the picker is worked with the mouse. It unloads once the box of the code
    // set is closed to typing or hidden.
    void ShowUnder(QWidget* anchor);
    // The same under a rectangle of the anchor, given in the anchor's own coordinates.
    void ShowUnder(QWidget* anchor, const QRect& place);
    // The same under a cell of a grid. The picker stays under its cell as the grid scrolls, and unloads
    // once the cell's row no longer shows whole or the grid's rows change under it.
    void ShowUnderCell(GridControl& grid, int row, int column);
    // The grid whose cell the picker stands under while shown; null otherwise.
    GridControl* CellGrid() const { return anchor_.grid(); }
    void Hide();
    // The pop-up list a showing of the picker hides. The picker never takes the focus, so the list keeps
    // it and would stay open beside the picker, as no click elsewhere would have closed it.
    void HideOnShowing(QWidget* popupList) { popupList_ = popupList; }

    // The click of the day cell `Label3` (index).
    void PickDay(int index);

private:
    void show();
    // Shows the window for the box of the code set, until that box is closed to typing or hidden.
    void showForBox();
    // Lets go of a window that has unloaded itself.
    void release();

    DatePickerTargets& targets_;
    PickerOpenFlagSet& flags_;
    QPointer<QWidget> owner_;
    QPointer<DatePickerDialog> window_;
    QPointer<QWidget> popupList_;
    CellAnchor anchor_;
    BoxAnchor box_;
};
