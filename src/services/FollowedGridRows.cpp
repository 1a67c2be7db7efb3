/*
 * Follow reads each grid row whose stored record still matches the row's fingerprint, runs the
 * write, rereads those records and keeps the ones whose fingerprint changed. It also keeps newly
 * listed records that no row shows. Show applies both after the commit: it refreshes each followed
 * row's fingerprint, hands the changed cell texts to the GridEditing or writes them itself, and
 * appends the new records as rows. The row generation taken in Follow guards both steps. Follow
 * must run before Show, and Show empties both lists.
 */
#include "services/FollowedGridRows.h"

#include "data/Database.h"
#include "data/StoredRecord.h"
#include "data/ValueText.h"
#include "platform/GridCells.h"
#include "platform/GridControl.h"
#include "services/GridEditing.h"
#include "services/RecordFingerprint.h"

#include <algorithm>
#include <map>

void FollowedGridRows::Follow(const Database& database, const std::function<void()>& write,
                              const std::function<std::vector<qint64>(bool written)>& listed) {
    // Starts empty each time, so results of an earlier Follow whose Show never ran are dropped.
    followed_.clear();
    added_.clear();
    generation_ = grid_.RowGeneration();
    const GridControl::RecordColumns& source = grid_.RecordSource();
    std::vector<std::pair<int, Recordset>> shown;
    // With no table there are no records to read, so no row is followed.
    if (!source.table.isEmpty())
        for (int row = 1; row < grid_.Rows(); ++row) {
            const qint64 record = grid_.RowRecord(row);
            // A row known by its identity alone compares no values that a write could move.
            if (record == GridCells::NoRecord || grid_.RowFingerprint(row) == 0) continue;
            Recordset stored = StoredRecord(database, source.table, record);
            // A record that already differs from its row was changed elsewhere; it is not
            // followed, so the row keeps comparing with what it showed.
            if (stored.RecordCount() == 1 &&
                RecordHoldsFingerprint(stored, source.readFields, grid_.RowFingerprint(row)))
                shown.emplace_back(row, std::move(stored));
        }
    // This listing, taken before the write, marks records already listed but shown by no row,
    // which stay out.
    const std::vector<qint64> listedBefore = listed ? listed(false) : std::vector<qint64>{};
    write();
    for (auto& [row, before] : shown) {
        Recordset after = StoredRecord(database, source.table, grid_.RowRecord(row));
        if (after.RecordCount() != 1) continue;
        const quint64 fingerprint = RecordFingerprint(after, source.readFields);
        // An unchanged fingerprint means the write left the compared fields alone, so the row
        // needs nothing.
        if (fingerprint == grid_.RowFingerprint(row)) continue;
        followed_.push_back({row, grid_.RowRecord(row), grid_.RowGeneration(), std::move(before),
                             std::move(after), fingerprint});
    }
    if (!listed || source.table.isEmpty()) return;
    for (const qint64 record : listed(true)) {
        // Skips records a row already shows and those listed before the write.
        if (grid_.RowOfRecord(record) > 0 ||
            std::find(listedBefore.begin(), listedBefore.end(), record) != listedBefore.end())
            continue;
        Recordset stored = StoredRecord(database, source.table, record);
        if (stored.RecordCount() != 1) continue;
        const quint64 fingerprint = RecordFingerprint(stored, source.readFields);
        added_.emplace_back(std::move(stored), fingerprint);
    }
}

void FollowedGridRows::Show() {
    GridEditing* editing = GridEditing::Of(grid_);
    const std::vector<GridColumnField> columns =
        editing != nullptr ? editing->SavedColumns() : std::vector<GridColumnField>{};
    for (const Followed& followed : followed_) {
        // Refilled since, the rows show the file already.
        if (grid_.RowGeneration() != followed.generation || grid_.RowRecord(followed.row) != followed.record)
            continue;
        std::map<int, QString> changed;
        for (const GridColumnField& column : columns) {
            // Columns with storedAs are skipped both in comparing here and in filling new rows
            // below.
            if (column.storedAs) continue;
            const QVariant was = followed.before.ExactValue(column.field);
            const QVariant is = followed.after.ExactValue(column.field);
            // Comparing nullness as well catches a field going to or from null whose text stays
            // the same.
            if (was.isNull() != is.isNull() || ValueText(was) != ValueText(is))
                changed[column.column] = followed.after.Text(followed.after.FieldIndex(column.field));
        }
        // The row now carries the fingerprint taken after the write, so the next save or delete
        // compares with the file as written.
        grid_.setRowRecord(followed.row, followed.record, followed.fingerprint);
        // With an editor the changed texts are handed to it; without one they overwrite the cells
        // directly.
        if (editing != nullptr)
            editing->RowRecordWritten(followed.row, changed);
        else
            for (const auto& [column, text] : changed)
                grid_.setTextMatrix(followed.row, column, text);
    }
    followed_.clear();
    // New rows are appended only through an editor and only on the same fill the listing was taken
    // from; otherwise they are dropped.
    if (editing == nullptr || grid_.RowGeneration() != generation_) {
        added_.clear();
        return;
    }
    // The first appended row's index: 6 when the grid had rows 0 to 5.
    const int first = grid_.Rows();
    for (const auto& [record, fingerprint] : added_) {
        const int row = grid_.Rows();
        grid_.setRows(row + 1);
        for (const GridColumnField& column : columns)
            if (!column.storedAs)
                grid_.setTextMatrix(row, column.column, record.Text(record.FieldIndex(column.field)));
        // Each appended row carries its record id and fingerprint, like a row filled from the
        // file.
        grid_.setRowRecord(row, record.RecordId(), fingerprint);
    }
    if (!added_.empty()) editing->RowsListedFromFile(first);
    added_.clear();
}
