#pragma once

#include "categories/CategoryReportTab.h"
#include "categories/CategoryTree.h"
#include "services/TabbedPage.h"

// The page "收支分类": the income and expense category trees, each with the chart of its totals per major
// category, and the category report. The command buttons' clicks leave as signals; the command family's
// dispatch runs the bodies, which live with the trees and the report.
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

signals:
    // A click on a command picture Image6 or on a caption Label24, with its own index.
    void commandClicked(int index);
    void captionClicked(int index);

protected:
    void FillTab(int k) override;
};
