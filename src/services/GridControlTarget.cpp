/*
 * Adapts a GridControl to DateGridTarget: it reads the current cell, the row generation and a
 * row's record and fingerprint from the grid, and writes cell text followed by a cellEdited
 * signal.
 */
#include "services/GridControlTarget.h"

#include "platform/GridControl.h"

// Parented to the grid, so it is destroyed along with it.
GridControlTarget::GridControlTarget(GridControl& grid) : QObject(&grid), grid_(grid) {}

GridControlTarget* GridControlTarget::Of(GridControl& grid) {
    // Reuses a direct child target if there is one, so every caller for one grid shares the same
    // object and signal.
    auto* target = grid.findChild<GridControlTarget*>(QString(), Qt::FindDirectChildrenOnly);
    return target != nullptr ? target : new GridControlTarget(grid);
}

int GridControlTarget::currentRow() const {
    return grid_.Row();
}

int GridControlTarget::currentColumn() const {
    return grid_.Col();
}

void GridControlTarget::setCellText(int row, int column, const QString& text) {
    // Rows and columns below 1 are ignored, and no cellEdited is emitted for them.
    if (row < 1 || column < 1) return;
    grid_.setTextMatrix(row, column, text);
    emit cellEdited(row, column);
}

quint64 GridControlTarget::rowGeneration() const {
    return grid_.RowGeneration();
}

DateGridTarget::ShownRecord GridControlTarget::shownRecord(int row) const {
    return {grid_.RowRecord(row), grid_.RowFingerprint(row)};
}
