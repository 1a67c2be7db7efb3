#include "shell/MainWindow.h"

#include "accounts/AccountsPage.h"
#include "bookkeeping/BookkeepingPage.h"
#include "categories/CategoriesPage.h"
#include "commands/InstallCommandFamilies.h"
#include "data/Clock.h"
#include "data/DatabaseError.h"
#include "data/HeaderGuard.h"
#include "data/ProgramFolder.h"
#include "desktop/DesktopPage.h"
#include "loans/LoansPage.h"
#include "members/MembersPage.h"
#include "notebook/ToolsPage.h"
#include "plans/PlansPage.h"
#include "platform/FaultReport.h"
#include "platform/NotificationArea.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/NavigationTables.h"
#include "services/PopupChoiceList.h"
#include "services/TypedInputMove.h"
#include "settings/SettingsPage.h"
#include "shell/ClockText.h"
#include "shell/VendorWebPage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <functional>

namespace {

const int TitleButtonLefts[] = {12360, 12810, 13380, 13980};
const int TitleButtonWidths[] = {465, 585, 615, 555};
const int Restore = 513;

// Where a press reaches the background: the window, or a page box, panel or frame with nothing of its own
// under the mouse. A control that takes no focus, a caption or a picture, is no background.
bool IsBareBackground(const QWidget& widget, const QPoint& at) {
    const bool container = qobject_cast<const PictureBox*>(&widget) != nullptr ||
                           qobject_cast<const QGroupBox*>(&widget) != nullptr;
    return container && widget.childAt(at) == nullptr;
}

using PageFactory = std::function<TabbedPage*(const NavigationEntry&)>;

// Builds the page of an entry and keeps it where the window names it.
template <class Page> PageFactory PageInto(Page*& kept, SharedForm& form, QWidget* window) {
    return
        [&kept, &form, window](const NavigationEntry& entry) { return kept = new Page(entry, form, window); };
}

} // namespace

