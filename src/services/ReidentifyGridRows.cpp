/*
 * Makes each row a committed save wrote carry its record and fingerprint, and points the grid's
 * record source at the saved table and its read fields.
 */
#include "services/ReidentifyGridRows.h"

#include "platform/GridCells.h"
#include "platform/GridControl.h"
#include "services/GridSave.h"
#include "services/GridWrite.h"

void ReidentifyGridRows(GridControl& grid, const GridSave& save, const GridWrite& written) {
    GridControl::RecordColumns recordSource = grid.RecordSource();
    // A grid that showed another table gets a fresh record source for the saved one.
    if (recordSource.table.compare(save.table, Qt::CaseInsensitive) != 0)
        recordSource = {save.table, 1, 0, {}};
    recordSource.readFields = written.readFields;
    grid.setRecordSource(recordSource);
    // A whole rewrite first clears the record of every row from 1.
    if (save.rows == GridSave::Rows::All)
        for (int row = 1; row < grid.Rows(); ++row)
            grid.setRowRecord(row, GridCells::NoRecord);
    // The rows and fingerprints of the write are paired by index.
    for (size_t i = 0; i < written.rows.size(); ++i)
        grid.setRowRecord(written.rows[i].row, written.rows[i].record, written.fingerprints[i]);
}
