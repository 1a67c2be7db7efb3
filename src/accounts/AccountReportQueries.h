#pragma once

#include "data/AmountSum.h"
#include "data/DailyTotals.h"
#include "data/ProgramSchema.h"
#include "data/ReportPeriod.h"

#include <QString>
#include <QVariantList>
#include <optional>

class Database;
class Recordset;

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
    QString table = IncomeTable().name;
    // No account for every account.
    std::optional<QString> account;
    // No period for every date; only the list keeps to it.
    std::optional<ReportPeriod> period;
};

// The account a box's text names: none for "全部账户". Any other text, the empty one included, is a
// name, matched by the whole of it.
std::optional<QString> AccountOfBox(const QString& boxText);

// The date, item, payer, amount and note of each entry. In date order where the date index finds the
// period's entries, entries of one day in stored order; otherwise in stored order.
AccountReportQuery AccountReportListQuery(const AccountReportScope& scope);
// The entries of that query on a record set of its own, in the order of the days their dates name
// (DayKeyOfDate), however each is written, dates that name no day first; entries of one day in the
// query's order. Throws DatabaseError.
Recordset AccountReportEntries(const Database& database, const AccountReportScope& scope);
// One row over every date: "项目数", the distinct items, and "成员数", the distinct payers, an entry
// without one counting as one more; "总金额", the sum of the amounts in cents (CentsSumSql), no value
// when no entry has an amount. Names are told apart as the fields tell them, without regard to the case of
// Latin letters.
AccountReportQuery AccountReportSummaryQuery(const AccountReportScope& scope);
// One row per day the dates name, "时间" as "YYYY-MM-DD" (DayOfRowSql) and the day's sum "总金额" exact
// to the cent, in date order; over every date. A date that names no day has no row.
AccountReportQuery AccountReportDailyTotalsQuery(const AccountReportScope& scope);

// The report's figures over every date of its scope.
struct AccountReportFigures {
    // The distinct items and payers, an entry without one counting as one more.
    int items = 0;
    int members = 0;
    // The sum of the amounts; empty when no entry has an amount.
    AmountSum total;
    // Each day's sum in date order, for the chart.
    DailyTotals days;
};

// The figures as the database adds them up: for a list kept to a period. Throws DatabaseError when the
// database can't be read.
AccountReportFigures ReadAccountReportFigures(const Database& database, const AccountReportScope& scope);
// The figures counted from the records of AccountReportEntries over every date, which hold every entry
// they count in the order of their days, so that the report reads the table once. The record set is
// left after its last record.
AccountReportFigures FiguresOfListedEntries(Recordset& listed);
