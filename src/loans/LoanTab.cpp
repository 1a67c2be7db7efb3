#include "loans/LoanTab.h"

#include "data/AccountQueries.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/LoanQueries.h"
#include "data/LoanTotalsSeries.h"
#include "data/MemberQueries.h"
#include "loans/LoanSide.h"
#include "platform/ChartCanvas.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/PictureBox.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/BuildFrame1.h"
#include "services/GridControlTarget.h"
#include "services/GridEditing.h"
#include "services/GridRoutines.h"
#include "services/PopupChoiceList.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"
#include "services/TypedInputMove.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

namespace {

const QStringList RepaymentHeaders = {QStringLiteral("还款日期"), QStringLiteral("还款账户"),
                                      QStringLiteral("还款金额"), QStringLiteral("还款人"),
                                      QStringLiteral("备注")};

// Nine or five equal data columns beside the selector column; both grids keep 500 twips in hand.
GridLayout listLayout(const QStringList& headers) {
    return {.headers = headers, .selectorWidth = 200, .widths = ColumnWidths::Equal(500)};
}

// A grid that holds one row lacking any of its first m cells (the blank row of an empty table) takes no
// clicks until its 增加 enables it again. A stored loan or repayment is never that row, whatever it
// lacks: nothing is chosen until a click chooses it, and a grid closed to clicks could never have it
// chosen.
void DisableEmptyGrid(GridControl& grid, int m) {
    if (grid.Rows() != 2 || grid.RowRecord(1) != GridCells::NoRecord) return;
    for (int column = 1; column <= m; ++column)
        if (grid.TextMatrix(1, column).isEmpty()) grid.setEnabled(false);
}

ChartCanvas* makeChart(QGroupBox* frame, int index, const QRect& place) {
    auto* chart = new ChartCanvas(frame);
    chart->setObjectName(QStringLiteral("Picture1(%1)").arg(index));
    chart->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    PlaceInTwips(chart, place.x(), place.y(), place.width(), place.height());
    return chart;
}

} // namespace

