/*
 * Holds one slot per code from FirstCode to LastCode, either a date box with the widget to place
 * the picker under, or a grid cell target, plus the code currently picked for. Registering a code
 * resets its slot first, so the latest registration wins and a slot never holds both. Set records
 * the code and, for a grid, takes the grid's current cell at that moment. WritePickedDate later
 * writes into that box or cell.
 */
#include "services/DatePickerTargets.h"

#include <QLineEdit>
#include <QString>

DatePickerTargets::Target* DatePickerTargets::targetOf(int code) {
    // Codes outside the range read as no target, so every public method treats them as
    // unregistered.
    if (code < FirstCode || code > LastCode) return nullptr;
    return &targets_[code];
}

const DatePickerTargets::Target* DatePickerTargets::targetOf(int code) const {
    if (code < FirstCode || code > LastCode) return nullptr;
    return &targets_[code];
}

void DatePickerTargets::Set(qint16 code) {
    code_ = code;
    Target* target = targetOf(code);
    if (target != nullptr) target->cell.takeCurrentCell();
}

void DatePickerTargets::RegisterBox(int code, QLineEdit* box, QWidget* anchor) {
    Target* target = targetOf(code);
    if (target == nullptr) return;
    *target = Target{};
    target->box = box;
    // Without an anchor of its own, the picker is placed under the box itself.
    target->anchor = anchor != nullptr ? anchor : box;
}

void DatePickerTargets::registerGrid(int code, DateGridTarget* grid, QObject* lifetime) {
    Target* target = targetOf(code);
    if (target == nullptr) return;
    *target = Target{};
    target->cell = GridCellTarget(grid, lifetime);
}

void DatePickerTargets::Unregister(int code) {
    if (Target* target = targetOf(code)) *target = Target{};
}
QLineEdit* DatePickerTargets::Box(int code) const {
    const Target* target = targetOf(code);
    return target == nullptr ? nullptr : target->box.data();
}

QWidget* DatePickerTargets::Anchor(int code) const {
    const Target* target = targetOf(code);
    // An anchor counts only while its box lives, so a gone box makes the button's click do
    // nothing.
    return target == nullptr || target->box.isNull() ? nullptr : target->anchor.data();
}

DateGridTarget* DatePickerTargets::Grid(int code) const {
    const Target* target = targetOf(code);
    return target == nullptr ? nullptr : target->cell.grid();
}

bool DatePickerTargets::WritePickedDate(const QString& pickedDate) {
    Target* target = targetOf(code_);
    if (target == nullptr) return false;
    if (!target->box.isNull()) {
        // A disabled box takes no date and the write reports false. A slot with a box never falls
        // through to the cell.
        if (!target->box->isEnabled()) return false;
        target->box->setText(pickedDate);
        return true;
    }
    return target->cell.write(pickedDate);
}
