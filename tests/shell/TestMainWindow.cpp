#include "FakeNotificationArea.h"
#include "data/Clock.h"
#include "desktop/ChartRecords.h"
#include "desktop/DesktopPage.h"
#include "platform/Twips.h"
#include "shell/ClockText.h"
#include "shell/DatePickerTarget.h"
#include "shell/MainWindow.h"
#include "shell/VendorWebPage.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QList<int> visiblePageBoxes(const MainWindow& window) {
    QList<int> shown;
    for (int index : {21, 23, 24, 25, 26, 27, 28, 29, 30})
        if (window.Picture1[index]->isVisibleTo(const_cast<MainWindow*>(&window))) shown << index;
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
    EXPECT_FALSE(window.List1->isVisibleTo(&window));
    EXPECT_FALSE(window.Picture1[17]->isVisibleTo(&window));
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
    EXPECT_EQ(window.SubTabSelected, (std::array<int, 4>{0, 0, 0, 0}));

    QTest::mouseClick(page->tabCaption(2), Qt::LeftButton);
    EXPECT_EQ(window.Image3[4]->faceName(), QStringLiteral("ce.dll"));
    EXPECT_EQ(window.Image3[3]->faceName(), QStringLiteral("ce1.dll"));
    EXPECT_EQ(window.Image3[5]->faceName(), QStringLiteral("ce1.dll"));
    EXPECT_EQ(page->tabCaption(2)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(page->tabCaption(1)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(window.SubTabSelected, (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_TRUE(page->tabView(2)->isVisibleTo(page));
    EXPECT_FALSE(page->tabView(1)->isVisibleTo(page));

    // A second click on the same tab leaves the pictures alone.
    window.Image3[3]->clearFace();
    QTest::mouseClick(window.Image3[4], Qt::LeftButton);
    EXPECT_TRUE(window.Image3[3]->faceName().isEmpty());
    // Another tab swaps them again; opening the page again goes back to its first tab.
    QTest::mouseClick(window.Image3[5], Qt::LeftButton);
    EXPECT_EQ(window.Image3[5]->faceName(), QStringLiteral("ce.dll"));
    EXPECT_EQ(window.Image3[3]->faceName(), QStringLiteral("ce1.dll"));
    window.ShowCategoriesPage();
    EXPECT_EQ(window.Image3[3]->faceName(), QStringLiteral("ce.dll"));
    EXPECT_TRUE(page->tabView(1)->isVisibleTo(page));
    EXPECT_EQ(window.SubTabSelected, (std::array<int, 4>{0, 0, 0, 0}));
    // Right after the page switch, the first tab's own click sets its flag.
    window.ShowTabByIndex(3);
    EXPECT_EQ(window.SubTabSelected, (std::array<int, 4>{0, 1, 0, 0}));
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
        window.Hover = busy;
        c.open();
        EXPECT_EQ(window.Hover.ButtonHoverFlag, c.after.ButtonHoverFlag);
        EXPECT_EQ(window.Hover.HoveredButtonIndex, c.after.HoveredButtonIndex);
        EXPECT_EQ(window.Hover.PressedButtonIndex, c.after.PressedButtonIndex);
        EXPECT_EQ(window.Hover.ArrowHoverFlag, c.after.ArrowHoverFlag);
        EXPECT_EQ(window.Hover.HoveredArrowIndex, c.after.HoveredArrowIndex);
        EXPECT_EQ(window.Hover.DiaryToolSelected, c.after.DiaryToolSelected);
        EXPECT_EQ(window.Hover.ToolImageUnderMouse, c.after.ToolImageUnderMouse);
    }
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
    EXPECT_EQ(window.Image3[15]->faceName(), QStringLiteral("ce.dll"));
    EXPECT_EQ(window.Image3[16]->faceName(), QStringLiteral("ce1.dll"));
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
    FakeNotificationArea area(true);
    UrlRecorder urls;
    VendorWebPage::SetAddress(QString());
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

TEST(MainWindow, WithoutANotificationAreaMinimisingKeepsTheWindowReachable) {
    TestProgramFolder folder;
    FakeNotificationArea area(false);
    Window w;
    MainWindow& window = *w.window;
    window.show();
    window.RunTitleButton(2);
    EXPECT_TRUE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(area.adds, 0);
    // Unloading a window that never had an icon asks for no removal.
    window.close();
    EXPECT_EQ(area.removals, 0);
}

TEST(MainWindow, TheDatePickerClosesWhenTheWindowTakesTheFocusAndWhenItIsUnloaded) {
    TestProgramFolder folder;
    Window w;
    MainWindow& window = *w.window;
    window.show();
    window.Picker.Load();
    PickerOpenFlags::Set(0, 1);
    ASSERT_TRUE(window.Picker.IsLoaded());
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    EXPECT_FALSE(window.Picker.IsLoaded());
    EXPECT_EQ(PickerOpenFlags::Get(0), 0);

    window.Picker.Load();
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.window.isNull());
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
