#include "services/RewriteTableFromGrid.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/FieldKind.h"
#include "data/TransactionScope.h"
#include "platform/GridControl.h"
#include "platform/MessageService.h"
#include "services/CheckGridRows.h"
#include "services/DropTrailingBlankRow.h"
#include "services/GridEditing.h"
#include "services/GridSaveRefusal.h"
#include "services/ReidentifyGridRows.h"
#include "services/WriteGridRows.h"

#include <optional>

// The window's side of a save: the grid is read into plain rows, which are checked and then written
// without it, and the outcome is shown on it afterwards.

namespace {

GridWrite writeByMode(const Database& database, const GridSave& save, const GridSnapshot& grid,
                      const std::vector<CheckedGridRow>& rows) {
    switch (save.rows) {
    case GridSave::Rows::NewOnly:
        return AppendNewGridRows(database, save, grid, rows);
    case GridSave::Rows::InPlace:
        return WriteGridRowsInPlace(database, save, grid, rows);
    case GridSave::Rows::All:
        break;
    }
    return RewriteAllGridRows(database, save, grid, rows);
}

// The checked rows written, or why nothing was.
std::optional<GridSaveRefusal> checkAndWrite(const GridSnapshot& grid, const Database& database,
                                             const GridSave& save, const GridWriter& writer,
                                             GridWrite& written) {
    using Kind = GridSaveRefusal::Kind;
    std::vector<FieldKind> kinds;
    try {
        kinds = SaveFieldKinds(database, save);
    } catch (const DatabaseError& error) {
        return GridSaveRefusal{save.fieldFaultShownAsFault ? Kind::Fault : Kind::Undone, error.message()};
    }
    GridRowsCheck check;
    try {
        // The writers of rows that show stored records keep what those store where the cells still
        // show it.
        const bool keptByWriter = !writer && save.rows != GridSave::Rows::NewOnly;
        check = CheckGridRows(grid, save, kinds,
                              keptByWriter ? ShownNulCells::LeftToWriter : ShownNulCells::Refused);
    } catch (const DatabaseError& error) {
        return GridSaveRefusal{Kind::Fault, error.message()};
    }
    if (check.refused()) return GridSaveRefusal{Kind::Refused, check.refusal};
    try {
        written = writer ? writer(grid, check.rows) : writeByMode(database, save, grid, check.rows);
    } catch (const DatabaseError& error) {
        return GridSaveRefusal{Kind::Undone, error.message()};
    }
    if (written.refused()) return GridSaveRefusal{Kind::Refused, written.refusal};
    return std::nullopt;
}

} // namespace

GridSaveOutcome RewriteTableFromGrid(GridControl& grid, GridEditing* editing, const Database& database,
                                     const GridSave& save, const GridWriter& writer) {
    if (editing != nullptr) editing->Close();
    for (const auto& [field, value] : save.group)
        if (IsEmptyValue(value)) return {GridSaveOutcome::Kind::NoGroup};
    GridSaveOutcome outcome{GridSaveOutcome::Kind::Saved};
    if (save.dropTrailingBlankRow) DropTrailingBlankRow(grid, editing);

    GridWrite written;
    if (const auto refusal = checkAndWrite(SnapshotOfGrid(grid), database, save, writer, written)) {
        outcome.kind = GridSaveOutcome::Kind::Refused;
        outcome.message = ShowGridSaveRefusal(*refusal, save);
        return outcome;
    }
    // Stored or not, the rows now hold what the file holds.
    if (editing != nullptr) editing->Stored();
    // A save that stored nothing says nothing, whatever its grid: no row was added since the last save,
    // the row added went with a refill, or the rows hold just what the records hold. Its rows go on
    // standing for their records.
    if (written.foundNothingToStore) return outcome;
    ReidentifyGridRows(grid, save, written);
    MessageService::Show(QStringLiteral("保存完毕。"));
    outcome.rows = std::move(written.rows);
    return outcome;
}

bool GridSaveWouldStore(const GridControl& grid, const Database& database, const GridSave& save,
                        const GridWriter& writer) {
    // A save without its group stores nothing and says nothing.
    for (const auto& [field, value] : save.group)
        if (IsEmptyValue(value)) return false;
    // What goes with stored rows runs only once there are rows to store: it tells nothing more.
    GridSave trial = save;
    trial.alsoInTransaction = {};
    try {
        const TransactionScope undone = database.begin();
        GridWrite written;
        if (checkAndWrite(SnapshotOfGrid(grid), database, trial, writer, written)) return true;
        return !written.foundNothingToStore;
    } catch (const DatabaseError&) {
        return true;
    }
}
