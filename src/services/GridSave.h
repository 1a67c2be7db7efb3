#pragma once

#include "platform/MessageService.h"
#include "services/SavedGridRow.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

class Recordset;

// A grid column and the field its cells are stored in.
struct GridColumnField {
    int column;
    QString field;
    // What the row's cell stores, in place of its text as the field takes it: the value the page holds
    // for the row (grid row, counted as the grid counts them) where the cell only stands for it. Runs
    // while the rows are checked, before anything is written; a DatabaseError it throws stops the save
    // and is shown as a fault.
    std::function<QVariant(int row)> storedAs{};
    // For such a column: whether the user gave the row a value its cell does not show (a password typed
    // behind a mask), which changes the row as a typed cell does.
    std::function<bool(int row)> typedAt{};
};

// Cells a stored row must have filled, and the text shown for a row that lacks one in place of the
// sentence naming the row and the cell.
struct RequiredCells {
    std::vector<int> columns;
    QString refusal{};
};

// How one grid is saved into its table.
struct GridSave {
    QString table{};
    std::vector<GridColumnField> columns{};
    // Fields that every stored row takes with these values and that select the records the grid
    // shows: the group of the table (the small categories of one big category) in place of all of it.
    // A group with an empty value selects nothing and stores nothing.
    std::vector<std::pair<QString, QVariant>> group{};
    // Values the stored rows take in place of the group's own: the group, renamed meanwhile, is
    // stored under its new name. A field not named here keeps the group's value.
    std::vector<std::pair<QString, QVariant>> groupWrittenAs{};

    enum class Rows {
        // The table or group is emptied and every row written again, in grid order.
        All,
        // Only the rows that show no stored record are appended; stored records stay as they are.
        NewOnly,
        // Each row that shows a stored record changes that record where it stands, an emptied cell
        // emptying its field, and the other rows are appended; a record the grid does not show (one a
        // filter hides) is left as it is, and so is one whose row changed nothing.
        InPlace,
    };
    Rows rows = Rows::All;
    // A wholly blank last row is taken out of the grid first; kept, it stays there. A blank row is
    // never stored either way.
    bool dropTrailingBlankRow = true;
    // The cells every stored row must have, in the order they are asked for. The first are asked for
    // row by row, with the values of the cells; each further set only once every row has all before
    // it, so that the user mends one kind of gap at a time.
    std::vector<RequiredCells> required{};
    // The text shown for a row with a cell its field can't store (a number that names none, a date that
    // names no day), in place of the sentence naming the row and the cell.
    QString badValueMessage{};
    // The column whose cells name what the list lists (an account, a category), compared by NameKey: a
    // name of blanks alone is no name to a required cell, and the save refuses a row whose name another
    // row holds, asking to rename one of the `namedThing` ("账户"). 0 for none.
    int nameColumn = 0;
    QString namedThing{};

    enum class Keys {
        None,
        // The ordinal field takes the record count of the table (or group) right after the record is
        // appended, so a whole rewrite numbers the rows 1 to n in grid order; the stamp field the
        // date and time of the save.
        RowOrdinal,
        // The ordinal field takes one above the largest stored in the table; the stamp field the date
        // and time of the save.
        NextOrdinal,
    };
    Keys keys = Keys::None;
    // The fields the keys go into; the tables name them differently.
    QString ordinalField{};
    QString stampField{};
    // Fields a row that shows a stored record takes from that record rather than from the grid or the
    // keys: a loan keeps its keys and its repaid amounts through every save.
    QStringList keptFields{};

    // Runs on each record about to be stored, after the row's cells and the keys are set, for fields that
    // follow from the others (a loan's remainder from its amount and what was repaid).
    std::function<void(Recordset& record)> completeRecord{};
    // Runs in the save's transaction after every row is written, for what goes with them (the account
    // totals of new rows). A DatabaseError it throws undoes the whole save and is shown.
    std::function<void(const std::vector<SavedGridRow>&)> alsoInTransaction{};

    // The icon of the box that tells why the save stored nothing: a row refused, the table moved away
    // from the grid, a failed write.
    MessageIcon refusalIcon = MessageIcon::Warning;
    // A fault met reading the table's fields, before any row is checked, is shown as the page shows a
    // fault of its reads rather than as a save undone.
    bool fieldFaultShownAsFault = false;
};
