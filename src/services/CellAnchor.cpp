/*
 * Keeps a pop-up under one grid cell. Take records the cell and the grid's row generation, then
 * runs follow on every cell move or row renewal. Follow places the pop-up while the generation
 * holds and the cell shows, and otherwise lets go and calls the lost callback.
 */
#include "services/CellAnchor.h"

#include "platform/GridControl.h"

#include <utility>

void CellAnchor::Take(GridControl& grid, int row, int column, Place place, Lost lost) {
    Release();
    grid_ = &grid;
    row_ = row;
    column_ = column;
    generation_ = grid.RowGeneration();
    place_ = std::move(place);
    lost_ = std::move(lost);
    moves_ = QObject::connect(&grid, &GridControl::cellsMoved, &grid, [this] { follow(); });
    renewals_ = QObject::connect(&grid, &GridControl::rowsRenewed, &grid, [this] { follow(); });
    follow();
}

void CellAnchor::Release() {
    QObject::disconnect(moves_);
    QObject::disconnect(renewals_);
    grid_ = nullptr;
    row_ = column_ = -1;
    place_ = {};
    lost_ = {};
}

void CellAnchor::follow() {
    // A destroyed grid leaves the pointer null; the anchor lets go without calling lost.
    if (grid_.isNull()) {
        Release();
        return;
    }
    // A changed row generation counts as a lost cell even where the same row index still shows.
    const QRect cell =
        grid_->RowGeneration() == generation_ ? grid_->ShownCellPixels(row_, column_) : QRect();
    if (cell.isEmpty()) {
        // Released first: closing the pop-up may open another in its place.
        const Lost lost = std::exchange(lost_, {});
        Release();
        if (lost) lost();
        return;
    }
    if (place_) place_(grid_->viewport(), cell);
}
