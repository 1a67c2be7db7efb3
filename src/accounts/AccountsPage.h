#pragma once

#include "accounts/AccountListTab.h"
#include "accounts/AccountReportTab.h"
#include "accounts/TransfersTab.h"
#include "services/TabbedPage.h"

// The page "账户管理": the list of the accounts with their balances and charts, the transfers between
// them and the account report. The command buttons' clicks leave as signals; the command family's
// dispatch runs the bodies, which live with the tabs.
class AccountsPage : public TabbedPage {
    Q_OBJECT
public:
    AccountsPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent);

    void ShowAccountsPage();
    void ShowAccountListTab();
    void ShowTransfersTab();
    void ShowAccountReportTab();
    // Points the query controls of the list, the transfers and the report at the database file, as
    // every arrow's click does first.
    void OpenCommandConnection();

    ControlArray<CaptionLabel> Label24;
    AccountListTab* List = nullptr;
    TransfersTab* Transfers = nullptr;
    AccountReportTab* Report = nullptr;

signals:
    // A click on a command picture Image6 or on a caption Label24, with its own index.
    void commandClicked(int index);
    void captionClicked(int index);
    // A click on an arrow picture Image1, with its own index.
    void pickerClicked(int index);

protected:
    void FillTab(int k) override;
};
