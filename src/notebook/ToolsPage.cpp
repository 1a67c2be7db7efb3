/*
 * Builds the schedule and diary tabs into the page's tab views and sends each tab's fill to its
 * owner by index. While the page is opening, the diary is prepared for the page rather than shown,
 * and opening the page takes the window title from the diary calendar's layout.
 */
#include "notebook/ToolsPage.h"

#include "notebook/DiaryTab.h"
#include "notebook/MonthCalendar.h"
#include "notebook/ScheduleTab.h"

namespace {

constexpr int DiaryTabIndex = 1;
constexpr int ScheduleTabIndex = 2;

} // namespace

ToolsPage::ToolsPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : TabbedPage(entry, form, parent) {
    // The index passed must be the one FillTab tests, or the tab's fill would never reach it.
    Schedule = new ScheduleTab(form, *this, ScheduleTabIndex, tabView(ScheduleTabIndex));
    Diary = new DiaryTab(form, *this, DiaryTabIndex, tabView(DiaryTabIndex));
}

void ToolsPage::ShowToolsPage() {
    // A page that did not show leaves the diary and the title untouched.
    if (!ShowPage()) return;
    // Every opening starts a new entry dated today under today's month, whatever was being written.
    Diary->OpenOnToday();
    window()->setWindowTitle(Diary->Calendar->layout().WindowCaption());
}

void ToolsPage::ShowDiaryTab() {
    ShowTab(DiaryTabIndex);
}

void ToolsPage::ShowScheduleTab() {
    ShowTab(ScheduleTabIndex);
}

void ToolsPage::FillTab(int k) {
    if (k == ScheduleTabIndex) Schedule->ShowScheduleTab();
    if (k == DiaryTabIndex) {
        if (pageOpening())
            Diary->PrepareForToolsPage();
        else
            Diary->ShowDiaryTab();
    }
}
