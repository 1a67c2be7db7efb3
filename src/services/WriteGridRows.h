#pragma once

#include "services/CheckGridRows.h"
#include "services/GridSave.h"
#include "services/GridSnapshot.h"
#include "services/GridWrite.h"

#include <vector>

class Database;

// The three ways a grid's checked rows are stored into the save's table, one for each of its modes
// (GridSave::Rows), each in one transaction with what the save runs alongside them. A failing write
// throws DatabaseError, and the transaction leaves every table as it was. Where the rows would change
// no record, nothing is written, nothing runs alongside, and the write says it found nothing to store.

// The table (or group) emptied and every row written again in grid order. It first makes sure the table
// holds just the records the grid shows, as they were read, so that no record the grid does not show is
// lost, none deleted meanwhile comes back, and no newer value is written over; otherwise it writes
// nothing and says why. A row that showed a record keeps what that record held in columns a file
// added to the table; a new row leaves them empty. Rows that show their records as stored, in their
// order, with no row new, store nothing.
GridWrite RewriteAllGridRows(const Database& database, const GridSave& save, const GridSnapshot& grid,
                             const std::vector<CheckedGridRow>& rows);

// The rows appended as new records; the stored ones stay as they are.
GridWrite AppendNewGridRows(const Database& database, const GridSave& save, const GridSnapshot& grid,
                            const std::vector<CheckedGridRow>& rows);

// Each row that shows a stored record changes that record where it stands, the others are appended.
// Every record shown is first checked to still hold what was read; otherwise nothing is written and it
// says why.
GridWrite WriteGridRowsInPlace(const Database& database, const GridSave& save, const GridSnapshot& grid,
                               const std::vector<CheckedGridRow>& rows);
