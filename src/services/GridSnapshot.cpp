/*
 * Reads a grid once into plain values, so that later checks and writes need no window.
 */
#include "services/GridSnapshot.h"

#include "platform/GridControl.h"

GridSnapshot SnapshotOfGrid(const GridControl& grid) {
    GridSnapshot snapshot;
    snapshot.sourceTable = grid.RecordSource().table;
    snapshot.readFields = grid.RecordSource().readFields;
    // Every row is copied, header row 0 included, and every column; touched and changedCells keep
    // their defaults here.
    for (int row = 0; row < grid.Rows(); ++row) {
        GridSnapshot::Row& cells = snapshot.rows.emplace_back();
        for (int column = 0; column < grid.Cols(); ++column)
            cells.cells << grid.TextMatrix(row, column);
        cells.record = grid.RowRecord(row);
        cells.fingerprint = grid.RowFingerprint(row);
    }
    return snapshot;
}
