#include "BookkeepingFixture.h"
#include "FillDatabase.h"
#include "bookkeeping/BookkeepingPage.h"
#include "data/DatabaseError.h"
#include "data/ProgramFolder.h"
#include "platform/ChartCanvas.h"
#include "platform/Twips.h"
#include "services/NavigationTables.h"
#include "services/RunGuarded.h"
#include "services/SharedForm.h"
#include "services/TypedInputMove.h"
#include "support/ChartTexts.h"
#include "support/FiguresPastCents.h"
#include "support/LongPaste.h"
#include "support/ManyEntries.h"
#include "support/OtherProgram.h"
#include "support/PrintQString.h"
#include "support/ProgramForm.h"
#include "support/ReadsFailAfterCommit.h"
#include "support/Rendering.h"
#include "support/RowInView.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/WholeTotals.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace {

// The page as the main window builds and wires it.
struct PageUnderTest {
    explicit PageUnderTest(QWidget* window = nullptr)
        : form(window, [this] { return &page; }), page(bookkeepingEntry(), form, window) {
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
        for (int c = 1; c < page.Income.totals->Cols(); ++c)
            texts << page.Income.totals->TextMatrix(0, c);
        return texts;
    }
    void clickRow(int row) {
        GridControl& grid = *page.Ms1;
        const QPoint at(PixelsFromTwips(grid.ColPos(2) + grid.ColWidth(2) / 2),
                        PixelsFromTwips(grid.RowPos(row) + grid.RowHeight(row) / 2));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    }
    void clickCaption(int index) { QTest::mouseClick(page.Label24[index], Qt::LeftButton); }
    void type(int box, const char* text) { page.Income.boxes[box]->setText(u(text)); }
    QStringList boxes() const {
        QStringList texts;
        for (QLineEdit* box : page.Income.boxes)
            texts << box->text();
        return texts;
    }
    // The same, on the tab of either side.
    EntryTab& tab(const EntrySide& side) { return &side == &ExpenseSide() ? page.Expense : page.Income; }
    QStringList column(const EntrySide& side, int col) {
        QStringList texts;
        for (int r = 1; r < tab(side).grid->Rows(); ++r)
            texts << tab(side).grid->TextMatrix(r, col);
        return texts;
    }
    void clickRow(const EntrySide& side, int row) {
        GridControl& grid = *tab(side).grid;
        const QPoint at(PixelsFromTwips(grid.ColPos(2) + grid.ColWidth(2) / 2),
                        PixelsFromTwips(grid.RowPos(row) + grid.RowHeight(row) / 2));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    }
    void type(const EntrySide& side, int box, const QString& text) { tab(side).boxes[box]->setText(text); }
    // A click on the caption of 增加, 编辑, 删除 or 保存 (0 to 3) of that side.
    void command(const EntrySide& side, int i) { clickCaption(side.firstCommand + i + 6); }
    void openTab(const EntrySide& side) {
        if (&side == &ExpenseSide())
            page.ShowExpenseEntryTab();
        else
            page.ShowBookkeepingPage();
    }
    bool commandOpen(int index) const {
        return form.Image5[index]->isEnabled() && page.Label24[index + 6]->isEnabled();
    }

    ProgramForm form;
    BookkeepingPage page;
};

// An entry as the page stores one, with its major category.
void income(const char* day, const char* item, const char* payer, const QVariant& amount,
            const char* account) {
    AddRow(QStringLiteral("收入表"), {{"时间", u(day)},
                                      {"项目", u(item)},
                                      {"收付款人", u(payer)},
                                      {"金额", amount},
                                      {"账户", u(account)},
                                      {"项目大类", u("日常")}});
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
    EXPECT_EQ(page.Income.totals->Top(), page.Ms1->Top() + page.Ms1->Height());
    EXPECT_EQ(page.Income.totals->ColWidth(7), page.Ms1->ColWidth(7));
    EXPECT_EQ(page.Label24[45]->text(), u("1,000.00"));
    EXPECT_EQ(page.Label24[46]->text(), u("2,500.50"));
    EXPECT_EQ(page.Label24[48]->text(), u("1,500.50"));
    EXPECT_EQ(shown.boxes(),
              (QStringList{u("2024-02-10"), u("工资"), u("张三"), u("1000"), u("银行"), QString()}));
    for (QLineEdit* box : page.Income.boxes)
        EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(shown.commandOpen(4));
    EXPECT_TRUE(shown.commandOpen(5));
    EXPECT_TRUE(shown.commandOpen(6));
    EXPECT_FALSE(shown.commandOpen(7));
    EXPECT_EQ(page.ActiveEntryTab, &page.Income);
    EXPECT_EQ(shown.form.DatePickerTarget.Box(1), page.Income.boxes[DateBox]);
    render(page, QStringLiteral("bookkeeping-page.png"));
}

TEST(BookkeepingPage, AnEmptyTableShowsNoRecordAndZeroFigures) {
    TestProgramFolder folder;
    folder.addArtwork();
    PageUnderTest shown;
    EXPECT_EQ(shown.page.Ms1->Rows(), 2);
    EXPECT_EQ(shown.column(1), QStringList{QString()});
    // No sum, and no "元" standing alone for it.
    EXPECT_EQ(shown.totals(), (QStringList{u("总计:"), u("0天(次)记录"), u("收入项数：0"), u("成员总数：0"),
                                           QString(), u("账户总数：0"), QString()}));
    for (int label : {45, 46, 48})
        EXPECT_EQ(shown.page.Label24[label]->text(), u("0.00")) << label;
    EXPECT_EQ(shown.boxes(), QStringList(6, QString()));
    render(shown.page, QStringLiteral("bookkeeping-page-empty.png"));
}

