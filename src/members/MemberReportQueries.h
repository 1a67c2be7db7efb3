#pragma once

#include "data/ReportPeriod.h"

#include <QString>
#include <QVariantList>

struct SchemaTable;

// One query of the member report: its text and the values it is given, each a parameter.
struct MemberReportQuery {
    QString sql;
    QVariantList parameters;
};

// The member's days of the period in the entries table, both ends included, each day once in calendar
// order with the sum of its amounts, added up in cents. A member is matched by the name the entries name
// as their payer or payee; a period whose first day lies after its last holds no day.
MemberReportQuery MemberDaySumsQuery(const SchemaTable& entries, const QString& member,
                                     const ReportPeriod& period);

// Every entry of the table on that day, whoever it names, in stored order: item, payer or payee, amount,
// account and note.
MemberReportQuery DayEntriesOfEveryMember(const SchemaTable& entries, const QString& day);
