/*
 * Builds the members page from its two tabs and hands the page's commands on to them. The
 * constructor makes the list tab first, giving it the three command rows bound to this page and
 * the shared Label17 captions, then the report tab on the report tab's view. 增加, 删除 and 保存 run
 * this page's methods, which forward to the list tab, so List must exist before any button runs.
 * FillTab picks which tab fills itself from the tab index it is given.
 */
#include "members/MembersPage.h"

#include "members/MemberColumns.h"
#include "services/CommandButtonRow.h"

#include <span>

namespace {

// Both the view each tab is built into and the index FillTab compares against, so the two uses
// must keep the same numbers.
constexpr int MemberListTabIndex = 1;
constexpr int ReportTabIndex = 2;

// 增加 opens 保存 and closes 删除 until the members are saved; 保存 opens 删除 again and closes itself.
const CommandButtonRow<MembersPage> MemberListCommands[] = {
    {.family = CommandFamily::Image7,
     .picture = MemberAddCommand,
     .caption = MemberAddCommand,
     .text = "增加",
     .picturePlace = {5730, 270, 870, 375},
     .captionPlace = {5970, 360, 525, 195},
     .states = {.enables = {{MemberSaveCommand, MemberSaveCommand}},
                .disables = {{MemberDeleteCommand, MemberDeleteCommand}}},
     .run = &MembersPage::AddMemberRow},
    {.family = CommandFamily::Image7,
     .picture = MemberDeleteCommand,
     .caption = MemberDeleteCommand,
     .text = "删除",
     .picturePlace = {6750, 270, 870, 375},
     .captionPlace = {6990, 360, 465, 195},
     .states = {},
     .run = &MembersPage::DeleteMember},
    {.family = CommandFamily::Image7,
     .picture = MemberSaveCommand,
     .caption = MemberSaveCommand,
     .text = "保存",
     .picturePlace = {7800, 270, 870, 375},
     .captionPlace = {8040, 360, 465, 195},
     .states = {.enables = {{MemberDeleteCommand, MemberDeleteCommand}},
                .disables = {{MemberSaveCommand, MemberSaveCommand}}},
     .run = &MembersPage::SaveMembers},
};

// Where the tab's own switch puts the page box.
constexpr QRect MemberListTabPlace{360, 1680, 14160, 6870};

} // namespace

MembersPage::MembersPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : TabbedPage(entry, form, parent) {
    // The rows are bound to this page, so a button's run calls MembersPage, and that call forwards
    // to List.
    List = new MemberListTab(
        form, *this, MemberListTabIndex, tabView(MemberListTabIndex),
        BindCommandRows(*this, std::span<const CommandButtonRow<MembersPage>>(MemberListCommands)), Label17);
    Report = new MemberReportTab(form, tabView(ReportTabIndex), Label17);
}

void MembersPage::ShowMembersPage() {
    ShowPage();
}

void MembersPage::ShowMemberReportTab() {
    ShowTab(ReportTabIndex);
}

void MembersPage::ShowMemberListTab() {
    // The list tab closes 保存 only when ShowPage reports true for the place it was given.
    if (ShowPage(MemberListTabPlace)) List->CloseSave();
}

void MembersPage::AddMemberRow() {
    List->AddMemberRow();
}

bool MembersPage::DeleteMember() {
    return List->DeleteMember();
}

bool MembersPage::SaveMembers() {
    return List->SaveMembers();
}

// Any index other than the list or report tab fills nothing.
void MembersPage::FillTab(int k) {
    if (k == MemberListTabIndex) List->ShowMemberListTab();
    if (k == ReportTabIndex) Report->ShowMemberReportTab();
}
