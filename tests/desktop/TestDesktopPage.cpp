#include "FillDatabase.h"
#include "data/Connection.h"
#include "desktop/ChartRecords.h"
#include "desktop/DesktopPage.h"
#include "platform/DesignedPicture.h"
#include "platform/FaultReport.h"
#include "platform/PixelPicture.h"
#include "platform/Twips.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"
#include "support/OtherProgram.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QResource>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

TEST(DesktopPage, OpensWithItsTotalsAndAccountChartAndCaptionsClickLikeTheirButtons) {
    TestProgramFolder folder;
    folder.addArtwork();
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    FillDatabase(folder.databasePath(), {2000, 3, QDate(2026, 12, 14), QStringLiteral("家人")});
    SharedForm form(nullptr);
    DesktopPage page(form, nullptr);
    page.show();
    // Until it is first opened the page shows the picture designed into it, not a file's.
    EXPECT_TRUE(page.hasFace());
    EXPECT_TRUE(page.faceName().isEmpty());
    page.ShowDesktopContent();
    EXPECT_EQ(page.faceName(), QStringLiteral("zm.dll"));
    EXPECT_TRUE(page.hasFace());
    for (int index : {1, 7, 8, 9, 10, 11, 12, 13, 14})
        EXPECT_TRUE(page.Label15[index]->text().contains(QLatin1Char('.'))) << index;
    EXPECT_EQ(FilledBoxes(*page.Picture2, BarFront).size(), 6u); // the filler's six accounts
    render(page, QStringLiteral("desktop-page.png"));

    QTest::mouseClick(page.Label18[3], Qt::LeftButton);
    const auto byCaption = PrintedTexts(*page.Picture2);
    QTest::mouseClick(page.Image9[3], Qt::LeftButton);
    EXPECT_EQ(PrintedTexts(*page.Picture2), byCaption);
    EXPECT_TRUE(byCaption.contains(QStringLiteral("工资收入")));
    render(page, QStringLiteral("desktop-page-categories.png"));
    QTest::mouseClick(page.Image9[5], Qt::LeftButton);
    render(page, QStringLiteral("desktop-page-members.png"));
}

namespace {

// The page's picture alone, without the controls on it.
QImage PagePicture(DesktopPage& page) {
    const QList<QWidget*> controls = page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls)
        control->hide();
    const QImage picture = page.grab().toImage();
    for (QWidget* control : controls)
        control->show();
    return picture;
}

} // namespace

// The picture designed into the page is the desktop's artwork, built into the program as its pixels and
// shown from there as it lies, without a copy: the page shows at its first opening what zm.dll shows.
TEST(DesktopPage, ItsDesignedPictureIsTheDesktopArtworkShownInPlace) {
    TestProgramFolder folder;
    folder.addArtwork();
    SharedForm form(nullptr);
    DesktopPage page(form, nullptr);
    const QImage designed = PagePicture(page);
    page.ShowDesktopContent();
    ASSERT_EQ(page.faceName(), QStringLiteral("zm.dll"));
    EXPECT_EQ(PagePicture(page), designed);

    const QString builtIn = QStringLiteral(":/layout/desktop-page.pixels");
    const QResource resource(builtIn);
    ASSERT_TRUE(resource.isValid());
    EXPECT_EQ(DesignedPicture(builtIn).toImage().constBits(), resource.data() + PixelPicture::HeaderBytes);
}

