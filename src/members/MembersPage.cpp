#include "members/MembersPage.h"

namespace {

constexpr int ReportTabIndex = 2;

} // namespace

MembersPage::MembersPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : TabbedPage(entry, form, parent) {
    Report = new MemberReportTab(form, tabView(ReportTabIndex), Label17);
}

void MembersPage::ShowMembersPage() {
    ShowPage();
}

void MembersPage::ShowMemberReportTab() {
    ShowTab(ReportTabIndex);
}

void MembersPage::FillTab(int k) {
    if (k == ReportTabIndex) Report->ShowMemberReportTab();
}
