#include "plans/PlansPage.h"

#include "plans/BudgetTab.h"
#include "services/CommandButtonRow.h"

#include <span>

namespace {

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

} // namespace

PlansPage::PlansPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : TabbedPage(entry, form, parent) {
    Budget = new BudgetTab(
        form, *this, BudgetTabIndex, tabView(BudgetTabIndex),
        BindCommandRows(*this, std::span<const CommandButtonRow<PlansPage>>(BudgetCommands)), Label17);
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

void PlansPage::FillTab(int k) {
    if (k == BudgetTabIndex) Budget->ShowBudgetTab();
}
