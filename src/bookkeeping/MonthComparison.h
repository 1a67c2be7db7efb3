#pragma once

#include <QDate>
#include <QString>

class Database;

struct SchemaTable;

// This and last month's sums of an entry table's amounts and their difference (this month's less last
// month's), each laid out as "1,234.50".
struct MonthFigures {
    QString lastMonth;
    QString thisMonth;
    QString difference;
};

MonthFigures MonthComparison(const Database& database, const SchemaTable& entries, const QDate& today);
