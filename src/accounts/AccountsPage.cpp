#include "accounts/AccountsPage.h"

#include "services/SharedForm.h"

#include <QLineEdit>

namespace {

constexpr int ListTabIndex = 1;
constexpr int TransfersTabIndex = 2;
constexpr int ReportTabIndex = 3;

} // namespace

AccountsPage::AccountsPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : TabbedPage(entry, form, parent) {
    List = new AccountListTab(form, *this, tabView(ListTabIndex), Label24);
    Transfers = new TransfersTab(form, *this, tabView(TransfersTabIndex), Label24);
    Report = new AccountReportTab(form, tabView(ReportTabIndex), Label24);
}

void AccountsPage::ShowAccountsPage() {
    ShowPage();
}

void AccountsPage::ShowAccountListTab() {
    ShowTab(ListTabIndex);
}

void AccountsPage::ShowTransfersTab() {
    ShowTab(TransfersTabIndex);
}

void AccountsPage::ShowAccountReportTab() {
    ShowTab(ReportTabIndex);
}

void AccountsPage::FillTab(int k) {
    if (k == ReportTabIndex) {
        Report->ShowAccountReportTab();
        return;
    }
    if (k == TransfersTabIndex) {
        Transfers->ShowTransfersTab();
        return;
    }
    if (k != ListTabIndex) return;
    if (pageOpening()) {
        // A choice of account made on the report lasts only while the page stays open.
        Report->Text25[0]->setText(AllAccountsText);
        List->LoadAccountList();
        return;
    }
    // A transfer saved meanwhile has moved accounts in 账户表; the list must show them as stored before
    // its commands act on its rows.
    List->ReloadIfTableChanged();
}
