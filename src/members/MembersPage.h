#pragma once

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

    // The captions of the page's buttons, members of the Image7 family's Label17.
    ControlArray<CaptionLabel> Label17;
    MemberReportTab* Report = nullptr;

protected:
    void FillTab(int k) override;
};
