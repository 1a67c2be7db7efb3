#include "loans/LoanTab.h"

#include "data/AccountBooking.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/FieldKind.h"
#include "data/LoanQueries.h"
#include "data/LoanRepayments.h"
#include "data/Recordset.h"
#include "data/TransactionScope.h"
#include "data/ValueText.h"
#include "loans/LoanSide.h"
#include "platform/GridControl.h"
#include "platform/MessageService.h"
#include "services/AddGridInputRow.h"
#include "services/DeleteRecordAtGridRow.h"
#include "services/GridEditing.h"
#include "services/GridWrite.h"
#include "services/RecordFingerprint.h"
#include "services/RewriteTableFromGrid.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"
#include "services/ShowCommandNotice.h"
#include "services/ShowRecordInGridRow.h"
#include "services/TypedInputMove.h"

#include <QLineEdit>
#include <optional>
#include <utility>

// The six commands of a loans tab. A loan books its amount to its account when it is first stored,
// and each repayment books its own; a delete moves back what it booked, and a save that changes a
// stored loan's account or amount books the change, each in the transaction of the record itself, so
// that every account's totals follow exactly the loans and repayments that name it.

namespace {

const QString ChooseLoan = QStringLiteral("请选择需要还款的借款记录。");
const QString LoanChanged = QStringLiteral("这笔借款已被修改或删除，请重新打开后再操作。");

// The loan's cells the grid saves, in the order of the booking's reads below.
enum SavedLoanValue { SavedAccount = 1, SavedAmount = 3 };

GridSave loansSave(const SchemaTable& loans) {
    GridSave save;
    save.table = loans.name;
    save.columns = {{LoanDateColumn, loans.field(LoanDateField)},
                    {LoanAccountColumn, loans.field(LoanAccountField)},
                    {LoanMemberColumn, loans.field(LoanMemberField)},
                    {LoanAmountColumn, loans.field(LoanAmountField)},
                    {LoanDueColumn, loans.field(LoanDueField)},
                    {LoanOutsiderColumn, loans.field(LoanOutsiderField)},
                    {LoanNoteColumn, loans.field(LoanNoteField)}};
    save.rows = GridSave::Rows::InPlace;
    save.required = {{.columns = {LoanAccountColumn}}};
    save.keys = GridSave::Keys::NextOrdinal;
    save.ordinalField = loans.field(LoanOrdinalField);
    save.stampField = loans.field(LoanStampField);
    // A loan that has been repaid from owes its new amount less what it repaid.
    save.completeRecord = [&loans](Recordset& loan) {
        const QVariant repaid = loan.ExactValue(loans.field(LoanRepaidField));
        if (!IsEmptyValue(repaid))
            // A figure the program counted, stored as given: past the cents too, never refused.
            loan.Fields(loans.field(LoanRemainderField))
                .setExactValue(LoanRemainder(loan.ExactValue(loans.field(LoanAmountField)), repaid));
    };
    return save;
}

GridSave repaymentsSave(const LoanSide& side) {
    const SchemaTable& repayments = side.tables.repayments;
    GridSave save;
    save.table = repayments.name;
    for (int column = RepaymentDateColumn; column <= RepaymentNoteColumn; ++column)
        save.columns.push_back({column, repayments.field(column - 1)});
    save.rows = GridSave::Rows::NewOnly;
    save.required = side.repaymentChecks;
    // The tab tells why it stored nothing in a plain box, and a fault of its reads as every read does.
    save.refusalIcon = MessageIcon::None;
    save.fieldFaultShownAsFault = true;
    return save;
}

// The loan a repayment save stores under, as the loans grid's row shows it: its record, the fields the
// grid fingerprints its rows over, and the row's fingerprint. Once stored, the loan's new record and the
// fingerprint it was stored with, the record as it was written, for its row to show, and its repayments
// as they were written, for theirs.
struct ShownLoan {
    qint64 record;
    QStringList fields;
    quint64 fingerprint;
    std::optional<Recordset> stored{};
    std::optional<Recordset> repayments{};
};

// The new repayments stored under the loan, which is written anew with what it has repaid. Nothing is
// written when there is nothing to store (no row added, or the row added gone with a refill of the list),
// or when the loan has changed since it was shown.
GridWrite writeRepayments(const Database& database, const LoanTables& tables, ShownLoan& loan,
                          const GridSnapshot& grid, const std::vector<CheckedGridRow>& rows) {
    if (rows.empty()) return GridWrite::NothingToStore();

    std::vector<std::vector<QVariant>> values;
    for (const CheckedGridRow& row : rows)
        values.push_back(row.values);
    GridWrite written;
    written.readFields = StoredRowFields(tables.repayments.name, grid);
    TransactionScope scope = database.begin();
    const std::optional<StoredRepayments> stored = StoreRepayments(
        database, tables, loan.record,
        [&](const Recordset& record) {
            return RecordHoldsFingerprint(record, loan.fields, loan.fingerprint);
        },
        values);
    if (!stored) return {LoanChangedMessage};
    // Read back within the transaction: the rows are fingerprinted with exactly what was written.
    Recordset rewritten = LoanRecord(database, tables.loans, stored->loan);
    const quint64 loanFingerprint = RecordFingerprint(rewritten, loan.fields);
    Recordset repayments = RepaymentRecords(database, tables.repayments, LoanLinkOf(rewritten, tables.loans));
    AddStoredRows(written, rows, stored->repayments, repayments);
    scope.commit();
    loan.record = stored->loan;
    loan.fingerprint = loanFingerprint;
    loan.stored = rewritten;
    loan.repayments = repayments;
    return written;
}

// The repayments' writer under the loan, which it brings up to date once stored.
GridWriter repaymentsWriter(const Database& database, const LoanTables& tables, ShownLoan& loan) {
    return [&database, &tables, &loan](const GridSnapshot& grid, const std::vector<CheckedGridRow>& rows) {
        return writeRepayments(database, tables, loan, grid, rows);
    };
}

} // namespace

