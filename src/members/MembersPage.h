#pragma once

#include "members/MemberListTab.h"
#include "members/MemberReportTab.h"
#include "services/TabbedPage.h"

// The page "家庭成员": the members who sign in, with what each brought in and spent, and one member's
// income and expenses day by day. The tabs register their command buttons, and the bodies live with
// them.
class MembersPage : public TabbedPage {
    Q_OBJECT
public:
    MembersPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent);

    void ShowMembersPage();
    void ShowMemberReportTab();

    // The tab's own switch: the whole page opened, its box placed a little apart, 保存 closed.
    void ShowMemberListTab();

    void AddMemberRow();
    bool DeleteMember();
    bool SaveMembers();

    // The captions of the page's buttons, members of the Image7 family's Label17.
    ControlArray<CaptionLabel> Label17;
    MemberListTab* List = nullptr;
    MemberReportTab* Report = nullptr;

protected:
    void FillTab(int k) override;
};
