#pragma once

#include "charts/CategoryTotals.h"
#include "data/ProgramSchema.h"

#include <QString>
#include <array>
#include <vector>

// A table whose records are filed under a major category and a subcategory, with the two fields.
struct CategoryFiling {
    QString table;
    QString majorField;
    QString subcategoryField;
};

// What tells the income category tree from its expense twin: the tables, the indexes and places of its
// controls, and the few steps in which the two differ. Everything the two tabs do is written once over
// this.
struct CategoryTreeSide {
    const SchemaTable& majorTable;
    const SchemaTable& subcategoryTable;
    // The entry table whose totals per major category the chart shows.
    const SchemaTable& entries;
    // The tab of the page the tree lies on.
    int tab;
    // Frame1 of the chart, of the major categories and of the subcategories, with their captions.
    std::array<int, 3> frames;
    QString chartCaption;
    // The frames' places in the tab view: left, top, width; all are equally high.
    std::array<std::array<int, 3>, 3> framePlaces;
    // What the chart of the totals reads and where it prints the values.
    const CategoryTotalsTwin& chart;
    // Picture1 of the chart box, and its place in its frame: top and height.
    int chartBox;
    int chartTop;
    int chartHeight;
    // The grids of the major categories and of the subcategories, their editors, and their sizes.
    QString majorGrid;
    QString subcategoryGrid;
    int majorEditor;
    int subcategoryEditor;
    std::array<int, 2> majorGridSize;
    std::array<int, 2> subcategoryGridSize;
    // Image6 of the major categories' 增加; 删除 and 保存 follow, then the three of the subcategories.
    // Their captions are the members of Label24 fourteen further on.
    int firstCommand;
    // A save of either grid closes its own 保存 again.
    bool saveClosesSave;
    // The records filed under the tree's categories, which follow a category renamed: the entries, and
    // on the expense side the budgets.
    std::vector<CategoryFiling> filings;
};

const CategoryTreeSide& IncomeTreeSide();
const CategoryTreeSide& ExpenseTreeSide();

// The commands of one grid, in the order of its buttons.
enum GridCommand { AddCommand, DeleteCommand, SaveCommand };
