#include "commands/RunFieldPicker.h"

#include "bookkeeping/BookkeepingPage.h"
#include "bookkeeping/EntrySide.h"

void RunFieldPicker(BookkeepingPage& page, int index) {
    page.OpenCommandConnection();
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
