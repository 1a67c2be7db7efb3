/*
 * Keeps one process-wide State, created on first use, that holds the current code, one Target per
 * code and the pop-up open flags. Pages register a box or a grid under a code. Set stores the code
 * and, for a live grid, that grid's current cell. WritePickedDate later writes the date into the
 * code's box, or failing that into the stored cell.
 */
#include "shell/DatePickerTarget.h"

#include "shell/DateGridTarget.h"

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <array>

namespace {

struct Target {
    QPointer<QLineEdit> box;
    QPointer<QWidget> anchor;
    // Used only through gridAlive, which also requires gridLifetime to still point at a live
    // object.
    DateGridTarget* grid = nullptr;
    // The grid itself, seen as a QObject: null once the grid is gone.
    QPointer<QObject> gridLifetime;
    // The cell whose click opened the picker, taken when the code was set.
    int row = -1;
    int column = -1;
};

// The array has LastCode + 1 entries so a code indexes it directly. Slot 0 is never reached,
// because targetOf rejects codes below FirstCode.
struct State {
    qint16 code = 0;
    std::array<Target, DatePickerTarget::LastCode + 1> targets;
    // The flags start at zero, so every pop-up begins as closed.
    std::array<qint16, PickerOpenFlags::Count> flags{};
};

State& state() {
    static State value;
    return value;
}

// Any code outside FirstCode..LastCode, such as 0 or 25, yields null, so every function that goes
// through targetOf ignores it.
Target* targetOf(int code) {
    if (code < DatePickerTarget::FirstCode || code > DatePickerTarget::LastCode) return nullptr;
    return &state().targets[code];
}

bool gridAlive(const Target& target) {
    return target.grid != nullptr && !target.gridLifetime.isNull();
}

} // namespace

qint16 DatePickerTarget::Code() {
    return state().code;
}

void DatePickerTarget::Set(qint16 code) {
    state().code = code;
    Target* target = targetOf(code);
    // For a box target or a dead grid, only the code changes.
    if (target == nullptr || !gridAlive(*target)) return;
    target->row = target->grid->currentRow();
    target->column = target->grid->currentColumn();
}

void DatePickerTarget::RegisterBox(int code, QLineEdit* box, QWidget* anchor) {
    Target* target = targetOf(code);
    if (target == nullptr) return;
    *target = Target{};
    target->box = box;
    // Both are QPointers: each becomes null when its widget is destroyed.
    target->anchor = anchor != nullptr ? anchor : box;
}

void DatePickerTarget::detail::RegisterGrid(int code, DateGridTarget* grid, QObject* lifetime) {
    Target* target = targetOf(code);
    if (target == nullptr) return;
    *target = Target{};
    // Passing a null grid or lifetime leaves the slot empty, which is the same as Unregister.
    if (grid == nullptr || lifetime == nullptr) return;
    target->grid = grid;
    target->gridLifetime = lifetime;
}

void DatePickerTarget::Unregister(int code) {
    if (Target* target = targetOf(code)) *target = Target{};
}

QLineEdit* DatePickerTarget::Box(int code) {
    const Target* target = targetOf(code);
    return target == nullptr ? nullptr : target->box.data();
}

QWidget* DatePickerTarget::Anchor(int code) {
    const Target* target = targetOf(code);
    // The anchor counts only while the box lives: a surviving frame around a destroyed box yields
    // null.
    return target == nullptr || target->box.isNull() ? nullptr : target->anchor.data();
}

DateGridTarget* DatePickerTarget::Grid(int code) {
    const Target* target = targetOf(code);
    return target != nullptr && gridAlive(*target) ? target->grid : nullptr;
}

bool DatePickerTarget::WritePickedDate(const QString& pickedDate) {
    Target* target = targetOf(state().code);
    if (target == nullptr) return false;
    // A live box takes the date first and the grid path is skipped.
    if (!target->box.isNull()) {
        target->box->setText(pickedDate);
        return true;
    }
    // A grid registered after the code was set has no opening cell, so it gets nothing rather than
    // whatever cell happens to be current.
    if (gridAlive(*target) && target->row >= 0 && target->column >= 0) {
        target->grid->setCellText(target->row, target->column, pickedDate);
        return true;
    }
    return false;
}

qint16 PickerOpenFlags::Get(int entry) {
    // An out-of-range entry reads as 0, the same as a closed pop-up.
    if (entry < 0 || entry >= Count) return 0;
    return state().flags[entry];
}

void PickerOpenFlags::Set(int entry, qint16 value) {
    if (entry < 0 || entry >= Count) return;
    state().flags[entry] = value;
}

void PickerOpenFlags::ClearAll() {
    state().flags.fill(0);
}
