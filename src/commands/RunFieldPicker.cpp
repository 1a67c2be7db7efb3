#include "commands/RunFieldPicker.h"

#include "accounts/AccountsPage.h"
#include "bookkeeping/BookkeepingPage.h"
#include "commands/CommandPages.h"
#include "services/RunGuarded.h"

namespace {

void runEntryPicker(BookkeepingPage& page, int index) {
    EntryPickers& pickers = page.Pickers;
    switch (index) {
    case 10:
        pickers.ToggleEntryDatePicker(page.Income);
        break;
    case 11:
        pickers.ToggleCategoryChooser(page.Income);
        break;
    case 12:
        pickers.TogglePayerList(page.Income);
        break;
    case 13:
        pickers.LaunchCalculator();
        break;
    case 14:
        pickers.ToggleAccountList(page.Income);
        break;
    case 15:
        pickers.ToggleEntryDatePicker(page.Expense);
        break;
    case 16:
        pickers.ToggleAccountList(page.Expense);
        break;
    case 17:
        pickers.LaunchCalculator();
        break;
    case 18:
        pickers.TogglePayerList(page.Expense);
        break;
    case 19:
        pickers.ToggleCategoryChooser(page.Expense);
        break;
    case 20:
        pickers.ToggleMajorCategoryList();
        break;
    default:
        break;
    }
}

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
    // The pages share the query control; either points it at the database.
    if (pages.bookkeeping != nullptr)
        pages.bookkeeping->OpenCommandConnection();
    else if (pages.accounts != nullptr)
        pages.accounts->OpenCommandConnection();
    if (pages.bookkeeping != nullptr) runEntryPicker(*pages.bookkeeping, index);
    if (pages.accounts != nullptr) runAccountReportPicker(*pages.accounts, index);
}

} // namespace

void RunFieldPicker(const CommandPages& pages, int index) {
    RunGuarded([&] { runPicker(pages, index); });
}
