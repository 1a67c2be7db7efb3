#include "accounts/AccountListTab.h"

#include "data/AccountBookingRules.h"
#include "data/AccountTotalsFromRecords.h"
#include "data/Database.h"
#include "data/NocaseKey.h"
#include "data/ProgramSchema.h"
#include "data/RenameInRecords.h"
#include "data/ValueText.h"
#include "platform/GridControl.h"
#include "services/AddGridInputRow.h"
#include "services/DeleteRecordAtGridRow.h"
#include "services/GridEditing.h"
#include "services/RewriteTableFromGrid.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"

#include <QLineEdit>
#include <QSet>
#include <utility>
#include <vector>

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

// What goes with the rows of the saved list, which the save has made hold each name once: an account
// renamed takes the records that named it along (where no other account of the list shared the old
// name), and an account whose name may now stand for other records takes its totals from them: one new
// or renamed, or one that kept a name another row of the file shared until the save renamed that row
// away. A rename carried to a name no record held keeps its totals: they are the money of the records it
// took along.
void followRecords(const std::vector<SavedGridRow>& rows) {
    const Database& database = Database::ofProgramFolder();
    ListRenames renames;
    for (const SavedGridRow& row : rows)
        renames.addRow(nameBefore(row), !row.isNew, nameAfter(row));
    const std::vector<Rename> carried = renames.carried();
    QSet<QString> keepTotals;
    for (const Rename& rename : carried)
        if (!RecordsNameAccount(database, rename.to)) keepTotals.insert(NocaseKey(rename.to));
    for (const AccountBookingRule& rule : AccountBookingRules())
        CarryRenames(database, {rule.table, rule.accountField}, carried);

    QSet<QString> renamedAway;
    for (const SavedGridRow& row : rows)
        if (renamed(row)) renamedAway.insert(NocaseKey(nameBefore(row)));
    for (const SavedGridRow& row : rows) {
        if (renamed(row) && keepTotals.contains(NocaseKey(nameAfter(row)))) continue;
        if (row.isNew || renamed(row) || renamedAway.contains(NocaseKey(nameAfter(row))))
            TakeAccountTotalsFromRecords(database, row.record);
    }
}

GridSave accountsSave() {
    const SchemaTable& table = AccountTable();
    GridSave save;
    save.table = table.name;
    save.columns = {{1, table.field(AccountNameField)}, {2, table.field(AccountOpeningField)}};
    // The opening amount is asked for first, a stored account emptied whole included. A nameless
    // account would keep totals of records that name no account of the list any more, and two accounts
    // of one name would share records that can't tell which of the two they mean.
    save.required = {{.columns = {2, 1}}};
    save.nameColumn = 1;
    save.namedThing = QStringLiteral("账户");
    save.keys = GridSave::Keys::RowOrdinal;
    save.ordinalField = table.field(AccountOrdinalField);
    save.stampField = table.field(AccountStampField);
    // The running totals are never typed: a stored account keeps those of its record, which other
    // commands may have moved since the list was read; an account added or renamed takes them from the
    // records that name it.
    for (int place = AccountIncomeField; place <= AccountLoanField; ++place)
        save.keptFields << table.field(place);
    return save;
}

} // namespace

void AccountListTab::setButtonStates(int index) {
    panel_.Buttons.SetStates(index);
}

void AccountListTab::AddAccountRow() {
    setButtonStates(AddIndex);
    // The box goes over the new row's opening amount and writes there alone, wherever the current
    // column stands: a name typed before is never overwritten by an amount.
    AddGridInputRow(*rows, *editing, 2);
}

void AccountListTab::DeleteAccount() {
    // Entries, transfers and loans that name the account go on naming it.
    GridDelete options;
    options.editor = editing;
    if (DeleteRecordAtGridRow(*rows, Database::ofProgramFolder(), options) != GridDeleteOutcome::Deleted)
        return;
    // The totals and the charts lose the account; the rows left keep what was typed into them.
    ShowFiguresOfTable();
}

bool AccountListTab::SaveAccounts() {
    setButtonStates(SaveIndex);
    GridSave save = accountsSave();
    save.alsoInTransaction = [](const std::vector<SavedGridRow>& rows) { followRecords(rows); };
    if (RewriteTableFromGrid(*MS18, editing, Database::ofProgramFolder(), save).kind !=
        GridSaveOutcome::Kind::Saved)
        return false;
    // Every row is stored now, and an account added or renamed has taken its running totals from the
    // records: the list shows them as stored, with the balances, the totals and the charts they make. The
    // account the user had chosen stays chosen, and where none was, none is.
    rows->KeepChoiceAcross([this] { LoadAccountList(); });
    return true;
}

GridSave AccountListTab::accountsLayout() const {
    return accountsSave();
}
