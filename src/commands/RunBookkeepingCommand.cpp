#include "commands/RunBookkeepingCommand.h"

#include "bookkeeping/BookkeepingPage.h"

void RunBookkeepingCommand(BookkeepingPage& page, int index) {
    page.OpenCommandConnection();
    switch (index) {
    case 4:
        page.AddIncomeEntry();
        break;
    case 5:
        page.EditIncomeEntry();
        break;
    case 7:
        if (!page.SaveIncomeEntry()) return;
        break;
    default:
        break;
    }
    page.LayOutIncomeAmounts();
}
