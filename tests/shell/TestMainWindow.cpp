#include "FakeNotificationArea.h"
#include "accounts/AccountListTab.h"
#include "accounts/AccountsPage.h"
#include "accounts/TransfersTab.h"
#include "bookkeeping/BookkeepingPage.h"
#include "categories/CategoriesPage.h"
#include "data/Clock.h"
#include "data/Connection.h"
#include "data/HeaderGuard.h"
#include "desktop/ChartRecords.h"
#include "desktop/DesktopPage.h"
#include "loans/LoansPage.h"
#include "notebook/DiaryTab.h"
#include "notebook/MonthCalendar.h"
#include "notebook/ScheduleTab.h"
#include "notebook/ToolsPage.h"
#include "plans/PlanSide.h"
#include "plans/PlanTab.h"
#include "plans/PlansPage.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/MessageService.h"
#include "platform/QtMessageBackend.h"
#include "platform/TitleBar.h"
#include "platform/Twips.h"
#include "services/NavigationTables.h"
#include "services/PickerFlags.h"
#include "services/PopupChoiceList.h"
#include "services/TabSwitchCases.h"
#include "settings/BackupRestoreWindow.h"
#include "settings/ExportQueryFrame.h"
#include "settings/SettingsPage.h"
#include "shell/ClockText.h"
#include "shell/MainWindow.h"
#include "shell/VendorWebPage.h"
#include "support/AwkwardAmounts.h"
#include "support/LongPaste.h"
#include "support/PageUnderTest.h"
#include "support/PickFirstDay.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"
#include "support/TypedBox.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>

