#include "bookkeeping/EntryEditor.h"

#include "data/AccountBooking.h"
#include "data/CategoryQueries.h"
#include "data/Clock.h"
#include "data/Connection.h"
#include "data/CountedAmount.h"
#include "data/DataControl.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/EntryQueries.h"
#include "data/Recordset.h"
#include "data/RefusalText.h"
#include "data/StoredBytes.h"
#include "data/TransactionScope.h"
#include "data/ValueText.h"

namespace {

SaveOutcome refused(const QString& message) {
    return {SaveOutcome::Kind::Refused, message};
}

// Why an edit of a record whose stored amount no account total can take is refused: only another
// program stores one, and the user never typed it, so it is never quoted as if typed. What was typed in
// its place is, and 删除, which takes such a record whatever its amount.
QString unbookableEditRefusal(const QVariant& storedAmount, const QString& typedAmount, bool amountChanged,
                              const QString& account) {
    const QString what = CountStoredAmount(storedAmount).kind == CountedAmount::Kind::Uncounted
                             ? QStringLiteral("不是一个有限的数")
                             : QStringLiteral("超出了能精确到分保存的范围");
    const QString reason =
        amountChanged
            ? QStringLiteral("这一笔原有的金额%1，无法从账户金额中减去，金额改为%2无法记账。")
                  .arg(what, QuotedForMessage(typedAmount))
            : QStringLiteral("这一笔的金额%1，无法记入账户%2。").arg(what, QuotedForMessage(account));
    return reason + UnbookableRecordRemedy;
}

} // namespace

EntryEditor::EntryEditor(const EntrySide& side, DataControl& bound) : side_(side), bound_(bound) {}

void EntryEditor::Open() {
    State.AddPending = false;
    State.EditMode = 0;
    bound_.setRecordSource(side_.table.name);
    bound_.Refresh();
    listOutdated_ = false;
    months_ = readMonthFigures();
    Recordset& records = bound_.Recordset();
    shown_ = records.RecordCount() > 0 ? records.RecordId() : 0;
    showCurrent();
}

MonthFigures EntryEditor::readMonthFigures() const {
    return MonthComparison(Database::ofProgramFolder(), side_.table, Clock::today());
}

void EntryEditor::Drop() {
    State.AddPending = false;
    State.EditMode = 0;
    Recordset& records = bound_.Recordset();
    if (shown_ != 0 && !records.MoveToRecord(shown_)) shown_ = 0;
    showCurrent();
}

void EntryEditor::showCurrent() {
    Recordset& records = bound_.Recordset();
    for (size_t box = 0; box < boxes_.size(); ++box)
        boxes_[box] = shown_ != 0 ? ValueText(records.Value(EntryBoxFields[box])) : QString();
}

bool EntryEditor::ShowRecord(qint64 record, int row) {
    if (State.mode() != EntryCommandState::Mode::Browse) return false;
    if (!bound_.Recordset().MoveToRecord(record)) return false;
    shown_ = record;
    State.SelectedRow = row;
    showCurrent();
    return true;
}

void EntryEditor::Add() {
    State.EditMode = 0;
    State.AddPending = true;
    boxes_.fill(QString());
}

bool EntryEditor::Edit() {
    if (boxes_[DateBox].isEmpty() || shown_ == 0) return false;
    if (State.mode() == EntryCommandState::Mode::Editing) return true;
    Recordset& records = bound_.Recordset();
    if (!records.MoveToRecord(shown_)) return false;
    State.EditMode = -1;
    pickedInEdit_ = false;
    State.AmountBeforeEdit = AmountValue(records.Value(EntryBoxFields[AmountBox]));
    return true;
}

void EntryEditor::PickCategory(const QString& major) {
    PickedCategory = major;
    pickedInEdit_ = true;
}

