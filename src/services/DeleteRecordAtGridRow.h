#pragma once

#include <functional>

class Database;
class GridEditing;
class Recordset;
class RowChooser;

struct GridDelete {
    // The grid's editor, which follows its cell when a row above it goes and is hidden when its own
    // row goes.
    GridEditing* editor = nullptr;
    // A row that shows no stored record (added and not saved) is taken out of the grid, or left.
    bool removeUnsavedRow = true;
    // The user confirmed the delete already (ConfirmGridDelete): it is not asked again.
    bool confirmed = false;
    // Runs in the delete's transaction with the record set on the record about to go, for what goes
    // with it (moving an account total back by the amount the record stores). A DatabaseError it
    // throws undoes everything and is shown.
    std::function<void(Recordset& record)> alsoInTransaction{};
};

enum class GridDeleteOutcome {
    // No row was chosen: nothing was asked or done.
    NoRow,
    // The question was answered "否".
    Declined,
    // The row showed no stored record.
    UnsavedRow,
    Deleted,
    // The record had changed or gone, or the delete failed: the table and the grid are as they were.
    Refused,
};

// 删除 of the chosen row: asks "确定要删除当前记录吗？"; on "是" gives the grid the keyboard focus when it
// is enabled, deletes the record the row carries, only while that record still holds the values the row
// was filled or saved with, then removes the row, or blanks it when it is the grid's only data row
// (RemoveDeletedRow). Either leaves nothing chosen, so that a second 删除 never deletes the record that
// slid into its place, nor asks about a blank row; until the user chooses a row 删除 does nothing. A
// record that has changed or gone since is left alone with a message and the grid stays as it is.
GridDeleteOutcome DeleteRecordAtGridRow(RowChooser& rows, const Database& database,
                                        const GridDelete& options = {});

// The question of 删除 alone, for a delete that asks about what its refill drops once the user has
// confirmed it, and only then: false where no row is chosen or the answer was "否".
bool ConfirmGridDelete(const RowChooser& rows);
