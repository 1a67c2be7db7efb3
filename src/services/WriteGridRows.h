#pragma once

#include "services/CheckGridRows.h"
#include "services/GridSave.h"
#include "services/GridSnapshot.h"

#include <QString>
#include <QStringList>
#include <vector>

class Database;

struct GridWrite {
    // Why nothing was written: the table no longer holds what the grid showed. Empty once written.
    QString refusal;
    std::vector<SavedGridRow> rows;
    // For each stored row, in the same order, the fingerprint of its record over `readFields`.
    std::vector<quint64> fingerprints;
    QStringList readFields;
    bool refused() const { return !refusal.isEmpty(); }
};

// The checked rows stored into the save's table in one transaction, with what the save runs alongside
// them. A whole rewrite first makes sure the table (or group) holds just the records the grid shows, as
// they were read, so that no record the grid does not show is lost, none deleted meanwhile comes back,
// and no newer value is written over; otherwise it writes nothing and says why. A failing write throws
// DatabaseError, and the transaction leaves every table as it was.
GridWrite WriteGridRows(const Database& database, const GridSave& save, const GridSnapshot& grid,
                        const std::vector<CheckedGridRow>& rows);
