#pragma once

#include "bookkeeping/EntryCommandState.h"
#include "bookkeeping/EntrySide.h"
#include "bookkeeping/MonthComparison.h"

#include <QString>
#include <array>

class DataControl;
class Recordset;

using EntryBoxes = std::array<QString, 6>;

struct SaveOutcome {
    enum class Kind {
        // The date box is empty: nothing happens at all.
        EmptyDate,
        Saved,
        // A box holds what its field can't hold, or the write failed: every table is as it was and the
        // panel keeps what was typed.
        Refused,
    };
    Kind kind;
    QString message;
};

struct DeleteOutcome {
    enum class Kind { NoRecord, Deleted, Refused };
    Kind kind;
    // Why a delete was refused.
    QString message;
};

// The entry panel of one side over its table: the six boxes edit a copy of the shown record, and only
// 保存 stores it, together with the change of the account's running total, in one transaction. Moving to
// another record, or leaving the tab or the page, never stores anything.
class EntryEditor {
public:
    // `bound` is the panel's own control over its table, whose record set the panel shows; the other
    // reads, the account totals and the transactions of its writes go to the program folder's database.
    EntryEditor(const EntrySide& side, DataControl& bound);

    const EntrySide& side() const { return side_; }
    DataControl& bound() const { return bound_; }

    // Reads the table afresh and shows its first record; an add or edit under way is dropped.
    void Open();
    // Drops an add or edit under way; the boxes show the shown record again.
    void Drop();
    // Shows the record of that grid row. Ignored while adding or editing, so that a click never moves
    // the boxes away from the entry being typed.
    bool ShowRecord(qint64 record, int row);

    // 增加: empty boxes for a new entry.
    void Add();
    // 编辑: the shown record open for change; does nothing when the date box is empty. Pressed again
    // during the edit it keeps the amount the record had when the edit began.
    bool Edit();
    SaveOutcome Save();
    // 删除 of the record the boxes show, with its account's total moved back by the amount it stores,
    // in one transaction. Nothing happens (NoRecord) when the boxes show no record or an entry is being
    // typed. Only that record is read; the records the list is filled from lose it, once the delete is
    // committed, and keep the rest. Afterwards the boxes show the first remaining record or none, as the
    // side says. Refused, it leaves those records as the table holds them, read again, or as they were
    // where that read fails, and the boxes on the record they showed.
    DeleteOutcome Delete();
    // After a refused command that could not read the list again, the list still shows what it read
    // before: the next command reads it first. True when it was read now, the boxes of a shown record
    // following it.
    bool CatchUp();

    // This and last month's figures of the table as the last opening, save or delete left it. A save or
    // a delete reads them in its own transaction, so that nothing read after its commit can fail it.
    const MonthFigures& monthFigures() const { return months_; }

    const EntryBoxes& boxes() const { return boxes_; }
    // What the user typed into a box.
    void setBox(int box, const QString& text) { boxes_[box] = text; }
    qint64 shownRecord() const { return shown_; }

    EntryCommandState State;
    // The major category of the subcategory last chosen in the category chooser.
    QString PickedCategory;
    // A subcategory chosen in the category chooser under that major category for the entry being typed.
    // An edit's save then files the record under the category chosen, even where its subcategory bears
    // the name the record had.
    void PickCategory(const QString& major);

private:
    void showCurrent();
    SaveOutcome store();
    // The record of the side's table with that identity, alone: none when it holds none.
    Recordset readRecord(qint64 record) const;
    qlonglong storedEntries() const;
    MonthFigures readMonthFigures() const;
    // The records the list is filled from, read again; false, and the records kept as they were, when
    // the read fails.
    bool readListAgain();

    const EntrySide& side_;
    DataControl& bound_;
    EntryBoxes boxes_;
    qint64 shown_ = 0;
    MonthFigures months_;
    bool listOutdated_ = false;
    // A category was chosen since the edit began.
    bool pickedInEdit_ = false;
};
