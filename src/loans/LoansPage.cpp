#include "loans/LoansPage.h"

#include "loans/LoanSide.h"
#include "services/CommandButtonRow.h"

#include <span>

namespace {

constexpr int BorrowingTabIndex = 1;
constexpr int LendingTabIndex = 2;
constexpr int DebtReportTabIndex = 3;

// A button's picture at its place in the grid frame, its caption a quarter of the way in.
constexpr QRect loanButton(int left, int top) {
    return {left, top, 870, 375};
}
constexpr QRect loanCaption(int left, int top, int width, int height) {
    return {left + 240, top + 90, width, height};
}

// 增加 opens 保存 and closes 删除 until the new rows are saved; 保存 opens 删除 again and closes itself.
const CommandButtonRow<LoansPage> BorrowingCommands[] = {
    {.family = CommandFamily::Image6,
     .picture = 20,
     .caption = 35,
     .text = "增加",
     .picturePlace = loanButton(5850, 180),
     .captionPlace = loanCaption(5850, 180, 435, 255),
     .states = {.enables = {{22, 37}}, .disables = {{21, 36}}},
     .run = &LoansPage::AddLoanBorrowedRow},
    {.family = CommandFamily::Image6,
     .picture = 21,
     .caption = 36,
     .text = "删除",
     .picturePlace = loanButton(6900, 180),
     .captionPlace = loanCaption(6900, 180, 465, 225),
     .states = {},
     .run = &LoansPage::DeleteLoanBorrowed},
    {.family = CommandFamily::Image6,
     .picture = 22,
     .caption = 37,
     .text = "保存",
     .picturePlace = loanButton(7950, 180),
     .captionPlace = loanCaption(7950, 180, 435, 255),
     .states = {.enables = {{21, 36}}, .disables = {{22, 37}}},
     .run = &LoansPage::SaveLoansBorrowed},
    {.family = CommandFamily::Image6,
     .picture = 23,
     .caption = 38,
     .text = "增加",
     .picturePlace = loanButton(5850, 3120),
     .captionPlace = loanCaption(5850, 3120, 435, 255),
     .states = {.enables = {{25, 40}}, .disables = {{24, 39}}},
     .run = &LoansPage::AddRepaymentMadeRow},
    {.family = CommandFamily::Image6,
     .picture = 24,
     .caption = 39,
     .text = "删除",
     .picturePlace = loanButton(6900, 3120),
     .captionPlace = loanCaption(6900, 3120, 465, 225),
     .states = {},
     .run = &LoansPage::DeleteRepaymentMade},
    {.family = CommandFamily::Image6,
     .picture = 25,
     .caption = 40,
     .text = "保存",
     .picturePlace = loanButton(7950, 3120),
     .captionPlace = loanCaption(7950, 3120, 435, 255),
     .states = {.enables = {{24, 39}}, .disables = {{25, 40}}},
     .run = &LoansPage::SaveRepaymentsMade},
};

// The lending buttons are the first six of the Image7 family, each with the Label17 caption of its
// index; the same enabling rule as the borrowing ones, except that the repayments' 保存 first closes
// their 删除, which stays closed when the save is refused.
const CommandButtonRow<LoansPage> LendingCommands[] = {
    {.family = CommandFamily::Image7,
     .picture = 0,
     .caption = 0,
     .text = "增加",
     .picturePlace = loanButton(5820, 180),
     .captionPlace = loanCaption(5820, 180, 495, 255),
     .states = {.enables = {{2, 2}}, .disables = {{1, 1}}},
     .run = &LoansPage::AddLoanLentRow},
    {.family = CommandFamily::Image7,
     .picture = 1,
     .caption = 1,
     .text = "删除",
     .picturePlace = loanButton(6900, 180),
     .captionPlace = loanCaption(6900, 180, 525, 255),
     .states = {},
     .run = &LoansPage::DeleteLoanLent},
    {.family = CommandFamily::Image7,
     .picture = 2,
     .caption = 2,
     .text = "保存",
     .picturePlace = loanButton(7920, 180),
     .captionPlace = loanCaption(7920, 180, 495, 255),
     .states = {.enables = {{1, 1}}, .disables = {{2, 2}}},
     .run = &LoansPage::SaveLoansLent},
    {.family = CommandFamily::Image7,
     .picture = 3,
     .caption = 3,
     .text = "添加还款",
     .picturePlace = loanButton(5790, 3120),
     // Four characters of the caption font take 840 twips: the caption is that wide, centred on its
     // picture, so that none of them is cut off.
     .captionPlace = {5805, 3210, 840, 195},
     .states = {.enables = {{5, 5}}, .disables = {{4, 4}}},
     .run = &LoansPage::AddRepaymentReceivedRow},
    {.family = CommandFamily::Image7,
     .picture = 4,
     .caption = 4,
     .text = "删除",
     .picturePlace = loanButton(6870, 3120),
     .captionPlace = loanCaption(6870, 3120, 495, 255),
     .states = {},
     .run = &LoansPage::DeleteRepaymentReceived},
    {.family = CommandFamily::Image7,
     .picture = 5,
     .caption = 5,
     .text = "保存",
     .picturePlace = loanButton(7950, 3120),
     .captionPlace = loanCaption(7950, 3120, 495, 255),
     .states = {.enables = {{4, 4}}, .disables = {{5, 5}}, .firstDisables = {{4, 4}}},
     .run = &LoansPage::SaveRepaymentsReceived},
};

} // namespace