MainWindow::MainWindow() : PictureBox(-1, nullptr) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setBackgroundColour(Qt::white);
    PlaceInTwips(this, 2010, 1395, 14535, 9135);
    setFixedSize(size());

    Image12 = new ImageControl(-1, this);
    PlaceInTwips(Image12, 330, 150, 660, 585);

    Label20 = new CaptionLabel(-1, this);
    Label20->setText(QStringLiteral("岚禾穗盈账簿软件专业版"));
    Label20->setFont(ProgramFont(QStringLiteral("宋体"), 15.75, true));
    Label20->setWordWrap(false);
    PlaceInTwips(Label20, 1110, 330, 3765, 345);

    for (int i = 0; i < 4; ++i) {
        auto* button = new ImageControl(i, this);
        PlaceInTwips(button, TitleButtonLefts[i], 0, TitleButtonWidths[i], 405);
        Image10.add(button);
        connect(button, &ImageControl::clicked, this, &MainWindow::RunTitleButton);
    }

    InstallCommandFamilies(Form, {.bookkeeping = [this] { return Bookkeeping; }});
    Desktop = new DesktopPage(Form, this);
    connect(Desktop, &DesktopPage::opening, this, &MainWindow::MarkNavigationEntry);
    connect(Desktop, &DesktopPage::shown, this, &MainWindow::ShowOnlyPageBox);
    // The pages by their navigation index.
    const std::map<int, PageFactory> builtPages = {
        {1, PageInto(Bookkeeping, Form, this)}, {2, PageInto(Categories, Form, this)},
        {3, PageInto(Accounts, Form, this)},    {4, PageInto(Loans, Form, this)},
        {5, PageInto(Plans, Form, this)},       {6, PageInto(Members, Form, this)},
        {7, PageInto(Tools, Form, this)},       {8, PageInto(Settings, Form, this)},
    };
    for (const NavigationEntry& entry : NavigationTables::entries()) {
        auto* picture = new ImageControl(entry.index, this);
        picture->setObjectName(QStringLiteral("Image4(%1)").arg(entry.index));
        PlaceInTwips(picture, entry.picture.left, entry.picture.top, entry.picture.width,
                     entry.picture.height);
        Image4.add(picture);
        connect(picture, &ImageControl::clicked, this, &MainWindow::ShowMainPageByIndex);

        auto* caption = new CaptionLabel(entry.index, this);
        caption->setObjectName(QString::fromLatin1(entry.captionName));
        caption->setText(QString::fromUtf8(entry.captionText));
        caption->setFont(ProgramFont(QStringLiteral("宋体"), 10.5, true));
        caption->setWordWrap(false);
        caption->setHandCursor(true);
        PlaceInTwips(caption, entry.caption.left, entry.caption.top, entry.caption.width,
                     entry.caption.height);
        NavigationCaption.add(caption);
        connect(caption, &CaptionLabel::clicked, this, &MainWindow::ShowMainPageByIndex);

        if (entry.index == 0) continue;
        TabbedPage* page = builtPages.at(entry.index)(entry);
        page->hide();
        pages_[entry.index] = page;
        connect(page, &TabbedPage::tabClicked, this, &MainWindow::ShowTabByIndex);
        connect(page, &TabbedPage::opening, this, &MainWindow::MarkNavigationEntry);
        connect(page, &TabbedPage::shown, this, &MainWindow::ShowOnlyPageBox);
    }
    // A restore asks about what every page holds typed before it replaces the records.
    Settings->SetTypedInputsOfPages([this] {
        std::vector<TypedInput*> inputs;
        for (const auto& [index, shown] : pages_)
            for (TypedInput* input : shown->SwitchedTypedInputs())
                inputs.push_back(input);
        return inputs;
    });
    connect(Settings, &SettingsPage::databaseRestored, this, &MainWindow::ShowRestoredRecords);
    // The pictures lie under their captions, and the pages under the bar.
    for (CaptionLabel* caption : NavigationCaption)
        caption->raise();

    Label6 = new CaptionLabel(-1, this);
    Label6->setFont(ProgramFont(QStringLiteral("宋体"), 10.5));
    Label6->setWordWrap(false);
    Label6->setText(QStringLiteral("岚禾软件 · 联系我们"));
    PlaceInTwips(Label6, 330, 8820, 4875, 225);
    connect(Label6, &CaptionLabel::clicked, this, &MainWindow::OpenContactWebPage);

    ClockLabel = new CaptionLabel(25, this);
    ClockLabel->setObjectName(QStringLiteral("Label15(25)"));
    ClockLabel->setFont(ProgramFont(QStringLiteral("宋体"), 10.5));
    ClockLabel->setWordWrap(false);
    ClockLabel->setText(QStringLiteral("日期"));
    PlaceInTwips(ClockLabel, 10470, 8820, 4125, 255);

    // The pop-ups show over every page.
    Form.CategoryChooserPanel->raise();
    Form.List1->raise();

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::TickClock);

    connect(this, &PictureBox::mouseDown, this, [this](int, Qt::MouseButton, int x, int y) {
        // A press reaches the window only while it is on screen. A desktop with nowhere to minimise to
        // leaves a minimised window there, still counted minimised, which would refuse every drag.
        if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
        drag_.begin(x, y);
    });
    connect(this, &PictureBox::mouseMove, this,
            [this](int, Qt::MouseButtons, int x, int y) { DragOrRestoreMainWindow(x, y); });
    connect(this, &PictureBox::mouseUp, this, [this](int, Qt::MouseButton, int, int) { drag_.end(); });

    // The window takes the focus itself when it is activated and none of its controls can take it, and when
    // the user presses on a bare background; a click on a control that takes no focus gives it none.
    setFocusPolicy(Qt::TabFocus);
    qApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
        if (now != nullptr && now == windowHandle()) return;
        focusLentOut_ = now != nullptr && (now->modality() != Qt::NonModal || Form.Picker.Holds(now));
    });
}

MainWindow::~MainWindow() {
    if (!unloaded_) UnloadMainWindow();
}

void MainWindow::LoadMainWindow() {
    FaultReport faults;
    LoadMainWindow(faults, true);
}

void MainWindow::LoadMainWindow(FaultReport& faults, bool readDatabase) {
    Image12->setFace(QStringLiteral("logo1.dll"));
    setFace(QStringLiteral("surface.dll"));
    Timer1->setInterval(1000);
    Timer1->start();
    ClockLabel->setText(ClockText(Clock::now(), ClockBlanks::StartUp));
    Desktop->ShowStartUpPage(faults, readDatabase);
}

