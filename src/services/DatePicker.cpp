#include "services/DatePicker.h"

#include "services/DatePickerDialog.h"
#include "services/DatePickerTargets.h"
#include "services/PickerOpenFlagSet.h"
#include "services/PlacePopupUnder.h"

#include <QWindow>

DatePicker::DatePicker(DatePickerTargets& targets, PickerOpenFlagSet& flags, QWidget* owner)
    : targets_(targets), flags_(flags), owner_(owner) {}

DatePicker::~DatePicker() {
    if (window_.isNull()) return;
    window_->UnloadDatePicker();
    delete window_.data();
}

void DatePicker::Load() {
    if (IsLoaded()) return;
    auto* window = new DatePickerDialog(flags_, owner_.data());
    window_ = window;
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
    Load();
    PlacePopupUnder(window_.data(), anchor);
    show();
}

void DatePicker::ShowUnder(QWidget* grid, const QRect& cell) {
    Load();
    PlacePopupUnder(window_.data(), grid, cell);
    show();
}

void DatePicker::Hide() {
    if (!window_.isNull()) window_->hide();
}

void DatePicker::PickDay(int index) {
    if (window_.isNull()) return;
    // A blank cell names no day: the user may still pick one.
    const QString picked = window_->layout().PickedDate(index);
    if (picked.isEmpty()) return;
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
    DatePickerDialog* window = window_.data();
    window_ = nullptr;
    window->disconnect();
    window->hide();
    // The window may be in the middle of its own event: the click or close that ends it.
    window->deleteLater();
}
