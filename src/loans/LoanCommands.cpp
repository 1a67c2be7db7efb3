#include "loans/LoanTab.h"

#include "data/AccountBooking.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/FieldKind.h"
#include "data/LoanQueries.h"
#include "data/LoanRepayments.h"
#include "data/Recordset.h"
#include "data/RefusalText.h"
#include "data/ValueText.h"
#include "loans/LoanSide.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/MessageService.h"
#include "services/AddGridInputRow.h"
#include "services/CheckGridRows.h"
#include "services/DeleteRecordAtGridRow.h"
#include "services/GridRoutines.h"
#include "services/GridSnapshot.h"
#include "services/InCellEditor.h"
#include "services/RecordFingerprint.h"
#include "services/RewriteTableFromGrid.h"
#include "services/SharedForm.h"
#include "services/ShowCommandNotice.h"

#include <QLineEdit>

// The six commands of a loans tab. A loan books its amount to its account when it is first stored,
// and each repayment books its own; a delete moves back what it booked, and a save that changes a
// stored loan's account or amount books the change, each in the transaction of the record itself, so
// that every account's totals follow exactly the loans and repayments that name it.

namespace {

const QString ChooseLoan = QStringLiteral("请选择需要还款的借款记录。");
// A delete refused for its loan tells only of the delete: nothing was being saved.
const QString LoanChangedNotDeleted =
    QStringLiteral("这笔借款已被修改或删除，还款没有删除；请重新打开后再操作。");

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
    save.requiredColumns = {LoanAccountColumn};
    save.keys = GridSave::Keys::NextOrdinal;
    save.ordinalField = loans.field(LoanOrdinalField);
    save.stampField = loans.field(LoanStampField);
    // A loan that has been repaid from owes its new amount less what it repaid.
    save.completeRecord = [&loans](Recordset& loan) {
        const QVariant repaid = loan.Value(loans.field(LoanRepaidField));
        if (!IsEmptyValue(repaid))
            loan.Fields(loans.field(LoanRemainderField))
                .setValue(LoanRemainder(loan.Value(loans.field(LoanAmountField)), repaid));
    };
    return save;
}

GridSave repaymentsSave(const SchemaTable& repayments) {
    GridSave save;
    save.table = repayments.name;
    for (int column = RepaymentDateColumn; column <= RepaymentNoteColumn; ++column)
        save.columns.push_back({column, repayments.field(column - 1)});
    save.rows = GridSave::Rows::NewOnly;
    return save;
}

// What a changed loan books: nothing when neither its account nor its amount moved.
void bookLoanEdit(const QString& database, AccountBooking booking, const SavedGridRow& row) {
    const QString oldAccount = ValueText(row.before[SavedAccount]);
    const QString newAccount = ValueText(row.values[SavedAccount]);
    if (oldAccount == newAccount && BookedCents(booking, BookingMove::Store, row.before[SavedAmount]) ==
                                        BookedCents(booking, BookingMove::Store, row.values[SavedAmount]))
        return;
    BookAccountEdit(Database::ofProgramFolder(), booking, oldAccount, row.before[SavedAmount], newAccount,
                    row.values[SavedAmount]);
}

} // namespace

void LoanTab::AddLoanRow() {
    loanPanel_.Buttons.SetStates(side_.firstCommand);
    AddGridInputRow(*Loans, form_.NewRows.NewRowCount, {LoanAccountColumn});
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
    AddGridInputRow(*Repayments, form_.NewRows.NewRepaymentRowCount, side_.repaymentAddColumns);
}

bool LoanTab::DeleteLoan() {
    const LoanTables& tables = side_.tables;
    GridDelete options;
    options.editor = LoanEditing;
    // The loan's repayments go with it, and every amount the loan and they booked is moved back.
    options.alsoInTransaction = [&tables, database = Adodc3.ConnectionString()](Recordset& loan) {
        BookAccountAmount(Database::ofProgramFolder(), tables.loanBooking, BookingMove::Delete,
                          ValueText(loan.Value(tables.loans.field(LoanAccountField))),
                          loan.Value(tables.loans.field(LoanAmountField)));
        DeleteRepaymentsOf(Database::ofProgramFolder(), tables, LoanLinkOf(loan, tables.loans));
    };
    const GridDeleteOutcome outcome = DeleteRecordAtGridRow(*Loans, Database::ofProgramFolder(), options);
    if (outcome == GridDeleteOutcome::Deleted || outcome == GridDeleteOutcome::UnsavedRow) loadRepayments();
    return outcome == GridDeleteOutcome::Deleted;
}

