/*
 * Names the desktop's nine totals by label index and fills their captions, each read by its own
 * query in a fixed order. Each is laid out to the cent, or shows an empty text when its sum is
 * empty. The style changes only what the four grand totals show when empty.
 */
#include "desktop/DashboardTotals.h"

#include "data/AccountQueries.h"
#include "data/FormatNumberText.h"
#include "data/ProgramSchema.h"
#include "desktop/DashboardQueries.h"

QString DashboardTotalName(int index) {
    // Any index missing from the map, such as 0 or 2 to 6, gets an empty name.
    static const std::map<int, QString> names = {
        {1, QStringLiteral("本月收入")},        {7, QStringLiteral("本月支出")},
        {8, QStringLiteral("上月收入")},        {9, QStringLiteral("上月支出")},
        {10, QStringLiteral("收入总额")},       {11, QStringLiteral("支出总额")},
        {12, QStringLiteral("借入总额")},       {13, QStringLiteral("借出总额")},
        {14, QStringLiteral("账户可支配总额")},
    };
    const auto found = names.find(index);
    return found == names.end() ? QString() : found->second;
}

DashboardTotals FillDashboardTotals(const Database& database, TotalsStyle style, const QDate& today) {
    const QString pageEmpty = QStringLiteral("0.00");
    const QString grandEmpty = style == TotalsStyle::StartUp ? QStringLiteral("0") : pageEmpty;
    // addMonths moves a day past the end of the shorter month back to its last day, so 31 March
    // gives 28 or 29 February, still inside last month.
    const QDate lastMonth = today.addMonths(-1);

    DashboardTotals totals;
    // Laid out to the cent from the whole cents, so that the largest sums keep every cent; a sum that
    // can't be counted reads so.
    const auto show = [&totals](int index, const AmountSum& sum, const QString& emptyText) {
        totals.captions[index] = sum.isEmpty() ? emptyText : sum.text(MoneyFormat::Grouped2);
    };
    show(1, MonthEntryTotal(database, IncomeTable(), today), pageEmpty);
    show(8, MonthEntryTotal(database, IncomeTable(), lastMonth), pageEmpty);
    show(7, MonthEntryTotal(database, ExpenseTable(), today), pageEmpty);
    show(9, MonthEntryTotal(database, ExpenseTable(), lastMonth), pageEmpty);
    show(10, EntryTotal(database, IncomeTable()), grandEmpty);
    show(11, EntryTotal(database, ExpenseTable()), grandEmpty);
    show(12, LoanOwingTotal(database, BorrowingTable()), grandEmpty);
    show(13, LoanOwingTotal(database, LendingTable()), grandEmpty);
    // The balance of all accounts shows "0.00" when empty, in either style.
    show(14, AllAccountsBalance(database), pageEmpty);
    return totals;
}
