#pragma once

#include <QDate>

class ChartCanvas;
class Database;

// The six charts of the buttons under the desktop chart box: 0 the account balances, 1 and 2 this
// year's income and expenses month by month, 3 and 4 income and expenses by big category, 5 income
// and expenses by member. Every chart reads the database afresh and starts by clearing the box.
void RunDesktopChart(int index, const Database& database, ChartCanvas& box, const QDate& today);
