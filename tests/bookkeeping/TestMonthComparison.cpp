/*
 * Checks MonthComparison over 收入表 for several fixed days. It gives the total for the calendar
 * month before the given day, the total for that day's own month, and the difference, this month
 * minus last, each with two decimals and thousands separators.
 */
#include "bookkeeping/MonthComparison.h"
#include "data/Database.h"
#include "data/ProgramSchema.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace {

void income(const char* day, double amount) {
    AddRow(QStringLiteral("收入表"), {{"时间", QString::fromUtf8(day)}, {"金额", amount}});
}

} // namespace

TEST(MonthComparison, LastMonthIsTheCalendarMonthBeforeToday) {
    TestProgramFolder folder;
    // Days are written without leading zeros and on month edges, such as December 31 and October
    // 1, and they reach across a year boundary.
    income("2023-12-31", 250);
    income("2023-12-1", 0.1);
    income("2024-1-5", 100.2);
    income("2024-9-30", 1234.5);
    income("2024-10-1", 0.7);
    income("2023-1-5", 99);
    struct Case {
        QDate today;
        const char* last;
        const char* current;
        const char* difference;
    };
    const std::vector<Case> cases = {
        {QDate(2024, 1, 20), "250.10", "100.20", "-149.90"},
        {QDate(2024, 10, 31), "1,234.50", "0.70", "-1,233.80"},
        {QDate(2024, 2, 1), "100.20", "0.00", "-100.20"},
        {QDate(2023, 12, 5), "0.00", "250.10", "250.10"},
        {QDate(2025, 6, 1), "0.00", "0.00", "0.00"},
    };
    // For 2024-01-20, last month is December 2023: 250 + 0.1 = 250.10. This month is 100.20, so
    // the difference is 100.20 - 250.10 = -149.90.
    for (const Case& c : cases) {
        const MonthFigures figures = MonthComparison(Database::ofProgramFolder(), IncomeTable(), c.today);
        EXPECT_EQ(figures.lastMonth, QString::fromUtf8(c.last)) << c.today.toString().toStdString();
        EXPECT_EQ(figures.thisMonth, QString::fromUtf8(c.current)) << c.today.toString().toStdString();
        EXPECT_EQ(figures.difference, QString::fromUtf8(c.difference)) << c.today.toString().toStdString();
    }
}