// Two thousand entries of millions: every figure of the totals row shows whole, when the page opens
// and after a save has laid the list out narrower.
TEST(BookkeepingPage, TheTotalsRowShowsEveryFigureWholeBeforeAndAfterASave) {
    TestProgramFolder folder;
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    AddRow(QStringLiteral("账户表"), {{"账户名称", u("银行")}});
    AddManyEntries(folder.databasePath(), QStringLiteral("收入表"), 2003, 3103.83);
    PageUnderTest shown;
    GridControl& totals = *shown.page.Income.totals;
    EXPECT_EQ(shown.totals().at(1), u("2003天(次)记录"));
    EXPECT_EQ(shown.totals().at(4), u("￥6,216,971.5元"));
    ExpectTotalsShowWhole(totals);
    render(shown.page, QStringLiteral("bookkeeping-page-millions.png"));

    shown.clickCaption(10);
    shown.type(DateBox, "2026-12-14");
    shown.type(AmountBox, "1234567.89");
    shown.type(AccountBox, "银行");
    QTest::mouseClick(shown.form.Image5[7], Qt::LeftButton);
    ASSERT_EQ(shown.page.Ms1->Rows(), 2005);
    EXPECT_EQ(shown.page.Ms1->ColWidth(5), 1200);
    ExpectTotalsShowWhole(totals);
    // The columns together are as wide as the list's, and stand under them but where a figure took
    // the room its neighbours spared: a column is wider than the list's above it only for a figure
    // that would not fit the list's, and the row's ends stay under the list's.
    int width = 0;
    int listWidth = 0;
    for (int c = 0; c < totals.Cols(); ++c) {
        width += totals.ColWidth(c);
        listWidth += shown.page.Ms1->ColWidth(c);
        if (totals.ColWidth(c) > shown.page.Ms1->ColWidth(c)) {
            EXPECT_GT(totals.TextWidth(totals.TextMatrix(0, c)), shown.page.Ms1->ColWidth(c)) << c;
        }
    }
    EXPECT_EQ(width, listWidth);
    EXPECT_EQ(totals.ColWidth(0), shown.page.Ms1->ColWidth(0));
    EXPECT_EQ(totals.ColWidth(totals.Cols() - 1), shown.page.Ms1->ColWidth(totals.Cols() - 1));
    render(shown.page, QStringLiteral("bookkeeping-page-millions-saved.png"));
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
    EXPECT_TRUE(shown.page.Income.boxes[AmountBox]->isEnabled());
    shown.type(DateBox, "2024-3-5");
    shown.type(AmountBox, "12.34");
    shown.type(AccountBox, "现金");
    QTest::mouseClick(shown.form.Image5[7], Qt::LeftButton);
    EXPECT_EQ(IncomeTotal(u("现金")), u("112.34"));
    EXPECT_EQ(shown.column(5), (QStringList{u("￥7.00"), u("￥12.34")}));
    // The save lays the list out narrower, and the totals row under it with it.
    EXPECT_EQ(shown.page.Ms1->ColWidth(2), 1200);
    EXPECT_EQ(shown.page.Ms1->ColWidth(7), 12735 - 7000);
    for (int c = 0; c <= 7; ++c)
        EXPECT_EQ(shown.page.Income.totals->ColWidth(c), shown.page.Ms1->ColWidth(c)) << c;
    EXPECT_FALSE(shown.commandOpen(7));
    EXPECT_FALSE(shown.page.Income.boxes[AmountBox]->isEnabled());
    shown.page.ShowBookkeepingPage();
    EXPECT_EQ(shown.column(5), (QStringList{u("￥7.0"), u("￥12.3")}));
    EXPECT_EQ(shown.totals().at(4), u("￥19.3元"));
    EXPECT_EQ(IncomeTotal(u("现金")), u("112.34"));

    shown.clickRow(2);
    EXPECT_EQ(shown.page.Income.boxes[AmountBox]->text(), u("12.34"));
    shown.clickCaption(11);
    EXPECT_TRUE(shown.page.Income.boxes[AmountBox]->isEnabled());
    EXPECT_FALSE(shown.commandOpen(6));
    EXPECT_TRUE(shown.commandOpen(5));
    shown.type(AmountBox, "20");
    shown.clickCaption(13);
    EXPECT_EQ(IncomeTotal(u("现金")), u("120"));

    shown.page.ShowBookkeepingPage();
    EXPECT_EQ(shown.column(5), (QStringList{u("￥7.0"), u("￥20.0")}));
}

// A text pasted into a box of the panel is held and stored whole, however long.
TEST(BookkeepingPage, ALongTextPastedIntoABoxIsStoredWhole) {
    TestProgramFolder folder;
    FrozenClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    PageUnderTest shown;
    ScriptedMessages messages;
    shown.clickCaption(10);
    shown.type(DateBox, "2024-3-5");
    shown.type(AmountBox, "12.34");
    shown.type(AccountBox, "现金");
    const QString note = LongText();
    PasteInto(*shown.page.Income.boxes[NoteBox], note);
    EXPECT_EQ(shown.page.Income.boxes[NoteBox]->text().size(), note.size());
    QTest::mouseClick(shown.form.Image5[7], Qt::LeftButton);
    EXPECT_FALSE(shown.commandOpen(7));
    const QString stored = IncomeField(1, "备注");
    EXPECT_EQ(stored.size(), note.size());
    EXPECT_TRUE(stored == note);
}

