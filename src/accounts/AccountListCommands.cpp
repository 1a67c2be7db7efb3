#include "accounts/AccountListTab.h"

#include "data/AccountBooking.h"
#include "data/AccountTotalsFromRecords.h"
#include "data/DataControl.h"
#include "data/ProgramSchema.h"
#include "data/RenameInRecords.h"
#include "data/ValueText.h"
#include "platform/GridControl.h"
#include "platform/MessageService.h"
#include "services/AddGridInputRow.h"
#include "services/DeleteRecordAtGridRow.h"
#include "services/InCellEditor.h"
#include "services/RewriteTableFromGrid.h"
#include "services/SharedForm.h"

#include <QLineEdit>

// The three commands of the account list, over the grid record routines. Each row keeps the record
// it shows, so a delete or a save acts on exactly that account whatever was done meanwhile.

namespace {

constexpr int AddIndex = 13;
constexpr int SaveIndex = 15;

QString nameBefore(const SavedGridRow& row) {
    return row.before.empty() ? QString() : ValueText(row.before.front());
}

// What goes with the rows of the saved list: an account renamed takes the records that named it along
// (where no other account of the list shared the old name), and an account added or renamed takes its
// running totals from the records that name it now, so that its totals, reports and later deletes keep
// following its records.
void followRecords(const QString& database, const std::vector<SavedGridRow>& rows) {
    ListRenames renames;
    for (const SavedGridRow& row : rows)
        renames.addRow(nameBefore(row), !row.isNew, ValueText(row.values.at(0)));
    const std::vector<Rename> carried = renames.carried();
    for (const AccountBookingRule& rule : AccountBookingRules())
        CarryRenames(database, {rule.table, rule.accountField}, carried);
    for (const SavedGridRow& row : rows)
        if (row.isNew || ListRenames::isRenamed(nameBefore(row), true, ValueText(row.values.at(0))))
            TakeAccountTotalsFromRecords(database, row.record);
}

} // namespace

void AccountListTab::setButtonStates(int index) {
    panel_.Buttons.SetStates(index);
}

void AccountListTab::AddAccountRow() {
    setButtonStates(AddIndex);
    // The box goes over the new row's opening amount and writes there alone, wherever the current
    // column stands: a name typed before is never overwritten by an amount.
    AddGridInputRow(*MS18, *editing, 2);
}

void AccountListTab::DeleteAccount() {
    // Entries, transfers and loans that name the account go on naming it; the balances, totals and
    // charts catch up when the list is read again.
    GridDelete options;
    options.editor = editing;
    DeleteRecordAtGridRow(*MS18, Adodc3, options);
}

bool AccountListTab::storedRowsComplete() const {
    for (int row = 1; row < MS18->Rows(); ++row) {
        if (MS18->RowRecord(row) == GridCells::NoRecord) continue;
        if (MS18->TextMatrix(row, 1).isEmpty() && MS18->TextMatrix(row, 2).isEmpty()) {
            MessageService::Show(QStringLiteral("第%1行的初始金额没有填写，没有保存。").arg(row), QString(),
                                 MessageIcon::Warning);
            return false;
        }
    }
    return true;
}

void AccountListTab::SaveAccounts() {
    editing->Hide();
    setButtonStates(SaveIndex);
    if (!storedRowsComplete()) return;
    const SchemaTable& table = AccountTable();
    GridSave save;
    save.table = table.name;
    save.columns = {{1, table.field(AccountNameField)}, {2, table.field(AccountOpeningField)}};
    save.requiredColumns = {2};
    save.keys = GridSave::Keys::RowOrdinal;
    save.ordinalField = table.field(AccountOrdinalField);
    save.stampField = table.field(AccountStampField);
    // The running totals are never typed: a stored account keeps those of its record, which other
    // commands may have moved since the list was read; an account added or renamed takes them from the
    // records that name it.
    for (int place = AccountIncomeField; place <= AccountLoanField; ++place)
        save.keptFields << table.field(place);
    const QString database = Adodc3.ConnectionString();
    save.alsoInTransaction = [database](const std::vector<SavedGridRow>& rows) {
        followRecords(database, rows);
    };
    RewriteTableFromGrid(*MS18, editing, Adodc3, save);
}
