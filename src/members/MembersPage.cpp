#include "members/MembersPage.h"

MembersPage::MembersPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : TabbedPage(entry, form, parent) {}

void MembersPage::ShowMembersPage() {
    ShowPage();
}

void MembersPage::FillTab(int) {}
