#pragma once

#include "charts/GradientStepTable.h"

#include <QString>
#include <QStringList>
#include <vector>

// The bars of the recent-amounts chart, oldest first: each amount with the label under it.
struct RecentAmounts {
    std::vector<double> amounts;
    QStringList labels;
};

// Where the income and expense charts differ.
struct RecentAmountsTwin {
    QString emptyDateLabel; // the label of an entry without a date
    GradientSteps steps;
};

inline const RecentAmountsTwin IncomeRecentAmounts{QStringLiteral("日期"), GradientSteps::Income};
inline const RecentAmountsTwin ExpenseRecentAmounts{QString(), GradientSteps::Expense};
