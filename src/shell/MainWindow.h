#pragma once

#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "platform/WindowDrag.h"
#include "services/SharedForm.h"
#include "services/TabbedPage.h"
#include "shell/MainWindowHandle.h"
#include "shell/TrayIcon.h"

#include <QTimer>
#include <map>

class BookkeepingPage;
class CategoriesPage;
class AccountsPage;
class LoansPage;
class PlansPage;
class MembersPage;
class SettingsPage;
class ToolsPage;
class DesktopPage;

// The borderless main window: its frame with the title buttons and the clock, the navigation bar, the
// nine page boxes and the notification-area icon. It is built hidden; its start-up runs before anyone
// signs in, and only a successful sign-in shows it. It owns the form the pages share and hands it to each
// page it builds.
class MainWindow : public PictureBox, public MainWindowHandle {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    void LoadMainWindow();
    void LoadMainWindow(FaultReport& faults, bool readDatabase);

    void LoadHidden(FaultReport& faults, bool readDatabase) override { LoadMainWindow(faults, readDatabase); }
    void ShowSignedIn() override;
    void Unload() override;

    // Navigation.
    void ShowMainPageByIndex(int index);
    void ShowTabByIndex(int index);
    void ShowDesktopPage();
    void ShowBookkeepingPage() { ShowTabbedPage(1); }
    void ShowCategoriesPage() { ShowTabbedPage(2); }
    void ShowAccountsPage() { ShowTabbedPage(3); }
    void ShowLoansPage() { ShowTabbedPage(4); }
    void ShowBudgetPlanPage() { ShowTabbedPage(5); }
    void ShowMembersPage() { ShowTabbedPage(6); }
    void ShowToolsPage();
    void ShowSettingsPage();
    void ShowMemberListTab();

    // Frame.
    void RunTitleButton(int index);
    void TickClock();
    void DragOrRestoreMainWindow(int xTwips, int yTwips);
    void OpenContactWebPage();

    // Asks about what the open page's grids and panels hold typed before it is left, and closes what
    // stands open over them; false when the user called the move off.
    bool LeaveOpenPage();
    // Asks about what closing the program drops: the open page's typing and what any page keeps across
    // switches; false when the user called the close off.
    bool AskBeforeClosing();
    TabbedPage* page(int navigationIndex) const;

    // Built before the pages, which register their controls with it as they are built; it builds the pop-ups
    // every page shares into this window.
    SharedForm Form{this};

    ImageControl* Image12;
    CaptionLabel* Label20;
    ControlArray<ImageControl> Image10;
    ControlArray<ImageControl> Image4;
    // The captions over the navigation pictures, by the navigation index.
    ControlArray<CaptionLabel> NavigationCaption;
    DesktopPage* Desktop;
    BookkeepingPage* Bookkeeping = nullptr;
    CategoriesPage* Categories = nullptr;
    AccountsPage* Accounts = nullptr;
    LoansPage* Loans = nullptr;
    PlansPage* Plans = nullptr;
    MembersPage* Members = nullptr;
    ToolsPage* Tools = nullptr;
    SettingsPage* Settings = nullptr;
    CaptionLabel* Label6;
    CaptionLabel* ClockLabel;
    QTimer* Timer1;
    TrayIcon Tray;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // Sees every press in the window, so that one on a bare background gives the window the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A page with tabs, opened on its first tab.
    void ShowTabbedPage(int navigationIndex);
    void MarkNavigationEntry(int index);
    // A restore put other records in the database's place: the open page is filled from them.
    void ShowRestoredRecords();
    void ShowOnlyPageBox(int pageBox);
    void MinimizeToTray();
    void UnloadMainWindow();
    void CloseDatePickerOnFocus();
    // A press on the bare background of the window or of a page box, panel or frame on it.
    void takeFocusFromBackground();

    std::map<int, TabbedPage*> pages_;
    // The navigation index of the page last opened.
    int openPage_ = 0;
    WindowDrag drag_;
    bool unloaded_ = false;
    // The focus last left this window for a box of the program's own or for the date picker, which hand
    // it back by themselves; not for another program or another window the user went to.
    bool focusLentOut_ = false;
};
