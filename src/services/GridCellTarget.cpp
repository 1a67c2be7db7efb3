/*
 * Keeps the cell a pop-up was opened for, and writes text to it only while the grid is alive and
 * both its row generation and the row's shown record are as they were when the cell was taken.
 */
#include "services/GridCellTarget.h"

#include <QString>

GridCellTarget::GridCellTarget(DateGridTarget* grid, QObject* lifetime, int column)
    : grid_(lifetime != nullptr ? grid : nullptr), lifetime_(lifetime), fixedColumn_(column) {}

DateGridTarget* GridCellTarget::grid() const {
    // lifetime_ is a QPointer, nulled when the grid object is destroyed, so a dangling grid_ is
    // never returned.
    return grid_ != nullptr && !lifetime_.isNull() ? grid_ : nullptr;
}

void GridCellTarget::takeCurrentCell() {
    if (grid() == nullptr) return;
    row_ = grid_->currentRow();
    // A fixed column takes precedence over the clicked one.
    column_ = fixedColumn_ == ClickedColumn ? grid_->currentColumn() : fixedColumn_;
    rowGeneration_ = grid_->rowGeneration();
    shownRecord_ = grid_->shownRecord(row_);
}

void GridCellTarget::takeCell(int row, int column) {
    // A negative coordinate clears both, and the cell is cleared even when the grid is already
    // gone.
    const bool none = row < 0 || column < 0;
    row_ = none ? -1 : row;
    column_ = none ? -1 : column;
    if (grid() == nullptr) return;
    rowGeneration_ = grid_->rowGeneration();
    shownRecord_ = none ? DateGridTarget::ShownRecord{} : grid_->shownRecord(row_);
}

bool GridCellTarget::holdsCell() const {
    // A grid registered after its pop-up was opened has no opening cell, so it gets nothing rather than
    // whatever cell happens to be current.
    if (grid() == nullptr || row_ < 0 || column_ < 0) return false;
    return grid_->rowGeneration() == rowGeneration_ && grid_->shownRecord(row_) == shownRecord_;
}

bool GridCellTarget::write(const QString& text) {
    if (!holdsCell()) return false;
    grid_->setCellText(row_, column_, text);
    return true;
}
