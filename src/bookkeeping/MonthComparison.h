#pragma once

#include <QDate>
#include <QString>

class DataControl;

// This and last month's sums of a table's amounts and their difference (this month's less last
// month's), each laid out as "1,234.50".
struct MonthFigures {
    QString lastMonth;
    QString thisMonth;
    QString difference;
};

MonthFigures MonthComparison(DataControl& query, const QString& table, const QDate& today);
