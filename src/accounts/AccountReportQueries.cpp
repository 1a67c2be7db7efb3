#include "accounts/AccountReportQueries.h"

#include <QStringList>

namespace {

// "select <list> from <table>", kept to the account when there is one and to the period when told to
// follow it, then `ending`.
AccountReportQuery reportQuery(const QString& list, const AccountReportScope& scope, bool followsPeriod,
                               const QString& ending) {
    AccountReportQuery query{QStringLiteral("select %1 from %2").arg(list, scope.table), {}};
    QStringList conditions;
    // An entry stored without an account holds no value there, and is the one an empty box names.
    if (scope.account) {
        conditions << QStringLiteral("coalesce(账户, '') = ?");
        query.parameters << *scope.account;
    }
    // The stored days are "YYYY-MM-DD" and the period's are too, so the range compares them as text. A
    // from-date after the to-date holds no day.
    if (followsPeriod && scope.period) {
        conditions << QStringLiteral("时间 between ? and ?");
        query.parameters << scope.period->from << scope.period->to;
    }
    if (!conditions.isEmpty())
        query.sql += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    query.sql += ending;
    return query;
}

} // namespace

std::optional<QString> AccountOfBox(const QString& boxText) {
    if (boxText == AllAccountsText) return std::nullopt;
    return boxText;
}

AccountReportQuery AccountReportListQuery(const AccountReportScope& scope) {
    return reportQuery(QStringLiteral("时间,项目,收付款人,金额,备注"), scope, true,
                       QStringLiteral(" order by 时间, rowid"));
}

AccountReportQuery AccountReportItemsQuery(const AccountReportScope& scope) {
    return reportQuery(QStringLiteral("项目"), scope, false, QStringLiteral(" group by 项目"));
}

AccountReportQuery AccountReportMembersQuery(const AccountReportScope& scope) {
    return reportQuery(QStringLiteral("收付款人"), scope, false, QStringLiteral(" group by 收付款人"));
}

AccountReportQuery AccountReportTotalQuery(const AccountReportScope& scope) {
    return reportQuery(QStringLiteral("sum(金额) as 总金额"), scope, false, QString());
}

AccountReportQuery AccountReportDailyTotalsQuery(const AccountReportScope& scope) {
    return reportQuery(QStringLiteral("时间,sum(金额) as 总金额"), scope, false,
                       QStringLiteral(" group by 时间 order by 时间"));
}
