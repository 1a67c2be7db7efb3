#include "desktop/DashboardTotals.h"

#include "data/AccountQueries.h"
#include "data/FormatNumberText.h"
#include "data/ProgramSchema.h"
#include "desktop/DashboardQueries.h"

#include <QStringList>
#include <cmath>

namespace {

// The captions as the queries give them, and the names of the totals that could not be shown.
class TotalsFill {
public:
    // The sum laid out, or the empty text when there is no sum.
    void sum(int index, const std::optional<double>& total, const QString& emptyText) {
        if (total)
            show(index, *total);
        else
            totals_.captions[index] = emptyText;
    }

    void show(int index, double total) {
        if (std::isfinite(total)) {
            totals_.captions[index] = FormatNumberText(total, MoneyFormat::Grouped2);
        } else {
            // Laid out, an infinite sum would read as a plausible "0.00".
            totals_.captions[index] = QString();
            notFinite_ << QStringLiteral("“%1”").arg(DashboardTotalName(index));
        }
    }

    DashboardTotals result() {
        if (!notFinite_.isEmpty())
            totals_.problem = QStringLiteral("合计%1不是有效的数字，没有显示：数据库中有超出计算范围的金额。")
                                  .arg(notFinite_.join(QStringLiteral("、")));
        return totals_;
    }

private:
    DashboardTotals totals_;
    QStringList notFinite_;
};

} // namespace

QString DashboardTotalName(int index) {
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
    const QDate lastMonth = today.addMonths(-1);

    TotalsFill fill;
    fill.sum(1, MonthEntryTotal(database, IncomeTable(), today), pageEmpty);
    fill.sum(8, MonthEntryTotal(database, IncomeTable(), lastMonth), pageEmpty);
    fill.sum(7, MonthEntryTotal(database, ExpenseTable(), today), pageEmpty);
    fill.sum(9, MonthEntryTotal(database, ExpenseTable(), lastMonth), pageEmpty);
    fill.sum(10, EntryTotal(database, IncomeTable()), grandEmpty);
    fill.sum(11, EntryTotal(database, ExpenseTable()), grandEmpty);
    fill.sum(12, LoanOwingTotal(database, BorrowingTable()), grandEmpty);
    fill.sum(13, LoanOwingTotal(database, LendingTable()), grandEmpty);

    fill.show(14, AllAccountsBalance(database));
    return fill.result();
}
