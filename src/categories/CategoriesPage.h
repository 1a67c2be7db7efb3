#pragma once

#include "categories/CategoryReportTab.h"
#include "categories/CategoryTree.h"
#include "services/TabbedPage.h"

// The page "收支分类": the income and expense category trees, each with the chart of its totals per major
// category, and the category report. The trees and the report register their command buttons, and the
// bodies live with them.
class CategoriesPage : public TabbedPage {
    Q_OBJECT
public:
    CategoriesPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent);

    void ShowCategoriesPage();
    void ShowIncomeCategoriesTab();
    void ShowExpenseCategoriesTab();
    void ShowCategoryReportTab();

    ControlArray<CaptionLabel> Label24;
    CategoryTree* IncomeTree = nullptr;
    CategoryTree* ExpenseTree = nullptr;
    CategoryReportTab* Report = nullptr;

protected:
    void FillTab(int k) override;
};
