/*
 * Builds the budget and plans page from three tabs: the budget tab and two plan tabs, one for
 * income plans and one for expense plans. Each tab gets its view at a tab index and its command
 * buttons, bound from a constant table of button rows to this page's members. All three tabs share
 * the page's Label17 caption array. The page's commands only forward to the tab that owns them,
 * and FillTab sends the filling of an opened tab to that tab.
 */
#include "plans/PlansPage.h"

#include "plans/BudgetTab.h"
#include "plans/PlanSide.h"
#include "services/CommandButtonRow.h"

#include <span>

namespace {

// The tab indices choose the view each tab is built into and the tab FillTab fills: budget 1,
// income plans 2, expense plans 3.
constexpr int BudgetTabIndex = 1;

// 保存 of the budget, shown only while the month's budget is being set.
const CommandButtonRow<PlansPage> BudgetCommands[] = {
    {.family = CommandFamily::Image7,
     .picture = 6,
     .caption = 6,
     .text = "保存",
     .picturePlace = {7920, 330, 870, 375},
     .captionPlace = {8160, 420, 495, 195},
     .states = {},
     .run = &PlansPage::SaveMonthBudget},
};

constexpr int IncomePlanTabIndex = 2;
constexpr int ExpensePlanTabIndex = 3;

// A plan button's picture in its frame, its caption a quarter of the way in.
constexpr QRect planButton(int left) {
    return {left, 180, 870, 375};
}
constexpr QRect planCaption(int left) {
    return {left + 240, 270, 495, 255};
}

// 增加 opens 保存 and closes 删除 until the plans are saved; 保存 opens 删除 again and closes itself.
const CommandButtonRow<PlansPage> IncomePlanCommands[] = {
    {.family = CommandFamily::Image7,
     .picture = 7,
     .caption = 7,
     .text = "增加",
     .picturePlace = planButton(5820),
     .captionPlace = planCaption(5820),
     .states = {.enables = {{9, 9}}, .disables = {{8, 8}}},
     .run = &PlansPage::AddIncomePlanRow},
    {.family = CommandFamily::Image7,
     .picture = 8,
     .caption = 8,
     .text = "删除",
     .picturePlace = planButton(6900),
     .captionPlace = planCaption(6900),
     .states = {},
     .run = &PlansPage::DeleteIncomePlan},
    {.family = CommandFamily::Image7,
     .picture = 9,
     .caption = 9,
     .text = "保存",
     .picturePlace = planButton(7950),
     .captionPlace = planCaption(7950),
     .states = {.enables = {{8, 8}}, .disables = {{9, 9}}},
     .run = &PlansPage::SaveIncomePlans},
};

// These are the same three buttons as the income plans, with pictures and captions 10 to 12 in
// place of 7 to 9; the states name the sibling buttons by those numbers. A PlanTab reaches 增加 by
// its side's firstCommand and 保存 by firstCommand + 2, so the rows must stay in the order 增加, 删除,
// 保存.
const CommandButtonRow<PlansPage> ExpensePlanCommands[] = {
    {.family = CommandFamily::Image7,
     .picture = 10,
     .caption = 10,
     .text = "增加",
     .picturePlace = planButton(5820),
     .captionPlace = planCaption(5820),
     .states = {.enables = {{12, 12}}, .disables = {{11, 11}}},
     .run = &PlansPage::AddExpensePlanRow},
    {.family = CommandFamily::Image7,
     .picture = 11,
     .caption = 11,
     .text = "删除",
     .picturePlace = planButton(6900),
     .captionPlace = planCaption(6900),
     .states = {},
     .run = &PlansPage::DeleteExpensePlan},
    {.family = CommandFamily::Image7,
     .picture = 12,
     .caption = 12,
     .text = "保存",
     .picturePlace = planButton(7950),
     .captionPlace = planCaption(7950),
     .states = {.enables = {{11, 11}}, .disables = {{12, 12}}},
     .run = &PlansPage::SaveExpensePlans},
};

} // namespace

// Each tab is handed its own bound button rows and the shared Label17, and the page keeps only the
// pointers to the tabs.
PlansPage::PlansPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : TabbedPage(entry, form, parent) {
    Budget = new BudgetTab(
        form, *this, BudgetTabIndex, tabView(BudgetTabIndex),
        BindCommandRows(*this, std::span<const CommandButtonRow<PlansPage>>(BudgetCommands)), Label17);
    IncomePlans = new PlanTab(
        IncomePlanSide(), form, *this, tabView(IncomePlanTabIndex),
        BindCommandRows(*this, std::span<const CommandButtonRow<PlansPage>>(IncomePlanCommands)), Label17);
    ExpensePlans = new PlanTab(
        ExpensePlanSide(), form, *this, tabView(ExpensePlanTabIndex),
        BindCommandRows(*this, std::span<const CommandButtonRow<PlansPage>>(ExpensePlanCommands)), Label17);
}

void PlansPage::ShowBudgetPlanPage() {
    ShowPage();
}

void PlansPage::ShowBudgetTab() {
    ShowTab(BudgetTabIndex);
}

bool PlansPage::SaveMonthBudget() {
    return Budget->SaveMonthBudget();
}

void PlansPage::ShowIncomePlanTab() {
    ShowTab(IncomePlanTabIndex);
}

void PlansPage::ShowExpensePlanTab() {
    ShowTab(ExpensePlanTabIndex);
}

// The checks are independent, so any other index fills nothing.
void PlansPage::FillTab(int k) {
    if (k == BudgetTabIndex) Budget->ShowBudgetTab();
    if (k == IncomePlanTabIndex) IncomePlans->ShowPlanTab();
    if (k == ExpensePlanTabIndex) ExpensePlans->ShowPlanTab();
}

void PlansPage::AddIncomePlanRow() {
    IncomePlans->AddPlanRow();
}

bool PlansPage::DeleteIncomePlan() {
    return IncomePlans->DeletePlan();
}

bool PlansPage::SaveIncomePlans() {
    return IncomePlans->SavePlans();
}

void PlansPage::AddExpensePlanRow() {
    ExpensePlans->AddPlanRow();
}

bool PlansPage::DeleteExpensePlan() {
    return ExpensePlans->DeletePlan();
}

bool PlansPage::SaveExpensePlans() {
    return ExpensePlans->SavePlans();
}
