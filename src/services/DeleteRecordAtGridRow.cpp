/*
 * Deletes the record behind a grid's chosen row after asking. Inside a transaction it first
 * rereads the record and refuses unless exactly one record still matches the row's fingerprint,
 * then removes the row from the grid only after the commit.
 */
#include "services/DeleteRecordAtGridRow.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/Recordset.h"
#include "data/RefusalText.h"
#include "data/StoredRecord.h"
#include "data/TransactionScope.h"
#include "platform/GridCells.h"
#include "platform/GridControl.h"
#include "platform/MessageService.h"
#include "services/RecordFingerprint.h"
#include "services/RemoveDeletedRow.h"
#include "services/RowChooser.h"

namespace {

const QString DeleteQuestion = QStringLiteral("确定要删除当前记录吗？");

} // namespace

bool ConfirmGridDelete(const RowChooser& rows) {
    // Short-circuits, so with no row chosen (row below 1) the question is never asked.
    return rows.Row() >= 1 && MessageService::AskYesNo(DeleteQuestion);
}

GridDeleteOutcome DeleteRecordAtGridRow(RowChooser& rows, const Database& database,
                                        const GridDelete& options) {
    GridControl& grid = rows.grid();
    const int row = rows.Row();
    if (row < 1) return GridDeleteOutcome::NoRow;
    // A caller that already asked passes confirmed, so only the row check applies.
    if (!options.confirmed && !ConfirmGridDelete(rows)) return GridDeleteOutcome::Declined;
    if (grid.isEnabled()) grid.setFocus();
    const qint64 record = grid.RowRecord(row);
    const QString table = grid.RecordSource().table;
    // A row with no stored record, or a grid with no table, has nothing to delete in the file. The
    // row is removed only when the options ask for it, and either way the outcome is UnsavedRow.
    if (record == GridCells::NoRecord || table.isEmpty()) {
        if (!options.removeUnsavedRow) return GridDeleteOutcome::UnsavedRow;
        RemoveDeletedRow(rows, row, options.editor);
        return GridDeleteOutcome::UnsavedRow;
    }
    try {
        TransactionScope scope = database.begin();
        // A record set of its own: what runs in the transaction may read the table too.
        Recordset records = StoredRecord(database, table, record);
        // Zero or several records, or one whose values no longer match what the row shows, ends in
        // RecordChangedOrGone rather than a delete.
        if (records.RecordCount() != 1 || !RowShowsRecord(grid, row, records))
            throw DatabaseError(RecordChangedOrGone);
        // The callback runs before the delete, so it can still read the record's values; a throw
        // from it skips both the delete and the commit.
        if (options.alsoInTransaction) options.alsoInTransaction(records);
        records.Delete();
        scope.commit();
    } catch (const DatabaseError& error) {
        MessageService::Show(
            TellUndone(error.message(), UndoneAction::Delete, QStringLiteral("记录保持原样。")), QString(),
            MessageIcon::Warning);
        return GridDeleteOutcome::Refused;
    }
    // Removal comes only after the commit, so a refused delete leaves the grid as it was.
    RemoveDeletedRow(rows, row, options.editor);
    return GridDeleteOutcome::Deleted;
}