bool LoanTab::SaveLoans() {
    loanPanel_.Buttons.SetStatesKeepingOwn(side_.firstCommand + 2);
    const LoanTables& tables = side_.tables;
    GridSave save = loansSave(tables.loans);
    save.alsoInTransaction = [&tables,
                              database = Adodc3.ConnectionString()](const std::vector<SavedGridRow>& rows) {
        for (const SavedGridRow& row : rows) {
            if (row.isNew)
                BookAccountAmount(Database::ofProgramFolder(), tables.loanBooking, BookingMove::Store,
                                  ValueText(row.values[SavedAccount]), row.values[SavedAmount]);
            else
                bookLoanEdit(database, tables.loanBooking, row);
        }
    };
    // A refused save has said why and leaves 保存 open for the save after the mend.
    if (RewriteTableFromGrid(*Loans, LoanEditing, Database::ofProgramFolder(), save).kind !=
        GridSaveOutcome::Kind::Saved)
        return false;
    form_.NewRows.NewRowCount = 0;
    loanPanel_.Buttons.SetStates(side_.firstCommand + 2);
    // The repayments listed for a new row are those of the loan it is now: none yet.
    if (repaymentsLoan_ == GridCells::NoRecord && repaymentsRow_ >= 1 && repaymentsRow_ < Loans->Rows())
        repaymentsLoan_ = Loans->RowRecord(repaymentsRow_);
    return true;
}

