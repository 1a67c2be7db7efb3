/*
 * Builds the income and the expense side of the category tree, each once, as a function-local
 * static returned by reference. The reference stays valid for the whole run, so a CategoryTree can
 * keep it as side_. The two sides differ in their tables, control indexes and frame places. The
 * income side numbers its six commands from 0 and the expense side from 6. Only the expense side
 * closes its 保存 after a save, and only the expense side carries renames into the budgets as well
 * as the entries.
 */
#include "categories/CategoryTreeSide.h"

namespace {

// The two places are given major first, then subcategory, matching the field order of
// CategoryFiling.
CategoryFiling filing(const SchemaTable& table, int majorPlace, int subcategoryPlace) {
    return {table.name, table.field(majorPlace), table.field(subcategoryPlace)};
}

} // namespace

const CategoryTreeSide& IncomeTreeSide() {
    // Initialized on the first call only; later calls return this same object.
    static const CategoryTreeSide side{
        .majorTable = IncomeMajorCategoryTable(),
        .subcategoryTable = IncomeCategoryTable(),
        .entries = IncomeTable(),
        .tab = 1,
        .frames = {4, 5, 6},
        .chartCaption = QStringLiteral("类目收入"),
        .framePlaces = {{{60, 60, 3915}, {3990, 60, 3645}, {7680, 60, 5325}}},
        .chart = IncomeCategoryTotals,
        .chartBox = 16,
        .chartTop = 840,
        .chartHeight = 5715,
        .majorGrid = QStringLiteral("MS8"),
        .subcategoryGrid = QStringLiteral("MS9"),
        .majorEditor = 20,
        .subcategoryEditor = 21,
        .majorGridSize = {3615, 5715},
        .subcategoryGridSize = {5295, 5715},
        .firstCommand = 0,
        .saveClosesSave = false,
        .filings = {filing(IncomeTable(), EntryMajorCategoryField, EntryItemField)},
    };
    return side;
}

// Built like the income side, but with a second filing, so that a renamed expense category also
// carries its budgets along.
const CategoryTreeSide& ExpenseTreeSide() {
    static const CategoryTreeSide side{
        .majorTable = ExpenseMajorCategoryTable(),
        .subcategoryTable = ExpenseCategoryTable(),
        .entries = ExpenseTable(),
        .tab = 2,
        .frames = {7, 8, 9},
        .chartCaption = QStringLiteral("类目支出"),
        .framePlaces = {{{90, 30, 3915}, {4050, 30, 3615}, {7680, 30, 5355}}},
        .chart = ExpenseCategoryTotals,
        .chartBox = 18,
        .chartTop = 420,
        .chartHeight = 5685,
        .majorGrid = QStringLiteral("MS10"),
        .subcategoryGrid = QStringLiteral("MS11"),
        .majorEditor = 22,
        .subcategoryEditor = 23,
        .majorGridSize = {3585, 5955},
        .subcategoryGridSize = {5325, 5895},
        .firstCommand = 6,
        .saveClosesSave = true,
        .filings = {filing(ExpenseTable(), EntryMajorCategoryField, EntryItemField),
                    filing(BudgetTable(), BudgetMajorCategoryField, BudgetSubcategoryField)},
    };
    return side;
}
