/*
 * Keeps one Held entry per grid row in rows_, where entry 0 stands for the header and is never
 * used, and answers the grid and the save from the typed and stored values.
 */
#include "members/MemberPasswords.h"

#include <algorithm>

#include "data/PasswordHash.h"

const QString MemberPasswords::Mask = QStringLiteral("******");

void MemberPasswords::Load(const std::vector<QString>& stored) {
    // Three stored values give four entries, entry 0 left empty.
    rows_.assign(stored.size() + 1, Held{});
    for (size_t i = 0; i < stored.size(); ++i)
        rows_[i + 1].stored = stored[i];
}

void MemberPasswords::FitRows(int rows) {
    // At least one entry is kept for the header; resizing keeps the entries already there.
    rows_.resize(size_t(std::max(rows, 1)));
}

void MemberPasswords::RemoveRow(int row) {
    // Row 0 and rows past the end are ignored; the rows after the removed one move up by one.
    if (row > 0 && row < int(rows_.size())) rows_.erase(rows_.begin() + row);
}

void MemberPasswords::EmptyRow(int row) {
    if (Held* held = at(row)) *held = Held{};
}

MemberPasswords::Held* MemberPasswords::at(int row) {
    if (row < 1) return nullptr;
    // Grows rows_ on demand, so text typed for a row beyond the loaded ones is kept; the const at
    // returns null instead.
    if (row >= int(rows_.size())) rows_.resize(size_t(row) + 1);
    return &rows_[size_t(row)];
}

const MemberPasswords::Held* MemberPasswords::at(int row) const {
    return row >= 1 && row < int(rows_.size()) ? &rows_[size_t(row)] : nullptr;
}

void MemberPasswords::Type(int row, const QString& text) {
    if (Held* held = at(row)) held->typed = text;
}

bool MemberPasswords::HasPassword(int row) const {
    const Held* held = at(row);
    return held != nullptr && (!held->typed.isEmpty() || !held->stored.isEmpty());
}

QString MemberPasswords::CellText(int row) const {
    return HasPassword(row) ? Mask : QString();
}

bool MemberPasswords::Typed(int row) const {
    const Held* held = at(row);
    return held != nullptr && !held->typed.isEmpty();
}

QString MemberPasswords::StoredForm(int row) const {
    const Held* held = at(row);
    if (held == nullptr) return {};
    // Typed text comes first; otherwise a stored hash is returned unchanged, a plain stored
    // password is hashed, and an empty one stays empty.
    if (!held->typed.isEmpty()) return MakePasswordHashText(held->typed);
    if (held->stored.isEmpty() || IsPasswordHashText(held->stored)) return held->stored;
    return MakePasswordHashText(held->stored);
}

void MemberPasswords::Saved(int row, const QString& stored) {
    // Clears the typed text, so the row no longer counts as Typed.
    if (Held* held = at(row)) *held = Held{stored, QString()};
}
