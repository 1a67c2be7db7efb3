#include "FillDatabase.h"
#include "data/DataControl.h"
#include "desktop/ChartRecords.h"
#include "desktop/DesktopPage.h"
#include "platform/Twips.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

TEST(DesktopPage, OpensWithItsTotalsAndAccountChartAndCaptionsClickLikeTheirButtons) {
    TestProgramFolder folder;
    folder.addArtwork();
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    FillDatabase(folder.databasePath(), {2000, 3, QDate(2026, 12, 14), QStringLiteral("家人")});
    DataControl adodc3;
    DesktopPage page(adodc3, nullptr);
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

TEST(DesktopPage, AMissingDatabaseIsReportedAndThePageStillOpens) {
    TestProgramFolder folder;
    ScriptedMessages messages;
    QFile::remove(folder.databasePath());
    DataControl adodc3;
    DesktopPage page(adodc3, nullptr);
    page.ShowDesktopContent();
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("找不到数据库文件")));
    EXPECT_TRUE(page.Picture2->drawn().empty());
}

TEST(DesktopPage, AFigureWiderThanItsLabelRunsOnAlongItsRuleButNoFurther) {
    TestProgramFolder folder;
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    AddRow(QStringLiteral("收入表"), {{"时间", QStringLiteral("2026-11-20")}, {"金额", 987654321.25}});
    AddRow(QStringLiteral("收入表"), {{"时间", QStringLiteral("2026-12-02")}, {"金额", 9.0e14}});
    DataControl adodc3;
    DesktopPage page(adodc3, nullptr);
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
