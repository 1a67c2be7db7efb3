#include "services/RewriteTableFromGrid.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/FieldKind.h"
#include "platform/GridControl.h"
#include "platform/MessageService.h"
#include "services/CheckGridRows.h"
#include "services/DropTrailingBlankRow.h"
#include "services/GridEditing.h"
#include "services/GridSaveRefusal.h"
#include "services/ReidentifyGridRows.h"
#include "services/TouchedRows.h"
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

    GridSnapshot rows = SnapshotOfGrid(grid);
    if (editing != nullptr) {
        const RowChanges changes = editing->Changes(rows, save, database);
        // Rows that hold what the grid showed from the file store nothing, and a value typed in another
        // form of the same value reads as the file holds it again.
        if (!changes.any()) {
            editing->ShowStored();
            return outcome;
        }
        for (size_t row = 1; row < rows.rows.size(); ++row) {
            rows.rows[row].touched = changes.touched[row];
            rows.rows[row].changedCells = changes.changedCells[row];
        }
    }
    GridWrite written;
    if (const auto refusal = checkAndWrite(rows, database, save, writer, written)) {
        outcome.kind = GridSaveOutcome::Kind::Refused;
        outcome.message = ShowGridSaveRefusal(*refusal, save);
        return outcome;
    }
    // A save that stored nothing says nothing, whatever its grid: its rows go on standing for their
    // records, and show what those hold.
    if (written.foundNothingToStore) {
        if (editing != nullptr) editing->ShowStored();
        return outcome;
    }
    ReidentifyGridRows(grid, save, written);
    // Stored, the rows now hold what the file holds.
    if (editing != nullptr) editing->ShowsFile();
    MessageService::Show(QStringLiteral("保存完毕。"));
    outcome.rows = std::move(written.rows);
    return outcome;
}
