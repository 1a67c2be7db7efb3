/*
 * Runs a bookkeeping command picture by its index inside RunGuarded. The connection is opened
 * first, the switch calls one page method, and the income amounts are laid out afterwards.
 */
#include "commands/RunBookkeepingCommand.h"

#include "bookkeeping/BookkeepingPage.h"
#include "services/RunGuarded.h"

namespace {

void runCommand(BookkeepingPage& page, int index) {
    page.OpenCommandConnection();
    switch (index) {
    case 0:
        page.AddExpenseEntry();
        break;
    case 1:
        page.EditExpenseEntry();
        break;
    case 2:
        // A delete or save that returns false ends here, so the income amounts are not laid out
        // again.
        if (!page.DeleteExpenseEntry()) return;
        break;
    case 3:
        if (!page.SaveExpenseEntry()) return;
        break;
    case 4:
        page.AddIncomeEntry();
        break;
    case 5:
        page.EditIncomeEntry();
        break;
    case 6:
        if (!page.DeleteIncomeEntry()) return;
        break;
    case 7:
        if (!page.SaveIncomeEntry()) return;
        break;
    case 8:
        page.RefreshTransactionReport();
        break;
    default:
        break;
    }
    page.LayOutIncomeAmounts();
}

} // namespace

void RunBookkeepingCommand(BookkeepingPage& page, int index) {
    RunGuarded([&] { runCommand(page, index); });
}
