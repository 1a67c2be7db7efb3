#pragma once

#include "data/ReportPeriod.h"

#include <QString>
#include <QVariantList>
#include <optional>

// One query of the account report: its text and the values it is given, each a parameter.
struct AccountReportQuery {
    QString sql;
    QVariantList parameters;
};

// The text of the account box that stands for every account.
inline const QString AllAccountsText = QStringLiteral("全部账户");

// What the report reads: the entries of one table, of one account or of all, the list kept to a period
// or over every date.
struct AccountReportScope {
    QString table = QStringLiteral("收入表");
    // No account for every account.
    std::optional<QString> account;
    // No period for every date; only the list keeps to it.
    std::optional<ReportPeriod> period;
};

// The account a box's text names: none for "全部账户". Any other text, the empty one included, is a
// name, matched by the whole of it.
std::optional<QString> AccountOfBox(const QString& boxText);

// The date, item, payer, amount and note of each entry, in date order; entries of one day in stored
// order.
AccountReportQuery AccountReportListQuery(const AccountReportScope& scope);
// One row per distinct item, an entry without one making its own row; over every date.
AccountReportQuery AccountReportItemsQuery(const AccountReportScope& scope);
// One row per distinct payer, likewise.
AccountReportQuery AccountReportMembersQuery(const AccountReportScope& scope);
// The sum of the amounts over every date, "总金额"; no value when no entry has an amount.
AccountReportQuery AccountReportTotalQuery(const AccountReportScope& scope);
// One row per day, "时间" and the day's sum "总金额", in date order; over every date.
AccountReportQuery AccountReportDailyTotalsQuery(const AccountReportScope& scope);
