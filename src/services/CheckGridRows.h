#pragma once

#include "data/FieldKind.h"
#include "services/GridSave.h"
#include "services/GridSnapshot.h"

#include <QString>
#include <QVariant>
#include <vector>

class Database;

// A grid row to be stored, its cells turned into the values their fields store.
struct CheckedGridRow {
    int row;
    // The stored record the row shows, or GridCells::NoRecord.
    qint64 shown;
    // In the order of the save's columns.
    std::vector<QVariant> values;
    // The user left the row as the file holds it: it was not checked, and a writer stores what its record
    // holds, not these values (read from the cells where they could be).
    bool kept = false;
    // In a row the user touched, by the save's columns: the cells the user left as the file holds them.
    // They were not checked, and a writer stores what the record holds there, not these values. Empty
    // where every cell is the user's.
    std::vector<bool> keptCells{};
    bool keptCell(size_t column) const { return column < keptCells.size() && keptCells[column]; }
};

struct GridRowsCheck {
    // Why the save stores nothing, in one sentence for the user; empty when every row can be stored.
    QString refusal;
    std::vector<CheckedGridRow> rows;
    bool refused() const { return !refusal.isEmpty(); }
};

// What becomes of a cell holding a NUL character in a row that shows a stored record: it refuses the
// save, or its text is left to the writer, which keeps what the record stores where the cell still
// shows that and refuses the save otherwise (RewriteAllGridRows, WriteGridRowsInPlace).
enum class ShownNulCells { Refused, LeftToWriter };

// The rows of the grid the save is to store, each checked (its required cells, and each cell as its
// field stores it, or as its column's rule says) in grid order; the first row that can't be stored
// refuses the whole save. Blank rows, and in a save of new rows those that show a stored record, are left
// out. A row the user did not touch (GridSnapshot::Row::touched) is neither checked nor refused: a save
// that rewrites every row gets it as kept, the others leave it out. In a row the user touched, a cell they
// did not change (GridSnapshot::Row::changedCells) is not checked either, and comes as kept; a cell the
// save requires and the row lacks is still refused. `kinds` are the kinds of the save's
// fields, in the order of its columns. Reads nothing but its arguments; a DatabaseError a column's rule
// throws goes through.
GridRowsCheck CheckGridRows(const GridSnapshot& grid, const GridSave& save,
                            const std::vector<FieldKind>& kinds,
                            ShownNulCells shownNulCells = ShownNulCells::Refused);

// Whether the row shows nothing in the save's columns: such a row is never stored.
bool IsBlankGridRow(const GridSnapshot& grid, int row, const GridSave& save);

// The refusal of a save whose row holds a NUL character in the cell, naming the row and the cell.
QString NulCellRefusal(const GridSnapshot& grid, int row, const GridColumnField& column);

// The refusal of a row whose name reads as that of an earlier row (NameKey): the save stores nothing.
QString NameHeldRefusal(int row, const QString& header, const QString& name, int heldBy,
                        const QString& namedThing);

// The kinds of the save's fields in the database, in the order of its columns. Throws DatabaseError.
std::vector<FieldKind> SaveFieldKinds(const Database& database, const GridSave& save);
