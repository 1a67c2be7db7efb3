#pragma once

#include "data/ReportPeriod.h"

#include <QString>
#include <QVariantList>

struct SchemaTable;

// One query of the export: its text and the values it is given, each a parameter.
struct ExportQuery {
    QString sql;
    QVariantList parameters;
};

// The day, item, payer, amount, account and note of every entry of the table (IncomeTable() or
// ExpenseTable()) dated in the period, both days included, in stored order.
ExportQuery ExportRowsQuery(const SchemaTable& entries, const ReportPeriod& period);

// One row of the same entries at most: whether the period holds any, without reading them all.
ExportQuery ExportAnyRowQuery(const SchemaTable& entries, const ReportPeriod& period);
