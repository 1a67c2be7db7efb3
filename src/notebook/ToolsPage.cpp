#include "notebook/ToolsPage.h"

namespace {

constexpr int DiaryTabIndex = 1;
constexpr int ScheduleTabIndex = 2;

} // namespace

ToolsPage::ToolsPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : TabbedPage(entry, form, parent) {}

void ToolsPage::ShowToolsPage() {
    ShowPage();
}

void ToolsPage::ShowDiaryTab() {
    ShowTab(DiaryTabIndex);
}

void ToolsPage::ShowScheduleTab() {
    ShowTab(ScheduleTabIndex);
}

void ToolsPage::FillTab(int) {}
