/*
 * Helpers for grid writers: which fields to fingerprint stored rows over, and how to record rows a
 * writer stored itself.
 */
#include "services/GridWrite.h"

#include "data/ProgramSchema.h"
#include "data/ProgramTables.h"
#include "data/Recordset.h"
#include "services/RecordFingerprint.h"

QStringList StoredRowFields(const QString& table, const GridSnapshot& grid) {
    // The grid's read fields are reused only when it was filled from this table (compared without
    // case) and it read some fields.
    if (grid.sourceTable.compare(table, Qt::CaseInsensitive) == 0 && !grid.readFields.isEmpty())
        return grid.readFields;
    return ProgramTable(table).fieldNames();
}

void AddStoredRows(GridWrite& written, const std::vector<CheckedGridRow>& rows,
                   const std::vector<qint64>& records, Recordset& stored) {
    // This stops at the shorter list, and a record the read can't reach gets fingerprint 0.
    for (size_t i = 0; i < rows.size() && i < records.size(); ++i) {
        written.rows.push_back({rows[i].row, records[i], true, {}, rows[i].values});
        written.fingerprints.push_back(
            stored.MoveToRecord(records[i]) ? RecordFingerprint(stored, written.readFields) : 0);
    }
}
