#pragma once

#include "loans/DebtReportTab.h"
#include "loans/LoanTab.h"
#include "services/TabbedPage.h"

// The page "借入借出": the money the household borrowed and lent, each loan with its repayments. The
// commands keep their names on the page; their bodies are written once in the tab of each side.
class LoansPage : public TabbedPage {
    Q_OBJECT
public:
    LoansPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent);

    void ShowLoansPage();
    void ShowBorrowingTab();
    void ShowLendingTab();
    void ShowDebtReportTab();

    void AddLoanBorrowedRow();
    bool DeleteLoanBorrowed();
    bool SaveLoansBorrowed();
    void AddRepaymentMadeRow();
    bool DeleteRepaymentMade();
    bool SaveRepaymentsMade();
    void AddLoanLentRow();
    bool DeleteLoanLent();
    bool SaveLoansLent();
    void AddRepaymentReceivedRow();
    bool DeleteRepaymentReceived();
    bool SaveRepaymentsReceived();

    // The captions of the borrowing buttons, and of the lending ones.
    ControlArray<CaptionLabel> Label24;
    ControlArray<CaptionLabel> Label17;
    LoanTab* Borrowing = nullptr;
    LoanTab* Lending = nullptr;
    DebtReportTab* DebtReport = nullptr;

protected:
    void FillTab(int k) override;
};
