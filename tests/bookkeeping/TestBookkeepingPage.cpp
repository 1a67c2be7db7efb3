#include "BookkeepingFixture.h"
#include "FillDatabase.h"
#include "bookkeeping/BookkeepingPage.h"
#include "commands/RunBookkeepingCommand.h"
#include "commands/RunLabel24Command.h"
#include "platform/ChartCanvas.h"
#include "platform/Twips.h"
#include "services/NavigationTables.h"
#include "services/SharedForm.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"

#include <QFontMetricsF>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

const NavigationEntry& bookkeepingEntry() {
    for (const NavigationEntry& entry : NavigationTables::entries())
        if (entry.index == 1) return entry;
    throw std::logic_error("no bookkeeping entry");
}

// The page as the main window builds and wires it.
struct PageUnderTest {
    explicit PageUnderTest(QWidget* window = nullptr) : form(window), page(bookkeepingEntry(), form, window) {
        QObject::connect(&page, &BookkeepingPage::commandClicked,
                         [this](int index) { RunBookkeepingCommand(page, index); });
        QObject::connect(&page, &BookkeepingPage::captionClicked,
                         [this](int index) { RunLabel24Command(page, index); });
        page.resize(PixelsFromTwips(14160), PixelsFromTwips(6825));
        page.show();
        if (window != nullptr) window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.window()));
        page.ShowBookkeepingPage();
    }

    QStringList column(int col) const {
        QStringList texts;
        for (int r = 1; r < page.Ms1->Rows(); ++r)
            texts << page.Ms1->TextMatrix(r, col);
        return texts;
    }
    QStringList totals() const {
        QStringList texts;
        for (int c = 1; c < page.IncomeTotals->Cols(); ++c)
            texts << page.IncomeTotals->TextMatrix(0, c);
        return texts;
    }
    void clickRow(int row) {
        GridControl& grid = *page.Ms1;
        const QPoint at(PixelsFromTwips(grid.ColPos(2) + grid.ColWidth(2) / 2),
                        PixelsFromTwips(grid.RowPos(row) + grid.RowHeight(row) / 2));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    }
    void clickCaption(int index) { QTest::mouseClick(page.Label24[index], Qt::LeftButton); }
    void type(int box, const char* text) { page.IncomeBoxes[box]->setText(u(text)); }
    QStringList boxes() const {
        QStringList texts;
        for (QLineEdit* box : page.IncomeBoxes)
            texts << box->text();
        return texts;
    }
    bool commandOpen(int index) const {
        return form.Image5[index]->isEnabled() && page.Label24[index + 6]->isEnabled();
    }

    SharedForm form;
    BookkeepingPage page;
};

void income(const char* day, const char* item, const char* payer, const QVariant& amount,
            const char* account) {
    AddRow(QStringLiteral("收入表"), {{"时间", u(day)},
                                      {"项目", u(item)},
                                      {"收付款人", u(payer)},
                                      {"金额", amount},
                                      {"账户", u(account)}});
}

} // namespace

TEST(BookkeepingPage, OpensWithTheListItsTotalsAndTheMonthFigures) {
    TestProgramFolder folder;
    folder.addArtwork();
    FrozenClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    income("2024-2-10", "工资", "张三", 1000, "银行");
    income("2024-3-1", "奖金", "张三", 2500.5, "现金");
    income("2024-3-2", "工资", "", 0, "银行");
    PageUnderTest shown;
    BookkeepingPage& page = shown.page;
    EXPECT_EQ(shown.column(1), (QStringList{u("1"), u("2"), u("3")}));
    EXPECT_EQ(shown.column(5), (QStringList{u("￥1,000.0"), u("￥2,500.5"), u("￥.0")}));
    EXPECT_EQ(shown.totals(), (QStringList{u("总计:"), u("3天(次)记录"), u("收入项数：2"), u("成员总数：2"),
                                           u("￥3,500.5元"), u("账户总数：2"), QString()}));
    EXPECT_EQ(page.IncomeTotals->Top(), page.Ms1->Top() + page.Ms1->Height());
    EXPECT_EQ(page.IncomeTotals->ColWidth(7), page.Ms1->ColWidth(7));
    EXPECT_EQ(page.Label24[45]->text(), u("1,000.00"));
    EXPECT_EQ(page.Label24[46]->text(), u("2,500.50"));
    EXPECT_EQ(page.Label24[48]->text(), u("1,500.50"));
    EXPECT_EQ(shown.boxes(),
              (QStringList{u("2024-02-10"), u("工资"), u("张三"), u("1000"), u("银行"), QString()}));
    for (QLineEdit* box : page.IncomeBoxes)
        EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(shown.commandOpen(4));
    EXPECT_TRUE(shown.commandOpen(5));
    EXPECT_TRUE(shown.commandOpen(6));
    EXPECT_FALSE(shown.commandOpen(7));
    EXPECT_TRUE(page.IncomePageActive);
    EXPECT_EQ(shown.form.DatePickerTarget.Box(1), page.IncomeBoxes[DateBox]);
    render(page, QStringLiteral("bookkeeping-page.png"));
}