// The row marked while an entry is typed is the row of the record in the boxes: none for a new entry,
// never the row shown before beside the blank boxes; the record's own while it is edited.
TEST(BookkeepingPage, WhileAnEntryIsTypedARowClickIsIgnoredAndLeavingTheTabAsksThenDropsIt) {
    TestProgramFolder folder;
    income("2024-3-1", "工资", "张三", 7, "银行");
    income("2024-3-2", "奖金", "李四", 9, "银行");
    const struct {
        int command;
        int marked;
    } cases[] = {{10, 0}, {11, 1}};
    for (const auto& [command, marked] : cases) {
        PageUnderTest shown;
        shown.clickCaption(command);
        EXPECT_EQ(shown.page.Ms1->Row(), marked) << command;
        shown.type(DateBox, "2024-3-9");
        shown.type(AmountBox, "55");
        shown.clickRow(2);
        EXPECT_EQ(shown.page.Income.boxes[AmountBox]->text(), u("55")) << command;
        EXPECT_EQ(shown.page.Ms1->Row(), marked) << command;
        EXPECT_TRUE(shown.commandOpen(7));

        // Asked once, and answered "否".
        ScriptedMessages messages;
        messages.answerNo();
        shown.page.ShowTab(2);
        shown.page.ShowIncomeEntryTab();
        EXPECT_EQ(messages.texts(), QStringList{u("“收入记账”中输入的内容还没有保存，是否保存？")});
        EXPECT_EQ(shown.page.Income.boxes[AmountBox]->text(), u("7")) << command;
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
    EXPECT_EQ(shown.page.Income.boxes[AmountBox]->text(), u("十元"));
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

TEST(BookkeepingPage, TheEntryButtonsShowTheirFacesAndThePanelPutsThemBack) {
    TestProgramFolder folder;
    folder.addArtwork();
    // 编辑 and 删除 answer only while there is an entry for them to act on.
    income("2024-3-1", "工资", "张三", 7, "银行");
    AddRow(u("支出表"), {{"时间", u("2024-3-1")}, {"项目", u("早餐")}, {"金额", 7}});
    ScriptedMessages messages;
    PageUnderTest shown;
    for (int i = 4; i <= 7; ++i)
        EXPECT_EQ(shown.form.Image5[i]->faceName(), u("dq.dll")) << i;
    struct Case {
        int caption;
        int picture;
    };
    // The releases click the commands: 删除 asks first and is answered 否.
    struct Tab {
        const EntrySide* side;
        std::vector<Case> buttons;
        int hovered;
    };
    const Tab tabs[] = {{&IncomeSide(), {{10, 4}, {11, 5}, {12, 6}}, 5},
                        {&ExpenseSide(), {{6, 0}, {7, 1}, {8, 2}}, 1}};
    for (const auto& [side, buttons, hovered] : tabs) {
        shown.openTab(*side);
        for (const Case& c : buttons) {
            // Each button as the tab opens on an entry, before another command has set the buttons.
            shown.openTab(*side);
            if (c.caption == side->firstCommand + 8) messages.answerNo();
            QTest::mousePress(shown.page.Label24[c.caption], Qt::LeftButton);
            EXPECT_EQ(shown.form.Image5[c.picture]->faceName(), u("msdown.dll")) << c.caption;
            QTest::mouseRelease(shown.page.Label24[c.caption], Qt::LeftButton);
            EXPECT_EQ(shown.form.Image5[c.picture]->faceName(), u("msup.dll")) << c.caption;
        }
        shown.openTab(*side);
        QTest::mouseMove(shown.form.Image5[hovered], QPoint(5, 5));
        EXPECT_EQ(shown.form.Image5[hovered]->faceName(), u("msmove.dll"));
        QTest::mouseMove(shown.tab(*side).panel, QPoint(2, 2));
        EXPECT_EQ(shown.form.Image5[hovered]->faceName(), u("dq.dll"));
        // The arrow pictures of the panel show their hover face and lose it over the panel.
        ImageControl* arrow = shown.form.Image1[side->pickers[0]];
        arrow->setEnabled(true);
        QTest::mouseMove(arrow, QPoint(3, 3));
        EXPECT_EQ(arrow->faceName(), u("arrow2.dll"));
        QTest::mouseMove(shown.tab(*side).panel, QPoint(4, 4));
        EXPECT_EQ(arrow->faceName(), u("arrow.dll"));
    }
    EXPECT_EQ(messages.texts(), (QStringList{IncomeSide().deleteQuestion, ExpenseSide().deleteQuestion}));
}

TEST(BookkeepingPage, LeavingThePageDropsTheEntryBeingTyped) {
    TestProgramFolder folder;
    AddRow(QStringLiteral("账户表"), {{"账户名称", u("银行")}, {"收入金额", 100}});
    income("2024-3-1", "工资", "张三", 7, "银行");
    PageUnderTest shown;
    shown.clickCaption(11);
    shown.type(AmountBox, "70");
    {
        // As the main window leaves the page: asked first, then hidden.
        ScriptedMessages messages;
        messages.answerNo();
        TypedInputMove leaving(shown.page.SwitchedTypedInputs());
        ASSERT_TRUE(bool(leaving));
        leaving.Happened();
        shown.page.hide();
        EXPECT_EQ(messages.texts(), QStringList{u("“收入记账”中输入的内容还没有保存，是否保存？")});
    }
    EXPECT_EQ(shown.page.Income.boxes[AmountBox]->text(), u("7"));
    shown.page.show();
    EXPECT_FALSE(shown.commandOpen(7));
    EXPECT_TRUE(shown.commandOpen(5));
    EXPECT_FALSE(shown.page.Income.boxes[AmountBox]->isEnabled());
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
    EXPECT_EQ(shown.page.Income.boxes[AmountBox]->text(), u("70"));
    EXPECT_TRUE(shown.page.Income.boxes[AmountBox]->isEnabled());
    shown.clickCaption(13);
    EXPECT_EQ(IncomeField(1, "金额"), u("70"));
}

TEST(BookkeepingPage, EveryCommandThatRunsToItsEndLaysOutThePlainIncomeAmounts) {
    TestProgramFolder folder;
    income("2024-3-1", "工资", "张三", 7, "银行");
    struct Case {
        int index;
        bool adding; // the panel adds an entry with an empty date box first
        int answer;  // the delete's confirmation: 1 是, 0 否, −1 none asked
        const char* amount;
    };
    // 保存 with an empty date box, a delete answered 否 and a delete with no record shown (which asks
    // nothing) end early; an edit with an empty date box still runs the closing step. An index no button
    // has is no command and runs no step at all.
    const Case cases[] = {
        {0, false, -1, "￥234.50"}, {1, false, -1, "￥234.50"}, {3, false, -1, "234.5"},
        {2, false, -1, "234.5"},    {6, false, 0, "234.5"},     {8, false, -1, "￥234.50"},
        {99, false, -1, "234.5"},   {5, false, -1, "￥234.50"}, {7, true, -1, "234.5"},
    };
    for (const Case& c : cases) {
        ScriptedMessages messages;
        if (c.answer == 1) messages.answerYes();
        if (c.answer == 0) messages.answerNo();
        PageUnderTest shown;
        if (c.adding) shown.form.Commands.Run(CommandFamily::Image5, 4);
        shown.page.Ms1->setTextMatrix(1, 5, u("234.5"));
        // The report's refresh needs its date boxes, which only opening its tab fills.
        if (c.index == 8) {
            shown.page.Report->FromDateBox->setText(u("2024-3-1"));
            shown.page.Report->ToDateBox->setText(u("2024-3-31"));
        }
        shown.form.Commands.Run(CommandFamily::Image5, c.index);
        EXPECT_EQ(shown.page.Ms1->TextMatrix(1, 5), u(c.amount)) << c.index;
        EXPECT_EQ(messages.texts().size(), c.answer < 0 ? 0u : 1u) << c.index;
    }
}

// The empty frame leaves the box's font at 10 points; the next chart with data must still print its
// value lines and dates apart from each other and inside the box.
TEST(BookkeepingPage, TheChartsLabelsStayApartAndInsideTheBoxAfterAnEmptyFrame) {
    TestProgramFolder folder;
    PageUnderTest shown;
    ChartCanvas& chart = *shown.page.Income.chart;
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
        labels.push_back(ink.translated(topLeft + QPointF(0, ChartCanvas::TextAscent(item.font))));
    }
    ASSERT_EQ(labels.size(), 13u); // five value lines, "0" and seven dates
    const QRectF box(QPointF(0, 0), QSizeF(chart.size()));
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(box.contains(labels[i])) << i;
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i].intersects(labels[j])) << i << " and " << j;
    }
}

namespace {

void expense(const char* day, const char* item, const char* payer, const QVariant& amount,
             const char* account) {
    AddRow(QStringLiteral("支出表"), {{"时间", u(day)},
                                      {"项目", u(item)},
                                      {"收付款人", u(payer)},
                                      {"金额", amount},
                                      {"账户", u(account)},
                                      {"项目大类", u("日常")}});
}

void entry(const EntrySide& side, const char* item, const QVariant& amount, const char* account) {
    (&side == &ExpenseSide() ? expense : income)("2024-3-1", item, "张三", amount, account);
}

QString totalOf(const EntrySide& side, const char* account) {
    return &side == &ExpenseSide() ? ExpenseTotal(u(account)) : IncomeTotal(u(account));
}

// The 项目 of every stored entry of the side, in natural order.
QStringList items(const EntrySide& side) {
    QStringList texts;
    for (const QString& row : TableText(side.table.name))
        texts << row.section(QLatin1Char('|'), 1, 1);
    return texts;
}

// Three accounts with 100 on both totals, and three entries of the side, each on an account of its own.
void threeEntries(const EntrySide& side) {
    for (const char* account : {"甲", "乙", "丙"})
        AddRow(QStringLiteral("账户表"), {{"账户名称", u(account)}, {"收入金额", 100}, {"支出金额", 100}});
    entry(side, "一", 12.34, "甲");
    entry(side, "二", 20, "乙");
    entry(side, "三", 30, "丙");
}

// The stored total of each account equals the sum of the amounts its stored entries hold, to the cent.
void expectTotalsMatchEntries(const QStringList& accounts) {
    for (const EntrySide* side : {&IncomeSide(), &ExpenseSide()}) {
        std::map<QString, qint64> cents;
        for (const QString& row : TableText(side->table.name))
            cents[row.section(QLatin1Char('|'), 4, 4)] +=
                qRound64(row.section(QLatin1Char('|'), 3, 3).toDouble() * 100);
        for (const QString& account : accounts) {
            const QString stored = totalOf(*side, account.toUtf8().constData());
            EXPECT_EQ(qRound64(stored.toDouble() * 100), cents[account])
                << side->table.name.toStdString() << " " << account.toStdString() << " "
                << stored.toStdString();
        }
    }
}

// Statements another program runs on the program folder's database file while the page is open.
void changeElsewhere(const QString& statements) {
    const OtherProgram other(ProgramFolder::file(DatabaseFileName), statements.toUtf8().constData());
    ASSERT_TRUE(other.ready());
}

} // namespace