namespace {

QList<int> visiblePageBoxes(const MainWindow& window) {
    QList<int> shown;
    for (int index : {21, 23, 24, 25, 26, 27, 28, 29, 30})
        if (window.Form.Picture1[index]->isVisibleTo(const_cast<MainWindow*>(&window))) shown << index;
    return shown;
}

QList<int> markedEntries(const MainWindow& window) {
    QList<int> marked;
    for (int index = 0; index <= 8; ++index)
        if (window.Image4[index]->faceName() == QStringLiteral("djd.dll")) marked << index;
    return marked;
}

struct Window {
    Window() : window(new MainWindow) { window->LoadMainWindow(); }
    ~Window() { delete window.data(); }
    QPointer<MainWindow> window;
};

// Records what the desktop's URL opener was asked to open, whatever the kind of address, so that an
// address the program must refuse is seen when it gets through.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() {
        for (const QString& scheme : Schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlRecorder() override {
        for (const QString& scheme : Schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    inline static const QStringList Schemes{QStringLiteral("https"), QStringLiteral("http"),
                                            QStringLiteral("file"), QStringLiteral("ftp"),
                                            QStringLiteral("mailto")};
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

void Activate(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// A real message box, answered as soon as it has taken the activation.
void ShowRealMessageBox(const QString& text) {
    MessageBackend* const scripted = MessageService::Backend();
    QtMessageBackend real;
    MessageService::SetBackend(&real);
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(qobject_cast<QMessageBox*>(box), nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        box->close();
    });
    MessageService::Show(text);
    MessageService::SetBackend(scripted);
}

} // namespace

TEST(ClockText, WritesNumbersWithoutLeadingZerosAndTheWeekday) {
    struct Case {
        QDateTime at;
        ClockBlanks blanks;
        const char* text;
    };
    const Case cases[] = {
        {QDateTime(QDate(2011, 12, 27), QTime(9, 5, 3)), ClockBlanks::Tick,
         "2011年12月27日  9：5：3  星期二"},
        {QDateTime(QDate(2012, 1, 1), QTime(0, 0, 0)), ClockBlanks::Tick, "2012年1月1日  0：0：0  星期日"},
        {QDateTime(QDate(2026, 12, 12), QTime(23, 59, 59)), ClockBlanks::StartUp,
         "2026年12月12日    23：59：59   星期六"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockText(c.at, c.blanks), QString::fromUtf8(c.text));
}

TEST(MainWindow, StartUpLeavesItHiddenOnTheDesktopWithTheClockRunning) {
    TestProgramFolder folder;
    folder.addArtwork();
    FrozenClock clock(QDateTime(QDate(2026, 12, 12), QTime(8, 0, 0)));
    Window w;
    MainWindow& window = *w.window;

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.faceName(), QStringLiteral("surface.dll"));
    EXPECT_EQ(window.Image12->faceName(), QStringLiteral("logo1.dll"));
    EXPECT_EQ(visiblePageBoxes(window), QList<int>{30});
    EXPECT_EQ(TwipsGeometry(window.Desktop), QRect(360, 1680, 13755, 6855));
    EXPECT_EQ(markedEntries(window), QList<int>{0});
    EXPECT_FALSE(window.Form.List1->isVisibleTo(&window));
    EXPECT_FALSE(window.Form.CategoryChooserPanel->isVisibleTo(&window));
    EXPECT_TRUE(window.ClockLabel->text().endsWith(QStringLiteral("   星期六")));
    // Empty tables: the grand totals read "0" at start-up, and only the placeholder is in the chart box.
    EXPECT_EQ(window.Desktop->Label15[10]->text(), QStringLiteral("0"));
    EXPECT_EQ(window.Desktop->Label15[1]->text(), QStringLiteral("0.00"));
    EXPECT_EQ(PrintedTexts(*window.Desktop->Picture2), QStringList{QStringLiteral("0")});

    // The clock ticks while the window is hidden.
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_EQ(window.Timer1->interval(), 1000);
    Clock::setNow(QDateTime(QDate(2026, 12, 13), QTime(8, 0, 1)));
    // The tick itself, without waiting a real second for it.
    ASSERT_TRUE(QMetaObject::invokeMethod(window.Timer1, "timeout"));
    EXPECT_EQ(window.ClockLabel->text(), QStringLiteral("2026年12月13日  8：0：1  星期日"));
}

TEST(MainWindow, StartUpDrawsTheFirstSevenAccounts) {
    TestProgramFolder folder;
    for (int i = 1; i <= 10; ++i)
        AddRow(QStringLiteral("账户表"),
               {{"账户名称", QStringLiteral("账户%1").arg(i)}, {"初始金额", 100.0 * i}});
    Window w;
    EXPECT_EQ(FilledBoxes(*w.window->Desktop->Picture2, BarFront).size(), 7u);
    EXPECT_EQ(w.window->Desktop->Label15[14]->text(), QStringLiteral("5,500.00"));
}

TEST(MainWindow, AStartUpWithoutADatabaseSaysSoOnceAndLeavesThePlaceholder) {
    TestProgramFolder folder;
    ScriptedMessages messages;
    QFile::remove(folder.databasePath());
    Window w;
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(PrintedTexts(*w.window->Desktop->Picture2), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(w.window->Timer1->isActive());
    EXPECT_FALSE(QFile::exists(folder.databasePath()));
}

// Every container of the program puts back the arrays its place calls for: the caption buttons of one
// array (the pressed face needing a hovered index or not) and the arrows of one; the diary's format bar
// its own tools. Checked through the handlers that reach a container by its name, on the real pages.
TEST(MainWindow, EveryContainerDeclaresTheResetItsPlaceCallsFor) {
    enum Array { None, Image1, Image2, Image5, Image6, Image7, Image8, OwnFaces };
    struct Case {
        const char* name;
        Array buttons;
        bool pressedNeedsHoveredIndex;
        Array arrows;
    };
    const Case cases[] = {
        {"Frame1(0)", Image5, false, Image8},
        {"Frame1(5)", Image6, true, None},
        {"Frame1(6)", Image6, true, None},
        {"Frame1(8)", Image6, true, None},
        {"Frame1(9)", Image6, true, None},
        {"Frame1(10)", Image6, true, Image8},
        {"Frame1(15)", Image6, true, None},
        {"Frame1(17)", Image6, true, None},
        {"Frame1(22)", Image6, false, Image1},
        {"Frame1(25)", Image6, true, None},
        {"Frame1(28)", Image7, false, None},
        {"Frame1(30)", Image6, false, Image8},
        {"Frame1(35)", Image7, false, None},
        {"Frame1(36)", Image7, false, None},
        {"Frame1(38)", Image7, false, None},
        {"Frame1(41)", Image7, false, Image2},
        {"Frame1(46)", Image7, false, None},
        {"Frame9(0)", Image7, true, Image8},
        {"Frame9(4)", Image7, true, None},
        {"Frame9(5)", Image7, true, None},
        {"Frame48(0)", Image7, true, None},
        {"Text3", Image7, true, None},
        {"Frame51", Image7, true, None},
        {"Picture1(15)", None, false, OwnFaces},
        {"Picture1(17)", Image5, false, Image1},
        {"Picture1(20)", Image5, false, Image1},
        {"Picture1(22)", Image5, false, Image1},
        {"Picture1(44)", Image5, false, Image8},
        {"Picture1(31)", Image6, true, None},
        {"Picture1(19)", Image6, true, None},
        {"Picture1(32)", Image6, true, None},
        {"Picture1(33)", Image6, true, None},
        {"Picture1(34)", Image6, true, None},
        {"Picture1(36)", Image6, true, None},
        {"Picture1(38)", Image6, false, None},
        {"Picture1(37)", Image7, false, None},
        {"Picture1(39)", Image7, false, None},
        {"Picture1(40)", Image7, false, None},
        {"Picture1(41)", Image7, false, None},
        {"Picture1(42)", Image7, false, None},
        {"Picture1(43)", Image7, false, Image2},
        // Containers without a reset: a picker's own frame, a chart frame, a page box, a tab frame, the
        // account report's view.
        {"Frame1(1)", None, false, None},
        {"Frame1(14)", None, false, None},
        {"Picture1(21)", None, false, None},
        {"Frame9(1)", None, false, None},
        {"Picture1(35)", None, false, None},
    };
    TestProgramFolder folder;
    folder.addArtwork();
    Window shown;
    SharedForm& form = shown.window->Form;
    const std::map<Array, ControlArray<ImageControl>*> arrays = {
        {Image1, &form.Image1}, {Image2, &form.Image2}, {Image5, &form.Image5},
        {Image6, &form.Image6}, {Image7, &form.Image7}, {Image8, &form.Image8}};
    // An index each array has: for Image1 a picker's arrow, not a format tool.
    const auto memberOf = [&](Array array) {
        for (ImageControl* picture : *arrays.at(array))
            if (array != Image1 || picture->index() >= 10) return picture->index();
        return -1;
    };
    const auto faceAfterReset = [&](const Case& c, Array array, const HoverState& before) {
        const int k = memberOf(array);
        ImageControl* picture = (*arrays.at(array))[k];
        picture->clearFace();
        form.Hover = before;
        form.LeaveResets.ResetHoverOver(QLatin1String(c.name));
        return picture->faceName();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Array array : {Image5, Image6, Image7}) {
            HoverState hovered;
            hovered.ButtonHoverFlag = 1;
            hovered.HoveredButtonIndex = memberOf(array);
            EXPECT_EQ(faceAfterReset(c, array, hovered), c.buttons == array ? u("dq.dll") : QString())
                << array;
        }
        if (c.buttons != None) {
            HoverState pressed;
            pressed.ButtonHoverFlag = 1;
            pressed.PressedButtonIndex = memberOf(c.buttons);
            EXPECT_EQ(faceAfterReset(c, c.buttons, pressed),
                      c.pressedNeedsHoveredIndex ? QString() : u("dh.dll"));
        }
        for (Array array : {Image1, Image2, Image8}) {
            HoverState hovered;
            hovered.ArrowHoverFlag = 1;
            hovered.HoveredArrowIndex = memberOf(array);
            hovered.ToolImageUnderMouse = 30;
            EXPECT_EQ(faceAfterReset(c, array, hovered), c.arrows == array ? u("arrow.dll") : QString())
                << array;
            EXPECT_EQ(form.Hover.ArrowHoverFlag, c.arrows == None ? 1 : 0) << array;
        }
    }
}

TEST(MainWindow, EveryPageSwitchLeavesOnePageBoxAndOneMarkedEntry) {
    TestProgramFolder folder;
    folder.addArtwork();
    Window w;
    MainWindow& window = *w.window;
    window.show();
    const int boxes[] = {30, 21, 23, 24, 25, 26, 27, 28, 29};
    for (int index : {3, 1, 8, 0, 6, 7, 2, 5, 4, 0}) {
        QTest::mouseClick(window.NavigationCaption[index], Qt::LeftButton);
        EXPECT_EQ(visiblePageBoxes(window), QList<int>{boxes[index]}) << index;
        EXPECT_EQ(markedEntries(window), QList<int>{index}) << index;
        if (index == 0) continue;
        TabbedPage* page = window.page(index);
        EXPECT_EQ(page->faceName(), QStringLiteral("frame.dll"));
        EXPECT_EQ(TwipsGeometry(page), QRect(330, 1710, 14160, 6825));
        EXPECT_EQ(page->tabPicture(1)->faceName(), QStringLiteral("ce.dll"));
        EXPECT_EQ(page->tabPicture(2)->faceName(), QStringLiteral("ce1.dll"));
        EXPECT_TRUE(page->tabView(1)->isVisibleTo(page));
        EXPECT_FALSE(page->tabView(2)->isVisibleTo(page));
        render(window, QStringLiteral("main-window-page-%1.png").arg(index));
    }
    render(window, QStringLiteral("main-window-desktop.png"));

    // A click on the uncovered part of a navigation picture opens the same page; the decorative
    // members and unknown indexes open nothing.
    QTest::mouseClick(window.Image4[2], Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(visiblePageBoxes(window), QList<int>{23});
    window.ShowMainPageByIndex(9);
    window.ShowTabByIndex(17);
    window.ShowTabByIndex(23);
    EXPECT_EQ(visiblePageBoxes(window), QList<int>{23});
    EXPECT_EQ(markedEntries(window), QList<int>{2});
}

TEST(MainWindow, TabSwitchRecoloursCaptionsAndSwapsPicturesOncePerVisit) {
    TestProgramFolder folder;
    folder.addArtwork();
    Window w;
    MainWindow& window = *w.window;
    window.ShowCategoriesPage();
    TabbedPage* page = window.page(2);
    EXPECT_EQ(window.Form.SubTabSelected, (std::array<int, 4>{0, 0, 0, 0}));

    QTest::mouseClick(page->tabCaption(2), Qt::LeftButton);
    EXPECT_EQ(window.Form.Image3[4]->faceName(), QStringLiteral("ce.dll"));
    EXPECT_EQ(window.Form.Image3[3]->faceName(), QStringLiteral("ce1.dll"));
    EXPECT_EQ(window.Form.Image3[5]->faceName(), QStringLiteral("ce1.dll"));
    EXPECT_EQ(page->tabCaption(2)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(page->tabCaption(1)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(window.Form.SubTabSelected, (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_TRUE(page->tabView(2)->isVisibleTo(page));
    EXPECT_FALSE(page->tabView(1)->isVisibleTo(page));

    // A second click on the same tab leaves the pictures alone.
    window.Form.Image3[3]->clearFace();
    QTest::mouseClick(window.Form.Image3[4], Qt::LeftButton);
    EXPECT_TRUE(window.Form.Image3[3]->faceName().isEmpty());
    // Another tab swaps them again; opening the page again goes back to its first tab.
    QTest::mouseClick(window.Form.Image3[5], Qt::LeftButton);
    EXPECT_EQ(window.Form.Image3[5]->faceName(), QStringLiteral("ce.dll"));
    EXPECT_EQ(window.Form.Image3[3]->faceName(), QStringLiteral("ce1.dll"));
    window.ShowCategoriesPage();
    EXPECT_EQ(window.Form.Image3[3]->faceName(), QStringLiteral("ce.dll"));
    EXPECT_TRUE(page->tabView(1)->isVisibleTo(page));
    EXPECT_EQ(window.Form.SubTabSelected, (std::array<int, 4>{0, 0, 0, 0}));
    // Right after the page switch, the first tab's own click sets its flag.
    window.ShowTabByIndex(3);
    EXPECT_EQ(window.Form.SubTabSelected, (std::array<int, 4>{0, 1, 0, 0}));
}

TEST(MainWindow, SwitchesClearTheHoverStateAsEachHandlerDoes) {
    TestProgramFolder folder;
    Window w;
    MainWindow& window = *w.window;
    const HoverState busy{1, 4, 5, 1, 6, 7, 8};
    struct Case {
        std::function<void()> open;
        HoverState after;
    };
    const std::optional<int> none;
    const Case cases[] = {
        {[&] { window.ShowBookkeepingPage(); }, {1, none, none, 1, none, 7, 8}},
        {[&] { window.ShowCategoriesPage(); }, {0, none, none, 1, 6, 7, 8}},
        {[&] { window.ShowToolsPage(); }, {0, none, none, 1, 0, 10, 8}},
        {[&] { window.ShowTabByIndex(2); }, {1, none, none, 0, none, 7, 8}},
        {[&] { window.ShowTabByIndex(11); }, {0, none, none, 0, none, 7, 8}},
        {[&] { window.ShowTabByIndex(21); }, {0, none, none, 0, 6, 7, 8}},
        {[&] { window.ShowDesktopPage(); }, busy},
    };
    for (const Case& c : cases) {
        window.Form.Hover = busy;
        c.open();
        EXPECT_EQ(window.Form.Hover.ButtonHoverFlag, c.after.ButtonHoverFlag);
        EXPECT_EQ(window.Form.Hover.HoveredButtonIndex, c.after.HoveredButtonIndex);
        EXPECT_EQ(window.Form.Hover.PressedButtonIndex, c.after.PressedButtonIndex);
        EXPECT_EQ(window.Form.Hover.ArrowHoverFlag, c.after.ArrowHoverFlag);
        EXPECT_EQ(window.Form.Hover.HoveredArrowIndex, c.after.HoveredArrowIndex);
        EXPECT_EQ(window.Form.Hover.DiaryToolSelected, c.after.DiaryToolSelected);
        EXPECT_EQ(window.Form.Hover.ToolImageUnderMouse, c.after.ToolImageUnderMouse);
    }
}

// A box over a grid registered for every tab, and the shared pop-up list and chooser panel, all open when
// a switch begins.
class OpenPopups {
public:
    explicit OpenPopups(MainWindow& window) : window_(window) {
        for (const TabEntry& tab : NavigationTables::tabs()) {
            TabbedPage* page = window.page(tab.page);
            auto typed = std::make_unique<TypedBox>(page->tabView(tab.k));
            page->RegisterTypedInput(tab.k, *typed, typed->box);
            editors_[tab.index] = typed->box;
            inputs_.push_back(std::move(typed));
        }
    }
    void open() {
        window_.Form.List1->show();
        window_.Form.CategoryChooserPanel->show();
        for (const auto& [index, editor] : editors_)
            editor->show();
    }
    bool listHidden() const { return window_.Form.List1->isHidden(); }
    bool chooserHidden() const { return window_.Form.CategoryChooserPanel->isHidden(); }
    // The tabs whose editors are hidden, by their Image3 index.
    QList<int> hiddenEditors() const {
        QList<int> hidden;
        for (const auto& [index, editor] : editors_)
            if (editor->isHidden()) hidden << index;
        return hidden;
    }

private:
    MainWindow& window_;
    std::map<int, QLineEdit*> editors_;
    std::vector<std::unique_ptr<TypedBox>> inputs_;
};

// That the popups are hidden before a tab is filled is the tabbed page's own test; here the main window's
// routes to the switches.
// Every container of the built pages that has a hover-leave reset gets it from its page: a move onto its
// bare background puts back the button the mouse left for it.
TEST(MainWindow, EveryContainerWithAResetPutsBackTheButtonTheMouseLeftForIt) {
    TestProgramFolder folder;
    folder.addArtwork();
    Window w;
    MainWindow& window = *w.window;
    Activate(window);
    struct Case {
        int page, tab;
        const char* container;
    };
    const Case cases[] = {
        {1, 0, "Picture1(20)"},  {1, 0, "Picture1(17)"},  {1, 1, "Picture1(22)"},  {1, 2, "Picture1(44)"},
        {1, 2, "Frame1(0)"},     {2, 3, "Picture1(31)"},  {2, 3, "Frame1(5)"},     {2, 3, "Frame1(6)"},
        {2, 4, "Picture1(19)"},  {2, 4, "Frame1(8)"},     {2, 4, "Frame1(9)"},     {2, 5, "Picture1(32)"},
        {2, 5, "Frame1(10)"},    {3, 6, "Picture1(33)"},  {3, 6, "Frame1(15)"},    {3, 7, "Picture1(34)"},
        {3, 7, "Frame1(17)"},    {3, 8, "Frame1(22)"},    {4, 9, "Picture1(36)"},  {4, 10, "Picture1(37)"},
        {4, 11, "Picture1(38)"}, {5, 12, "Picture1(39)"}, {5, 13, "Picture1(40)"}, {5, 14, "Picture1(41)"},
        {6, 15, "Picture1(42)"}, {6, 16, "Picture1(43)"}, {7, 18, "Frame48(0)"},   {7, 19, "Frame51"},
    };
    for (const Case& c : cases) {
        window.ShowMainPageByIndex(c.page);
        window.ShowTabByIndex(c.tab);
        auto* container = window.findChild<QWidget*>(QLatin1String(c.container));
        ASSERT_NE(container, nullptr) << c.container;
        // The chooser panel waits beyond the window's edge until an entry tab opens it over the page.
        if (container == window.Form.CategoryChooserPanel) {
            container->move(100, 100);
            container->show();
            container->raise();
        }
        ASSERT_TRUE(container->isVisible()) << c.container;
        std::optional<QPoint> bare;
        for (int y = 2; y < container->height() && !bare; y += 4)
            for (int x = 2; x < container->width() && !bare; x += 4)
                if (window.childAt(container->mapTo(&window, QPoint(x, y))) == container)
                    bare = container->mapTo(&window, QPoint(x, y));
        ASSERT_TRUE(bare) << c.container;
        // From elsewhere, since a move to where the mouse already is reaches no widget.
        QTest::mouseMove(window.windowHandle(), QPoint(0, 0));
        window.Form.Hover.ButtonHoverFlag = 1;
        QTest::mouseMove(window.windowHandle(), *bare);
        EXPECT_EQ(window.Form.Hover.ButtonHoverFlag, 0) << c.container;
    }
}

// A page switch closes what stands open over the grids of the page left and of the page opened; the switch
// to the desktop hides nothing of its own, but the page left closes its own all the same.
TEST(MainWindow, APageSwitchHidesThePopupsAndTheEditorsOfThePagesLeftAndOpenedTheDesktopNoMore) {
    TestProgramFolder folder;
    Window w;
    MainWindow& window = *w.window;
    OpenPopups popups(window);
    for (int navigation = 1; navigation <= 8; ++navigation) {
        popups.open();
        window.ShowMainPageByIndex(navigation);
        EXPECT_TRUE(popups.listHidden() && popups.chooserHidden()) << navigation;
        const QList<int> left = navigation > 1 ? TabIndexesOf(navigation - 1) : QList<int>();
        EXPECT_EQ(popups.hiddenEditors(), left + TabIndexesOf(navigation)) << navigation;
    }
    popups.open();
    window.ShowMainPageByIndex(0);
    EXPECT_FALSE(popups.listHidden());
    EXPECT_FALSE(popups.chooserHidden());
    EXPECT_EQ(popups.hiddenEditors(), TabIndexesOf(8));
}

TEST(MainWindow, ATabSwitchHidesWhatItsHandlerHidesAndClosesWhatIsOpenOverThePage) {
    TestProgramFolder folder;
    Window w;
    MainWindow& window = *w.window;
    OpenPopups popups(window);
    ASSERT_EQ(TabSwitchCases().size(), NavigationTables::tabs().size());
    for (const TabSwitchCase& c : TabSwitchCases()) {
        const TabEntry* tab = NavigationTables::tabByIndex(c.index);
        ASSERT_NE(tab, nullptr) << c.index;
        window.ShowMainPageByIndex(tab->page);
        popups.open();
        window.ShowTabByIndex(c.index);
        EXPECT_EQ(popups.listHidden(), c.list) << c.index;
        EXPECT_EQ(popups.chooserHidden(), c.chooser) << c.index;
        const QList<int> expected = EditorsHiddenBy(c);
        EXPECT_EQ(popups.hiddenEditors(), expected) << c.index;
    }
}

// No box of any page cuts a pasted text at the toolkit's limit of 32,767 characters.
TEST(MainWindow, EveryBoxOfEveryPageHoldsTextsBeyondTheToolkitsLimit) {
    TestProgramFolder folder;
    Window w;
    for (int navigation = 1; navigation <= 8; ++navigation)
        w.window->ShowMainPageByIndex(navigation);
    EXPECT_GE(ExpectEveryBoxHoldsLongTexts(*w.window), 30);
}

// Every label of every page shows what it is given as written: a name the user typed as "<b>x</b>" must
// never read as a bold "x".
TEST(MainWindow, EveryLabelOfEveryPageShowsItsTextAsWritten) {
    TestProgramFolder folder;
    Window w;
    for (int navigation = 1; navigation <= 8; ++navigation)
        w.window->ShowMainPageByIndex(navigation);
    const QList<QLabel*> labels = w.window->findChildren<QLabel*>();
    EXPECT_GE(labels.size(), 100);
    for (const QLabel* label : labels)
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
}

TEST(MainWindow, SettingsShowTwoTabsAndTheMemberListTabPlacesItsPageItself) {
    TestProgramFolder folder;
    Window w;
    MainWindow& window = *w.window;
    window.ShowSettingsPage();
    TabbedPage* settings = window.page(8);
    EXPECT_TRUE(settings->tabPicture(2)->isVisibleTo(settings));
    EXPECT_FALSE(settings->tabPicture(3)->isVisibleTo(settings));
    EXPECT_FALSE(settings->tabCaption(3)->isVisibleTo(settings));
    EXPECT_EQ(TwipsGeometry(settings->tabView(1)), QRect(150, 150, 12795, 6555));

    window.ShowMembersPage();
    window.ShowTabByIndex(16);
    window.ShowTabByIndex(15);
    TabbedPage* members = window.page(6);
    EXPECT_EQ(TwipsGeometry(members), QRect(360, 1680, 14160, 6870));
    EXPECT_EQ(window.Form.Image3[15]->faceName(), QStringLiteral("ce.dll"));
    EXPECT_EQ(window.Form.Image3[16]->faceName(), QStringLiteral("ce1.dll"));
    EXPECT_EQ(markedEntries(window), QList<int>{6});
}

TEST(MainWindow, DragsByTheBackgroundWithAnyButtonButNotByItsControls) {
    TestProgramFolder folder;
    Window w;
    MainWindow& window = *w.window;
    window.show();
    const QPoint start = window.pos();
    const QPoint bare(600, 780); // between the contact caption and the clock
    QTest::mousePress(&window, Qt::RightButton, {}, bare);
    QMouseEvent move(QEvent::MouseMove, QPointF(bare + QPoint(20, 10)), window.mapToGlobal(QPointF(bare)),
                     Qt::NoButton, Qt::RightButton, {});
    QApplication::sendEvent(&window, &move);
    EXPECT_EQ(window.pos(), start + QPoint(20, 10));
    QTest::mouseRelease(&window, Qt::RightButton, {}, bare);
    QTest::mouseMove(&window, bare + QPoint(60, 60));
    EXPECT_EQ(window.pos(), start + QPoint(20, 10));

    // A press on a caption starts no drag.
    QTest::mousePress(window.Label20, Qt::LeftButton);
    QMouseEvent over(QEvent::MouseMove, QPointF(bare), window.mapToGlobal(QPointF(bare)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(&window, &over);
    EXPECT_EQ(window.pos(), start + QPoint(20, 10));
    QTest::mouseRelease(window.Label20, Qt::LeftButton);
}

TEST(MainWindow, TitleButtonsOpenTheVendorPageDoNothingMinimiseAndClose) {
    TestProgramFolder folder;
    folder.addArtwork();
    FakeNotificationArea area(true);
    UrlRecorder urls;
    VendorWebPage::SetAddress(QString());
    // As the sign-in does before the main window loads: the file becomes this run's own.
    SetDatabaseHeaderOpen();
    Window w;
    MainWindow& window = *w.window;
    window.show();

    QTest::mouseClick(window.Image10[0], Qt::LeftButton);
    QTest::mouseClick(window.Label6, Qt::LeftButton);
    EXPECT_TRUE(urls.opened.isEmpty()); // no address set
    VendorWebPage::SetAddress(QStringLiteral("https://example.org/suiying"));
    QTest::mouseClick(window.Image10[0], Qt::LeftButton);
    QTest::mouseClick(window.Label6, Qt::LeftButton);
    EXPECT_EQ(urls.opened, (QList<QUrl>{QUrl(QStringLiteral("https://example.org/suiying")),
                                        QUrl(QStringLiteral("https://example.org/suiying"))}));
    VendorWebPage::SetAddress(QStringLiteral("http://example.org/"));
    QTest::mouseClick(window.Image10[0], Qt::LeftButton);
    EXPECT_EQ(urls.opened.size(), 3);
    for (const char* refused : {"file:///etc/passwd", "/etc/passwd", "ftp://example.org/", "mailto:a@b.c"}) {
        VendorWebPage::SetAddress(QString::fromLatin1(refused));
        QTest::mouseClick(window.Image10[0], Qt::LeftButton);
        EXPECT_EQ(urls.opened.size(), 3) << refused;
    }

    QTest::mouseClick(window.Image10[1], Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    QTest::mouseClick(window.Image10[2], Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(area.present);

    const QByteArray before = headerBytes(folder.databasePath());
    EXPECT_EQ(before, QByteArray("QL"));
    QTest::mouseClick(window.Image10[3], Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.window.isNull());
    EXPECT_EQ(headerBytes(folder.databasePath()), QByteArray("\0\0", 2));
    EXPECT_FALSE(area.present);
}

TEST(MainWindow, MinimisingHidesIntoTheNotificationAreaAndALeftPressBringsItBack) {
    TestProgramFolder folder;
    folder.addArtwork();
    FakeNotificationArea area(true);
    VendorWebPage::SetAddress(QString());
    Window w;
    MainWindow& window = *w.window;
    window.show();
    for (int round = 1; round <= 2; ++round) {
        window.RunTitleButton(2);
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(area.present);
        EXPECT_EQ(area.balloons.size(), round);
        area.click(516); // a right click leaves it hidden
        area.click(517);
        EXPECT_FALSE(window.isVisible());
        area.click(513);
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.isMinimized());
        area.click(514);
        EXPECT_TRUE(window.isVisible());
    }
    EXPECT_EQ(area.tip, QStringLiteral("岚禾穗盈账簿软件。"));
    EXPECT_TRUE(area.iconPath.endsWith(QStringLiteral("/图标文件.ico")));
    EXPECT_EQ(area.balloons.first(), QStringLiteral("岚禾收支手册\r\n欢迎访问"));
    EXPECT_TRUE(area.balloonTitle.isEmpty());
    EXPECT_EQ(area.balloonKind, 1);
    EXPECT_EQ(window.Tray.data().uFlags, 16);
    EXPECT_EQ(window.Tray.data().uCallbackMessage, 512);
    EXPECT_EQ(window.Tray.data().szTip, QStringLiteral("岚禾穗盈账簿软件。"));
    window.close();
    EXPECT_FALSE(area.present);
}

TEST(MainWindow, WithoutANotificationAreaOrAnIconItCanShowMinimisingKeepsTheWindowReachable) {
    const QString icon = QStringLiteral("图标文件.ico");
    const auto programIcon = [&](const TestProgramFolder& folder) {
        QFile::copy(QDir(QStringLiteral(SUIYING_ARTWORK_DIR)).filePath(icon), folder.file(icon));
    };
    const auto iconFile = [&](const QByteArray& content) {
        return [&icon, content](const TestProgramFolder& folder) {
            QFile file(folder.file(icon));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        };
    };
    struct Case {
        const char* what;
        bool notificationArea;
        std::function<void(const TestProgramFolder&)> prepare;
        bool hides;
    };
    const Case cases[] = {
        {"the program's icon", true, programIcon, true},
        {"no notification area", false, programIcon, false},
        {"no icon file", true, [](const TestProgramFolder&) {}, false},
        {"an empty file", true, iconFile(QByteArray()), false},
        {"no picture", true, iconFile(QByteArray(766, 'x')), false},
        {"a folder of that name", true,
         [&](const TestProgramFolder& folder) { ASSERT_TRUE(QDir(folder.path()).mkdir(icon)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        c.prepare(folder);
        FakeNotificationArea area(c.notificationArea);
        Window w;
        MainWindow& window = *w.window;
        window.show();
        window.RunTitleButton(2);
        EXPECT_TRUE(window.isMinimized());
        EXPECT_EQ(window.isVisible(), !c.hides);
        EXPECT_EQ(area.adds, c.hides ? 1 : 0);
        EXPECT_EQ(area.balloons.size(), c.hides ? 1 : 0);
        if (!c.hides) {
            // Still on screen, it drags by its background as before.
            const QPoint start = window.pos();
            const QPoint bare(600, 780);
            QTest::mousePress(&window, Qt::LeftButton, {}, bare);
            QMouseEvent move(QEvent::MouseMove, QPointF(bare + QPoint(20, 10)),
                             window.mapToGlobal(QPointF(bare)), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(&window, &move);
            QTest::mouseRelease(&window, Qt::LeftButton, {}, bare + QPoint(20, 10));
            EXPECT_EQ(window.pos(), start + QPoint(20, 10));
        }
        // Unloading a window that never had an icon asks for no removal.
        window.close();
        EXPECT_EQ(area.removals, c.hides ? 1 : 0);
        EXPECT_FALSE(area.present);
    }
}

TEST(MainWindow, TheDatePickerStaysOpenWhileTheWindowsControlsAreUsed) {
    TestProgramFolder folder;
    FrozenClock clock(QDateTime(QDate(2011, 12, 27), QTime(10, 0)));
    VendorWebPage::SetAddress(QString());
    Window w;
    MainWindow& window = *w.window;
    Activate(window);
    // An export query's from box, its frame and its date button, on the view the settings page opens on.
    QWidget* view = window.page(8)->tabView(1);
    auto* frame = new QWidget(view);
    PlaceInTwips(frame, 600, 600, 1695, 405);
    auto* box = new QLineEdit(view);
    PlaceInTwips(box, 630, 750, 1335, 195);
    auto* button = new ImageControl(4, frame);
    PlaceInTwips(button, 1410, 120, 240, 240);
    window.Form.Dates.Register(button, box);
    QTest::mouseClick(window.NavigationCaption[8], Qt::LeftButton);
    ASSERT_TRUE(button->isVisible());

    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(window.Form.Picker.IsLoaded());
    const QPointer<DatePickerDialog> picker = window.Form.Picker.window();
    QTest::mouseClick(picker->Command1, Qt::LeftButton);
    window.Form.PickerOpenFlags.Set(3, 1);

    // Controls that take no focus, a tab of the page, the box itself, and the date button that keeps the
    // month on display.
    QTest::mouseClick(window.Image10[1], Qt::LeftButton);
    QTest::mouseClick(window.Label6, Qt::LeftButton);
    QTest::mouseClick(window.page(8)->tabCaption(1), Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(window.Form.Picker.window(), picker.data());
    ASSERT_FALSE(picker.isNull());
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->Label1->text(), QStringLiteral("2012 年 1月 "));
    EXPECT_EQ(window.Form.PickerOpenFlags.Get(3), 1);

    // Back from another program, the box takes the focus again, not the window.
    QWidget otherProgram;
    Activate(otherProgram);
    Activate(window);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(window.Form.Picker.window(), picker.data());
    EXPECT_EQ(window.Form.PickerOpenFlags.Get(3), 1);

    // A day picked writes into the box and closes the picker.
    QTest::mouseClick(picker->Label3[4], Qt::LeftButton);
    EXPECT_EQ(box->text(), QStringLiteral("2012-1-5"));
    EXPECT_FALSE(window.Form.Picker.IsLoaded());

    // The desktop page hides nothing of the pages' own, but the picker stands above every page: the switch
    // closes it, so that no day is picked for a box no longer shown, and the box keeps what it holds.
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(window.Form.Picker.IsLoaded());
    QTest::mouseClick(window.NavigationCaption[0], Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window.Form.Picker.IsLoaded());
    EXPECT_EQ(window.Form.PickerOpenFlags.Get(3), 0);
    EXPECT_EQ(box->text(), QStringLiteral("2012-1-5"));
}

TEST(MainWindow, TheEntryPanelsArrowsOpenTheirPopupsOverThePage) {
    TestProgramFolder folder;
    folder.addArtwork();
    AddRow(QStringLiteral("收入大类"), {{"类目", QStringLiteral("工资")}});
    AddRow(QStringLiteral("收入分类表"), {{"项目大类", QStringLiteral("工资")},
                                          {"项目小类", QStringLiteral("奖金")},
                                          {"快速代码", QStringLiteral("jj")}});
    Window w;
    MainWindow& window = *w.window;
    Activate(window);
    QTest::mouseClick(window.NavigationCaption[1], Qt::LeftButton);
    BookkeepingPage& page = *window.Bookkeeping;
    // 增加 of the income side.
    QTest::mouseClick(page.Label24[10], Qt::LeftButton);

    QTest::mouseClick(window.Form.Image1[11], Qt::LeftButton);
    ASSERT_TRUE(window.Form.CategoryChooserPanel->isVisible());
    const QPoint chooserCorner = window.Form.CategoryChooserPanel->geometry().topLeft() + QPoint(1, 1);
    EXPECT_EQ(window.childAt(chooserCorner), window.Form.CategoryChooserPanel);
    render(window, QStringLiteral("income-chooser-open.png"));
    QTest::keyClicks(page.Income.boxes[1], QStringLiteral("j"));
    GridControl& grid = *page.Chooser.M1;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      QPoint(PixelsFromTwips(grid.ColPos(1) + 100), PixelsFromTwips(grid.RowPos(1) + 100)));
    EXPECT_EQ(page.Income.boxes[1]->text(), QStringLiteral("奖金"));
    EXPECT_FALSE(window.Form.CategoryChooserPanel->isVisible());

    QTest::mouseClick(window.Form.Image1[14], Qt::LeftButton);
    ASSERT_TRUE(window.Form.List1->isVisible());
    EXPECT_EQ(window.childAt(window.Form.List1->geometry().center()), window.Form.List1->viewport());
    render(window, QStringLiteral("income-account-list-open.png"));
}

TEST(MainWindow, TheCategoriesPagesButtonsRunTheirCommands) {
    TestProgramFolder folder;
    folder.addArtwork();
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
    AddRow(QStringLiteral("收入大类"), {{"类目", QStringLiteral("工资")}});
    AddRow(QStringLiteral("收入表"), {{"时间", QStringLiteral("2025-01-05")},
                                      {"项目", QStringLiteral("奖金")},
                                      {"项目大类", QStringLiteral("工资")},
                                      {"金额", 10}});
    Window w;
    MainWindow& window = *w.window;
    Activate(window);
    QTest::mouseClick(window.NavigationCaption[2], Qt::LeftButton);
    CategoryTree& tree = *window.Categories->IncomeTree;
    // 增加 of the major categories, by its caption and then by its picture.
    QTest::mouseClick(tree.captions[0], Qt::LeftButton);
    EXPECT_EQ(tree.majorGrid->Rows(), 3);
    render(window, QStringLiteral("categories-page.png"));
    // The report opens on every date; its 刷新 reads this month's only.
    QTest::mouseClick(window.Categories->tabCaption(3), Qt::LeftButton);
    GridControl& totals = *window.Categories->Report->MS12;
    EXPECT_EQ(totals.TextMatrix(1, 1), QStringLiteral("工资"));
    render(window, QStringLiteral("category-report.png"));
    QTest::mouseClick(window.Categories->Report->RefreshCaption, Qt::LeftButton);
    EXPECT_TRUE(totals.IsRowBlank(1));
}

TEST(MainWindow, TheAccountsPagesButtonsRunTheirCommands) {
    TestProgramFolder folder;
    folder.addArtwork();
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
    AddRow(QStringLiteral("账户表"),
           {{"账户名称", QStringLiteral("现金")}, {"初始金额", 100}, {"收入金额", 50}});
    Window w;
    MainWindow& window = *w.window;
    Activate(window);
    QTest::mouseClick(window.NavigationCaption[3], Qt::LeftButton);
    EXPECT_EQ(visiblePageBoxes(window), QList<int>{24});
    EXPECT_EQ(markedEntries(window), QList<int>{3});
    AccountListTab& list = *window.Accounts->List;
    EXPECT_EQ(list.MS18->TextMatrix(1, 8), QStringLiteral("150"));
    // 增加 by its picture, 删除 of the new row by its caption.
    QTest::mouseClick(list.buttons[0], Qt::LeftButton);
    EXPECT_EQ(list.MS18->Rows(), 3);
    render(window, QStringLiteral("accounts-page.png"));
    ScriptedMessages messages;
    messages.answerYes();
    QTest::mouseClick(list.captions[1], Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("确定要删除当前记录吗？")});
    EXPECT_EQ(list.MS18->Rows(), 2);
    messages.clear();
    window.ShowTabByIndex(6);
    // 保存 by its caption, with a change to store.
    list.MS18->setTextMatrix(1, 2, QStringLiteral("200"));
    QTest::mouseClick(list.captions[2], Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("保存完毕。")});
    EXPECT_EQ(TableText(QStringLiteral("账户表")),
              QStringList{QStringLiteral("现金|200|50|||||1|2026-12-14 10:00:00")});
}

// The main window active on its desktop page, which has no control that takes the focus, so that the
// window holds it itself; the date picker open.
class MainWindowWithPicker : public ::testing::Test {
protected:
    void SetUp() override {
        Activate(window);
        ASSERT_EQ(QApplication::focusWidget(), &window);
        window.Form.Picker.ShowUnder(window.Label6);
    }

    TestProgramFolder folder;
    Window w;
    MainWindow& window = *w.window;
};

TEST_F(MainWindowWithPicker, ClosesItWhenTheWindowItselfTakesTheFocusNotWhenABoxHandsItBack) {
    SetAllFlags(window.Form.PickerOpenFlags);
    const QPointer<DatePickerDialog> picker = window.Form.Picker.window();

    // The offscreen desktop, like some others, activates the picker though it asks not to be; a click in
    // the main window gives the activation back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(picker));
    Activate(window);
    ASSERT_TRUE(window.Form.Picker.IsLoaded());
    EXPECT_EQ(window.Form.Picker.window(), picker.data());

    // A message box ends, and the activation comes back from it.
    ShowRealMessageBox(QStringLiteral("保存完毕。"));
    Activate(window);
    ASSERT_TRUE(window.Form.Picker.IsLoaded());
    EXPECT_EQ(window.Form.Picker.window(), picker.data());
    EXPECT_TRUE(window.Form.Picker.window()->isVisible());
    EXPECT_EQ(window.Form.PickerOpenFlags.Get(17), 1);

    // The user comes back from another program, and the window itself takes the focus.
    QWidget otherProgram;
    Activate(otherProgram);
    EXPECT_TRUE(window.Form.Picker.IsLoaded());
    Activate(window);
    EXPECT_FALSE(window.Form.Picker.IsLoaded());
    EXPECT_TRUE(AllFlagsClear(window.Form.PickerOpenFlags));

    window.Form.Picker.Load();
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.window.isNull());
    EXPECT_TRUE(picker.isNull());
}

TEST_F(MainWindowWithPicker, TheWindowHoldsTheFocusOnlyWhileNoControlCanAndIsNoStopOfTheTabOrder) {
    // A page shown since offers boxes: coming back, the first of them takes the focus, and the picker stays.
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    first->setGeometry(600, 20, 80, 20);
    second->setGeometry(700, 20, 80, 20);
    first->show();
    second->show();
    QWidget otherProgram;
    Activate(otherProgram);
    Activate(window);
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_TRUE(window.Form.Picker.IsLoaded());

    for (QWidget* next : {second, first, second}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_TRUE(window.Form.Picker.IsLoaded());
}

TEST_F(MainWindowWithPicker, AMoveOverPixelColumn513OfTheShownWindowChangesNothing) {
    window.Form.PickerOpenFlags.Set(5, 1);
    QWidget otherProgram;
    Activate(otherProgram);
    const QRect placed = window.geometry();

    for (const int y : {590, 20, 600}) {
        ASSERT_EQ(window.childAt(513, y), nullptr) << y;
        QTest::mouseMove(window.windowHandle(), QPoint(512, y));
        QTest::mouseMove(window.windowHandle(), QPoint(513, y));
        QTest::mouseMove(window.windowHandle(), QPoint(514, y));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &otherProgram);
    EXPECT_TRUE(window.Form.Picker.IsLoaded());
    EXPECT_EQ(window.Form.PickerOpenFlags.Get(5), 1);
    EXPECT_EQ(window.geometry(), placed);
    EXPECT_TRUE(window.isVisible());
}

namespace {

// A press at a point of the window, found by the window as a real press is.
void ClickAt(MainWindow& window, const QPoint& at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(window.windowHandle(), button, {}, at);
}

void ClickOn(MainWindow& window, const QWidget* control) {
    ClickAt(window, control->mapTo(&window, control->rect().center()));
}

// A point of the window where a press lands on the bare background of `container`: nothing of its own
// lies there, and for the window itself no control at all.
QPoint BareSpotOf(MainWindow& window, QWidget* container) {
    const QWidget* expected = container == &window ? nullptr : container;
    for (int y = 3; y < container->height() - 3; y += 5)
        for (int x = 3; x < container->width() - 3; x += 5) {
            const QPoint at = container->mapTo(&window, QPoint(x, y));
            if (window.childAt(at) == expected) return at;
        }
    ADD_FAILURE() << "no bare background on " << container->objectName().toStdString();
    return {};
}

// What the user sees: the main window with the date picker standing over it where it stands.
void RenderWithPicker(MainWindow& window, const QString& name) {
    const QString folder = qEnvironmentVariable("SUIYING_RENDER_DIR");
    const DatePickerDialog* picker = window.Form.Picker.window();
    if (folder.isEmpty() || picker == nullptr) return;
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    const QPoint at = picker->geometry().topLeft() - window.geometry().topLeft();
    painter.drawPixmap(at, const_cast<DatePickerDialog*>(picker)->grab());
    painter.setPen(Qt::darkGray);
    painter.drawRect(QRect(at, picker->size()).adjusted(0, 0, -1, -1));
    painter.end();
    picture.save(QDir(folder).filePath(name));
}

} // namespace

// The income panel of 收支记账 with an entry being added, and its date picker opened by a click into the
// date box, as a user opens it.
class EntryDatePicker : public ::testing::Test {
protected:
    void SetUp() override {
        Activate(window);
        QTest::mouseClick(window.NavigationCaption[1], Qt::LeftButton);
        ClickOn(window, window.Bookkeeping->Label24[10]);
        open();
    }

    QLineEdit* dateBox() const { return window.Bookkeeping->Income.boxes[DateBox]; }
    bool pickerShown() const {
        return window.Form.Picker.IsLoaded() && window.Form.Picker.window()->isVisible();
    }
    void open() {
        ClickOn(window, dateBox());
        ASSERT_TRUE(pickerShown());
        ASSERT_EQ(window.focusWidget(), dateBox());
        SetAllFlags(window.Form.PickerOpenFlags);
    }

    TestProgramFolder folder;
    Window w;
    MainWindow& window = *w.window;
};

TEST_F(EntryDatePicker, EscapeABareBackgroundOrTheCloseBoxCloseItWritingNothing) {
    const QPointer<DatePickerDialog> picker = window.Form.Picker.window();
    // A small window of its own, with its title bar and close box, under the box that opened it.
    EXPECT_TRUE(picker->isWindow());
    const TitleBar* bar = picker->findChild<TitleBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->CloseBox->isVisible());
    EXPECT_EQ(picker->pos(),
              window.geometry().topLeft() + dateBox()->mapTo(&window, QPoint(0, dateBox()->height())));
    RenderWithPicker(window, QStringLiteral("entry-date-picker-open.png"));

    BookkeepingPage& page = *window.Bookkeeping;
    struct Case {
        const char* how;
        std::function<void()> dismiss;
    };
    const Case cases[] = {
        {"Escape in the date box", [&] { QTest::keyClick(window.windowHandle(), Qt::Key_Escape); }},
        {"Escape in the picker",
         [&] { QTest::keyClick(window.Form.Picker.window()->windowHandle(), Qt::Key_Escape); }},
        {"the window's own background", [&] { ClickAt(window, BareSpotOf(window, &window)); }},
        {"the page's background", [&] { ClickAt(window, BareSpotOf(window, page.tabView(1))); }},
        {"the entry panel's background", [&] { ClickAt(window, BareSpotOf(window, page.Income.panel)); }},
        {"a frame's background", [&] { ClickAt(window, BareSpotOf(window, page.Income.monthFrame)); }},
        {"a right button on the background",
         [&] { ClickAt(window, BareSpotOf(window, page.Income.panel), Qt::RightButton); }},
        {"its close box",
         [&] {
             DatePickerDialog* shown = window.Form.Picker.window();
             const TitleBar* shownBar = shown->findChild<TitleBar*>();
             ASSERT_NE(shownBar, nullptr);
             const ImageControl* closeBox = shownBar->CloseBox;
             QTest::mouseClick(shown->windowHandle(), Qt::LeftButton, {},
                               closeBox->mapTo(shown, closeBox->rect().center()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        if (!pickerShown()) {
            ASSERT_NO_FATAL_FAILURE(open());
        }
        c.dismiss();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window.Form.Picker.IsLoaded());
        EXPECT_TRUE(AllFlagsClear(window.Form.PickerOpenFlags));
        EXPECT_TRUE(dateBox()->text().isEmpty());
        EXPECT_TRUE(page.Income.Editor.boxes()[DateBox].isEmpty());
    }
    EXPECT_TRUE(picker.isNull());
}

TEST_F(EntryDatePicker, TypingAndControlsThatTakeNoFocusLeaveItOpen) {
    const QPointer<DatePickerDialog> picker = window.Form.Picker.window();
    ClickOn(window, window.Label6);
    ClickOn(window, dateBox());
    for (const char key : {'2', '0', '1', '2'})
        QTest::keyClick(window.windowHandle(), key);
    QTest::keyClick(window.windowHandle(), Qt::Key_Left);
    EXPECT_EQ(window.Form.Picker.window(), picker.data());
    EXPECT_TRUE(pickerShown());
    EXPECT_EQ(dateBox()->text(), QStringLiteral("2012"));

    // Escape takes nothing typed away.
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(window.Form.Picker.IsLoaded());
    EXPECT_EQ(dateBox()->text(), QStringLiteral("2012"));
    EXPECT_EQ(window.Bookkeeping->Income.Editor.boxes()[DateBox], QStringLiteral("2012"));
}

// The date picker opened under a box stands above the window: the opening of a page closes it, another
// page's, its own page's again or the desktop, and so does a tab switch; a day is never picked for a box
// no longer shown.
TEST(MainWindow, OpeningAPageOrATabClosesTheDatePickerOfABox) {
    struct BoxPicker {
        const char* what;
        int page;
        // Opens the picker as the user does, on the page opened.
        std::function<void(MainWindow&)> open;
    };
    const std::vector<BoxPicker> pickers = {
        {"收支记账's date box", 1,
         [](MainWindow& w) {
             ClickOn(w, w.Bookkeeping->Label24[10]);
             ClickOn(w, w.Bookkeeping->Income.boxes[DateBox]);
         }},
        {"事务安排's date box", 7,
         [](MainWindow& w) {
             w.Tools->ShowScheduleTab();
             ClickOn(w, w.Tools->Schedule->Text5[ScheduleTab::DateBox]);
         }},
    };
    for (const BoxPicker& picker : pickers) {
        // A page by its navigation index, or the page's other tab (-1).
        for (const int switchTo : {picker.page == 2 ? 3 : 2, picker.page, 0, -1}) {
            SCOPED_TRACE(std::string(picker.what) + ", to page " + std::to_string(switchTo));
            TestProgramFolder folder;
            Window w;
            MainWindow& window = *w.window;
            Activate(window);
            window.ShowMainPageByIndex(picker.page);
            picker.open(window);
            ASSERT_TRUE(window.Form.Picker.IsLoaded() && window.Form.Picker.window()->isVisible());
            if (switchTo >= 0)
                window.ShowMainPageByIndex(switchTo);
            else
                window.page(picker.page)->ShowTab(picker.page == 7 ? 1 : 2);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(window.Form.Picker.IsLoaded());
            EXPECT_TRUE(AllFlagsClear(window.Form.PickerOpenFlags));
        }
    }
}

// 数据备份 and 数据还原 hide the export query, and with it the date picker open over one of its boxes: a day
// picked there would go into a box no one sees.
TEST(MainWindow, HidingTheExportQueryClosesTheDatePickerOverItsBox) {
    for (CaptionLabel* SettingsPage::*action : {&SettingsPage::Label52, &SettingsPage::Label53}) {
        TestProgramFolder folder;
        Window w;
        MainWindow& window = *w.window;
        Activate(window);
        window.ShowMainPageByIndex(8);
        window.Settings->ShowDataSecurityTab();
        ClickOn(window, window.Settings->Label54);
        ExportQueryFrame& query = *window.Settings->ExportQuery;
        ASSERT_TRUE(query.Frame->isVisible());
        ClickOn(window, query.Image8[0]);
        ASSERT_TRUE(window.Form.Picker.IsLoaded() && window.Form.Picker.window()->isVisible());
        SCOPED_TRACE((window.Settings->*action)->text().toStdString());
        ClickOn(window, window.Settings->*action);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(query.Frame->isVisible());
        EXPECT_FALSE(window.Form.Picker.IsLoaded());
        EXPECT_TRUE(AllFlagsClear(window.Form.PickerOpenFlags));
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* copying = qobject_cast<BackupRestoreWindow*>(top)) delete copying;
    }
}

// 账户管理's transfers with more accounts than the pop-up list shows at once, and as many transfers as
// put the row 增加 opens at the foot of the grid, near the window's bottom edge.
class TransfersPopupList : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 1; i <= 14; ++i)
            AddRow(QStringLiteral("账户表"), {{"账户名称", account(i)}});
        for (int i = 0; i < 21; ++i)
            AddRow(QStringLiteral("转账表"), {{"转出账户", account(1)},
                                              {"转入账户", account(2)},
                                              {"转账金额", 1},
                                              {"转账时间", QStringLiteral("2024-01-01")}});
        w.emplace();
        Activate(window());
        QTest::mouseClick(window().NavigationCaption[3], Qt::LeftButton);
        window().ShowTabByIndex(7);
        ClickOn(window(), transfers().captions[0]);
        ASSERT_EQ(grid().Rows(), 23);
    }

    static QString account(int i) { return QStringLiteral("账户%1").arg(i, 2, 10, QLatin1Char('0')); }
    MainWindow& window() { return *w->window; }
    TransfersTab& transfers() { return *window().Accounts->Transfers; }
    GridControl& grid() { return *transfers().MS20; }
    PopupChoiceList& list() { return *window().Form.List1; }
    // The cell of the row 增加 opened, in the window's pixels.
    QRect newRowCell(int col) {
        GridControl& g = grid();
        const QRect cell = g.CellPixels(g.Rows() - 1, col);
        return QRect(g.viewport()->mapTo(&window(), cell.topLeft()), cell.size());
    }
    void openUnderNewRow(int col) {
        ClickAt(window(), newRowCell(col).center());
        ASSERT_TRUE(list().isVisible());
    }

    TestProgramFolder folder;
    std::optional<Window> w;
};

TEST_F(TransfersPopupList, UnderTheLastRowItOpensAboveItWholeAndEveryFillStartsAtTheTop) {
    const int designedHeight = list().height();
    ASSERT_NO_FATAL_FAILURE(openUnderNewRow(1));
    const QRect cell = newRowCell(1);
    ASSERT_GT(cell.bottom() + designedHeight, window().height()) << "the list fits under the cell";
    EXPECT_EQ(list().geometry(),
              QRect(cell.left(), cell.top() - designedHeight, cell.width(), designedHeight));
    EXPECT_TRUE(window().rect().contains(list().geometry()));
    list().scrollToBottom();
    render(window(), QStringLiteral("transfers-list-over-last-row.png"));

    // The last account, whole in the list and chosen with the mouse.
    QListWidgetItem* last = list().item(list().count() - 1);
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->text(), account(14));
    const QRect shown = list().visualItemRect(last);
    EXPECT_TRUE(list().viewport()->rect().contains(shown));
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, shown.center());
    EXPECT_EQ(grid().TextMatrix(grid().Rows() - 1, 1), account(14));
    EXPECT_FALSE(list().isVisible());

    // The next opening lists the accounts from the first, not where the last one was scrolled.
    ASSERT_NO_FATAL_FAILURE(openUnderNewRow(2));
    EXPECT_EQ(list().verticalScrollBar()->value(), 0);
    ASSERT_GT(list().count(), 0);
    EXPECT_TRUE(list().viewport()->rect().contains(list().visualItemRect(list().item(0))));
    // A cell where it fits gets it under it again, at its own height: the row 增加 opens under a single
    // transfer (stored rows take no choice).
    window().Form.List1->hide();
    Connection::of(folder.databasePath()).execute(QStringLiteral("delete from 转账表 where rowid > 1"));
    {
        // The tab opened again drops the accounts chosen into the rows 增加 opened, once asked.
        ScriptedMessages messages;
        messages.answerNo();
        window().Accounts->ShowTransfersTab();
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("“账户转账”中输入的内容还没有保存，是否保存？")});
    }
    ClickOn(window(), transfers().captions[0]);
    ASSERT_EQ(grid().Rows(), 3);
    ClickAt(window(), grid().viewport()->mapTo(&window(), QPoint(PixelsFromTwips(grid().ColPos(2) + 100),
                                                                 PixelsFromTwips(grid().RowPos(2) + 100))));
    ASSERT_TRUE(list().isVisible());
    EXPECT_EQ(list().height(), designedHeight);
    EXPECT_EQ(list().y(),
              grid()
                  .viewport()
                  ->mapTo(&window(), QPoint(0, PixelsFromTwips(grid().RowPos(2) + grid().RowHeight(2))))
                  .y());
}

TEST_F(TransfersPopupList, APressOnThePageBackgroundOrACommandHidesItAsLosingTheFocusDoes) {
    struct Case {
        const char* how;
        std::function<void()> press;
    };
    PictureBox* view = window().Accounts->tabView(2);
    const Case cases[] = {
        {"the tab's background", [&] { ClickAt(window(), BareSpotOf(window(), view)); }},
        {"the grid's frame", [&] { ClickAt(window(), BareSpotOf(window(), transfers().GridFrame)); }},
        {"增加", [&] { ClickOn(window(), transfers().buttons[0]); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_NO_FATAL_FAILURE(openUnderNewRow(1));
        window().Form.PickerOpenFlags.Set(3, 1);
        c.press();
        EXPECT_FALSE(list().isVisible());
        // Nothing is chosen, and no flag changes.
        EXPECT_TRUE(grid().TextMatrix(grid().Rows() - 1, 1).isEmpty());
        EXPECT_EQ(window().Form.PickerOpenFlags.Get(3), 1);
    }

    // A transfer typed in whole, the list opened over it once more, and 保存.
    for (const int col : {1, 2}) {
        ASSERT_NO_FATAL_FAILURE(openUnderNewRow(col));
        ASSERT_GT(list().count(), col);
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {},
                          list().visualItemRect(list().item(col)).center());
    }
    ClickAt(window(), newRowCell(3).center());
    transfers().Text36->setText(QStringLiteral("5"));
    ClickAt(window(), newRowCell(4).center());
    PickFirstDay(window().Form.Picker);
    ASSERT_NO_FATAL_FAILURE(openUnderNewRow(1));
    ScriptedMessages messages;
    ClickOn(window(), transfers().captions[2]);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("保存完毕。")});
    EXPECT_FALSE(list().isVisible());
}

TEST(TrayIcon, TextsAreCutToTheirFieldsInWholeCharacters) {
    EXPECT_EQ(AnsiByteCount(QStringLiteral("岚禾穗盈账簿软件。")), 18);
    EXPECT_EQ(AnsiFieldText(QStringLiteral("岚禾穗盈账簿软件。"), 128), QStringLiteral("岚禾穗盈账簿软件。"));
    const QString long64 = QString(40, QChar(0x8D26)); // 80 bytes
    EXPECT_EQ(AnsiFieldText(long64, 64), QString(31, QChar(0x8D26)));
    EXPECT_EQ(AnsiFieldText(QStringLiteral("a") + long64, 64),
              QStringLiteral("a") + QString(31, QChar(0x8D26)));
    EXPECT_EQ(AnsiFieldText(QString(300, QLatin1Char('x')), 256).size(), 255);
}

#include "TestMainWindow.moc"

namespace {

// Opens every page, and every tab of it, as a click on its caption does, and looks at each.
void VisitEveryPageAndTab(MainWindow& window, const std::function<void(const QString& where)>& look) {
    for (int page = 0; page <= 8; ++page) {
        QTest::mouseClick(window.NavigationCaption[page], Qt::LeftButton);
        look(u("page %1").arg(page));
        for (const TabEntry& tab : NavigationTables::tabsOf(page)) {
            window.ShowTabByIndex(tab.index);
            look(u("tab %1").arg(tab.index));
        }
    }
}

} // namespace

// A file whose sums run past what whole cents count, with an amount far beyond what the program stores
// and one beyond every number: the start before sign-in and every page and tab read it without a word
// about saving and without a fault of the database.
TEST(MainWindow, EveryPageReadsSumsPastWholeCentsWithoutAWordAboutSaving) {
    TestProgramFolder folder;
    folder.addArtwork();
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
    AddHalfCentRecords();
    RaiseAmountsPastWholeCents();
    for (const char* amount : {"1e300", "9e999"})
        for (const char* table : {"收入表", "支出表"})
            Connection::of(folder.databasePath())
                .execute(u("insert into %1 (时间, 项目大类, 项目, 收付款人, 金额, 账户) values "
                           "('2026-12-12', '餐饮', '早餐', '妈妈', %2, '现金')")
                             .arg(u(table), u(amount)));
    ScriptedMessages messages;
    Window w;
    MainWindow& window = *w.window;
    window.show();
    const auto expectNothingSaid = [&](const QString& where) {
        for (const QString& text : messages.texts()) {
            EXPECT_FALSE(text.contains(u("没有保存"))) << where.toStdString() << ": " << text.toStdString();
            EXPECT_FALSE(text.contains(u("错误代码"))) << where.toStdString() << ": " << text.toStdString();
        }
        messages.clear();
    };
    expectNothingSaid(u("the start"));
    VisitEveryPageAndTab(window, expectNothingSaid);
}

// Amounts between two cents were listed raw ("0.005") on 借入管理, 债权报表 and 分类报表 while their totals
// counted them as the cent they are shown as elsewhere: every list on every page and tab shows such an
// amount as that cent, never with a third decimal.
TEST(MainWindow, EveryListShowsAnAmountBetweenTwoCentsAsTheCentItCountsAs) {
    TestProgramFolder folder;
    folder.addArtwork();
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
    AddHalfCentRecords();
    ScriptedMessages messages;
    Window w;
    MainWindow& window = *w.window;
    window.show();
    const QRegularExpression pastTheCent(QStringLiteral("^-?[0-9]*\\.[0-9]{3,}$"));
    int amountsSeen = 0;
    const auto expectCents = [&](const QString& where) {
        for (const GridControl* grid : window.findChildren<GridControl*>()) {
            if (!grid->isVisibleTo(&window)) continue;
            for (int row = 1; row < grid->Rows(); ++row)
                for (int column = 1; column < grid->Cols(); ++column) {
                    const QString text = grid->TextMatrix(row, column);
                    amountsSeen += text.contains(QLatin1Char('.')) ? 1 : 0;
                    EXPECT_FALSE(pastTheCent.match(text).hasMatch())
                        << where.toStdString() << " " << grid->objectName().toStdString() << " row " << row
                        << " column " << column << ": " << text.toStdString();
                }
        }
    };
    VisitEveryPageAndTab(window, expectCents);
    EXPECT_GT(amountsSeen, 0);
}

// Leaving a page by the navigation bar, or closing the program by the title bar's button or by the window
// system, asks first about what the open page holds typed; called off, the page and the program stay as
// they were, the database file still marked open.
TEST(MainWindow, LeavingAPageOrClosingTheProgramAsksAboutWhatThePageHoldsTyped) {
    TestProgramFolder folder;
    folder.addArtwork();
    AddRow(u("账户表"), {{"账户名称", u("现金")}, {"初始金额", 100}});
    SetDatabaseHeaderOpen();
    Window w;
    MainWindow& window = *w.window;
    window.show();
    window.ShowMainPageByIndex(3);
    AccountListTab& list = *window.Accounts->List;
    const auto type = [&](const char* name) {
        ClickGridCell(*list.MS18, 1, 1);
        list.Text24->selectAll();
        list.Text24->insert(u(name));
    };
    const QString question = u("“账户管理”中输入的内容还没有保存，是否保存？");
    const QByteArray open = headerBytes(folder.databasePath());
    type("零钱");
    {
        SCOPED_TRACE("called off");
        ScriptedMessages messages;
        for (int i = 0; i < 3; ++i)
            messages.answerCancel();
        window.ShowMainPageByIndex(4);
        EXPECT_TRUE(window.Accounts->isVisible());
        EXPECT_FALSE(window.Loans->isVisible());
        window.RunTitleButton(3);
        window.close();
        EXPECT_EQ(messages.texts(), QStringList(3, question));
        ASSERT_FALSE(w.window.isNull());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(headerBytes(folder.databasePath()), open);
        EXPECT_EQ(list.MS18->TextMatrix(1, 1), u("零钱"));
    }
    {
        SCOPED_TRACE("let go");
        ScriptedMessages messages;
        messages.answerNo();
        window.ShowMainPageByIndex(4);
        EXPECT_EQ(messages.texts(), QStringList{question});
        EXPECT_TRUE(window.Loans->isVisible());
        window.ShowMainPageByIndex(3);
        EXPECT_EQ(list.MS18->TextMatrix(1, 1), u("现金"));
    }
    {
        SCOPED_TRACE("saved");
        type("钱包");
        ScriptedMessages messages;
        messages.answerYes();
        window.RunTitleButton(3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(messages.texts(), (QStringList{question, u("保存完毕。")}));
        EXPECT_TRUE(w.window.isNull());
        EXPECT_EQ(headerBytes(folder.databasePath()), QByteArray("\0\0", 2));
        // Read as the next start reads it.
        SetDatabaseHeaderOpen();
        EXPECT_EQ(TableFields(u("账户表"), u("账户名称")), QStringList{u("钱包")});
    }
}

// However the program is closed, by the title bar's button or by the window system (Alt+F4, the window
// list's close), what ends it leaves the file marked closed for the next start.
TEST(MainWindow, EveryCloseThatEndsTheProgramMarksTheFileClosed) {
    const struct {
        const char* what;
        std::function<void(MainWindow&)> close;
    } closes[] = {
        {"the title bar's button", [](MainWindow& window) { window.RunTitleButton(3); }},
        {"the window system's close", [](MainWindow& window) { window.close(); }},
        {"the window system's close event",
         [](MainWindow& window) {
             QCloseEvent event;
             QApplication::sendEvent(&window, &event);
             EXPECT_TRUE(event.isAccepted());
         }},
    };
    for (const auto& c : closes) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        folder.addArtwork();
        SetDatabaseHeaderOpen();
        Window w;
        w.window->show();
        ASSERT_EQ(headerBytes(folder.databasePath()), QByteArray("QL"));
        ScriptedMessages messages;
        c.close(*w.window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(messages.texts().isEmpty());
        EXPECT_EQ(headerBytes(folder.databasePath()), QByteArray("\0\0", 2));
    }
}

// What 事务安排's boxes hold is kept across page switches, which ask nothing about it, and asked about when
// the program closes, by its title bar's button or by the window system; called off, the program stays.
TEST(MainWindow, TheSchedulesBoxesAreKeptAcrossSwitchesAndAskedAboutOnClosing) {
    TestProgramFolder folder;
    folder.addArtwork();
    SetDatabaseHeaderOpen();
    Window w;
    MainWindow& window = *w.window;
    window.show();
    window.ShowMainPageByIndex(7);
    window.Tools->ShowScheduleTab();
    ScheduleTab& tab = *window.Tools->Schedule;
    QTest::mouseClick(tab.Text5[ScheduleTab::DateBox], Qt::LeftButton);
    const QString picked = PickFirstDay(window.Form.Picker);
    tab.Text5[ScheduleTab::ContentBox]->setText(u("交房租"));
    const QString question = u("“事务安排”中输入的内容还没有保存，是否保存？");
    const QByteArray open = headerBytes(folder.databasePath());
    {
        SCOPED_TRACE("switched");
        ScriptedMessages messages;
        window.ShowMainPageByIndex(3);
        window.ShowMainPageByIndex(7);
        window.Tools->ShowScheduleTab();
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(tab.Text5[ScheduleTab::DateBox]->text(), picked);
        EXPECT_EQ(tab.Text5[ScheduleTab::ContentBox]->text(), u("交房租"));
    }
    {
        SCOPED_TRACE("called off");
        ScriptedMessages messages;
        messages.answerCancel();
        messages.answerCancel();
        window.RunTitleButton(3);
        window.close();
        EXPECT_EQ(messages.texts(), QStringList(2, question));
        ASSERT_FALSE(w.window.isNull());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(headerBytes(folder.databasePath()), open);
    }
    {
        SCOPED_TRACE("let go");
        ScriptedMessages messages;
        messages.answerNo();
        window.RunTitleButton(3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(messages.texts(), QStringList{question});
        EXPECT_TRUE(w.window.isNull());
        SetDatabaseHeaderOpen();
        EXPECT_TRUE(TableText(u("日程表")).isEmpty());
    }
}

// A pop-up opened over a grid's cell closes when its page is left, the switch to the desktop included,
// which hides nothing of its own.
TEST(MainWindow, APopupOverACellClosesWhenItsPageIsLeftForTheDesktop) {
    TestProgramFolder folder;
    AddRow(u("收入计划表"), {{"计划名称", u("旅行")}, {"开始时间", u("2026-1-1")}, {"区别1", 1}});
    Window w;
    MainWindow& window = *w.window;
    window.show();
    window.ShowMainPageByIndex(5);
    window.Plans->ShowIncomePlanTab();
    ClickGridCell(*window.Plans->IncomePlans->Grid, 1, PlanStartColumn);
    ASSERT_TRUE(window.Form.Picker.IsLoaded());
    window.ShowMainPageByIndex(0);
    EXPECT_FALSE(window.Form.Picker.IsLoaded());
}

// The diary takes typing only while an entry is being written, from 新日志 until its save: before it the
// title cell opens no box, the body takes no key and the tab says 新日志 comes first, so that no page
// switch, 新日志 or close drops a text without a word. Once begun, the entry is asked about by each of them.
TEST(MainWindow, TheDiaryTakesTypingOnlyForAnEntryThatNewEntryBegan) {
    TestProgramFolder folder;
    folder.addArtwork();
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    Window w;
    MainWindow& window = *w.window;
    Activate(window);
    window.ShowMainPageByIndex(7);
    DiaryTab& diary = *window.Tools->Diary;
    ScriptedMessages messages;
    const auto newEntry = [&] {
        QTest::mouseClick(diary.Label17[DiaryTab::NewEntryCommand], Qt::LeftButton);
    };
    const auto typeTitleAndBody = [&] {
        ClickGridCell(*diary.MSF10, 1, 2);
        if (diary.TitleBox->isVisible()) QTest::keyClicks(diary.TitleBox, QStringLiteral("zhoumo"));
        diary.Text3->setFocus();
        QTest::keyClicks(diary.Text3, QStringLiteral("qing"));
    };
    const QString question = u("“记事本”中输入的内容还没有保存，是否保存？");
    const auto takesNoTyping = [&](const char* when) {
        SCOPED_TRACE(when);
        messages.clear();
        const QString body = diary.Text3->toPlainText();
        typeTitleAndBody();
        EXPECT_FALSE(diary.TitleBox->isVisible());
        EXPECT_TRUE(diary.Text3->isReadOnly());
        EXPECT_EQ(diary.Text3->toPlainText(), body);
        EXPECT_FALSE(diary.HoldsTypedInput());
        EXPECT_TRUE(window.AskBeforeClosing());
        window.ShowMainPageByIndex(3);
        window.ShowMainPageByIndex(7);
        EXPECT_EQ(messages.texts(), QStringList());
    };
    EXPECT_TRUE(diary.NewEntryFirst->isVisibleTo(&window));
    EXPECT_EQ(diary.NewEntryFirst->text(), u("点“新日志”后才能写日记。"));
    render(window, u("diary-before-new-entry.png"));
    takesNoTyping("before 新日志");

    messages.clear();
    newEntry();
    EXPECT_FALSE(diary.NewEntryFirst->isVisibleTo(&window));
    EXPECT_FALSE(diary.Text3->isReadOnly());
    QTest::mouseClick(diary.Calendar->Label3[10], Qt::LeftButton);
    typeTitleAndBody();
    EXPECT_EQ(diary.MSF10->TextMatrix(1, 2), u("zhoumo"));
    EXPECT_EQ(diary.Text3->toPlainText(), u("qing"));
    render(window, u("diary-writing.png"));
    // A page switch, another 新日志 and closing the program each ask; called off, the entry stays.
    messages.answerCancel();
    window.ShowMainPageByIndex(3);
    messages.answerCancel();
    newEntry();
    messages.answerCancel();
    EXPECT_FALSE(window.AskBeforeClosing());
    EXPECT_EQ(messages.texts(), QStringList(3, question));
    EXPECT_TRUE(window.Tools->isVisibleTo(&window));
    EXPECT_EQ(diary.Text3->toPlainText(), u("qing"));
    // "是" stores the entry as 保存 does.
    messages.clear();
    messages.answerYes();
    window.ShowMainPageByIndex(3);
    EXPECT_EQ(messages.texts(), (QStringList{question, u("保存完毕。")}));
    EXPECT_EQ(TableFields(u("日记表"), u("时间, 标题, 内容")), QStringList{u("2026-12-9|zhoumo|qing")});

    // An entry stored takes no typing until the next 新日志.
    messages.clear();
    window.ShowMainPageByIndex(7);
    newEntry();
    QTest::mouseClick(diary.Calendar->Label3[10], Qt::LeftButton);
    typeTitleAndBody();
    QTest::mouseClick(diary.Label17[DiaryTab::SaveEntryCommand], Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    EXPECT_EQ(TableText(u("日记表")).size(), 2);
    EXPECT_TRUE(diary.NewEntryFirst->isVisibleTo(&window));
    takesNoTyping("after a save");

    // Browse mode lists stored entries: nothing typed there could be stored either.
    QTest::mouseClick(diary.Option7[1], Qt::LeftButton, {}, QPoint(6, 6));
    ASSERT_EQ(diary.Mode(), DiaryMode::Browse);
    EXPECT_FALSE(diary.NewEntryFirst->isVisibleTo(&window));
    ClickGridCell(*diary.MSF10, 1, 2);
    ASSERT_EQ(diary.Text3->toPlainText(), u("qing"));
    diary.Text3->setFocus();
    QTest::keyClicks(diary.Text3, QStringLiteral("abc"));
    EXPECT_TRUE(diary.Text3->isReadOnly());
    EXPECT_EQ(diary.Text3->toPlainText(), u("qing"));
    EXPECT_FALSE(diary.TitleBox->isVisible());
}
