#include "accounts/AccountListTab.h"

#include "data/AccountBooking.h"
#include "data/AccountTotalsFromRecords.h"
#include "data/Database.h"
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
#include <algorithm>

// The three commands of the account list, over the grid record routines. Each row keeps the record
// it shows, so a delete or a save acts on exactly that account whatever was done meanwhile.

namespace {

constexpr int AddIndex = 13;
constexpr int SaveIndex = 15;

QString nameBefore(const SavedGridRow& row) {
    return row.before.empty() ? QString() : ValueText(row.before.front());
}

QString nameAfter(const SavedGridRow& row) {
    return ValueText(row.values.at(0));
}

bool renamed(const SavedGridRow& row) {
    return ListRenames::isRenamed(nameBefore(row), !row.isNew, nameAfter(row));
}

// What goes with the rows of the saved list: an account renamed takes the records that named it along
// (where no other account of the list shared the old name). Bookings go to the first account of a name
// in the table's order, which the save has just made the list's order, so of the rows that share a name
// the first holds the totals of its records and the others none: a second account of a name would
// otherwise count its money twice in every sum over the accounts.
void followRecords(std::vector<SavedGridRow> rows) {
    ListRenames renames;
    for (const SavedGridRow& row : rows)
        renames.addRow(nameBefore(row), !row.isNew, nameAfter(row));
    const std::vector<Rename> carried = renames.carried();
    for (const AccountBookingRule& rule : AccountBookingRules())
        CarryRenames(Database::ofProgramFolder(), {rule.table, rule.accountField}, carried);

    std::sort(rows.begin(), rows.end(),
              [](const SavedGridRow& a, const SavedGridRow& b) { return a.record < b.record; });
    // The names the save gave to a row or took from one. The first row of such a name takes its totals
    // from the records when the name's records or its first row may have changed: the row is new or
    // renamed, records were carried onto the name, or a row that held it was renamed away. Otherwise the
    // rows of the name keep what they hold: bookings move an account to the end of the table, so the
    // money of a name may lie spread over its rows.
    QStringList touched;
    QStringList recounted;
    for (const SavedGridRow& row : rows) {
        if (row.isNew || renamed(row)) touched << nameAfter(row);
        if (renamed(row)) recounted << nameBefore(row);
    }
    touched << recounted;
    for (const Rename& rename : carried)
        recounted << rename.to;
    touched.removeAll(QString());
    QStringList done;
    for (const QString& name : touched) {
        if (done.contains(name, Qt::CaseInsensitive)) continue;
        done << name;
        bool first = true;
        bool fromRecords = false;
        for (const SavedGridRow& row : rows) {
            if (nameAfter(row).compare(name, Qt::CaseInsensitive) != 0) continue;
            if (first) {
                first = false;
                fromRecords = row.isNew || renamed(row) || recounted.contains(name, Qt::CaseInsensitive);
                if (fromRecords) TakeAccountTotalsFromRecords(Database::ofProgramFolder(), row.record);
            } else if (fromRecords || row.isNew || renamed(row)) {
                // What it held is counted again by the first row of its name now or of its old one.
                ClearAccountTotals(Database::ofProgramFolder(), row.record);
            }
        }
    }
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
    DeleteRecordAtGridRow(*MS18, Database::ofProgramFolder(), options);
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
    save.required = {{.columns = {2}}};
    save.keys = GridSave::Keys::RowOrdinal;
    save.ordinalField = table.field(AccountOrdinalField);
    save.stampField = table.field(AccountStampField);
    // The running totals are never typed: a stored account keeps those of its record, which other
    // commands may have moved since the list was read; an account added or renamed takes them from the
    // records that name it.
    for (int place = AccountIncomeField; place <= AccountLoanField; ++place)
        save.keptFields << table.field(place);
    save.alsoInTransaction = [](const std::vector<SavedGridRow>& rows) { followRecords(rows); };
    RewriteTableFromGrid(*MS18, editing, Database::ofProgramFolder(), save);
}
