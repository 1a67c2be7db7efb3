#include "desktop/DashboardTotals.h"

#include "data/AccountBalance.h"
#include "data/DataControl.h"
#include "data/DateText.h"
#include "data/FormatNumberText.h"
#include "desktop/QueryTotal.h"

namespace {

// The sum of the query's field 总金额, laid out, or the empty text when there is no sum.
QString totalText(DataControl& control, const QString& sql, const QVariantList& parameters,
                  const QString& emptyText) {
    const QVariant sum = QueryTotal(control, sql, parameters);
    return sum.isNull() ? emptyText : FormatNumberText(sum, MoneyFormat::Grouped2);
}

// A month selected by a day range, which the index on 时间 serves; dates are stored as
// "YYYY-MM-DD", so the range holds exactly the rows whose first seven characters are the month.
QVariantList monthRange(const QDate& anyDay) {
    const QDate first(anyDay.year(), anyDay.month(), 1);
    return {StoredDateText(first), StoredDateText(first.addMonths(1).addDays(-1))};
}

} // namespace

std::map<int, QString> FillDashboardTotals(DataControl& adodc3, TotalsStyle style, const QDate& today) {
    const QString pageEmpty = QStringLiteral("0.00");
    const QString grandEmpty = style == TotalsStyle::StartUp ? QStringLiteral("0") : pageEmpty;
    const QVariantList thisMonth = monthRange(today);
    const QVariantList lastMonth = monthRange(today.addMonths(-1));
    const QString incomeOfMonth =
        QStringLiteral("select sum(金额) as 总金额 from 收入表 where 时间 between ? and ?");
    const QString expenseOfMonth =
        QStringLiteral("select sum(金额) as 总金额 from 支出表 where 时间 between ? and ?");
    // A loan whose remainder was never stored (no repayment yet) still owes all of it.
    const QString owed = QStringLiteral(
        "select sum(case when 剩余金额 is null then 借款金额 else 剩余金额 end) as 总金额 from %1");

    std::map<int, QString> captions;
    captions[1] = totalText(adodc3, incomeOfMonth, thisMonth, pageEmpty);
    captions[8] = totalText(adodc3, incomeOfMonth, lastMonth, pageEmpty);
    captions[7] = totalText(adodc3, expenseOfMonth, thisMonth, pageEmpty);
    captions[9] = totalText(adodc3, expenseOfMonth, lastMonth, pageEmpty);
    captions[10] =
        totalText(adodc3, QStringLiteral("select sum(金额) as 总金额 from 收入表"), {}, grandEmpty);
    captions[11] =
        totalText(adodc3, QStringLiteral("select sum(金额) as 总金额 from 支出表"), {}, grandEmpty);
    captions[12] = totalText(adodc3, owed.arg(QStringLiteral("借入表")), {}, grandEmpty);
    captions[13] = totalText(adodc3, owed.arg(QStringLiteral("借出表")), {}, grandEmpty);

    adodc3.setRecordSource(QStringLiteral("select sum(初始金额) as 总金额1, sum(收入金额) as 总金额2, "
                                          "sum(支出金额) as 总金额3, sum(转账金额) as 总金额4, "
                                          "sum(还款金额) as 总金额5, sum(借款金额) as 总金额6 from 账户表"));
    adodc3.Refresh();
    Recordset& sums = adodc3.Recordset();
    if (sums.RecordCount() == 0) {
        captions[14] = pageEmpty;
    } else {
        const double balance = AccountBalance(sums.Value(0), sums.Value(1), sums.Value(2), sums.Value(3),
                                              sums.Value(4), sums.Value(5));
        captions[14] = FormatNumberText(balance, MoneyFormat::Grouped2);
    }
    return captions;
}