TEST(BookkeepingPage, AnEmptyTableShowsNoRecordAndZeroFigures) {
    TestProgramFolder folder;
    folder.addArtwork();
    PageUnderTest shown;
    EXPECT_EQ(shown.page.Ms1->Rows(), 2);
    EXPECT_EQ(shown.column(1), QStringList{QString()});
    EXPECT_EQ(shown.totals(), (QStringList{u("总计:"), u("0天(次)记录"), u("收入项数：0"), u("成员总数：0"),
                                           u("元"), u("账户总数：0"), QString()}));
    for (int label : {45, 46, 48})
        EXPECT_EQ(shown.page.Label24[label]->text(), u("0.00")) << label;
    EXPECT_EQ(shown.boxes(), QStringList(6, QString()));
    render(shown.page, QStringLiteral("bookkeeping-page-empty.png"));
}

TEST(BookkeepingPage, AnEntryAddedAndEditedThroughItsButtonsBooksItsAccount) {
    TestProgramFolder folder;
    FrozenClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    AddRow(QStringLiteral("账户表"), {{"账户名称", u("现金")}, {"收入金额", 100}});
    income("2024-3-1", "工资", "张三", 7, "银行");
    PageUnderTest shown;
    shown.clickCaption(10);
    EXPECT_EQ(shown.boxes(), QStringList(6, QString()));
    EXPECT_FALSE(shown.commandOpen(4));
    EXPECT_TRUE(shown.commandOpen(7));
    EXPECT_TRUE(shown.page.IncomeBoxes[AmountBox]->isEnabled());
    shown.type(DateBox, "2024-3-5");
    shown.type(AmountBox, "12.34");
    shown.type(AccountBox, "现金");
    QTest::mouseClick(shown.form.Image5[7], Qt::LeftButton);
    EXPECT_EQ(IncomeTotal(u("现金")), u("112.34"));
    EXPECT_EQ(shown.column(5), (QStringList{u("￥7.00"), u("￥12.34")}));
    // The save lays the list out narrower; the totals row keeps the opening's columns.
    EXPECT_EQ(shown.page.Ms1->ColWidth(2), 1200);
    EXPECT_EQ(shown.page.Ms1->ColWidth(7), 12735 - 7000);
    EXPECT_EQ(shown.page.IncomeTotals->ColWidth(2), 1350);
    EXPECT_FALSE(shown.commandOpen(7));
    EXPECT_FALSE(shown.page.IncomeBoxes[AmountBox]->isEnabled());
    shown.page.ShowBookkeepingPage();
    EXPECT_EQ(shown.column(5), (QStringList{u("￥7.0"), u("￥12.3")}));
    EXPECT_EQ(shown.totals().at(4), u("￥19.3元"));
    EXPECT_EQ(IncomeTotal(u("现金")), u("112.34"));

    shown.clickRow(2);
    EXPECT_EQ(shown.page.IncomeBoxes[AmountBox]->text(), u("12.34"));
    shown.clickCaption(11);
    EXPECT_TRUE(shown.page.IncomeBoxes[AmountBox]->isEnabled());
    EXPECT_FALSE(shown.commandOpen(6));
    EXPECT_TRUE(shown.commandOpen(5));
    shown.type(AmountBox, "20");
    shown.clickCaption(13);
    EXPECT_EQ(IncomeTotal(u("现金")), u("120"));

    shown.page.ShowBookkeepingPage();
    EXPECT_EQ(shown.column(5), (QStringList{u("￥7.0"), u("￥20.0")}));
}