// Each entry names its own account, so a total lowered on the wrong account shows at once. 12.34 shows
// in the list as "￥12.3" and still lowers its account by 12.34.
TEST(BookkeepingPage, DeleteRemovesTheRecordTheBoxesShowAndLowersItsOwnAccount) {
    struct Case {
        const char* name;
        int clickRow; // 0: no click, the tab just opened
        int deletes;  // how many times 删除 is answered 是
        QStringList remaining;
        QStringList totals; // of 甲, 乙, 丙
    };
    const Case cases[] = {
        {"after the tab opens", 0, 1, {u("二"), u("三")}, {u("87.66"), u("100"), u("100")}},
        {"after a click", 3, 1, {u("一"), u("二")}, {u("100"), u("100"), u("70")}},
        {"after a click on another row", 2, 1, {u("一"), u("三")}, {u("100"), u("80"), u("100")}},
    };
    for (const EntrySide* side : {&IncomeSide(), &ExpenseSide()})
        for (const Case& c : cases) {
            SCOPED_TRACE(side->table.name.toStdString() + ", " + c.name);
            TestProgramFolder folder;
            threeEntries(*side);
            ScriptedMessages messages;
            messages.answerYes();
            PageUnderTest shown;
            shown.openTab(*side);
            EXPECT_EQ(shown.column(*side, 5).front(), u("￥12.3"));
            if (c.clickRow != 0) shown.clickRow(*side, c.clickRow);
            shown.command(*side, 2);
            EXPECT_EQ(items(*side), c.remaining);
            EXPECT_EQ((QStringList{totalOf(*side, "甲"), totalOf(*side, "乙"), totalOf(*side, "丙")}),
                      c.totals);
            // The other side's totals are not touched.
            const EntrySide& other = side == &IncomeSide() ? ExpenseSide() : IncomeSide();
            EXPECT_EQ(totalOf(other, "甲"), u("100"));
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_EQ(messages.shown().front().title, u("系统提示"));
            EXPECT_EQ(messages.shown().front().text, side->deleteQuestion);
            EXPECT_EQ(shown.column(*side, 1), (QStringList{u("1"), u("2")}));
        }
}

// The arrow keys move the list's highlight from the row last clicked; the row they reach is chosen as a
// click chooses it, so 删除 takes the entry the list marks and the one clicked before stays. While an
// entry is typed, a key move is ignored as a click is: the highlight stays on the entry's row.
TEST(BookkeepingPage, AnArrowKeyChoosesTheRowItMovesToAsAClickDoes) {
    for (const EntrySide* side : {&IncomeSide(), &ExpenseSide()}) {
        SCOPED_TRACE(side->table.name.toStdString());
        TestProgramFolder folder;
        threeEntries(*side);
        ScriptedMessages messages;
        messages.answerYes();
        PageUnderTest shown;
        shown.openTab(*side);
        EntryTab& tab = shown.tab(*side);
        GridControl& grid = *tab.grid;
        shown.clickRow(*side, 3);
        QTest::keyClick(&grid, Qt::Key_Up);
        ASSERT_EQ(grid.Row(), 2);
        EXPECT_EQ(tab.boxes[ItemBox]->text(), u("二"));
        EXPECT_EQ(tab.boxes[AmountBox]->text(), u("20"));
        render(shown.page, QStringLiteral("bookkeeping-key-move-%1.png").arg(side->gridName));
        shown.command(*side, 2);
        EXPECT_EQ(items(*side), (QStringList{u("一"), u("三")}));
        EXPECT_EQ((QStringList{totalOf(*side, "甲"), totalOf(*side, "乙"), totalOf(*side, "丙")}),
                  (QStringList{u("100"), u("80"), u("100")}));

        shown.clickRow(*side, 1);
        QTest::keyClick(&grid, Qt::Key_Down);
        EXPECT_EQ(tab.boxes[ItemBox]->text(), u("三"));
        EXPECT_EQ(messages.texts(), QStringList{side->deleteQuestion});
        shown.command(*side, 1);
        shown.type(*side, AmountBox, u("33"));
        QTest::keyClick(&grid, Qt::Key_Up);
        EXPECT_EQ(grid.Row(), 2);
        EXPECT_EQ(tab.boxes[ItemBox]->text(), u("三"));
        EXPECT_EQ(tab.boxes[AmountBox]->text(), u("33"));
        shown.command(*side, 3);
        EXPECT_EQ(items(*side), (QStringList{u("一"), u("三")}));
        EXPECT_EQ(totalOf(*side, "丙"), u("103"));
        EXPECT_EQ(totalOf(*side, "甲"), u("100"));
    }
}

// A second 删除 at once: the income boxes show no record after a delete, no row is marked and the second
// 删除 asks nothing and removes nothing; the expense boxes show the first remaining entry, its row is
// marked, and that one goes. A delete that leaves one expense entry shows it, marked.
TEST(BookkeepingPage, DeleteTwiceInARowActsOnlyOnWhatTheBoxesShow) {
    struct Case {
        const EntrySide& side;
        int entries;                 // the first two or three of 一, 二, 三
        QStringList boxesAfterFirst; // 项目 and 金额
        int markedAfterFirst;        // 0: no row
        QStringList remaining;
        QStringList totals; // of 甲, 乙, 丙
        int questions;
    };
    const Case cases[] = {
        {IncomeSide(), 3, {QString(), QString()}, 0, {u("一"), u("三")}, {u("100"), u("80"), u("100")}, 1},
        {ExpenseSide(), 3, {u("一"), u("12.34")}, 1, {u("三")}, {u("87.66"), u("80"), u("100")}, 2},
        {ExpenseSide(), 2, {u("一"), u("12.34")}, 1, {}, {u("87.66"), u("80"), u("100")}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side.table.name.toStdString() + " of " + std::to_string(c.entries));
        TestProgramFolder folder;
        threeEntries(c.side);
        if (c.entries == 2) {
            changeElsewhere(QStringLiteral("delete from %1 where 项目 = '三'").arg(c.side.table.name));
        }
        ScriptedMessages messages;
        for (int i = 0; i < c.questions; ++i)
            messages.answerYes();
        PageUnderTest shown;
        shown.openTab(c.side);
        EntryTab& tab = shown.tab(c.side);
        shown.clickRow(c.side, 2);
        shown.command(c.side, 2);
        EXPECT_EQ((QStringList{tab.boxes[ItemBox]->text(), tab.boxes[AmountBox]->text()}), c.boxesAfterFirst);
        EXPECT_EQ(tab.grid->Row(), c.markedAfterFirst);
        const QStringList listed = c.entries == 2 ? QStringList{u("一")} : QStringList{u("一"), u("三")};
        EXPECT_EQ(shown.column(c.side, 3), listed);
        shown.command(c.side, 2);
        EXPECT_EQ(items(c.side), c.remaining);
        EXPECT_EQ((QStringList{totalOf(c.side, "甲"), totalOf(c.side, "乙"), totalOf(c.side, "丙")}),
                  c.totals);
        EXPECT_EQ(messages.texts().size(), c.questions);
    }
}