void MainWindow::ShowSignedIn() {
    show();
    raise();
    activateWindow();
}

void MainWindow::Unload() {
    close();
}

TabbedPage* MainWindow::page(int navigationIndex) const {
    const auto found = pages_.find(navigationIndex);
    return found == pages_.end() ? nullptr : found->second;
}

bool MainWindow::LeaveOpenPage() {
    TabbedPage* open = page(openPage_);
    if (open == nullptr) return true;
    TypedInputMove leaving(open->SwitchedTypedInputs());
    if (!leaving) return false;
    // The page left fills its grids as it opens again: what the user let go goes then.
    leaving.Happened();
    open->CloseTyping();
    return true;
}

bool MainWindow::AskBeforeClosing() {
    // The open page's typing, and what any page keeps across switches (the schedule's boxes).
    std::vector<TypedInput*> inputs;
    if (TabbedPage* open = page(openPage_)) inputs = open->SwitchedTypedInputs();
    for (const auto& [index, shown] : pages_)
        for (TypedInput* input : shown->KeptTypedInputs())
            inputs.push_back(input);
    return bool(TypedInputMove(inputs));
}

void MainWindow::ShowMainPageByIndex(int index) {
    // Leaving a page drops what its grids and panels hold typed: the user is asked first. The page
    // opened again asks for itself, as it refills its tabs. What stands open over the cells of the page
    // left closes, whatever the page opened hides itself (the desktop only the date picker).
    if (index != openPage_ && index >= 0 && index <= 8 && !LeaveOpenPage()) return;
    switch (index) {
    case 0:
        ShowDesktopPage();
        break;
    case 1:
        ShowBookkeepingPage();
        break;
    case 2:
        ShowCategoriesPage();
        break;
    case 3:
        ShowAccountsPage();
        break;
    case 4:
        ShowLoansPage();
        break;
    case 5:
        ShowBudgetPlanPage();
        break;
    case 6:
        ShowMembersPage();
        break;
    case 7:
        ShowToolsPage();
        break;
    case 8:
        ShowSettingsPage();
        break;
    default:
        // The decorative members inside the tab views are no navigation entries.
        break;
    }
}

void MainWindow::ShowTabByIndex(int index) {
    if (index == 15) {
        if (openPage_ != 6 && !LeaveOpenPage()) return;
        ShowMemberListTab();
        return;
    }
    if (const TabEntry* tab = NavigationTables::tabByIndex(index)) page(tab->page)->ShowTab(tab->k);
}

void MainWindow::ShowDesktopPage() {
    // The desktop hides nothing of the pages' own, yet the picker stands above the window wherever it
    // is: left open over the desktop, a day picked would go to a box of a page no longer shown.
    Form.Picker.Unload();
    Desktop->ShowPage();
}

void MainWindow::ShowTabbedPage(int navigationIndex) {
    if (TabbedPage* shown = page(navigationIndex)) shown->ShowPage();
}

void MainWindow::ShowToolsPage() {
    Tools->ShowToolsPage();
}

void MainWindow::ShowSettingsPage() {
    Settings->ShowSettingsPage();
}

void MainWindow::ShowMemberListTab() {
    // The member list tab switches its whole page, as opening the page does.
    Members->ShowMemberListTab();
}

void MainWindow::ShowRestoredRecords() {
    // What the user typed over the replaced records was asked about before the restore, and let go: the
    // open page shows the restored records now, the others as they open. The settings page shows no
    // records while the backup and restore window is open.
    if (openPage_ != 8) ShowMainPageByIndex(openPage_);
}

void MainWindow::MarkNavigationEntry(int index) {
    openPage_ = index;
    for (ImageControl* picture : Image4) {
        if (picture->index() > 8) continue;
        if (picture->index() == index)
            picture->setFace(QStringLiteral("djd.dll"));
        else
            picture->clearFace();
    }
}

void MainWindow::ShowOnlyPageBox(int pageBox) {
    Desktop->setVisible(pageBox == 30);
    for (const auto& [index, shown] : pages_)
        shown->setVisible(shown->index() == pageBox);
}

