#include "commands/RunCategoryAccountBorrowingCommand.h"

#include "accounts/AccountsPage.h"
#include "categories/CategoriesPage.h"
#include "services/RunGuarded.h"
#include "commands/RunLabel24Command.h"

#include <array>

namespace {

using TreeCommand = void (CategoryTree::*)();

// The six commands of a category tree, in the order of its buttons.
constexpr std::array<TreeCommand, 6> TreeCommands{
    &CategoryTree::AddCategoryRow,    &CategoryTree::DeleteCategory,    &CategoryTree::SaveCategories,
    &CategoryTree::AddSubcategoryRow, &CategoryTree::DeleteSubcategory, &CategoryTree::SaveSubcategories};

using AccountListCommand = void (AccountListTab::*)();

// The commands of the account list, from 13 on.
constexpr std::array<AccountListCommand, 3> AccountListCommands{
    &AccountListTab::AddAccountRow, &AccountListTab::DeleteAccount, &AccountListTab::SaveAccounts};

void runTreeCommand(CategoriesPage* page, int index) {
    if (page == nullptr) return;
    CategoryTree* tree = index < 6 ? page->IncomeTree : page->ExpenseTree;
    (tree->*TreeCommands[index % 6])();
}

void runCommand(const CommandPages& pages, int index) {
    if (index < 0 || index > 32) return;
    if (index <= 11) {
        runTreeCommand(pages.categories, index);
        return;
    }
    switch (index) {
    case 12:
        if (pages.categories != nullptr) pages.categories->Report->RefreshCategoryReport();
        break;
    case 13:
    case 14:
    case 15:
        if (pages.accounts != nullptr) (pages.accounts->List->*AccountListCommands[size_t(index - 13)])();
        break;
    case 16:
        if (pages.accounts != nullptr) pages.accounts->Transfers->AddTransferRow();
        break;
    case 17:
        if (pages.accounts != nullptr) pages.accounts->Transfers->DeleteTransfer();
        break;
    case 18:
        // The transfers' 保存 is the caption's own command.
        RunLabel24Command(pages, 33);
        break;
    case 19:
        if (pages.accounts != nullptr) pages.accounts->Report->QueryAccountReport();
        break;
    default:
        // 20 to 32 come with the account report and the loans pages; 26 to 31 are none.
        break;
    }
}

} // namespace

void RunCategoryAccountBorrowingCommand(const CommandPages& pages, int index) {
    RunGuarded([&] { runCommand(pages, index); });
}