// Forty entries, the list scrolled down and row 28 clicked and deleted: afterwards no row the user can't
// see is marked or taken. The expense boxes show the first remaining entry, whose row is marked and
// brought into view, and a second 删除 takes exactly that entry; the income boxes show none, no row is
// marked, and a second 删除 asks nothing and removes nothing, until a key move chooses row 1. A click then
// chooses the entry the next 删除 takes; and the tab opened again marks row 1 in view.
TEST(BookkeepingPage, AfterADeleteOnlyTheRowMarkedInViewCanBeDeleted) {
    struct Case {
        const EntrySide& side;
        int markedAfterDelete; // 0: no row
        int secondDeleteAsks;
        QString firstAfterSecond; // the first 项目 listed after the second 删除
    };
    const Case cases[] = {
        {IncomeSide(), 0, 0, u("e1")},
        {ExpenseSide(), 1, 1, u("e2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side.table.name.toStdString());
        TestProgramFolder folder;
        AddRow(QStringLiteral("账户表"), {{"账户名称", u("甲")}, {"收入金额", 1000}, {"支出金额", 1000}});
        for (int i = 1; i <= 40; ++i)
            entry(c.side, QStringLiteral("e%1").arg(i).toUtf8().constData(), i, "甲");
        ScriptedMessages messages;
        for (int i = 0; i < 2 + c.secondDeleteAsks; ++i)
            messages.answerYes();
        PageUnderTest shown;
        shown.openTab(c.side);
        EntryTab& tab = shown.tab(c.side);
        GridControl& grid = *tab.grid;
        ScrollToRow(grid, 28);
        ASSERT_FALSE(RowInView(grid, 1));
        shown.clickRow(c.side, 28);
        ASSERT_EQ(tab.boxes[ItemBox]->text(), u("e28"));

        shown.command(c.side, 2);
        EXPECT_FALSE(items(c.side).contains(u("e28")));
        EXPECT_EQ(grid.Row(), c.markedAfterDelete);
        if (c.markedAfterDelete != 0) {
            EXPECT_TRUE(RowInView(grid, c.markedAfterDelete));
        }
        EXPECT_EQ(tab.boxes[ItemBox]->text(), c.markedAfterDelete != 0 ? u("e1") : QString());
        render(shown.page, QStringLiteral("bookkeeping-after-delete-%1.png").arg(c.side.gridName));
        EXPECT_EQ(messages.texts(), QStringList{c.side.deleteQuestion});
        shown.command(c.side, 2);
        EXPECT_EQ(messages.texts().size(), 1 + c.secondDeleteAsks);
        EXPECT_EQ(items(c.side).size(), 39 - c.secondDeleteAsks);
        EXPECT_EQ(items(c.side).front(), c.firstAfterSecond);
        EXPECT_EQ(totalOf(c.side, "甲"), QString::number(1000 - 28 - c.secondDeleteAsks));

        // A key move chooses the row below the marked one, row 1 where none is marked.
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_Down);
        EXPECT_EQ(grid.Row(), c.markedAfterDelete + 1);
        EXPECT_EQ(tab.boxes[ItemBox]->text(), grid.TextMatrix(grid.Row(), 3));

        const QString clicked = grid.TextMatrix(3, 3);
        shown.clickRow(c.side, 3);
        shown.command(c.side, 2);
        EXPECT_FALSE(items(c.side).contains(clicked)) << clicked.toStdString();
        EXPECT_EQ(items(c.side).size(), 38 - c.secondDeleteAsks);
        EXPECT_EQ(messages.texts().size(), 2 + c.secondDeleteAsks);

        ScrollToRow(grid, 30);
        shown.openTab(c.side);
        EXPECT_EQ(grid.Row(), 1);
        EXPECT_TRUE(RowInView(grid, 1));
    }
}

// Every entry saved is chosen and in view, the one that first makes the list outgrow its room too: the
// scroll bars that come with it (down, and across, which the one down narrows the list for) once covered
// its row.
TEST(BookkeepingPage, EveryEntrySavedIsChosenInViewAsTheListOutgrowsItsRoom) {
    for (const EntrySide* side : {&IncomeSide(), &ExpenseSide()}) {
        SCOPED_TRACE(side->table.name.toStdString());
        TestProgramFolder folder;
        AddRow(QStringLiteral("账户表"), {{"账户名称", u("甲")}});
        PageUnderTest shown;
        shown.openTab(*side);
        GridControl& grid = *shown.tab(*side).grid;
        for (int i = 1; i <= 10; ++i) {
            const QString item = QStringLiteral("e%1").arg(i);
            SCOPED_TRACE(item.toStdString());
            shown.command(*side, 0);
            shown.type(*side, DateBox, u("2024-3-2"));
            shown.type(*side, ItemBox, item);
            shown.type(*side, AmountBox, QString::number(i));
            shown.type(*side, AccountBox, u("甲"));
            shown.command(*side, 3);
            ASSERT_EQ(items(*side).size(), i);
            QCoreApplication::processEvents();
            ASSERT_GE(grid.Row(), 1);
            EXPECT_EQ(grid.TextMatrix(grid.Row(), 3), item);
            EXPECT_TRUE(RowInView(grid, grid.Row()));
            if (HasFailure())
                render(shown.page, QStringLiteral("bookkeeping-saved-entry-%1.png").arg(side->gridName));
        }
        EXPECT_TRUE(grid.verticalScrollBar()->isVisible()) << "the list never outgrew its room";
    }
}

// A delete reads no entry after its commit: the list and the boxes come from the records read before,
// the deleted one gone. A file that can't be read any more once the delete is stored changes nothing of
// what the page shows, and the delete says nothing beyond its question.
TEST(BookkeepingPage, ADeleteReadsNoEntryAfterItsCommit) {
    for (const EntrySide* side : {&IncomeSide(), &ExpenseSide()}) {
        SCOPED_TRACE(side->table.name.toStdString());
        TestProgramFolder folder;
        threeEntries(*side);
        ScriptedMessages messages;
        messages.answerYes();
        {
            PageUnderTest shown;
            shown.openTab(*side);
            shown.clickRow(*side, 2);
            const ReadsFailAfterCommit fault(ProgramFolder::file(DatabaseFileName));
            shown.command(*side, 2);
            EXPECT_EQ(shown.column(*side, 1), (QStringList{u("1"), u("2")}));
            EXPECT_EQ(shown.column(*side, 3), (QStringList{u("一"), u("三")}));
            EXPECT_EQ(shown.tab(*side).boxes[ItemBox]->text(),
                      side->showsFirstAfterDelete ? u("一") : QString());
        }
        EXPECT_EQ(messages.texts(), QStringList{side->deleteQuestion});
        EXPECT_EQ(items(*side), (QStringList{u("一"), u("三")}));
        EXPECT_EQ(totalOf(*side, "乙"), u("80"));
    }
}

TEST(CommandFamilies, WhatACommandLetsOutIsShownAsAFaultAndTheProgramGoesOn) {
    const struct {
        const char* what;
        std::function<void()> command;
        QString told;
    } cases[] = {
        {"a database fault", [] { throw DatabaseError(u("数据库文件“qsb.dll”已经损坏。")); },
         u("这项操作没有完成：数据库文件“qsb.dll”已经损坏。")},
        {"any other failure", [] { throw std::out_of_range("vector::at"); },
         u("这项操作没有完成：程序遇到了意外的错误。")},
        {"nothing at all", [] {}, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages messages;
        EXPECT_NO_THROW(RunGuarded(c.command));
        EXPECT_EQ(messages.texts(), c.told.isEmpty() ? QStringList{} : QStringList{c.told});
        for (const auto& shown : messages.shown())
            EXPECT_EQ(shown.icon, MessageIcon::Warning);
    }
}

TEST(BookkeepingPage, ADeleteAnsweredNoChangesNothing) {
    for (const EntrySide* side : {&IncomeSide(), &ExpenseSide()}) {
        SCOPED_TRACE(side->table.name.toStdString());
        TestProgramFolder folder;
        AddRow(QStringLiteral("账户表"), {{"账户名称", u("甲")}, {"收入金额", 100}, {"支出金额", 100}});
        entry(*side, "一", 12.34, "甲");
        entry(*side, "二", 20, "甲");
        ScriptedMessages messages;
        messages.answerNo();
        PageUnderTest shown;
        shown.openTab(*side);
        shown.clickRow(*side, 2);
        const QStringList before = TableText(side->table.name);
        const QStringList accounts = TableText(QStringLiteral("账户表"));
        const QStringList amounts = shown.column(*side, 5);
        shown.command(*side, 2);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown().front().text, side->deleteQuestion);
        EXPECT_EQ(TableText(side->table.name), before);
        EXPECT_EQ(TableText(QStringLiteral("账户表")), accounts);
        EXPECT_EQ(shown.column(*side, 5), amounts);
        EXPECT_EQ(shown.tab(*side).boxes[ItemBox]->text(), u("二"));
    }
}

// Another program took the shown entry and the last one away and added one, which gets the identity the
// second row shows; a refused delete reads the table again and leaves the list as it was. Its last row
// now lies beyond the records, and its second names another record: a click on either selects nothing,
// and the boxes keep what they showed.
TEST(BookkeepingPage, AListRowBeyondTheRecordsSelectsNothing) {
    for (const EntrySide* side : {&IncomeSide(), &ExpenseSide()}) {
        SCOPED_TRACE(side->table.name.toStdString());
        TestProgramFolder folder;
        threeEntries(*side);
        ScriptedMessages messages;
        for (int i = 0; i < 2; ++i)
            messages.answerYes();
        PageUnderTest shown;
        shown.openTab(*side);
        const auto shownBoxes = [&] {
            QStringList texts;
            for (QLineEdit* box : shown.tab(*side).boxes)
                texts << box->text();
            return texts;
        };
        const auto shownItem = [&] { return shown.tab(*side).boxes[ItemBox]->text(); };
        shown.clickRow(*side, 3);
        ASSERT_EQ(shownItem(), u("三"));
        changeElsewhere(
            QStringLiteral("delete from %1 where 项目 in ('二', '三');"
                           "insert into %1 (时间, 项目, 金额, 账户) values ('2024-03-09', '四', 40, '甲');")
                .arg(side->table.name));
        shown.command(*side, 2);
        EXPECT_EQ(messages.texts().last(), u("这条记录已被删除。"));
        ASSERT_EQ(shown.column(*side, 1), (QStringList{u("1"), u("2"), u("3")}));
        const QStringList none = shownBoxes();
        EXPECT_EQ(none, QStringList(6, QString()));
        for (int row : {3, 2}) {
            shown.clickRow(*side, row);
            EXPECT_EQ(shownBoxes(), none) << row;
        }
        // With no record shown, no row is marked, and 删除 asks nothing and removes nothing.
        EXPECT_EQ(shown.tab(*side).grid->Row(), 0);
        shown.command(*side, 2);
        EXPECT_EQ(items(*side), (QStringList{u("一"), u("四")}));

        shown.clickRow(*side, 1);
        const QStringList first = shownBoxes();
        EXPECT_EQ(shownItem(), u("一"));
        for (int row : {3, 2}) {
            shown.clickRow(*side, row);
            EXPECT_EQ(shownBoxes(), first) << row;
        }
        shown.command(*side, 2);
        EXPECT_EQ(items(*side), QStringList{u("四")});
        EXPECT_EQ(totalOf(*side, "甲"), u("87.66"));
        EXPECT_EQ(messages.texts().size(), 3);
    }
}

// Between 编辑 and 保存 another program changed the stored amount from 100 to 130 and left the account's
// total alone. The save books the change from what the record holds when it is stored: 170 − 130.
TEST(BookkeepingPage, AnEditBooksTheChangeFromTheAmountStoredAtTheSave) {
    for (const EntrySide* side : {&IncomeSide(), &ExpenseSide()}) {
        SCOPED_TRACE(side->table.name.toStdString());
        TestProgramFolder folder;
        AddRow(QStringLiteral("账户表"), {{"账户名称", u("甲")}, {"收入金额", 1000}, {"支出金额", 1000}});
        entry(*side, "一", 100, "甲");
        PageUnderTest shown;
        shown.openTab(*side);
        shown.command(*side, 1);
        changeElsewhere(QStringLiteral("update %1 set 金额 = 130 where 项目 = '一';").arg(side->table.name));
        shown.type(*side, AmountBox, u("170"));
        shown.command(*side, 3);
        EXPECT_EQ(totalOf(*side, "甲"), u("1040"));
        const QStringList stored = TableText(side->table.name);
        ASSERT_EQ(stored.size(), 1);
        EXPECT_EQ(stored[0].section(QLatin1Char('|'), 3, 3), u("170"));
        EXPECT_FALSE(shown.commandOpen(side->firstCommand + 3));
    }
}

// Another program stored an entry's field as a blob, or as a text that is not UTF-8 or that holds a NUL
// character, which no box stores: the entry is still the one the list read, so 编辑 and 保存 change its
// amount and leave that field stored as it was, and 删除 then takes it.
TEST(BookkeepingPage, AnEntryHoldingWhatOnlyAnotherProgramStoresIsEditedAndDeleted) {
    const struct {
        const char* what;
        const char* field;
        const char* stored; // as SQL
        const char* hex;
    } cases[] = {
        {"a blob note", "备注", "x'E5A487E6B3A8'", "E5A487E6B3A8"},
        {"a payer that is not UTF-8", "收付款人", "cast(x'E5BCA0FF' as text)", "E5BCA0FF"},
        {"a blob day", "时间", "x'323032342D332D31'", "323032342D332D31"},
        {"a note holding a NUL character", "备注", "cast(x'E5A4870041' as text)", "E5A4870041"},
    };
    for (const EntrySide* side : {&IncomeSide(), &ExpenseSide()})
        for (const auto& c : cases) {
            SCOPED_TRACE(side->table.name.toStdString() + ", " + c.what);
            TestProgramFolder folder;
            threeEntries(*side);
            changeElsewhere(QStringLiteral("update %1 set %2 = %3 where 项目 = '二';")
                                .arg(side->table.name, u(c.field), u(c.stored)));
            ScriptedMessages messages;
            messages.answerYes();
            PageUnderTest shown;
            shown.openTab(*side);
            shown.clickRow(*side, 2);
            ASSERT_EQ(shown.tab(*side).boxes[ItemBox]->text(), u("二"));
            shown.command(*side, 1);
            shown.type(*side, AmountBox, u("25"));
            shown.command(*side, 3);
            EXPECT_EQ(items(*side), (QStringList{u("一"), u("二"), u("三")}));
            EXPECT_EQ(totalOf(*side, "乙"), u("105"));
            const Recordset stored = OpenQuery(
                Database::ofProgramFolder(), QStringLiteral("select hex(%1), 金额 from %2 where 项目 = '二'")
                                                 .arg(u(c.field), side->table.name));
            ASSERT_EQ(stored.RecordCount(), 1);
            EXPECT_EQ(stored.Value(0).toString(), u(c.hex));
            EXPECT_EQ(ValueText(stored.Value(1)), u("25"));

            shown.clickRow(*side, 2);
            shown.command(*side, 2);
            EXPECT_EQ(items(*side), (QStringList{u("一"), u("三")}));
            EXPECT_EQ(totalOf(*side, "乙"), u("80"));
            EXPECT_EQ(messages.texts(), QStringList{side->deleteQuestion});
        }
}

// Where the expense tab differs from its income twin, as the user and the other pages see it.
TEST(BookkeepingPage, TheExpenseTabDiffersFromTheIncomeTabOnlyWhereTheTwinsDiffer) {
    TestProgramFolder folder;
    folder.addArtwork();
    FrozenClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    income("2024-3-1", "工资", "张三", 1000, "银行");
    expense("2024-3-2", "午饭", "李四", 25.5, "现金");
    PageUnderTest shown;
    struct Case {
        const EntrySide& side;
        const char* panel;
        const char* dateBox;
        const char* dateCaption;
        const char* payerHeader;
        std::array<int, 5> pickers;
        int firstCommand;
        int dateTarget;
        const char* totalsRow;
        const char* itemCount;
        const char* monthFrame;
        std::array<int, 3> monthValues;
        const char* chartFrame;
        const char* chart;
        const char* sum;
    };
    // clang-format off
    const Case cases[] = {
        {IncomeSide(), "Picture1(20)", "Text6", "Label15(0)", "收款人", {10, 11, 12, 13, 14}, 4, 1, "Msff1(0)",
         "收入项数：1", "收入统计", {45, 46, 48}, "最近7次收入金额", "Picture1(0)", "1,000.00"},
        {ExpenseSide(), "Picture1(22)", "Text12", "Label24(0)", "付款人", {15, 19, 18, 17, 16}, 0, 2, "Msff1(1)",
         "支出项数：1", "支出统计", {42, 43, 44}, "最近7次支出金额", "Picture1(1)", "25.50"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side.table.name.toStdString());
        shown.openTab(c.side);
        EntryTab& tab = shown.tab(c.side);
        EXPECT_EQ(tab.panel->objectName(), u(c.panel));
        EXPECT_EQ(shown.form.Picture1[c.side.panelPicture], tab.panel);
        EXPECT_EQ(tab.boxes[DateBox]->objectName(), u(c.dateBox));
        EXPECT_EQ(shown.form.DatePickerTarget.Box(c.dateTarget), tab.boxes[DateBox]);
        EXPECT_NE(tab.panel->findChild<QLabel*>(u(c.dateCaption)), nullptr);
        EXPECT_EQ(tab.grid->TextMatrix(0, 4), u(c.payerHeader));
        for (int i = 0; i < 5; ++i) {
            ImageControl* picker = shown.form.Image1[c.pickers[i]];
            ASSERT_NE(picker, nullptr) << c.pickers[i];
            EXPECT_EQ(picker->parent(), tab.panel);
            EXPECT_FALSE(picker->isEnabled());
        }
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(shown.form.Image5[c.firstCommand + i]->parent(), tab.panel);
        EXPECT_EQ(tab.totals->objectName(), u(c.totalsRow));
        EXPECT_EQ(tab.totals->TextMatrix(0, 3), u(c.itemCount));
        EXPECT_EQ(tab.monthFrame->title(), u(c.monthFrame));
        EXPECT_EQ(shown.page.Label24[c.monthValues[1]]->text(), u(c.sum));
        EXPECT_EQ(shown.page.Label24[c.monthValues[0]]->text(), u("0.00"));
        EXPECT_EQ(tab.chartFrame->title(), u(c.chartFrame));
        EXPECT_EQ(tab.chart->objectName(), u(c.chart));
        EXPECT_TRUE(tab.panel->isVisible());
        EXPECT_EQ(shown.page.ActiveEntryTab == &shown.page.Income, &c.side == &IncomeSide());
        EXPECT_EQ(shown.page.ActiveEntryTab == &shown.page.Expense, &c.side == &ExpenseSide());
    }
    render(shown.page, QStringLiteral("bookkeeping-expense-tab.png"));
}

// The expense edit closes 增加 and 删除 as the income edit does, so neither can abandon or misdirect it.
TEST(BookkeepingPage, BothEditsCloseAddAndDelete) {
    for (const EntrySide* side : {&IncomeSide(), &ExpenseSide()}) {
        SCOPED_TRACE(side->table.name.toStdString());
        TestProgramFolder folder;
        entry(*side, "一", 5, "甲");
        PageUnderTest shown;
        shown.openTab(*side);
        shown.command(*side, 1);
        EXPECT_FALSE(shown.commandOpen(side->firstCommand));
        EXPECT_TRUE(shown.commandOpen(side->firstCommand + 1));
        EXPECT_FALSE(shown.commandOpen(side->firstCommand + 2));
        EXPECT_TRUE(shown.commandOpen(side->firstCommand + 3));
        EXPECT_TRUE(shown.tab(*side).boxes[AmountBox]->isEnabled());
    }
}

// Adds, edits (one of them moving an entry to another account) and deletes on both tabs: every stored
// total is the sum of the entries that remain.
TEST(BookkeepingPage, TotalsAfterAddEditAndDeleteOnBothTabsAreTheSumsOfTheEntries) {
    TestProgramFolder folder;
    for (const char* account : {"甲", "乙"})
        AddRow(QStringLiteral("账户表"), {{"账户名称", u(account)}});
    ScriptedMessages messages;
    messages.answerYes();
    messages.answerYes();
    PageUnderTest shown;
    for (const EntrySide* side : {&IncomeSide(), &ExpenseSide()}) {
        SCOPED_TRACE(side->table.name.toStdString());
        shown.openTab(*side);
        const char* adds[][3] = {{"一", "12.34", "甲"}, {"二", "20", "乙"}, {"三", "0.05", "甲"}};
        for (const auto& add : adds) {
            shown.command(*side, 0);
            shown.type(*side, DateBox, u("2024-3-5"));
            shown.type(*side, ItemBox, u(add[0]));
            shown.type(*side, AmountBox, u(add[1]));
            shown.type(*side, AccountBox, u(add[2]));
            shown.command(*side, 3);
        }
        expectTotalsMatchEntries({u("甲"), u("乙")});
        shown.clickRow(*side, 1);
        shown.command(*side, 1);
        shown.type(*side, AmountBox, u("7.5"));
        shown.type(*side, AccountBox, u("乙"));
        shown.command(*side, 3);
        expectTotalsMatchEntries({u("甲"), u("乙")});
        shown.clickRow(*side, 3);
        shown.command(*side, 2);
        EXPECT_EQ(items(*side), (QStringList{u("一"), u("二")}));
        expectTotalsMatchEntries({u("甲"), u("乙")});
    }
    EXPECT_EQ(IncomeTotal(u("乙")), u("27.5"));
    EXPECT_EQ(ExpenseTotal(u("甲")), u("0"));
    EXPECT_EQ(messages.texts().size(), 2);
}

// A month past what whole cents count, an amount far beyond what the program stores, or one beyond every
// number: the page reads them without a word about saving, and every figure, the totals row and the chart
// are there.
TEST(BookkeepingPage, FiguresPastWholeCentsAreShownAndThePageFillsWhole) {
    for (const PastCentsCase& c : PastCentsCases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        folder.addArtwork();
        FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
        AddPastCentsEntries(folder.databasePath(), c);
        ScriptedMessages messages;
        PageUnderTest shown;
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u("|")).toStdString();
        EXPECT_EQ(shown.page.Label24[45]->text(), u("0.00"));
        ExpectFigure(shown.page.Label24[46]->text(), c);
        ExpectFigure(shown.page.Label24[48]->text(), c);
        ExpectFigure(shown.totals().at(4), c);
        EXPECT_EQ(shown.totals().at(1), QStringLiteral("%1天(次)记录").arg(c.entryCount()));
        EXPECT_FALSE(shown.page.Income.chart->drawn().empty());
        // An amount stored beyond every number can't be counted: no scale holds it, and the chart says so
        // instead of drawing a bar of 0 or nothing.
        QStringList printed;
        for (const ChartCanvas::Drawn& item : shown.page.Income.chart->drawn())
            if (item.kind == ChartCanvas::Drawn::Kind::Text) printed << item.text;
        EXPECT_EQ(printed == QStringList{u("无法计算")}, !std::isfinite(c.sum))
            << printed.join(u("|")).toStdString();
        render(shown.page, QStringLiteral("bookkeeping-page-past-cents-%1.png").arg(&c - PastCentsCases));
    }
}