void LoanTab::AddLoanRow() {
    loanPanel_.Buttons.SetStates(side_.firstCommand);
    AddGridInputRow(*LoanEditing, {LoanAccountColumn});
}

void LoanTab::AddRepaymentRow() {
    repaymentPanel_.Buttons.SetStates(side_.firstCommand + 3);
    const int last = Repayments->Rows() - 1;
    if (!side_.repaymentAddRefusal.isEmpty() && last >= 2 &&
        Repayments->RowRecord(last) == GridCells::NoRecord) {
        for (int column : side_.repaymentAddColumns) {
            if (!Repayments->TextMatrix(last, column).isEmpty()) continue;
            Repayments->setEnabled(true);
            ShowCommandNotice(side_.repaymentAddRefusal);
            return;
        }
    }
    AddGridInputRow(*RepaymentEditing, side_.repaymentAddColumns);
}

bool LoanTab::DeleteLoan() {
    // The repayments listed go with the loan: those typed under it are asked about once the delete is
    // confirmed, and only then, so that a 是 never saves for a delete the user goes on to decline; they
    // stay typed where the delete does not happen.
    if (!ConfirmGridDelete(*LoanRows)) return false;
    const TypedInputMove move(LoanRows->Dependents());
    if (!move) return false;
    const LoanTables& tables = side_.tables;
    GridDelete options;
    options.editor = LoanEditing;
    options.confirmed = true;
    // The loan's repayments go with it, and every amount the loan and they booked is moved back.
    options.alsoInTransaction = [&tables](Recordset& loan) {
        BookAccountAmount(Database::ofProgramFolder(), tables.loanBooking, BookingMove::Delete,
                          ValueText(loan.Value(tables.loans.field(LoanAccountField))),
                          loan.Value(tables.loans.field(LoanAmountField)));
        DeleteRepaymentsOf(Database::ofProgramFolder(), tables, LoanLinkOf(loan, tables.loans));
    };
    const GridDeleteOutcome outcome = DeleteRecordAtGridRow(*LoanRows, Database::ofProgramFolder(), options);
    if (outcome == GridDeleteOutcome::Deleted || outcome == GridDeleteOutcome::UnsavedRow) loadRepayments();
    // The charts no longer count the loan.
    if (outcome == GridDeleteOutcome::Deleted) DrawCharts();
    return outcome == GridDeleteOutcome::Deleted;
}

