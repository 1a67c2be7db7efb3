#pragma once

#include <QDate>
#include <QString>
#include <map>

class Database;

// At start-up the grand totals 收入总额, 支出总额, 借入总额 and 借出总额 show "0" when their sum is
// empty; on the page every empty total shows "0.00".
enum class TotalsStyle { StartUp, Page };

// The nine totals of the desktop are members of the main window's Label15 array: 1 and 7 this
// month's income and expenses, 8 and 9 last month's, 10 and 11 all income and expenses, 12 and 13
// what is still owed on money borrowed and lent, 14 the disposable total of all accounts.
struct DashboardTotals {
    // By label index. A total that can't be counted (an amount another program stored as no finite
    // number) reads UncountedFigureText.
    std::map<int, QString> captions;
};

// The name of a total, by its label index, as the page's picture captions it.
QString DashboardTotalName(int index);

// Reads the totals one after another, as of the given day.
DashboardTotals FillDashboardTotals(const Database& database, TotalsStyle style, const QDate& today);
