#pragma once

#include "data/DataControl.h"
#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "shell/CaptionButtonFaces.h"
#include "shell/DateButtons.h"
#include "shell/DatePicker.h"
#include "shell/HoverLeaveReset.h"
#include "shell/HoverState.h"
#include "shell/MainWindowHandle.h"
#include "shell/TabbedPage.h"
#include "shell/TrayIcon.h"
#include "shell/WindowDrag.h"

#include <QListWidget>
#include <QTimer>
#include <array>
#include <map>

class DesktopPage;

// The borderless main window: its frame with the title buttons and the clock, the navigation bar, the
// nine page boxes and the notification-area icon. It is built hidden; its start-up runs before anyone
// signs in, and only a successful sign-in shows it.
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
    void ShowToolsPage() { ShowTabbedPage(7); }
    void ShowSettingsPage();
    void ShowMemberListTab();

    // Frame.
    void RunTitleButton(int index);
    void TickClock();
    void DragOrRestoreMainWindow(int xTwips, int yTwips);
    void OpenContactWebPage();

    TabbedPage* page(int navigationIndex) const;

    ImageControl* Image12;
    CaptionLabel* Label20;
    ControlArray<ImageControl> Image10;
    ControlArray<ImageControl> Image4;
    // The captions over the navigation pictures, by the navigation index.
    ControlArray<CaptionLabel> NavigationCaption;
    // Every page box and tab view that is a member of Picture1, the desktop page box included.
    ControlArray<PictureBox> Picture1;
    ControlArray<ImageControl> Image3;
    DesktopPage* Desktop;
    CaptionLabel* Label6;
    CaptionLabel* ClockLabel;
    QListWidget* List1;
    QTimer* Timer1;
    DataControl Adodc1, Adodc2, Adodc3, Adodc4;

    // The caption buttons, arrow pictures and tools of the pages, registered by the pages that hold them.
    ControlArray<ImageControl> Image1, Image2, Image5, Image6, Image7, Image8;

    HoverState Hover;
    CaptionButtonFaces ButtonFaces{Hover, Image5, Image6, Image7};
    HoverLeaveReset LeaveResets{Hover, Image5, Image6, Image7, Image1, Image2, Image8};
    // The flags of the tab positions 1 to 3; entry 0 is unused.
    std::array<int, 4> SubTabSelected{};
    TrayIcon Tray;
    // The one date picker of every date box and date column.
    DatePicker Picker{this};
    // The date buttons Image8 0 to 7 of the report tabs and the export query, registered by their pages.
    DateButtons Dates{Image8, LeaveResets, Picker};

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // A page with tabs, opened on its first tab; its box goes where page boxes stand unless told.
    void ShowTabbedPage(int navigationIndex, const QRect& place = QRect(330, 1710, 14160, 6825));
    void ShowTab(const TabEntry& tab);
    void MarkNavigationEntry(int index);
    void ShowOnlyPageBox(int pageBox);
    void MinimizeToTray();
    void UnloadMainWindow();
    void CloseDatePickerOnFocus();
    void HideSharedPopups();
    // What a tab switch hides before the tab is filled: what that tab's own handler hides.
    void HideForTab(const TabEntry& tab);

    std::map<int, TabbedPage*> pages_;
    WindowDrag drag_;
    bool unloaded_ = false;
    // The focus last left this window for a box of the program's own or for the date picker, which hand
    // it back by themselves; not for another program or another window the user went to.
    bool focusLentOut_ = false;
};