bool LoanTab::DeleteRepayment() {
    // Until the user chooses a repayment, the grid's current row is only where its fill left it.
    if (!repaymentChosen_) return false;
    const int loanRow = repaymentsLoanRow();
    const LoanTables& tables = side_.tables;
    const QString database = Adodc3.ConnectionString();
    qint64 rewrittenLoan = GridCells::NoRecord;
    GridDelete options;
    options.editor = RepaymentEditing;
    options.alsoInTransaction = [&](Recordset& repayment) {
        BookAccountAmount(Database::ofProgramFolder(), tables.repaymentBooking, BookingMove::Delete,
                          ValueText(repayment.Value(tables.repayments.field(RepaymentAccountField))),
                          repayment.Value(tables.repayments.field(RepaymentAmountField)));
        Recordset loan = LoanRecord(Database::ofProgramFolder(), tables.loans, repaymentsLoan_);
        if (loanRow < 1 || loan.RecordCount() != 1 || !RowShowsRecord(*Loans, loanRow, loan))
            throw DatabaseError(LoanChangedNotDeleted);
        rewrittenLoan = RewriteRepaidAmounts(tables, loan, repayment.RecordId());
    };
    const GridDeleteOutcome outcome =
        DeleteRecordAtGridRow(*Repayments, Database::ofProgramFolder(), options);
    if (outcome != GridDeleteOutcome::Deleted) return false;
    // The loan's row goes on standing for it, now stored anew with what it repaid.
    try {
        Recordset loan = LoanRecord(Database::ofProgramFolder(), tables.loans, rewrittenLoan);
        Loans->setRowRecord(loanRow, rewrittenLoan,
                            RecordFingerprint(loan, Loans->RecordSource().readFields));
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
    repaymentsLoan_ = rewrittenLoan;
    return true;
}

bool LoanTab::SaveRepayments() {
    RepaymentEditing->Hide();
    repaymentPanel_.Buttons.SetStatesKeepingOwn(side_.firstCommand + 5);
    const LoanTables& tables = side_.tables;
    const QString database = Adodc3.ConnectionString();
    const int loanRow = repaymentsLoanRow();
    // Only a stored loan's row stands for the loan the repayments were filled for.
    if (loanRow < 1) {
        ShowCommandNotice(ChooseLoan);
        return false;
    }
    const int rowsBefore = Repayments->Rows();
    const bool lastRowChosen = Repayments->Row() == rowsBefore - 1;
    TrimTrailingEmptyRow(*Repayments);
    if (Repayments->Rows() < rowsBefore) {
        RepaymentEditing->RowRemoved(rowsBefore - 1);
        // The row it slides onto was never chosen.
        if (lastRowChosen) {
            Repayments->setRow(0);
            repaymentChosen_ = false;
        }
    }

    // Every row to be stored is checked, cell by cell as the side asks and then each value, before
    // anything is written.
    GridSave save = repaymentsSave(tables.repayments);
    GridRowsCheck check;
    try {
        const GridSnapshot grid = SnapshotOfGrid(*Repayments);
        const std::vector<FieldKind> kinds = SaveFieldKinds(Database::ofProgramFolder(), save);
        for (const LoanSide::RequiredCells& required : side_.repaymentChecks) {
            save.requiredColumns = required.columns;
            save.incompleteMessage = required.refusal;
            check = CheckGridRows(grid, save, kinds);
            if (check.refused()) break;
        }
    } catch (const DatabaseError& error) {
        ShowFault(error);
        return false;
    }
    if (check.refused()) {
        ShowCommandNotice(check.refusal);
        return false;
    }
    bool storedBefore = false;
    for (int row = 1; row < Repayments->Rows(); ++row)
        storedBefore = storedBefore || Repayments->RowRecord(row) != GridCells::NoRecord;
    // A loan with nothing repaid and nothing to store keeps its figures empty: the user is asked for the
    // repayment instead.
    if (check.rows.empty() && !storedBefore) {
        ShowCommandNotice(SetRepaymentAccount);
        return false;
    }

    std::vector<std::vector<QVariant>> rows;
    for (const CheckedGridRow& row : check.rows)
        rows.push_back(row.values);
    const QStringList loanFields = Loans->RecordSource().readFields;
    const quint64 loanFingerprint = Loans->RowFingerprint(loanRow);
    StoredRepayments stored;
    try {
        stored = StoreRepayments(
            Database::ofProgramFolder(), tables, repaymentsLoan_,
            [&](const Recordset& loan) { return RecordHoldsFingerprint(loan, loanFields, loanFingerprint); },
            rows);
    } catch (const DatabaseError& error) {
        ShowCommandNotice(
            error.message() == LoanChangedMessage
                ? error.message()
                : TellUndone(error.message(), UndoneAction::Save, QStringLiteral("表中的记录保持原样。")));
        return false;
    }

    // The rows now stand for what was stored: the loan rewritten, each repayment by its record.
    try {
        Recordset loan = LoanRecord(Database::ofProgramFolder(), tables.loans, stored.loan);
        Loans->setRowRecord(loanRow, stored.loan, RecordFingerprint(loan, loanFields));
        GridControl::RecordColumns source = Repayments->RecordSource();
        if (source.table.isEmpty()) source = {tables.repayments.name, 1, 5, {}};
        if (source.readFields.isEmpty())
            for (int place = RepaymentDateField; place <= RepaymentNoteField; ++place)
                source.readFields << tables.repayments.field(place);
        Repayments->setRecordSource(source);
        for (size_t i = 0; i < stored.repayments.size(); ++i) {
            Recordset repayment = Recordset::Open(
                database, QStringLiteral("select * from %1 where _rowid_ = ?").arg(tables.repayments.name),
                {stored.repayments[i]});
            Repayments->setRowRecord(check.rows[i].row, stored.repayments[i],
                                     RecordFingerprint(repayment, source.readFields));
        }
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
    repaymentsLoan_ = stored.loan;
    form_.NewRows.NewRepaymentRowCount = 0;
    repaymentPanel_.Buttons.SetStates(side_.firstCommand + 5);
    MessageService::Show(QStringLiteral("保存完毕。"));
    return true;
}
