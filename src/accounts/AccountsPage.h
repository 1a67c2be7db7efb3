#pragma once

#include "accounts/AccountListTab.h"
#include "accounts/AccountReportTab.h"
#include "accounts/TransfersTab.h"
#include "services/TabbedPage.h"

// The page "账户管理": the list of the accounts with their balances and charts, the transfers between
// them and the account report. The tabs register their command buttons and arrows, and the bodies live
// with them.
class AccountsPage : public TabbedPage {
    Q_OBJECT
public:
    AccountsPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent);

    void ShowAccountsPage();
    void ShowAccountListTab();
    void ShowTransfersTab();
    void ShowAccountReportTab();

    ControlArray<CaptionLabel> Label24;
    AccountListTab* List = nullptr;
    TransfersTab* Transfers = nullptr;
    AccountReportTab* Report = nullptr;

protected:
    void FillTab(int k) override;
};