TEST(BookkeepingPage, WhileAnEntryIsTypedARowClickIsIgnoredAndLeavingTheTabDropsIt) {
    TestProgramFolder folder;
    income("2024-3-1", "工资", "张三", 7, "银行");
    income("2024-3-2", "奖金", "李四", 9, "银行");
    for (int command : {10, 11}) {
        PageUnderTest shown;
        shown.clickCaption(command);
        shown.type(DateBox, "2024-3-9");
        shown.type(AmountBox, "55");
        shown.clickRow(2);
        EXPECT_EQ(shown.page.IncomeBoxes[AmountBox]->text(), u("55")) << command;
        EXPECT_EQ(shown.page.Ms1->Row(), 1) << command;
        EXPECT_TRUE(shown.commandOpen(7));

        shown.page.ShowTab(2);
        shown.page.ShowIncomeEntryTab();
        EXPECT_EQ(shown.page.IncomeBoxes[AmountBox]->text(), u("7")) << command;
        EXPECT_FALSE(shown.commandOpen(7));
        EXPECT_EQ(TableText(QStringLiteral("收入表")).size(), 2);
        EXPECT_EQ(shown.column(5), (QStringList{u("￥7.0"), u("￥9.0")}));
    }
}

TEST(BookkeepingPage, ASaveThatCantBeStoredTellsWhyAndKeepsThePanel) {
    TestProgramFolder folder;
    ScriptedMessages messages;
    PageUnderTest shown;
    shown.clickCaption(10);
    shown.type(DateBox, "2024-3-5");
    shown.type(AmountBox, "十元");
    shown.clickCaption(13);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().front().contains(u("十元")));
    EXPECT_TRUE(TableText(QStringLiteral("收入表")).isEmpty());
    EXPECT_TRUE(shown.commandOpen(7));
    EXPECT_EQ(shown.page.IncomeBoxes[AmountBox]->text(), u("十元"));
}

TEST(BookkeepingPage, OpensOnTheFillersRecordsWithEveryRecordListedAndTheTotalsInStep) {
    TestProgramFolder folder;
    folder.addArtwork();
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    FillDatabase(folder.databasePath(), {300, 7, QDate(2026, 12, 14), QStringLiteral("家人")});
    PageUnderTest shown;
    EXPECT_EQ(shown.page.Ms1->Rows() - 1, TableText(QStringLiteral("收入表")).size());
    EXPECT_EQ(shown.totals().at(1), QStringLiteral("%1天(次)记录").arg(shown.page.Ms1->Rows() - 1));
    for (const QString& amount : shown.column(5))
        EXPECT_TRUE(amount.isEmpty() || amount.startsWith(u("￥"))) << amount.toStdString();
    render(shown.page, QStringLiteral("bookkeeping-page-filled.png"));
}

TEST(BookkeepingPage, TheIncomeButtonsShowTheirFacesAndThePanelPutsThemBack) {
    TestProgramFolder folder;
    folder.addArtwork();
    PageUnderTest shown;
    for (int i = 4; i <= 7; ++i)
        EXPECT_EQ(shown.form.Image5[i]->faceName(), u("dq.dll")) << i;
    struct Case {
        int caption;
        int picture;
    };
    for (const Case& c : {Case{10, 4}, Case{11, 5}, Case{12, 6}}) {
        QTest::mousePress(shown.page.Label24[c.caption], Qt::LeftButton);
        EXPECT_EQ(shown.form.Image5[c.picture]->faceName(), u("msdown.dll")) << c.caption;
        QTest::mouseRelease(shown.page.Label24[c.caption], Qt::LeftButton);
        EXPECT_EQ(shown.form.Image5[c.picture]->faceName(), u("msup.dll")) << c.caption;
    }
    shown.page.ShowBookkeepingPage();
    QTest::mouseMove(shown.form.Image5[5], QPoint(5, 5));
    EXPECT_EQ(shown.form.Image5[5]->faceName(), u("msmove.dll"));
    QTest::mouseMove(shown.page.IncomePanel, QPoint(2, 2));
    EXPECT_EQ(shown.form.Image5[5]->faceName(), u("dq.dll"));
}