namespace {

// What an entry tab shows of its table beside the list: the totals row from its count on, the three
// month figures and every text the chart of the last amounts printed.
QStringList figuresBesideList(PageUnderTest& shown, const EntrySide& side) {
    const EntryTab& tab = shown.tab(side);
    QStringList texts;
    for (int c = 2; c < tab.totals->Cols(); ++c)
        texts << tab.totals->TextMatrix(0, c);
    for (int label : side.monthValues)
        texts << shown.page.Label24[label]->text();
    for (const ChartCanvas::Drawn& item : tab.chart->drawn())
        if (item.kind == ChartCanvas::Drawn::Kind::Text) texts << item.text;
    return texts;
}

} // namespace

// After a save or a delete the totals row, the month figures and the chart of the last seven amounts
// show the table as it now holds it: as the tab opened afresh shows it. The steps run one after the
// other on each side, each from the tab as the one before left it opened again.
TEST(BookkeepingPage, AfterASaveOrADeleteTheFiguresBesideTheListReadTheTable) {
    using Command = std::function<void(PageUnderTest&, const EntrySide&)>;
    struct Step {
        const char* name;
        Command command;
        int deletes;
        // The totals row's count, items, payers, sum and accounts; last month's and this month's
        // figure and their difference; the names under the chart's bars.
        QStringList totals;
        QStringList months;
        QStringList bars;
    };
    const Step steps[] = {
        {"a new entry saved",
         [](PageUnderTest& shown, const EntrySide& side) {
             shown.command(side, 0);
             shown.type(side, DateBox, u("2024-3-15"));
             shown.type(side, ItemBox, u("四"));
             shown.type(side, PayerBox, u("王五"));
             shown.type(side, AmountBox, u("45.5"));
             shown.type(side, AccountBox, u("丙"));
             shown.command(side, 3);
         },
         0,
         {u("4天(次)记录"), u("4"), u("成员总数：3"), u("￥195.5元"), u("账户总数：3")},
         {u("100.00"), u("95.50"), u("-4.50")},
         {u("02-10"), u("03-01"), u("03-02"), u("03-15")}},
        {"an entry edited",
         [](PageUnderTest& shown, const EntrySide& side) {
             shown.clickRow(side, 2);
             shown.command(side, 1);
             shown.type(side, AmountBox, u("70"));
             shown.command(side, 3);
         },
         0,
         {u("4天(次)记录"), u("4"), u("成员总数：3"), u("￥245.5元"), u("账户总数：3")},
         {u("100.00"), u("145.50"), u("45.50")},
         {u("02-10"), u("03-01"), u("03-02"), u("03-15")}},
        {"an entry deleted",
         [](PageUnderTest& shown, const EntrySide& side) {
             shown.clickRow(side, 3);
             shown.command(side, 2);
         },
         1,
         {u("3天(次)记录"), u("3"), u("成员总数：3"), u("￥215.5元"), u("账户总数：3")},
         {u("100.00"), u("115.50"), u("15.50")},
         {u("02-10"), u("03-01"), u("03-15")}},
        {"every entry deleted",
         [](PageUnderTest& shown, const EntrySide& side) {
             for (int i = 0; i < 3; ++i) {
                 shown.clickRow(side, 1);
                 shown.command(side, 2);
             }
         },
         3,
         {u("0天(次)记录"), u("0"), u("成员总数：0"), QString(), u("账户总数：0")},
         {u("0.00"), u("0.00"), u("0.00")},
         {u("账户")}},
    };
    for (const EntrySide* side : {&IncomeSide(), &ExpenseSide()}) {
        TestProgramFolder folder;
        folder.addArtwork();
        FrozenClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
        const auto add = side == &ExpenseSide() ? expense : income;
        add("2024-2-10", "一", "张三", 100, "甲");
        add("2024-3-1", "二", "李四", 20, "乙");
        add("2024-3-2", "三", "张三", 30, "甲");
        ScriptedMessages messages;
        PageUnderTest shown;
        shown.openTab(*side);
        for (const Step& step : steps) {
            SCOPED_TRACE(side->table.name.toStdString() + ", " + step.name);
            for (int i = 0; i < step.deletes; ++i)
                messages.answerYes();
            step.command(shown, *side);
            EXPECT_EQ(messages.texts().size(), step.deletes);
            messages.clear();
            const QStringList after = figuresBesideList(shown, *side);
            ASSERT_GE(after.size(), 9);
            QStringList totals = after.mid(0, 5);
            totals[1] = totals[1].section(QStringLiteral("："), 1);
            EXPECT_EQ(totals, step.totals);
            EXPECT_EQ(after.mid(6, 3), step.months);
            EXPECT_EQ(PrintedNames(*shown.tab(*side).chart), step.bars);
            if (step.deletes == 1)
                render(shown.page,
                       QStringLiteral("bookkeeping-figures-after-delete-%1.png").arg(side->table.name));
            shown.openTab(*side);
            EXPECT_EQ(figuresBesideList(shown, *side), after);
        }
    }
}