void MainWindow::RunTitleButton(int index) {
    switch (index) {
    case 0:
        VendorWebPage::Open();
        break;
    case 2:
        setWindowState(windowState() | Qt::WindowMinimized);
        break;
    case 3:
        // The close asks about typed input and marks the file closed, as a close by the window system.
        close();
        break;
    default:
        break;
    }
}

void MainWindow::TickClock() {
    ClockLabel->setText(ClockText(Clock::now(), ClockBlanks::Tick));
}

void MainWindow::DragOrRestoreMainWindow(int xTwips, int yTwips) {
    if (!isMinimized()) drag_.drag(this, xTwips, yTwips);
    // The notification-area icon reports its mouse events as moves whose x in pixels is the number of
    // the mouse message; a left-button press on it brings the window back. A real move over that pixel
    // column of the shown window is none, and must neither take the focus nor close the date picker.
    const bool away = isHidden() || isMinimized();
    if (away && static_cast<float>(xTwips) / TwipsPerPixel == Restore) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        activateWindow();
    }
}

void MainWindow::OpenContactWebPage() {
    VendorWebPage::Open();
}

void MainWindow::changeEvent(QEvent* event) {
    PictureBox::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) MinimizeToTray();
}

void MainWindow::MinimizeToTray() {
    if (!isMinimized()) return;
    // Without a notification area, or without an icon it can show, a hidden window could never come back:
    // it stays minimised instead.
    NotificationArea& area = NotificationArea::current();
    const QString icon = ProgramFolder::file(QStringLiteral("图标文件.ico"));
    if (!area.available() || !NotificationArea::CanShowIcon(icon)) return;
    area.onMouse = [window = QPointer<MainWindow>(this)](int message) {
        if (window) window->DragOrRestoreMainWindow(message * TwipsPerPixel, 0);
    };
    hide();
    Tray.TrayAddIcon(this, icon, QStringLiteral("岚禾穗盈账簿软件。"));
    Tray.TrayBalloon(this, QStringLiteral("岚禾收支手册\r\n欢迎访问") + VendorWebPage::Address(), QString(),
                     1);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closed by the window system as by the title bar's button: what the open page holds typed is asked
    // about first, and called off, the program goes on.
    if (!unloaded_) {
        if (!AskBeforeClosing()) {
            event->ignore();
            return;
        }
        // The program ends with the window: its file is left marked closed, whichever way it was closed.
        try {
            SetDatabaseHeaderClosed();
        } catch (const DatabaseError& error) {
            ShowFault(error);
        }
    }
    UnloadMainWindow();
    event->accept();
}

void MainWindow::UnloadMainWindow() {
    if (unloaded_) return;
    unloaded_ = true;
    Timer1->stop();
    CloseDatePickerOnFocus();
    Tray.TrayRemoveIcon();
    NotificationArea::current().onMouse = nullptr;
}

void MainWindow::focusInEvent(QFocusEvent* event) {
    PictureBox::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason) return;
    // The window holds the focus itself only while none of its controls can; Qt hands it back to the
    // window when the window held it last, though a page shown since offers a control.
    if (focusNextChild()) return;
    if (!focusLentOut_) CloseDatePickerOnFocus();
}

bool MainWindow::focusNextPrevChild(bool next) {
    // The window is no stop of the tab order.
    if (!PictureBox::focusNextPrevChild(next)) return false;
    return QApplication::focusWidget() != this || PictureBox::focusNextPrevChild(next);
}

void MainWindow::CloseDatePickerOnFocus() {
    Form.Picker.Unload();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        // Qt offers a press a control leaves to its container as well, where it lies over that control.
        if (widget->window() == this &&
            IsBareBackground(*widget, static_cast<QMouseEvent*>(event)->position().toPoint()))
            takeFocusFromBackground();
    }
    return PictureBox::eventFilter(watched, event);
}

void MainWindow::takeFocusFromBackground() {
    // A press beside every control is the user leaving the box or the pop-up they were in: the pop-up list
    // loses the focus, which hides it, and the window itself taking the focus closes the date picker.
    setFocus(Qt::MouseFocusReason);
    CloseDatePickerOnFocus();
}
