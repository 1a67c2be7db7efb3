#pragma once

#include <QDate>
#include <QString>
#include <map>

class DataControl;

// At start-up the grand totals 收入总额, 支出总额, 借入总额 and 借出总额 show "0" when their sum is
// empty; on the page every empty total shows "0.00".
enum class TotalsStyle { StartUp, Page };

// The captions of the nine totals of the desktop, by their index in the main window's Label15 array:
// 1 and 7 this month's income and expenses, 8 and 9 last month's, 10 and 11 all income and expenses,
// 12 and 13 what is still owed on money borrowed and lent, 14 the disposable total of all accounts.
// Runs its queries one after another on the given control, as of the given day.
std::map<int, QString> FillDashboardTotals(DataControl& adodc3, TotalsStyle style, const QDate& today);