bool LoanTab::SaveLoans() {
    loanPanel_.Buttons.SetStatesKeepingOwn(side_.firstCommand + 2);
    const LoanTables& tables = side_.tables;
    GridSave save = loansSave(tables.loans);
    // Each stored loan as it was written: its remainder follows its amount and what it repaid.
    std::vector<std::pair<int, Recordset>> stored;
    save.alsoInTransaction = [&tables, &stored](const std::vector<SavedGridRow>& rows) {
        for (const SavedGridRow& row : rows) {
            if (row.isNew)
                BookAccountAmount(Database::ofProgramFolder(), tables.loanBooking, BookingMove::Store,
                                  ValueText(row.values[SavedAccount]), row.values[SavedAmount]);
            else
                BookAccountEdit(Database::ofProgramFolder(), tables.loanBooking,
                                ValueText(row.before[SavedAccount]), row.before[SavedAmount],
                                ValueText(row.values[SavedAccount]), row.values[SavedAmount]);
            stored.emplace_back(row.row, LoanRecord(Database::ofProgramFolder(), tables.loans, row.record));
        }
    };
    // A refused save has said why and leaves 保存 open for the save after the mend.
    if (RewriteTableFromGrid(*Loans, LoanEditing, Database::ofProgramFolder(), save).kind !=
        GridSaveOutcome::Kind::Saved)
        return false;
    for (const auto& [row, loan] : stored)
        if (loan.RecordCount() == 1) ShowRecordInGridRow(*Loans, row, loan);
    loanPanel_.Buttons.SetStates(side_.firstCommand + 2);
    // The charts count the loans as stored.
    DrawCharts();
    // The repayments listed for a new row, the loan chosen, are those of the loan it is now: none yet.
    if (repaymentsLoan_ == GridCells::NoRecord) repaymentsLoan_ = LoanRows->Record();
    return true;
}

bool LoanTab::DeleteRepayment() {
    const int loanRow = repaymentsLoanRow();
    const LoanTables& tables = side_.tables;
    std::optional<Recordset> rewrittenLoan;
    GridDelete options;
    options.editor = RepaymentEditing;
    options.alsoInTransaction = [&](Recordset& repayment) {
        BookAccountAmount(Database::ofProgramFolder(), tables.repaymentBooking, BookingMove::Delete,
                          ValueText(repayment.Value(tables.repayments.field(RepaymentAccountField))),
                          repayment.Value(tables.repayments.field(RepaymentAmountField)));
        Recordset loan = LoanRecord(Database::ofProgramFolder(), tables.loans, repaymentsLoan_);
        if (loanRow < 1 || loan.RecordCount() != 1 || !RowShowsRecord(*Loans, loanRow, loan))
            throw DatabaseError(LoanChanged);
        RewriteRepaidAmounts(tables, loan, repayment.RecordId());
        rewrittenLoan = loan;
    };
    const GridDeleteOutcome outcome =
        DeleteRecordAtGridRow(*RepaymentRows, Database::ofProgramFolder(), options);
    if (outcome != GridDeleteOutcome::Deleted || !rewrittenLoan) return false;
    showRepaidLoan(loanRow, *rewrittenLoan);
    repaymentsLoan_ = rewrittenLoan->RecordId();
    return true;
}

void LoanTab::showRepaidLoan(int row, const Recordset& loan) {
    // The loan's row goes on standing for it, now stored anew with what it repaid, and shows that; a note
    // typed into the row and not yet saved stays, for the loans' 保存 to store.
    ShowRecordInGridRow(*Loans, row, loan, {LoanRepaidColumn, LoanRemainderColumn});
}

bool LoanTab::SaveRepayments() {
    RepaymentEditing->Close();
    repaymentPanel_.Buttons.SetStatesKeepingOwn(side_.firstCommand + 5);
    const int loanRow = repaymentsLoanRow();
    // Only a stored loan's row stands for the loan the repayments were filled for.
    if (loanRow < 1) {
        ShowCommandNotice(ChooseLoan);
        return false;
    }
    const Database& database = Database::ofProgramFolder();
    ShownLoan loan{repaymentsLoan_, Loans->RecordSource().readFields, Loans->RowFingerprint(loanRow)};
    const GridSaveOutcome outcome =
        RewriteTableFromGrid(*Repayments, RepaymentEditing, database, repaymentsSave(side_),
                             repaymentsWriter(database, side_.tables, loan));
    if (outcome.kind != GridSaveOutcome::Kind::Saved) return false;
    // Each repayment stored shows what the file holds, not the text as typed.
    if (loan.stored)
        showRepaidLoan(loanRow, *loan.stored);
    else
        Loans->setRowRecord(loanRow, loan.record, loan.fingerprint);
    if (loan.repayments)
        for (const SavedGridRow& row : outcome.rows)
            if (loan.repayments->MoveToRecord(row.record))
                ShowRecordInGridRow(*Repayments, row.row, *loan.repayments);
    repaymentsLoan_ = loan.record;
    repaymentPanel_.Buttons.SetStates(side_.firstCommand + 5);
    return true;
}

GridSave LoanTab::loansLayout() const {
    return loansSave(side_.tables.loans);
}

GridSave LoanTab::repaymentsLayout() const {
    return repaymentsSave(side_);
}
