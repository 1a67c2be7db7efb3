#pragma once

#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "services/TabbedPage.h"
#include "settings/BackupRestoreWindow.h"

#include <QPointer>

class DataProcessingTab;
class ExportQueryFrame;

// The page "系统设置": emptying chosen records or all of them, the backup and its restore, and a
// period's income or expenses written to a spreadsheet file.
class SettingsPage : public TabbedPage {
    Q_OBJECT
public:
    SettingsPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent);
    // The backup window has no owner, yet it works on the file this window's close lets go of: it
    // goes with the page.
    ~SettingsPage() override;

    void ShowSettingsPage();
    void ShowDataProcessingTab();
    void ShowDataSecurityTab();
    void ShowSkinsTab();

    // The action labels of 数据安全.
    void OpenBackupWindow();
    void OpenRestoreWindow();
    void ShowExportQuery();

    // The window "Form2" while it is open.
    BackupRestoreWindow* backupRestoreWindow() const { return backupWindow_; }
    // What the user typed on every page, which a restore asks about: the window that shows the pages
    // knows them.
    void SetTypedInputsOfPages(BackupRestoreWindow::TypedInputs inputs);

    // The captions of the page's buttons, members of the Image7 family's Label17.
    ControlArray<CaptionLabel> Label17;
    DataProcessingTab* DataProcessing = nullptr;
    ExportQueryFrame* ExportQuery = nullptr;
    CaptionLabel* Label52 = nullptr; // 数据备份
    CaptionLabel* Label53 = nullptr; // 数据还原
    CaptionLabel* Label54 = nullptr; // 导出到excel

signals:
    // A restore put a backup in the database's place: the open page is to show the restored records.
    void databaseRestored();

protected:
    void FillTab(int k) override;

private:
    void markActionLabel(const CaptionLabel* chosen);
    void showBackupRestoreWindow(BackupRestoreWindow::Panel panel);
    void unloadBackupRestoreWindow();

    QPointer<BackupRestoreWindow> backupWindow_;
    BackupRestoreWindow::TypedInputs typedInputs_;
};