// The captions of the nine totals are part of the picture: a picture file that can't be read must not
// take them away.
TEST(DesktopPage, APictureFileThatCantBeReadLeavesThePageThePictureItHas) {
    struct Case {
        const char* what;
        bool shownBefore; // the page had shown the file once before it went bad
        bool broken;      // the file is there, but is no picture; otherwise it is missing
    };
    const Case cases[] = {
        {"missing at the first opening", false, false},
        {"broken at the first opening", false, true},
        {"missing at a later opening", true, false},
        {"broken at a later opening", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        folder.addArtwork();
        ScriptedMessages messages;
        SharedForm form(nullptr);
        DesktopPage page(form, nullptr);
        if (c.shownBefore) page.ShowDesktopContent();
        const QImage before = PagePicture(page);
        // Not a bare background: there are frames and captions to keep.
        QImage bare(before.size(), before.format());
        bare.fill(before.pixel(0, 0));
        EXPECT_NE(before, bare);

        const QString file = folder.file(QStringLiteral("zm.dll"));
        ASSERT_TRUE(QFile::remove(file));
        if (c.broken) {
            QFile spoilt(file);
            ASSERT_TRUE(spoilt.open(QIODevice::WriteOnly));
            spoilt.write("not a picture");
        }
        page.ShowDesktopContent();
        EXPECT_EQ(PagePicture(page), before);
        EXPECT_TRUE(page.hasFace());
        // The handler went on with the totals.
        EXPECT_EQ(page.Label15[1]->text(), QStringLiteral("0.00"));
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    }
}

TEST(DesktopPage, ADatabaseThatCantBeReadIsReportedOnceAndThePageStillOpens) {
    ShortBusyWait shortWait;
    const struct {
        const char* what;
        std::function<std::shared_ptr<void>(const QString& path)> spoil;
        QString expected;
    } cases[] = {
        {"missing",
         [](const QString& path) {
             QFile::remove(path);
             return nullptr;
         },
         QStringLiteral("找不到数据库文件“qsb.dll”。")},
        // Healthy, only busy: the user must not be told to throw it away.
        {"held by another program",
         [](const QString& path) { return std::make_shared<OtherProgram>(path, "begin exclusive;"); },
         QStringLiteral("数据库文件“qsb.dll”正被其他程序占用，请关闭那个程序或者稍后再试。")},
        {"another program's file",
         [](const QString& path) {
             QFile file(path);
             file.open(QIODevice::WriteOnly | QIODevice::Truncate);
             file.write("not a database");
             return nullptr;
         },
         QStringLiteral("文件“qsb.dll”不是本程序的数据库。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        ScriptedMessages messages;
        const std::shared_ptr<void> spoiled = c.spoil(folder.databasePath());
        SharedForm form(nullptr);
        DesktopPage page(form, nullptr);
        page.ShowDesktopContent();
        EXPECT_EQ(messages.texts(), QStringList{c.expected});
        EXPECT_TRUE(page.Picture2->drawn().empty());
    }
}

// Without accounts the chart box shows the empty frame it showed at start-up each time the page opens
// again, not a bare box; the first account's chart replaces it.
TEST(DesktopPage, WithoutAccountsOpeningThePageAgainShowsTheEmptyFrameOfTheStartUp) {
    TestProgramFolder folder;
    SharedForm form(nullptr);
    DesktopPage page(form, nullptr);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    FaultReport faults;
    page.LoadStartUpContent(faults, true);
    const auto atStartUp = PrintedTexts(*page.Picture2);
    const QImage startUpPicture = page.Picture2->grab().toImage();
    ASSERT_FALSE(page.Picture2->drawn().empty());
    QImage bare(startUpPicture.size(), startUpPicture.format());
    bare.fill(startUpPicture.pixel(1, 1));
    EXPECT_NE(startUpPicture, bare);

    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        page.ShowDesktopContent();
        EXPECT_EQ(page.Picture2->drawn().size(), 3u);
        EXPECT_EQ(PrintedTexts(*page.Picture2), atStartUp);
        EXPECT_EQ(page.Picture2->grab().toImage(), startUpPicture);
    }

    AddRow(QStringLiteral("账户表"), {{"账户名称", QStringLiteral("现金")}, {"初始金额", 100}});
    page.ShowDesktopContent();
    EXPECT_EQ(FilledBoxes(*page.Picture2, BarFront).size(), 1u);
}

TEST(DesktopPage, AFigureWiderThanItsLabelRunsOnAlongItsRuleButNoFurther) {
    TestProgramFolder folder;
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    AddRow(QStringLiteral("收入表"), {{"时间", QStringLiteral("2026-11-20")}, {"金额", 987654321.25}});
    // Fifteen entries make the total, since no one amount that large can be held to the cent.
    for (int i = 0; i < 15; ++i)
        AddRow(QStringLiteral("收入表"), {{"时间", QStringLiteral("2026-12-02")}, {"金额", 6.0e13}});
    SharedForm form(nullptr);
    DesktopPage page(form, nullptr);
    page.ShowDesktopContent();

    // 上月收入 is wider than its 735 twips and has room on its rule: it shows whole.
    const CaptionLabel* lastMonth = page.Label15[8];
    EXPECT_EQ(lastMonth->text(), QStringLiteral("987,654,321.25"));
    const QRect lastPlace = TwipsGeometry(lastMonth);
    EXPECT_EQ(lastPlace.topLeft(), QPoint(11790, 930));
    EXPECT_GE(PixelsFromTwips(lastPlace.width()),
              lastMonth->fontMetrics().horizontalAdvance(lastMonth->text()));
    // 本月收入 would pass the end of its rule and the edge of its frame: it stops there.
    const CaptionLabel* month = page.Label15[1];
    EXPECT_EQ(month->text(), QStringLiteral("900,000,000,000,000.00"));
    EXPECT_EQ(TwipsGeometry(month).right() + 1, 9960);
    // A short figure keeps its designed size.
    EXPECT_EQ(TwipsGeometry(page.Label15[7]).width(), 825);
}

TEST(DesktopPage, ATotalThatIsNoFiniteNumberSaysSoAndThePageStillOpens) {
    TestProgramFolder folder;
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    ScriptedMessages messages;
    // Amounts another program wrote past what the sums can hold: two that add up beyond the largest
    // double, one stored as infinity, and account totals whose balance is infinity less infinity.
    Connection& other = Connection::of(folder.databasePath());
    other.execute(QStringLiteral("insert into 收入表 (时间, 金额) values ('2026-12-01', 1e308), "
                                 "('2026-12-02', 1e308), ('2026-11-05', 12.5)"));
    other.execute(QStringLiteral("insert into 支出表 (时间, 金额) values ('2025-01-01', 9e999)"));
    other.execute(QStringLiteral("insert into 账户表 (账户名称, 初始金额, 收入金额, 支出金额) "
                                 "values ('银行', 50, null, null), ('现金', 10, 9e999, 9e999)"));
    other.execute(QStringLiteral("insert into 借入表 (账户, 借款金额) values ('现金', 300)"));
    SharedForm form(nullptr);
    DesktopPage page(form, nullptr);
    page.ShowDesktopContent();

    // Finite amounts past every number add up to a sum beyond every number; an amount stored as no
    // finite number can't be counted.
    const std::map<int, QString> shown = {
        {1, QStringLiteral("inf")},     {7, QStringLiteral("0.00")},  {8, QStringLiteral("12.50")},
        {9, QStringLiteral("0.00")},    {10, QStringLiteral("inf")},  {11, QStringLiteral("无法计算")},
        {12, QStringLiteral("300.00")}, {13, QStringLiteral("0.00")}, {14, QStringLiteral("无法计算")},
    };
    for (const auto& [index, text] : shown)
        EXPECT_EQ(page.Label15[index]->text(), text) << index;
    // Each figure says what it is: nothing is left out to be told in a message.
    EXPECT_EQ(messages.texts(), QStringList());
    // The page went on to its account chart.
    EXPECT_FALSE(FilledBoxes(*page.Picture2, BarFront).empty());
}

TEST(DesktopPage, ChartButtonsAndTheirCaptionsShowTheirFacesBeforeTheChartIsDrawn) {
    TestProgramFolder folder;
    folder.addArtwork();
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    FillDatabase(folder.databasePath(), {300, 3, QDate(2026, 12, 14), QStringLiteral("家人")});
    SharedForm form(nullptr);
    DesktopPage page(form, nullptr);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    struct Case {
        const char* what;
        QWidget* control;
        int button;
    };
    const Case cases[] = {
        {"the caption 本年支出", page.Label18[2], 2},
        {"the picture of 支出分类", page.Image9[4], 4},
    };
    for (const Case& c : cases) {
        page.Picture2->Cls();
        ImageControl* button = page.Image9[c.button];
        QStringList seen;
        const auto record = [&](const char* event) {
            seen << QStringLiteral("%1 %2 %3")
                        .arg(QLatin1String(event), button->faceName(),
                             page.Picture2->drawn().empty() ? QStringLiteral("blank")
                                                            : QStringLiteral("drawn"));
        };
        QList<QMetaObject::Connection> connections;
        if (auto* caption = qobject_cast<CaptionLabel*>(c.control)) {
            connections << QObject::connect(caption, &CaptionLabel::mouseDown, [&] { record("down"); });
            connections << QObject::connect(caption, &CaptionLabel::mouseUp, [&] { record("up"); });
        } else {
            connections << QObject::connect(button, &ImageControl::mouseDown, [&] { record("down"); });
            connections << QObject::connect(button, &ImageControl::mouseUp, [&] { record("up"); });
        }
        // Beside the caption that covers the middle of its picture.
        const QPoint at =
            c.control->mapTo(&page, c.control == button ? QPoint(8, 5) : c.control->rect().center());
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, at);
        record("after");
        for (const auto& connection : connections)
            QObject::disconnect(connection);

        EXPECT_EQ(seen, QStringList({"down daa.dll blank", "up dat.dll blank", "after dat.dll drawn"}))
            << c.what;
        EXPECT_TRUE(button->hasFace()) << c.what;
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor) << c.what;
    }

    // A button held down, for a look at the row.
    ImageControl* held = page.Image9[1];
    const QPoint at = held->mapTo(&page, held->rect().center());
    QTest::mousePress(page.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(held->faceName(), QStringLiteral("daa.dll"));
    for (int i : {0, 2, 3, 4, 5})
        EXPECT_EQ(page.Image9[i]->faceName(), QStringLiteral("dat.dll")) << i;
    render(page, QStringLiteral("desktop-chart-button-pressed.png"));
    QTest::mouseRelease(page.windowHandle(), Qt::LeftButton, {}, at);
}

TEST(DesktopPage, ItsPageSwitchesShowItsBoxInPlaceAndTellTheWindowWhichEntryToMark) {
    TestProgramFolder folder;
    folder.addArtwork();
    QWidget window;
    SharedForm form(&window);
    DesktopPage page(form, &window);
    QStringList told;
    QObject::connect(&page, &DesktopPage::opening,
                     [&](int navigationIndex) { told << QStringLiteral("opening %1").arg(navigationIndex); });
    QObject::connect(&page, &DesktopPage::shown,
                     [&](int pageBox) { told << QStringLiteral("shown %1").arg(pageBox); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Another page was shown in its place, with the pop-ups open over it.
    const auto elsewhere = [&] {
        page.hide();
        PlaceInTwips(&page, 330, 1710, 14160, 6825);
        form.List1->show();
        form.CategoryChooserPanel->show();
        told.clear();
    };

    elsewhere();
    FaultReport faults;
    page.ShowStartUpPage(faults, true);
    EXPECT_EQ(told, (QStringList{QStringLiteral("shown 30"), QStringLiteral("opening 0")}));
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(TwipsGeometry(&page), DesktopPage::PageBoxPlace);
    EXPECT_TRUE(form.List1->isHidden());
    EXPECT_TRUE(form.CategoryChooserPanel->isHidden());
    // The start-up keeps the designed picture and writes its totals in the start-up style.
    EXPECT_TRUE(page.faceName().isEmpty());
    EXPECT_EQ(page.Label15[10]->text(), QStringLiteral("0"));

    elsewhere();
    page.ShowPage();
    EXPECT_EQ(told, (QStringList{QStringLiteral("opening 0"), QStringLiteral("shown 30")}));
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(TwipsGeometry(&page), DesktopPage::PageBoxPlace);
    EXPECT_EQ(page.faceName(), QStringLiteral("zm.dll"));
    EXPECT_FALSE(form.List1->isHidden());
    EXPECT_FALSE(form.CategoryChooserPanel->isHidden());
}
