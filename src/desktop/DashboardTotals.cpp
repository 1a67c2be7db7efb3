#include "desktop/DashboardTotals.h"

#include "data/AccountQueries.h"
#include "data/DataControl.h"
#include "data/Database.h"
#include "data/DateText.h"
#include "data/FormatNumberText.h"
#include "data/ProgramSchema.h"
#include "data/ValueText.h"
#include "desktop/QueryTotal.h"

#include <QStringList>
#include <cmath>

namespace {

// A month selected by a day range, which the index on 时间 serves; dates are stored as
// "YYYY-MM-DD", so the range holds exactly the rows whose first seven characters are the month.
QVariantList monthRange(const QDate& anyDay) {
    const QDate first(anyDay.year(), anyDay.month(), 1);
    return {StoredDateText(first), StoredDateText(first.addMonths(1).addDays(-1))};
}

// The captions as the queries give them, and the names of the totals that could not be shown.
class TotalsFill {
public:
    explicit TotalsFill(DataControl& control) : control_(control) {}

    // The sum of the query's field 总金额, laid out, or the empty text when there is no sum.
    void sum(int index, const QString& sql, const QVariantList& parameters, const QString& emptyText) {
        const QVariant total = QueryTotal(control_, sql, parameters);
        if (total.isNull())
            totals_.captions[index] = emptyText;
        else
            show(index, AmountValue(total));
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
    DataControl& control_;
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

DashboardTotals FillDashboardTotals(DataControl& adodc3, TotalsStyle style, const QDate& today) {
    const QString pageEmpty = QStringLiteral("0.00");
    const QString grandEmpty = style == TotalsStyle::StartUp ? QStringLiteral("0") : pageEmpty;
    const QVariantList thisMonth = monthRange(today);
    const QVariantList lastMonth = monthRange(today.addMonths(-1));
    const auto allOf = [](const SchemaTable& entries) -> QString {
        return QStringLiteral("select sum(%1) as 总金额 from %2")
            .arg(entries.field(EntryAmountField), entries.name);
    };
    const auto ofMonth = [&allOf](const SchemaTable& entries) -> QString {
        return allOf(entries) +
               QStringLiteral(" where %1 between ? and ?").arg(entries.field(EntryDateField));
    };
    const QString incomeOfMonth = ofMonth(IncomeTable());
    const QString expenseOfMonth = ofMonth(ExpenseTable());
    // A loan whose remainder was never stored (no repayment yet) still owes all of it.
    const auto owed = [](const SchemaTable& loans) {
        const QString remainder = loans.field(LoanRemainderField);
        return QStringLiteral("select sum(case when %1 is null then %2 else %1 end) as 总金额 from %3")
            .arg(remainder, loans.field(LoanAmountField), loans.name);
    };

    TotalsFill fill(adodc3);
    fill.sum(1, incomeOfMonth, thisMonth, pageEmpty);
    fill.sum(8, incomeOfMonth, lastMonth, pageEmpty);
    fill.sum(7, expenseOfMonth, thisMonth, pageEmpty);
    fill.sum(9, expenseOfMonth, lastMonth, pageEmpty);
    fill.sum(10, allOf(IncomeTable()), {}, grandEmpty);
    fill.sum(11, allOf(ExpenseTable()), {}, grandEmpty);
    fill.sum(12, owed(BorrowingTable()), {}, grandEmpty);
    fill.sum(13, owed(LendingTable()), {}, grandEmpty);

    fill.show(14, AllAccountsBalance(Database::ofProgramFolder()));
    return fill.result();
}
