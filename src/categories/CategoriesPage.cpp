#include "categories/CategoriesPage.h"

#include "charts/CategoryTotalsChart.h"
#include "services/SharedForm.h"

namespace {

constexpr int IncomeTabIndex = 1;
constexpr int ExpenseTabIndex = 2;
constexpr int ReportTabIndex = 3;

} // namespace

CategoriesPage::CategoriesPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : TabbedPage(entry, form, parent) {
    IncomeTree = new CategoryTree(IncomeTreeSide(), form, *this, tabView(IncomeTabIndex), Label24);
    ExpenseTree = new CategoryTree(ExpenseTreeSide(), form, *this, tabView(ExpenseTabIndex), Label24);
    Report = new CategoryReportTab(form, tabView(ReportTabIndex));
    Label24.add(Report->RefreshCaption);
}

void CategoriesPage::ShowCategoriesPage() {
    ShowPage();
}

void CategoriesPage::ShowIncomeCategoriesTab() {
    ShowTab(IncomeTabIndex);
}

void CategoriesPage::ShowExpenseCategoriesTab() {
    ShowTab(ExpenseTabIndex);
}

void CategoriesPage::ShowCategoryReportTab() {
    ShowTab(ReportTabIndex);
}

void CategoriesPage::FillTab(int k) {
    if (k == ReportTabIndex) {
        // The report reads through the connection it finds.
        Report->ShowCategoryReportTab();
        return;
    }
    CategoryTree* tree = nullptr;
    if (k == IncomeTabIndex) {
        tree = IncomeTree;
        // Opening the page closes the income saves; the tab's own caption leaves them as they are.
        if (pageOpening()) tree->CloseSaves();
    } else if (k == ExpenseTabIndex) {
        tree = ExpenseTree;
        tree->CloseSaves();
    }
    if (tree == nullptr) return;
    tree->LoadCategoryTree();
    // Drawn before the view shows: the box keeps its drawing while hidden.
    tree->DrawChart(pageOpening() ? CategoryPageLabelLift : CategoryTabLabelLift);
}