LoansPage::LoansPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : TabbedPage(entry, form, parent) {
    Borrowing = new LoanTab(
        BorrowingSide(), form, *this, tabView(BorrowingTabIndex),
        BindCommandRows(*this, std::span<const CommandButtonRow<LoansPage>>(BorrowingCommands)), Label24);
    Lending = new LoanTab(
        LendingSide(), form, *this, tabView(LendingTabIndex),
        BindCommandRows(*this, std::span<const CommandButtonRow<LoansPage>>(LendingCommands)), Label17);
    DebtReport = new DebtReportTab(form, tabView(DebtReportTabIndex), Label24);
}

void LoansPage::ShowLoansPage() {
    ShowPage();
}

void LoansPage::ShowBorrowingTab() {
    ShowTab(BorrowingTabIndex);
}

void LoansPage::ShowLendingTab() {
    ShowTab(LendingTabIndex);
}

void LoansPage::ShowDebtReportTab() {
    ShowTab(DebtReportTabIndex);
}

void LoansPage::FillTab(int k) {
    if (k == DebtReportTabIndex) {
        DebtReport->ShowDebtReportTab();
        return;
    }
    if (k == LendingTabIndex) {
        // The lending tab starts afresh each time it opens, charts included.
        Lending->DisableSaves();
        Lending->FillLoans();
        Lending->DrawCharts();
        return;
    }
    if (k != BorrowingTabIndex) return;
    if (pageOpening()) Borrowing->DisableSaves();
    Borrowing->FillLoans();
    // Only opening the page draws the charts; a click on the tab leaves them as they were drawn.
    if (pageOpening()) Borrowing->DrawCharts();
}

void LoansPage::AddLoanBorrowedRow() {
    Borrowing->AddLoanRow();
}

bool LoansPage::DeleteLoanBorrowed() {
    return Borrowing->DeleteLoan();
}

bool LoansPage::SaveLoansBorrowed() {
    return Borrowing->SaveLoans();
}

void LoansPage::AddRepaymentMadeRow() {
    Borrowing->AddRepaymentRow();
}

bool LoansPage::DeleteRepaymentMade() {
    return Borrowing->DeleteRepayment();
}

bool LoansPage::SaveRepaymentsMade() {
    return Borrowing->SaveRepayments();
}

void LoansPage::AddLoanLentRow() {
    Lending->AddLoanRow();
}

bool LoansPage::DeleteLoanLent() {
    return Lending->DeleteLoan();
}

bool LoansPage::SaveLoansLent() {
    return Lending->SaveLoans();
}

void LoansPage::AddRepaymentReceivedRow() {
    Lending->AddRepaymentRow();
}

bool LoansPage::DeleteRepaymentReceived() {
    return Lending->DeleteRepayment();
}

bool LoansPage::SaveRepaymentsReceived() {
    return Lending->SaveRepayments();
}
