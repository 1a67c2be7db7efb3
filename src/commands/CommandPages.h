#pragma once

class BookkeepingPage;
class CategoriesPage;
class AccountsPage;

// The pages the command families act on. A page not built is null, and the commands on it do nothing.
struct CommandPages {
    CommandPages(BookkeepingPage* bookkeepingPage = nullptr, CategoriesPage* categoriesPage = nullptr,
                 AccountsPage* accountsPage = nullptr)
        : bookkeeping(bookkeepingPage), categories(categoriesPage), accounts(accountsPage) {}
    CommandPages(BookkeepingPage& page) : bookkeeping(&page) {}
    CommandPages(CategoriesPage& page) : categories(&page) {}
    CommandPages(AccountsPage& page) : accounts(&page) {}

    BookkeepingPage* bookkeeping = nullptr;
    CategoriesPage* categories = nullptr;
    AccountsPage* accounts = nullptr;
};