LoanTab::LoanTab(const LoanSide& side, SharedForm& form, TabbedPage& page, PictureBox* view,
                 std::vector<BoundCommandButton> commands, ControlArray<CaptionLabel>& captions)
    : QObject(view), side_(side), repaymentsLoan_(GridCells::NoRecord) {
    ChartFrame = BuildFrame1(view, side.chartFrame, QString(), side.chartFramePlace);
    for (size_t i = 0; i < Charts.size(); ++i)
        Charts[i] = makeChart(ChartFrame, side.charts[i].picture, side.charts[i].place);

    const std::vector<BoundCommandButton> loanCommands(commands.begin(), commands.begin() + 3);
    const std::vector<BoundCommandButton> repaymentCommands(commands.begin() + 3, commands.end());
    loanPanel_ = EditableGridPanel(form, page, view,
                                   {.frame = side.gridFrame,
                                    .caption = {},
                                    .framePlace = side.gridFramePlace,
                                    .frameReset = side.gridFrameReset,
                                    .grid = side.loansGrid,
                                    .gridPlace = side.loansGridPlace,
                                    .editor = side.loanEditor,
                                    .tab = side.tab,
                                    // Amounts and texts go in as typed; the save checks them.
                                    .cellText = {},
                                    .commands = loanCommands,
                                    .captions = &captions,
                                    .save = side.firstCommand + 2,
                                    .typedCaption = side.loansCaption,
                                    .stores = [this] { return loansLayout(); },
                                    .listMode = side.loanAccountList,
                                    .datePickerCode = side.loanDateCode,
                                    // A loan chosen, by a click or a key move, lists its repayments.
                                    .chosen = [this] { loadRepayments(); }});
    GridFrame = loanPanel_.Frame;
    Loans = loanPanel_.Grid;
    LoanRows = loanPanel_.Rows;
    LoanEditor = loanPanel_.Editor;
    LoanEditing = loanPanel_.Editing;
    repaymentPanel_ = EditableGridPanel(form, page, view,
                                        {.sharedFrame = GridFrame,
                                         .frame = 0,
                                         .caption = {},
                                         .framePlace = {},
                                         .grid = side.repaymentsGrid,
                                         .gridPlace = side.repaymentsGridPlace,
                                         .editor = side.repaymentEditor,
                                         .tab = side.tab,
                                         .cellText = {},
                                         .commands = repaymentCommands,
                                         .captions = &captions,
                                         .save = side.firstCommand + 5,
                                         .typedCaption = side.repaymentsCaption,
                                         .stores = [this] { return repaymentsLayout(); },
                                         .listMode = side.repaymentAccountList,
                                         .datePickerCode = side.repaymentDateCode});
    Repayments = repaymentPanel_.Grid;
    RepaymentRows = repaymentPanel_.Rows;
    RepaymentEditor = repaymentPanel_.Editor;
    RepaymentEditing = repaymentPanel_.Editing;
    // Another loan chosen lists its repayments in place of those typed under this one.
    LoanRows->AddDependent(*RepaymentEditing);
    // The members' lists write into their own column of the current row.
    form.ListMode.RegisterGrid(side.loanMemberList, GridControlTarget::Of(*Loans), int(LoanMemberColumn));
    if (side.repaymentPayerList != 0)
        form.ListMode.RegisterGrid(side.repaymentPayerList, GridControlTarget::Of(*Repayments),
                                   int(RepaymentPayerColumn));

    UnpaidOnly = new QCheckBox(QStringLiteral("只显示未还清的"), GridFrame);
    UnpaidOnly->setObjectName(side.checkBox);
    UnpaidOnly->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    const QRect& box = side.checkBoxPlace;
    PlaceInTwips(UnpaidOnly, box.x(), box.y(), box.width(), box.height());
    // A click on it may be called off when asked about what the grids hold typed: the keyboard stays
    // where the user was typing rather than move to the box.
    UnpaidOnly->setFocusPolicy(Qt::TabFocus);

    connect(UnpaidOnly, &QCheckBox::clicked, this, &LoanTab::FilterUnpaid);
    connect(Loans, &GridControl::clicked, this, &LoanTab::EditLoanCell);
    connect(Repayments, &GridControl::clicked, this, &LoanTab::EditRepaymentCell);
}

void LoanTab::DrawCharts() {
    const SchemaTable& loans = side_.tables.loans;
    // Each chart on its own: a read that fails leaves the other drawn.
    for (size_t i = 0; i < Charts.size(); ++i) {
        const LoanSide::Chart& chart = side_.charts[i];
        try {
            LoanTotalsChart(
                *Charts[i],
                [&] {
                    return LoanTotalsSeries(Database::ofProgramFolder(), loans, loans.field(chart.field));
                },
                chart.call);
        } catch (const DatabaseError& error) {
            ShowFault(error);
        }
    }
}

void LoanTab::DisableSaves() {
    loanPanel_.EnableSave(false);
    repaymentPanel_.EnableSave(false);
}

void LoanTab::FillLoans() {
    LoanRows->Clear();
    fillLoansGrid(side_.loanHeaders, false);
    DisableEmptyGrid(*Loans, 4);
    DisableEmptyGrid(*Repayments, 3);
}

void LoanTab::FilterUnpaid() {
    // The loans and their repayments are listed afresh: what was typed into either would go.
    const TypedInputMove move({LoanEditing, RepaymentEditing});
    if (!move) {
        UnpaidOnly->setChecked(!UnpaidOnly->isChecked());
        return;
    }
    fillLoansGrid(side_.filteredLoanHeaders, UnpaidOnly->isChecked());
}

void LoanTab::fillLoansGrid(const QStringList& headers, bool unpaidOnly) {
    LoanRows->KeepChoiceAcross([&] {
        LoanEditing->Refill([&] {
            SetupGrid(*Loans, listLayout(headers));
            try {
                Recordset loans = LoanRecords(Database::ofProgramFolder(), side_.tables.loans, unpaidOnly);
                // The two keys at the end are the loan's own; the grid shows the nine fields before them.
                FillGridFromRecordset(*Loans, loans, {.hiddenFields = 2});
                for (int column : {4, 5, 6})
                    ListAmountColumnAsCents(*Loans, column);
            } catch (const DatabaseError& error) {
                ShowFault(error);
            }
        });
    });
    // The rows added or changed are gone with the refill: there is nothing to save.
    loanPanel_.EnableSave(false);
    loadRepayments();
}

