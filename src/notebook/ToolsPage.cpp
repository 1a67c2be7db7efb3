#include "notebook/ToolsPage.h"

#include "notebook/ScheduleTab.h"

namespace {

constexpr int DiaryTabIndex = 1;
constexpr int ScheduleTabIndex = 2;

} // namespace

ToolsPage::ToolsPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : TabbedPage(entry, form, parent) {
    Schedule = new ScheduleTab(form, tabView(ScheduleTabIndex));
}

void ToolsPage::ShowToolsPage() {
    ShowPage();
}

void ToolsPage::ShowDiaryTab() {
    ShowTab(DiaryTabIndex);
}

void ToolsPage::ShowScheduleTab() {
    ShowTab(ScheduleTabIndex);
}

void ToolsPage::FillTab(int k) {
    if (k == ScheduleTabIndex) Schedule->ShowScheduleTab();
}