TEST(BookkeepingPage, LeavingThePageDropsTheEntryBeingTyped) {
    TestProgramFolder folder;
    AddRow(QStringLiteral("账户表"), {{"账户名称", u("银行")}, {"收入金额", 100}});
    income("2024-3-1", "工资", "张三", 7, "银行");
    PageUnderTest shown;
    shown.clickCaption(11);
    shown.type(AmountBox, "70");
    shown.page.hide();
    EXPECT_EQ(shown.page.IncomeBoxes[AmountBox]->text(), u("7"));
    shown.page.show();
    EXPECT_FALSE(shown.commandOpen(7));
    EXPECT_TRUE(shown.commandOpen(5));
    EXPECT_FALSE(shown.page.IncomeBoxes[AmountBox]->isEnabled());
    EXPECT_EQ(IncomeField(1, "金额"), u("7"));
    EXPECT_EQ(IncomeTotal(u("银行")), u("100"));
}

TEST(BookkeepingPage, HidingTheWindowAroundThePageKeepsTheEntryBeingTyped) {
    TestProgramFolder folder;
    income("2024-3-1", "工资", "张三", 7, "银行");
    QWidget window;
    window.resize(PixelsFromTwips(14160), PixelsFromTwips(6825));
    PageUnderTest shown(&window);
    shown.clickCaption(11);
    shown.type(AmountBox, "70");
    window.hide();
    window.show();
    EXPECT_EQ(shown.page.IncomeBoxes[AmountBox]->text(), u("70"));
    EXPECT_TRUE(shown.page.IncomeBoxes[AmountBox]->isEnabled());
    shown.clickCaption(13);
    EXPECT_EQ(IncomeField(1, "金额"), u("70"));
}

TEST(BookkeepingPage, EveryCommandThatRunsToItsEndLaysOutThePlainIncomeAmounts) {
    TestProgramFolder folder;
    income("2024-3-1", "工资", "张三", 7, "银行");
    struct Case {
        int index;
        bool adding; // the panel adds an entry with an empty date box first
        const char* amount;
    };
    // 保存 with an empty date box ends early; indexes with no command of their own yet, or none at all,
    // still run the closing step.
    const Case cases[] = {
        {0, false, "￥234.50"},  {3, false, "￥234.50"}, {6, false, "￥234.50"}, {8, false, "￥234.50"},
        {99, false, "￥234.50"}, {5, false, "￥234.50"}, {7, true, "234.5"},
    };
    for (const Case& c : cases) {
        PageUnderTest shown;
        if (c.adding) RunBookkeepingCommand(shown.page, 4);
        shown.page.Ms1->setTextMatrix(1, 5, u("234.5"));
        RunBookkeepingCommand(shown.page, c.index);
        EXPECT_EQ(shown.page.Ms1->TextMatrix(1, 5), u(c.amount)) << c.index;
    }
}

// The empty frame leaves the box's font at 10 points; the next chart with data must still print its
// value lines and dates apart from each other and inside the box.
TEST(BookkeepingPage, TheChartsLabelsStayApartAndInsideTheBoxAfterAnEmptyFrame) {
    TestProgramFolder folder;
    PageUnderTest shown;
    ChartCanvas& chart = *shown.page.IncomeChart;
    ASSERT_FALSE(chart.drawn().empty());
    for (int day = 1; day <= 7; ++day)
        income(QStringLiteral("2024-3-%1").arg(day).toUtf8().constData(), "工资", "张三", 1000 * day + 7,
               "银行");
    shown.page.ShowBookkeepingPage();

    const QTransform toPixels = chart.toPixels();
    std::vector<QRectF> labels;
    for (const ChartCanvas::Drawn& item : chart.drawn()) {
        if (item.kind != ChartCanvas::Drawn::Kind::Text) continue;
        const QRectF ink = QFontMetricsF(item.font).tightBoundingRect(item.text);
        const QPointF topLeft = toPixels.map(item.from);
        const QFontMetricsF metrics(item.font);
        labels.push_back(ink.translated(topLeft + QPointF(0, metrics.ascent())));
    }
    ASSERT_EQ(labels.size(), 13u); // five value lines, "0" and seven dates
    const QRectF box(QPointF(0, 0), QSizeF(chart.size()));
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(box.contains(labels[i])) << i;
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i].intersects(labels[j])) << i << " and " << j;
    }
}
