#include "accounts/TransfersTab.h"

#include "data/AccountBooking.h"
#include "data/Database.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/TransferQueries.h"
#include "data/ValueText.h"
#include "platform/GridControl.h"
#include "services/AddGridInputRow.h"
#include "services/DeleteRecordAtGridRow.h"
#include "services/GridEditing.h"
#include "services/RewriteTableFromGrid.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"

// The three commands of the transfers grid. A transfer moves 转账金额 of both its accounts when it is
// stored and moves it back when it is deleted, always by the amount the record stores, in the same
// transaction as the record itself: the totals then never hold money of a transfer that is gone, nor
// miss one that is stored.

namespace {

constexpr int AddCommand = 16;
constexpr int SaveCommand = 18;
const QString IncompleteTransfer = QStringLiteral("转账信息不完整,无法保存。");

// Both accounts of the transfer the record set stands on, by the amount it stores.
void bookTransfer(const Recordset& transfer, BookingMove move) {
    const SchemaTable& table = TransferTable();
    const QVariant amount = transfer.Value(table.field(TransferAmountField));
    BookAccountAmount(Database::ofProgramFolder(), AccountBooking::TransferOut, move,
                      ValueText(transfer.Value(table.field(TransferFromField))), amount);
    BookAccountAmount(Database::ofProgramFolder(), AccountBooking::TransferIn, move,
                      ValueText(transfer.Value(table.field(TransferToField))), amount);
}

GridSave NewTransfersSave() {
    const SchemaTable& table = TransferTable();
    GridSave save;
    save.table = table.name;
    save.columns = {{1, table.field(TransferFromField)},
                    {2, table.field(TransferToField)},
                    {3, table.field(TransferAmountField)},
                    {4, table.field(TransferDateField)},
                    {5, table.field(TransferNoteField)}};
    save.rows = GridSave::Rows::NewOnly;
    save.required = {{{1, 2, 3, 4}, IncompleteTransfer}};
    save.keys = GridSave::Keys::RowOrdinal;
    save.ordinalField = table.field(TransferOrdinalField);
    save.stampField = table.field(TransferStampField);
    return save;
}

} // namespace

void TransfersTab::setButtonStates(int command) {
    panel_.Buttons.SetStates(command);
    showDeleteState();
}

void TransfersTab::showDeleteState() {
    const bool stored = rows->Record() != GridCells::NoRecord;
    buttons[1]->setEnabled(stored);
    captions[1]->setEnabled(stored);
}

void TransfersTab::AddTransferRow() {
    // 删除 closes until the user chooses a stored transfer again, the row chosen before included.
    panel_.Buttons.SetStates(AddCommand);
    AddGridInputRow(*Text36Editing, {1, 2, 3, 4});
}

void TransfersTab::DeleteTransfer() {
    GridDelete options;
    options.editor = Text36Editing;
    // A row 增加 opened stays until a save stores it or the tab is opened again.
    options.removeUnsavedRow = false;
    options.alsoInTransaction = [](Recordset& transfer) { bookTransfer(transfer, BookingMove::Delete); };
    if (DeleteRecordAtGridRow(*rows, Database::ofProgramFolder(), options) == GridDeleteOutcome::Deleted) {
        // With no stored transfer left and no row typed into, nothing is left to click until 增加.
        if (!listsStoredTransfers() && !Text36Editing->HoldsTypedInput()) MS20->setEnabled(false);
        // The charts no longer count the transfer deleted.
        drawChart();
    }
    showDeleteState();
}

bool TransfersTab::SaveNewTransfers() {
    panel_.Buttons.SetStatesKeepingOwn(SaveCommand);
    showDeleteState();
    GridSave save = NewTransfersSave();
    std::vector<std::pair<int, QString>> storedAmounts;
    save.alsoInTransaction = [&storedAmounts](const std::vector<SavedGridRow>& rows) {
        for (const SavedGridRow& row : rows) {
            if (!row.isNew) continue;
            // Read back as stored, so that the totals move by exactly the number the table holds, and
            // the row shows it.
            Recordset transfer = StoredTransfer(Database::ofProgramFolder(), row.record);
            if (transfer.RecordCount() != 1) continue;
            bookTransfer(transfer, BookingMove::Store);
            storedAmounts.emplace_back(row.row,
                                       ValueText(transfer.Value(TransferTable().field(TransferAmountField))));
        }
    };
    // Every new row is checked before any is stored, so a refused save stores none of them and a later
    // save stores exactly the rows it refused; 保存 stays open for that save. A save of no new row finds
    // nothing to store and says nothing.
    const GridSaveOutcome outcome =
        RewriteTableFromGrid(*MS20, Text36Editing, Database::ofProgramFolder(), save);
    if (outcome.kind != GridSaveOutcome::Kind::Saved) {
        showDeleteState();
        return false;
    }
    setButtonStates(SaveCommand);
    if (!outcome.rows.empty()) showSaved(storedAmounts);
    return true;
}

GridSave TransfersTab::transfersLayout() const {
    return NewTransfersSave();
}
