#pragma once

#include "services/CheckGridRows.h"
#include "services/GridSnapshot.h"
#include "services/SavedGridRow.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Database;
class Recordset;

// What writing a grid's checked rows did.
struct GridWrite {
    // Why nothing was written, in one sentence for the user: the table no longer holds what the grid
    // showed, or the rows are not what the page can store. Empty once written.
    QString refusal;
    std::vector<SavedGridRow> rows{};
    // For each stored row, in the same order, the fingerprint of its record over `readFields`.
    std::vector<quint64> fingerprints{};
    QStringList readFields{};
    // No row changed a record, and none was new: nothing was written, and nothing is to be said.
    bool foundNothingToStore = false;
    bool refused() const { return !refusal.isEmpty(); }

    static GridWrite NothingToStore() {
        GridWrite nothing;
        nothing.foundNothingToStore = true;
        return nothing;
    }
};

// Writes the checked rows of the grid in one transaction, with all that goes with them, and tells what it
// stored. A failing write throws DatabaseError and leaves every table as it was.
using GridWriter =
    std::function<GridWrite(const GridSnapshot& grid, const std::vector<CheckedGridRow>& rows)>;

// The fields a write fingerprints its stored rows over: those the grid was filled with from the table,
// else every field the program gives the table, so that a row can later be checked against its record
// whatever filled the grid. Throws DatabaseError.
QStringList StoredRowFields(const QString& table, const GridSnapshot& grid);

// Each checked row as standing for the record stored from it, rows[i] for records[i], fingerprinted as
// `stored` (a read of those records, taken after they were written) holds it, for a writer that stores
// rows its own way. A record `stored` lacks is taken by its identity alone.
void AddStoredRows(GridWrite& written, const std::vector<CheckedGridRow>& rows,
                   const std::vector<qint64>& records, Recordset& stored);
