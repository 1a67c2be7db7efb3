#pragma once

#include <QString>
#include <variant>

// The date range of a report's two date boxes, both days included, written in the stored form of days so
// that it compares with the stored dates as they are: "2012-3-5" would otherwise sort after "2012-3-10".
struct ReportPeriod {
    QString from;
    QString to;
};

// The period the boxes name, or the sentence the user is told when one of them names no day. A from-date
// after the to-date is a period like any other, one that holds no day.
std::variant<ReportPeriod, QString> ReadReportPeriod(const QString& fromText, const QString& toText);
