#include "services/PopupTargets.h"

#include "platform/MessageService.h"

#include <QLineEdit>
#include <QString>

PopupTargets::PopupTargets(int firstCode, int lastCode)
    : firstCode_(firstCode), targets_(static_cast<size_t>(lastCode - firstCode + 1)) {}

PopupTargets::Target* PopupTargets::targetOf(int code) {
    return const_cast<Target*>(std::as_const(*this).targetOf(code));
}

const PopupTargets::Target* PopupTargets::targetOf(int code) const {
    const int position = code - firstCode_;
    if (position < 0 || position >= static_cast<int>(targets_.size())) return nullptr;
    return &targets_[static_cast<size_t>(position)];
}

void PopupTargets::Set(qint16 code) {
    current_ = code;
    if (Target* target = targetOf(code)) target->cell.takeCurrentCell();
}

void PopupTargets::registerBox(int code, QLineEdit* box, QWidget* anchor, std::function<void()> afterPick) {
    Target* target = targetOf(code);
    if (target == nullptr) return;
    *target = Target{};
    target->box = box;
    target->anchor = anchor != nullptr ? anchor : box;
    target->afterPick = std::move(afterPick);
}

void PopupTargets::registerCells(int code, DateGridTarget* grid, QObject* lifetime, int column) {
    Target* target = targetOf(code);
    if (target == nullptr) return;
    *target = Target{};
    target->cell = GridCellTarget(grid, lifetime, column);
}

void PopupTargets::Unregister(int code) {
    if (Target* target = targetOf(code)) *target = Target{};
}

QLineEdit* PopupTargets::Box(int code) const {
    const Target* target = targetOf(code);
    return target == nullptr ? nullptr : target->box.data();
}

QWidget* PopupTargets::anchor(int code) const {
    const Target* target = targetOf(code);
    return target == nullptr || target->box.isNull() ? nullptr : target->anchor.data();
}

DateGridTarget* PopupTargets::Grid(int code) const {
    const Target* target = targetOf(code);
    return target == nullptr ? nullptr : target->cell.grid();
}

bool PopupTargets::write(const QString& pick) {
    Target* target = targetOf(current_);
    if (target == nullptr) return false;
    if (target->box.isNull()) {
        if (target->cell.write(pick)) return true;
        // A pick is never dropped unheard of: the row it was opened over shows another record now, or
        // none, and the grid's owner closes what stands over such a row before a pick can reach it.
        if (target->cell.grid() != nullptr)
            MessageService::Show(QStringLiteral("这一行已经改变，所选的内容没有写入，请重新选择。"),
                                 QString(), MessageIcon::Warning);
        return false;
    }
    if (!target->box->isEnabled()) return false;
    QPointer<QLineEdit> box = target->box;
    // The box's own change handlers run first and may register anew; keep what this pick runs.
    const std::function<void()> afterPick = target->afterPick;
    box->setText(pick);
    if (afterPick && !box.isNull()) afterPick();
    return true;
}