SaveOutcome EntryEditor::Save() {
    if (boxes_[DateBox].isEmpty()) return {SaveOutcome::Kind::EmptyDate, {}};
    try {
        SaveOutcome outcome = store();
        if (outcome.kind != SaveOutcome::Kind::Saved) return outcome;
    } catch (const DatabaseError& error) {
        // A box refused before any write, or the transaction undone: either way the records the panel
        // reads from were left as they were.
        return refused(TellUndone(error.message(), UndoneAction::Save,
                                  QStringLiteral("记录和账户金额都保持原样。"), QStringLiteral("这一笔")));
    }
    State.AddPending = false;
    State.EditMode = 0;
    showCurrent();
    return {SaveOutcome::Kind::Saved, {}};
}

Recordset EntryEditor::readRecord(qint64 record) const {
    return EntryRecord(Database::ofProgramFolder(), side_.table, record);
}

qlonglong EntryEditor::storedEntries() const {
    return EntryCount(Database::ofProgramFolder(), side_.table);
}

SaveOutcome EntryEditor::store() {
    const bool adding = State.mode() != EntryCommandState::Mode::Editing;
    // Only the record being changed is read afresh: the amount and account a change moves from are
    // those it holds now. A new entry starts from a read that holds no record.
    Recordset records = readRecord(adding ? 0 : shown_);
    QVariant oldAmount;
    QString oldAccount;
    QString oldItem;
    if (adding) {
        records.AddNew();
    } else {
        if (records.RecordCount() != 1) return refused(QStringLiteral("这条记录已被删除，修改没有保存。"));
        oldAmount = records.Value(EntryBoxFields[AmountBox]);
        oldAccount = ValueText(records.Value(EntryBoxFields[AccountBox]));
        oldItem = ValueText(records.Value(EntryBoxFields[ItemBox]));
    }
    // An amount beyond the cents left as it is books nothing on the account it stays on, and changed
    // there, it can't come off; moved to another account, the old account's total is taken from its
    // records instead, and only a changed amount can be booked to the new one.
    if (!adding && !IsBookableAmount(oldAmount)) {
        const bool amountChanged = boxes_[AmountBox] != ValueText(oldAmount);
        if (amountChanged == (boxes_[AccountBox] == oldAccount))
            throw DatabaseError(unbookableEditRefusal(records.ExactValue(EntryBoxFields[AmountBox]),
                                                      boxes_[AmountBox], amountChanged, boxes_[AccountBox]));
    }
    // A box that still shows what its field stores stays as stored, unchecked: an odd value another
    // program stored (a blob, a text that is not valid UTF-8, an amount beyond the cents) never stands in
    // the way of a change elsewhere in the record.
    const auto keptAsStored = [&](size_t box) {
        return !adding && boxes_[box] == ValueText(records.Value(EntryBoxFields[box]));
    };
    // Every box is checked as its field stores it before anything is written, and a refusal names the
    // box as the panel shows it.
    Connection& connection = Database::ofProgramFolder().connection();
    const std::array<QString, 6> captions = EntryBoxCaptions(side_);
    for (size_t box = 0; box < boxes_.size(); ++box)
        if (!keptAsStored(box))
            StoredValue(connection.kindOf(side_.table.name, EntryBoxFields[box]), captions[box], boxes_[box]);
    for (size_t box = 0; box < boxes_.size(); ++box)
        if (!keptAsStored(box)) records.Fields(EntryBoxFields[box]).setValue(boxes_[box]);
    // A record keeps its major category unless its subcategory changed or one was chosen: two major
    // categories may each hold a subcategory of the same name, and the choice tells which is meant.
    const QString item = boxes_[ItemBox];
    if (adding || item != oldItem || pickedInEdit_)
        records.Fields(side_.table.field(EntryMajorCategoryField))
            .setValue(
                MajorCategoryOf(Database::ofProgramFolder(), side_.subcategoryTable, PickedCategory, item));
    if (adding) {
        records.Fields(side_.table.field(EntrySaveStampField)).setValue(Clock::now().time());
        records.Fields(side_.table.field(EntryRowOrdinalField)).setValue(storedEntries() + 1);
    }

    TransactionScope transaction = Database::ofProgramFolder().begin();
    records.Update();
    const QVariant newAmount = records.Value(EntryBoxFields[AmountBox]);
    const QString newAccount = ValueText(records.Value(EntryBoxFields[AccountBox]));
    if (adding)
        BookAccountAmount(Database::ofProgramFolder(), side_.booking, BookingMove::Store, newAccount,
                          newAmount);
    else
        BookAccountEdit(Database::ofProgramFolder(), side_.booking, oldAccount, oldAmount, newAccount,
                        newAmount);
    // Read back as the table holds it before the commit, so that nothing read after it can fail the
    // save; the list then keeps every other row it read.
    const Recordset stored = readRecord(records.RecordId());
    const MonthFigures figures = readMonthFigures();
    transaction.commit();
    months_ = figures;
    shown_ = stored.RecordId();
    bound_.Recordset().TakeRecord(stored);
    return {SaveOutcome::Kind::Saved, {}};
}

