#pragma once

#include <QDate>
#include <QString>

struct FillOptions {
    int entries = 1000;      // income entries, and as many expense entries
    quint32 seed = 20261214; // the same seed gives the same records
    QDate lastDay;           // entries end here; today when not set
};

// Adds realistic random records to a prepared database: members, accounts, the category trees,
// income and expense entries over the years before lastDay, transfers, loans with repayments,
// budgets, plans, diary entries and schedule items. Account totals agree with what was booked.
void FillDatabase(const QString& databasePath, const FillOptions& options);
