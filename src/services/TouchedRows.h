#pragma once

#include "data/FieldKind.h"
#include "services/GridSave.h"
#include "services/GridSnapshot.h"

#include <vector>

// How the rows a grid shows now differ from the rows it showed from the file at its last fill or save, in
// what its save would store: the cells of the save's columns, each read as its field stores it, so that
// "31.951" typed over an amount of 31.95 or "2024-3-5" over "2024-03-05" is no change. Rows are matched
// where they stand: a command that removes or rewrites a row tells the grid's owner, and 增加 adds rows at
// the end only.
struct RowChanges {
    // By row of the grid now (row 0, the headers, never): the row differs from the row shown there, shows
    // another record, or was added since and is not blank.
    std::vector<bool> touched;
    // By row of the grid now, for a row that shows the record it showed: by the save's columns, in their
    // order, whether the user changed that cell. Empty for the other rows, every cell of which is the
    // user's.
    std::vector<std::vector<bool>> changedCells;
    // A row that showed something is gone without a command removing it.
    bool rowsGone = false;
    bool any() const;
};

// `kinds` are the kinds of the save's fields in the order of its columns; null where they could not be
// read, and then any other text is a change.
RowChanges CompareWithShown(const GridSnapshot& now, const GridSnapshot& shown, const GridSave& save,
                            const std::vector<FieldKind>* kinds);
