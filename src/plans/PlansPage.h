#pragma once

#include "plans/PlanTab.h"
#include "services/TabbedPage.h"

class BudgetTab;

// The page "预算计划": this month's budget per category, and the income and expense plans with their
// progress. The tabs register their command buttons, and the bodies live with them.
class PlansPage : public TabbedPage {
    Q_OBJECT
public:
    PlansPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent);

    void ShowBudgetPlanPage();
    void ShowBudgetTab();

    bool SaveMonthBudget();

    void ShowIncomePlanTab();
    void ShowExpensePlanTab();

    void AddIncomePlanRow();
    bool DeleteIncomePlan();
    bool SaveIncomePlans();
    void AddExpensePlanRow();
    bool DeleteExpensePlan();
    bool SaveExpensePlans();

    // The captions of the page's buttons, members of the Image7 family's Label17.
    ControlArray<CaptionLabel> Label17;
    BudgetTab* Budget = nullptr;
    PlanTab* IncomePlans = nullptr;
    PlanTab* ExpensePlans = nullptr;

protected:
    void FillTab(int k) override;
};
