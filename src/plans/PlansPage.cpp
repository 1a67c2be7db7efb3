#include "plans/PlansPage.h"

PlansPage::PlansPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : TabbedPage(entry, form, parent) {}

void PlansPage::ShowBudgetPlanPage() {
    ShowPage();
}

void PlansPage::FillTab(int) {}
