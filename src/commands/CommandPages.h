#pragma once

class BookkeepingPage;
class CategoriesPage;

// The pages the command families act on. A page not built is null, and the commands on it do nothing.
struct CommandPages {
    CommandPages(BookkeepingPage* bookkeepingPage = nullptr, CategoriesPage* categoriesPage = nullptr)
        : bookkeeping(bookkeepingPage), categories(categoriesPage) {}
    CommandPages(BookkeepingPage& page) : bookkeeping(&page) {}
    CommandPages(CategoriesPage& page) : categories(&page) {}

    BookkeepingPage* bookkeeping = nullptr;
    CategoriesPage* categories = nullptr;
};
