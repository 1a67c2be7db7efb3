#pragma once

#include <QString>

// A month's spending on a subcategory less its budget, each read as FigureTextValue reads a figure's text
// (an empty text reads 0), as plain number text: positive when the spending is over the budget, "0"
// when they are equal. Worked in cents, so that 300.3 less 100.1 reads 200.2; a budget beyond every
// number gives "-inf", and a difference that can't be counted says so.
QString BudgetDifference(const QString& spending, const QString& budget);
