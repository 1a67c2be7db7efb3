#pragma once

#include "charts/LoanTotalsChart.h"
#include "data/LoanTables.h"
#include "services/GridSave.h"
#include "services/LeaveReset.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <vector>

// What tells the borrowing tab from its lending twin: the tables, the names and places of the controls,
// the headers, the codes of the pickers and lists that write into the grids, and the few steps that
// differ. Everything the two tabs do is written once over this.
struct LoanSide {
    const LoanTables& tables;
    // The tab's position on the page.
    int tab;
    // Frame1 of the charts and of the grids, in the tab view.
    int chartFrame;
    QRect chartFramePlace;
    int gridFrame;
    QRect gridFramePlace;
    LeaveReset gridFrameReset;
    // The check box "只显示未还清的".
    QString checkBox;
    QRect checkBoxPlace;
    // The loans grid and the repayments grid with their text boxes, TextN; places within the grid frame.
    QString loansGrid;
    QRect loansGridPlace;
    int loanEditor;
    QString repaymentsGrid;
    QRect repaymentsGridPlace;
    int repaymentEditor;
    // What a question about unsaved typing calls each grid.
    QString loansCaption;
    QString repaymentsCaption;
    // The loans grid's headers as the tab opens, and as the unpaid-only box fills it.
    QStringList loanHeaders;
    QStringList filteredLoanHeaders;
    // The date picker's codes and the pop-up list's modes that write into the grids.
    qint16 loanDateCode;
    qint16 repaymentDateCode;
    qint16 loanAccountList;
    qint16 repaymentAccountList;
    qint16 loanMemberList;
    // The payer of a repayment comes from the members (this list), or is typed when 0.
    qint16 repaymentPayerList;
    // A click on a text column also closes the date picker and the pop-up list.
    bool textColumnHidesPopups;
    // The two charts of the amounts per person: their Picture1 and place in the chart frame, the field
    // they sum by, and how each is drawn.
    struct Chart {
        int picture;
        QRect place;
        int field;
        LoanTotalsChartCall call;
    };
    std::array<Chart, 2> charts;
    // What a repayment to be stored must have, in the order they are checked, with what is said when one
    // lacks it.
    std::vector<RequiredCells> repaymentChecks;
    // The cells a new last repayment row must have before 增加 opens another one, and what is said when
    // it lacks one; without a text 增加 just opens none.
    std::vector<int> repaymentAddColumns;
    QString repaymentAddRefusal;
    // The first of the six commands: the loans' 增加, 删除, 保存, then the repayments'.
    int firstCommand;
};

const LoanSide& BorrowingSide();
const LoanSide& LendingSide();

// What is said when a repayment lacks its account, and when 保存 has no repayment to store.
extern const QString SetRepaymentAccount;

// The columns of a loans grid and of a repayments grid: what opens over a cell of each.
enum LoanColumn {
    LoanDateColumn = 1,
    LoanAccountColumn = 2,
    LoanMemberColumn = 3,
    LoanAmountColumn = 4,
    LoanRepaidColumn = 5,
    LoanRemainderColumn = 6,
    LoanDueColumn = 7,
    LoanOutsiderColumn = 8,
    LoanNoteColumn = 9,
};
enum RepaymentColumn {
    RepaymentDateColumn = 1,
    RepaymentAccountColumn = 2,
    RepaymentAmountColumn = 3,
    RepaymentPayerColumn = 4,
    RepaymentNoteColumn = 5,
};
