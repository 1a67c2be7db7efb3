#pragma once

#include "services/TabbedPage.h"

// The page "系统设置": emptying chosen records or all of them, the backup and its restore, and a
// period's income or expenses written to a spreadsheet file.
class SettingsPage : public TabbedPage {
    Q_OBJECT
public:
    SettingsPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent);

    void ShowSettingsPage();
    void ShowDataProcessingTab();
    void ShowDataSecurityTab();
    void ShowSkinsTab();

signals:
    // A restore put a backup in the database's place: the open page is to show the restored records.
    void databaseRestored();

protected:
    void FillTab(int k) override;
};
