#pragma once

#include "services/GridSave.h"
#include "services/GridWrite.h"

#include <QString>
#include <vector>

class Database;
class GridControl;
class GridEditing;

struct GridSaveOutcome {
    enum class Kind {
        Saved,
        // The group named no records: nothing was checked or written, and nothing said.
        NoGroup,
        // A row or the table stood in the way, or the write failed: the table is as it was.
        Refused,
    };
    Kind kind;
    // The text shown for a refusal.
    QString message{};
    std::vector<SavedGridRow> rows{};
};

// 保存 of a grid: what is open for typing over it is closed, a blank last row dropped when the save says
// so, and the rows compared with what the grid showed from the file (GridEditing::Changes): only the
// rows the user touched are checked (CheckGridRows) and stored, before anything is written, then written in
// one transaction, by `writer` or else as the save's mode writes them (WriteGridRows). Any refusal or
// failure leaves the table as it was and is shown in one sentence (ShowGridSaveRefusal), and "保存完毕。" is
// shown only once all is committed, and only when something was stored: a save that finds nothing to store
// (no row touched, or GridWrite::foundNothingToStore) is Saved with no rows, says nothing, and shows the
// rows as the file holds them. Afterwards each stored row carries its new record (ReidentifyGridRows), and
// a Saved grid holds nothing typed. Without `editing` every row counts as touched. The save reads with
// record sets of its own, so what runs in its transaction may read the table too.
GridSaveOutcome RewriteTableFromGrid(GridControl& grid, GridEditing* editing, const Database& database,
                                     const GridSave& save, const GridWriter& writer = {});
