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
// so, the rows checked (CheckGridRows) before anything is written, then written in one transaction, by
// `writer` or else as the save's mode writes them (WriteGridRows). Any refusal or failure leaves the table
// as it was and is shown in one sentence (ShowGridSaveRefusal), and "保存完毕。" is shown only once all is
// committed, and only when something was stored: a save that finds nothing to store
// (GridWrite::foundNothingToStore) is Saved with no rows and says nothing. Afterwards each stored row
// carries its new record (ReidentifyGridRows), and a Saved grid holds nothing typed. The save reads with
// record sets of its own, so what runs in its transaction may read the table too.
GridSaveOutcome RewriteTableFromGrid(GridControl& grid, GridEditing* editing, const Database& database,
                                     const GridSave& save, const GridWriter& writer = {});

// Whether 保存 of the grid would store anything now, or refuse what the grid holds: found by the very check
// and write the save runs, inside a transaction that is always undone, so that nothing is written, shown
// or run beside the rows. A grid whose save would store nothing holds nothing a move could lose. A read
// that fails counts as holding something: the save will say what stands in the way.
bool GridSaveWouldStore(const GridControl& grid, const Database& database, const GridSave& save,
                        const GridWriter& writer = {});
