/*
 * Records, for each pop-up list mode from 1 to 16, where a choice goes: a text box with an action
 * to run after it, or a grid cell. Registering a mode wipes what it held before. Set chooses the
 * mode that the next choice fills, and WriteChoice writes into that mode's target.
 */
#include "services/ListModeTargets.h"

#include <QLineEdit>
#include <QString>

ListModeTargets::Target* ListModeTargets::targetOf(int mode) {
    // Every member goes through this check, so a mode outside 1..16 registers nothing, has no box
    // and writes nothing.
    if (mode < FirstMode || mode > LastMode) return nullptr;
    return &targets_[mode];
}

const ListModeTargets::Target* ListModeTargets::targetOf(int mode) const {
    if (mode < FirstMode || mode > LastMode) return nullptr;
    return &targets_[mode];
}

void ListModeTargets::Set(qint16 mode) {
    mode_ = mode;
    Target* target = targetOf(mode);
    // The mode is stored even when it is out of range; only a mode with a target has its grid cell
    // take the current cell.
    if (target != nullptr) target->cell.takeCurrentCell();
}

void ListModeTargets::RegisterBox(int mode, QLineEdit* box, std::function<void()> afterChoice) {
    Target* target = targetOf(mode);
    if (target == nullptr) return;
    *target = Target{};
    target->box = box;
    target->afterChoice = std::move(afterChoice);
}

void ListModeTargets::registerGrid(int mode, DateGridTarget* grid, QObject* lifetime, int column) {
    Target* target = targetOf(mode);
    if (target == nullptr) return;
    *target = Target{};
    target->cell = GridCellTarget(grid, lifetime, column);
}

void ListModeTargets::Unregister(int mode) {
    if (Target* target = targetOf(mode)) *target = Target{};
}

QLineEdit* ListModeTargets::Box(int mode) const {
    const Target* target = targetOf(mode);
    return target == nullptr ? nullptr : target->box.data();
}

bool ListModeTargets::WriteChoice(const QString& choice) {
    Target* target = targetOf(mode_);
    if (target == nullptr) return false;
    // A registered box takes the choice, but a disabled one refuses it and returns false.
    if (!target->box.isNull()) {
        if (!target->box->isEnabled()) return false;
        QPointer<QLineEdit> box = target->box;
        // The box's own change handlers run first and may register anew; keep what this choice runs.
        const std::function<void()> afterChoice = target->afterChoice;
        box->setText(choice);
        // The box's own handlers may destroy it during setText; the action then does not run.
        if (afterChoice && !box.isNull()) afterChoice();
        return true;
    }
    // Without a box, the result is whatever the grid cell's write returns.
    return target->cell.write(choice);
}
