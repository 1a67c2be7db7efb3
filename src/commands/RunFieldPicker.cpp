/*
 * Sends the click of an Image1 arrow to the pickers of whichever pages are built, inside
 * RunGuarded. Both pages' connections are opened first. The same index is then offered to the
 * entry pickers and to the account report pickers, and each ignores indexes outside its own range,
 * so one click runs at most one picker per page.
 */
#include "commands/RunFieldPicker.h"

#include "accounts/AccountsPage.h"
#include "bookkeeping/BookkeepingPage.h"
#include "bookkeeping/EntrySide.h"
#include "commands/CommandPages.h"
#include "services/RunGuarded.h"

namespace {

// Indexes 10 to 14 act on the income side and 15 to 19 on the expense side, with the fields in a
// different order; 13 and 17 both launch the calculator.
void runEntryPicker(BookkeepingPage& page, int index) {
    EntryPickers& pickers = page.Pickers;
    switch (index) {
    case 10:
        pickers.ToggleEntryDatePicker(IncomeSide());
        break;
    case 11:
        pickers.ToggleCategoryChooser(IncomeSide());
        break;
    case 12:
        pickers.TogglePayerList(IncomeSide());
        break;
    case 13:
        pickers.LaunchCalculator();
        break;
    case 14:
        pickers.ToggleAccountList(IncomeSide());
        break;
    case 15:
        pickers.ToggleEntryDatePicker(ExpenseSide());
        break;
    case 16:
        pickers.ToggleAccountList(ExpenseSide());
        break;
    case 17:
        pickers.LaunchCalculator();
        break;
    case 18:
        pickers.TogglePayerList(ExpenseSide());
        break;
    case 19:
        pickers.ToggleCategoryChooser(ExpenseSide());
        break;
    case 20:
        pickers.ToggleMajorCategoryList();
        break;
    default:
        break;
    }
}

// Only 21 to 23 reach the account report's query bar.
void runAccountReportPicker(AccountsPage& page, int index) {
    AccountReportPickers& pickers = page.Report->Pickers;
    switch (index) {
    case 21:
        pickers.ToggleAccountReportAccountList();
        break;
    case 22:
        pickers.ToggleAccountReportFromDate();
        break;
    case 23:
        pickers.OpenAccountReportToDate();
        break;
    default:
        break;
    }
}

void runPicker(const CommandPages& pages, int index) {
    // Each page connects the query controls its own pickers read through.
    if (pages.bookkeeping != nullptr) pages.bookkeeping->OpenCommandConnection();
    if (pages.accounts != nullptr) pages.accounts->OpenCommandConnection();
    // Dispatch follows both connections being opened, so a picker on either page finds its query
    // control pointed at the file.
    if (pages.bookkeeping != nullptr) runEntryPicker(*pages.bookkeeping, index);
    if (pages.accounts != nullptr) runAccountReportPicker(*pages.accounts, index);
}

} // namespace

void RunFieldPicker(const CommandPages& pages, int index) {
    RunGuarded([&] { runPicker(pages, index); });
}
