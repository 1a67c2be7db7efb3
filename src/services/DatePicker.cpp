/*
 * Owns the single picker window through a QPointer, so a window that deletes itself leaves window_
 * null. Load makes a window and wires its day clicks to PickDay and its close box to release.
 * Unload lets the window unload, which clears the flags, then releases it. A showing ties the
 * window either to the target's box or to a grid cell, dropping the other anchor first. Either
 * anchor calls Unload once its box or cell stops counting. A picked day is written through the
 * targets, and the window unloads.
 */
#include "services/DatePicker.h"

#include "services/DatePickerDialog.h"
#include "services/DatePickerTargets.h"
#include "services/PickerOpenFlagSet.h"
#include "services/PlacePopupUnder.h"

#include <QLineEdit>
#include <QWindow>

DatePicker::DatePicker(DatePickerTargets& targets, PickerOpenFlagSet& flags, QWidget* owner)
    : targets_(targets), flags_(flags), owner_(owner) {}

DatePicker::~DatePicker() {
    if (window_.isNull()) return;
    // Deleted at once: deleting the window also ends the connections whose lambdas hold this
    // picker.
    window_->UnloadDatePicker();
    delete window_.data();
}

void DatePicker::Load() {
    if (IsLoaded()) return;
    auto* window = new DatePickerDialog(flags_, owner_.data());
    window_ = window;
    // The window is the context of both connections, so they end with it.
    QObject::connect(window, &DatePickerDialog::dayClicked, window, [this](int index) { PickDay(index); });
    QObject::connect(window, &DatePickerDialog::closedByUser, window, [this] { release(); });
}

void DatePicker::Unload() {
    if (window_.isNull()) return;
    window_->UnloadDatePicker();
    release();
}

void DatePicker::Reload() {
    Unload();
    Load();
}

bool DatePicker::Holds(const QWindow* window) const {
    return window != nullptr && !window_.isNull() && window_->windowHandle() == window;
}

void DatePicker::ShowUnder(QWidget* anchor) {
    // A showing under a box drops any cell anchor left from an earlier showing.
    anchor_.Release();
    Load();
    PlacePopupUnder(window_.data(), anchor);
    showForBox();
}

void DatePicker::ShowUnder(QWidget* anchor, const QRect& place) {
    anchor_.Release();
    Load();
    PlacePopupUnder(window_.data(), anchor, place);
    showForBox();
}

void DatePicker::showForBox() {
    box_.Take(targets_.Box(targets_.Code()), [this] { Unload(); });
    show();
}

void DatePicker::ShowUnderCell(GridControl& grid, int row, int column) {
    // A showing under a cell drops any box anchor. The placing callback checks window_ because the
    // window may be gone by the time the grid scrolls.
    box_.Release();
    Load();
    anchor_.Take(
        grid, row, column,
        [this](QWidget* viewport, const QRect& cell) {
            if (!window_.isNull()) PlacePopupUnder(window_.data(), viewport, cell);
        },
        [this] { Unload(); });
    // A cell that does not show whole takes no date.
    if (anchor_.grid() != nullptr) show();
}

void DatePicker::Hide() {
    anchor_.Release();
    box_.Release();
    if (!window_.isNull()) window_->hide();
}

void DatePicker::PickDay(int index) {
    if (window_.isNull()) return;
    // A blank cell names no day: the user may still pick one.
    const QString picked = window_->layout().PickedDate(index);
    if (picked.isEmpty()) return;
    // The mark is set before the write and unload, on the window still loaded.
    window_->MarkPickedCell(index);
    targets_.WritePickedDate(picked);
    flags_.ClearAll();
    Unload();
}

void DatePicker::show() {
    if (!popupList_.isNull()) popupList_->hide();
    window_->show();
    window_->raise();
}

void DatePicker::release() {
    anchor_.Release();
    box_.Release();
    DatePickerDialog* window = window_.data();
    // window_ is cleared first, so IsLoaded is false from here on. disconnect then stops any later
    // dayClicked or closedByUser from reaching this picker.
    window_ = nullptr;
    window->disconnect();
    window->hide();
    // The window may be in the middle of its own event: the click or close that ends it.
    window->deleteLater();
}