void LoanTab::loadRepayments() {
    RepaymentEditing->Refill([this] {
        SetupGrid(*Repayments, listLayout(RepaymentHeaders));
        repaymentsLoan_ = GridCells::NoRecord;
        const qint64 loan = LoanRows->Record();
        if (loan == GridCells::NoRecord) return;
        try {
            Recordset record = LoanRecord(Database::ofProgramFolder(), side_.tables.loans, loan);
            if (record.RecordCount() != 1) return;
            Recordset repayments = RepaymentRecords(Database::ofProgramFolder(), side_.tables.repayments,
                                                    LoanLinkOf(record, side_.tables.loans));
            // The loan's keys, the saved flag and the repayment's own ordinal are not shown.
            FillGridFromRecordset(*Repayments, repayments, {.hiddenFields = 4});
            ListAmountColumnAsCents(*Repayments, 3);
            repaymentsLoan_ = loan;
            // 删除 acts only on a row the user clicks, and a grid closed at the tab's opening takes no
            // click: its stored repayments could never be deleted.
            if (repayments.RecordCount() > 0) Repayments->setEnabled(true);
        } catch (const DatabaseError& error) {
            ShowFault(error);
        }
    });
    // The rows 增加 opened go with the refill: there is nothing to save.
    repaymentPanel_.EnableSave(false);
}

int LoanTab::repaymentsLoanRow() const {
    return Loans->RowOfRecord(repaymentsLoan_);
}

QStringList LoanTab::listNames(bool members) const {
    QStringList names;
    try {
        if (members) {
            for (const QString& name : MemberNames(Database::ofProgramFolder()))
                if (!name.isEmpty()) names << name;
        } else {
            names = AccountNames(Database::ofProgramFolder());
        }
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
    return names;
}

void LoanTab::EditLoanCell() {
    RepaymentEditing->Close();
    switch (Loans->Col()) {
    case LoanDateColumn:
    case LoanDueColumn:
        LoanEditing->OpenDatePicker(side_.loanDateCode);
        break;
    case LoanAccountColumn:
        LoanEditing->OpenList(side_.loanAccountList, listNames(false));
        break;
    case LoanMemberColumn:
        LoanEditing->OpenList(side_.loanMemberList, listNames(true));
        break;
    case LoanRepaidColumn:
    case LoanRemainderColumn:
        // What was repaid and what is still owed follow from the repayments alone.
        LoanEditing->Close();
        break;
    default:
        LoanEditing->LayBox(side_.textColumnHidesPopups ? GridEditing::Popups::Close
                                                        : GridEditing::Popups::Keep);
        if (side_.textColumnHidesPopups) RepaymentEditing->Close();
        break;
    }
}

void LoanTab::EditRepaymentCell() {
    // A stored repayment has booked its amount: it is deleted, never changed in the grid.
    if (RepaymentRows->Record() != GridCells::NoRecord) {
        RepaymentEditing->Close();
        LoanEditing->Close();
        return;
    }
    const int col = Repayments->Col();
    if (col == RepaymentDateColumn) {
        LoanEditing->Close();
        RepaymentEditing->OpenDatePicker(side_.repaymentDateCode);
    } else if (col == RepaymentAccountColumn) {
        RepaymentEditing->OpenList(side_.repaymentAccountList, listNames(false));
    } else if (col == RepaymentPayerColumn && side_.repaymentPayerList != 0) {
        LoanEditing->Close();
        RepaymentEditing->OpenList(side_.repaymentPayerList, listNames(true));
    } else {
        RepaymentEditing->LayBox(side_.textColumnHidesPopups ? GridEditing::Popups::Close
                                                             : GridEditing::Popups::Keep);
        if (side_.textColumnHidesPopups) LoanEditing->Close();
    }
}