DeleteOutcome EntryEditor::Delete() {
    if (State.mode() != EntryCommandState::Mode::Browse || shown_ == 0)
        return {DeleteOutcome::Kind::NoRecord, {}};
    const qint64 deleted = shown_;
    Recordset& listed = bound_.Recordset();
    MonthFigures figures;
    try {
        // Only the record being deleted is read afresh, to tell whether it is still there.
        if (readRecord(deleted).RecordCount() != 1 || !listed.MoveToRecord(deleted)) {
            // Gone another way, perhaps with others the list shows: the records it was filled from are
            // read again, so that none of its rows selects a record that has gone since.
            bound_.Refresh();
            listOutdated_ = false;
            shown_ = 0;
            showCurrent();
            return {DeleteOutcome::Kind::Refused, QStringLiteral("这条记录已被删除。")};
        }
        // The account and the amount are those the list read of the record, never a laid-out cell. The
        // delete takes the record only while it still holds every value the list read: SQLite gives a
        // deleted last record's identity to the next one stored, which the user never saw.
        const QVariant amount = listed.Value(EntryBoxFields[AmountBox]);
        const QString account = ValueText(listed.Value(EntryBoxFields[AccountBox]));
        TransactionScope transaction = Database::ofProgramFolder().begin();
        BookAccountAmount(Database::ofProgramFolder(), side_.booking, BookingMove::Delete, account, amount);
        // The row stays listed until the commit has stored the delete: one refused keeps every row.
        listed.DeleteRecord();
        figures = readMonthFigures();
        transaction.commit();
    } catch (const DatabaseError& error) {
        QString message = TellUndone(error.message(), UndoneAction::Delete,
                                     QStringLiteral("记录和账户金额都保持原样。"), QStringLiteral("这一笔"));
        // Undone: the list and the panel show the records as the table holds them. Where even that read
        // fails they show what they showed, which is what the undone delete left, and say so; the next
        // command reads them first.
        if (!readListAgain()) {
            listOutdated_ = true;
            message += QStringLiteral("\n列表无法重新读取，仍显示删除前读到的记录。");
        }
        return {DeleteOutcome::Kind::Refused, message};
    }
    // The records the list is filled from lose the deleted one and keep every other row they read, as
    // the table now holds them: nothing is read after the commit.
    listed.Forget();
    months_ = figures;
    shown_ = 0;
    if (side_.showsFirstAfterDelete && listed.RecordCount() > 0) {
        listed.MoveFirst();
        shown_ = listed.RecordId();
    }
    showCurrent();
    return {DeleteOutcome::Kind::Deleted, {}};
}

bool EntryEditor::readListAgain() {
    try {
        bound_.Refresh();
    } catch (const DatabaseError&) {
        // The control keeps the records it had.
        return false;
    }
    listOutdated_ = false;
    // An entry being typed stays in the boxes, whatever became of its record.
    if (State.mode() != EntryCommandState::Mode::Browse) return true;
    if (shown_ != 0 && !bound_.Recordset().MoveToRecord(shown_)) shown_ = 0;
    showCurrent();
    return true;
}

bool EntryEditor::CatchUp() {
    return listOutdated_ && readListAgain();
}
