#include "shell/DatePicker.h"

#include "shell/DatePickerDialog.h"
#include "shell/DatePickerTarget.h"
#include "shell/PlacePopupUnder.h"

#include <iterator>

namespace {

struct DateButton {
    qint16 code;
    // A reloading button always brings the current month back; the others keep the month on display.
    bool reloads;
};

// By the index of `Image8`: the report tabs' from and to boxes, and the export query's (4 and 5).
constexpr DateButton DateButtons[] = {{19, true},  {20, true},  {21, true}, {22, true},
                                      {13, false}, {14, false}, {23, true}, {24, true}};

} // namespace

DatePicker::DatePicker(QWidget* owner) : owner_(owner) {}

DatePicker::~DatePicker() {
    if (window_.isNull()) return;
    window_->UnloadDatePicker();
    delete window_.data();
}

void DatePicker::Load() {
    if (IsLoaded()) return;
    auto* window = new DatePickerDialog(owner_.data());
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

void DatePicker::ShowUnder(QWidget* anchor) {
    Load();
    PlacePopupUnder(window_.data(), anchor);
    showWithFocus();
}

void DatePicker::ShowUnder(QWidget* grid, const QRect& cell) {
    Load();
    PlacePopupUnder(window_.data(), grid, cell);
    showWithFocus();
}

void DatePicker::Hide() {
    if (!window_.isNull()) window_->hide();
}

void DatePicker::OpenDatePickerForBox(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(DateButtons))) return;
    const DateButton& button = DateButtons[index];
    // Until the page that owns the box is built, its button has nothing to open the picker for.
    QWidget* anchor = DatePickerTarget::Anchor(button.code);
    if (anchor == nullptr) return;
    DatePickerTarget::Set(button.code);
    if (button.reloads)
        Reload();
    else
        Load();
    ShowUnder(anchor);
}

void DatePicker::PickDay(int index) {
    if (window_.isNull()) return;
    // A blank cell names no day: the user may still pick one.
    const QString picked = window_->layout().PickedDate(index);
    if (picked.isEmpty()) return;
    window_->MarkPickedCell(index);
    DatePickerTarget::WritePickedDate(picked);
    PickerOpenFlags::ClearAll();
    Unload();
}

void DatePicker::showWithFocus() {
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void DatePicker::release() {
    DatePickerDialog* window = window_.data();
    window_ = nullptr;
    window->disconnect();
    window->hide();
    // The window may be in the middle of its own event: the click or close that ends it.
    window->deleteLater();
}
