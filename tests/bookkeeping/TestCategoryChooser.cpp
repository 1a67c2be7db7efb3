#include "BookkeepingFixture.h"
#include "PickersFixture.h"
#include "bookkeeping/CategoryChooser.h"
#include "platform/GridControl.h"
#include "support/PrintQString.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// Two major categories on each side; 中餐 is filed under both expense ones.
void fillCategories() {
    for (const char* major : {"餐饮", "外卖"})
        AddRow(u("支出大类"), {{"类目", u(major)}});
    AddRow(u("支出分类表"), {{"项目大类", u("餐饮")}, {"项目小类", u("早餐")}, {"快速代码", u("zc")}});
    AddRow(u("支出分类表"), {{"项目大类", u("餐饮")}, {"项目小类", u("中餐")}, {"快速代码", u("zhc")}});
    AddRow(u("支出分类表"), {{"项目大类", u("餐饮")}, {"项目小类", u("晚餐")}});
    AddRow(u("支出分类表"), {{"项目大类", u("餐饮")}, {"项目小类", u("夜宵")}, {"快速代码", u("y%1")}});
    AddRow(u("支出分类表"), {{"项目大类", u("外卖")}, {"项目小类", u("中餐")}, {"快速代码", u("wzc")}});
    AddRow(u("收入大类"), {{"类目", u("工资")}});
    AddRow(u("收入大类"), {{"类目", QString()}});
    AddRow(u("收入大类"), {{"类目", u("投资")}});
    AddRow(u("收入分类表"), {{"项目大类", u("工资")}, {"项目小类", u("基本工资")}, {"快速代码", u("jb")}});
    AddRow(u("收入分类表"), {{"项目大类", u("投资")}, {"项目小类", u("利息")}, {"快速代码", u("lx")}});
}

struct ChooserUnderTest : PickersUnderTest {
    explicit ChooserUnderTest(const EntrySide& side) : PickersUnderTest(side), side(side) {}

    CategoryChooser& chooser() { return page.Chooser; }
    // The subcategories M1 lists, and how many rows it has under its header.
    QStringList listed() {
        QStringList texts;
        GridControl& grid = *chooser().M1;
        for (int r = 1; r < grid.Rows(); ++r)
            if (!grid.IsRowBlank(r)) texts << grid.TextMatrix(r, 1);
        return texts;
    }
    int dataRows() { return chooser().M1->Rows() - 1; }
    void clickListed(int row) {
        GridControl& grid = *chooser().M1;
        const QPoint at(PixelsFromTwips(grid.ColPos(1) + grid.ColWidth(1) / 2),
                        PixelsFromTwips(grid.RowPos(row) + grid.RowHeight(row) / 2));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    }
    void openChooser() { click(side.pickers[ItemBox]); }
    bool chooserShown() const { return chooser_()->isVisible(); }
    PictureBox* chooser_() const { return form.CategoryChooserPanel; }
    void command(int i) { QTest::mouseClick(page.Label24[side.firstCommand + i + 6], Qt::LeftButton); }

    const EntrySide& side;
};

} // namespace

TEST(CategoryChooser, OpensUnderTheItemBoxOnTheFirstMajorCategoryWithAllItsSubcategories) {
    TestProgramFolder folder;
    fillCategories();
    ChooserUnderTest shown(ExpenseSide());
    shown.openChooser();
    ASSERT_TRUE(shown.chooserShown());
    QLineEdit* item = shown.boxes[ItemBox];
    EXPECT_EQ(shown.chooser_()->pos(),
              QPoint(shown.page.Expense.panel->mapTo(&shown.window, QPoint(0, 0)).x(),
                     item->mapTo(&shown.window, QPoint(0, item->height())).y() + PixelsFromTwips(10)));
    EXPECT_EQ(shown.chooser().Text37->text(), u("餐饮"));
    EXPECT_EQ(shown.listed(), (QStringList{u("早餐"), u("中餐"), u("晚餐"), u("夜宵")}));
    EXPECT_EQ(shown.dataRows(), 4);
    EXPECT_EQ(shown.chooser().M1->TextMatrix(0, 2), u("助记码"));
    EXPECT_EQ(shown.openFlags(), QStringList{u("5")});
    // The expense chooser takes the keyboard focus; the major categories wait, hidden, in the list.
    EXPECT_TRUE(shown.chooser_()->hasFocus());
    EXPECT_FALSE(shown.list->isVisible());
    EXPECT_EQ(shown.list->Entries(), (QStringList{u("餐饮"), u("外卖")}));

    // Closed and opened again, the same list, however the item box narrowed it meanwhile.
    shown.click(19);
    EXPECT_FALSE(shown.chooserShown());
    shown.boxes[ItemBox]->setText(u("zh"));
    EXPECT_EQ(shown.listed(), QStringList{u("中餐")});
    shown.click(19);
    EXPECT_EQ(shown.listed(), (QStringList{u("早餐"), u("中餐"), u("晚餐"), u("夜宵")}));
    EXPECT_EQ(shown.dataRows(), 4);
}

TEST(CategoryChooser, AQuickCodeNarrowsTheListAndOneThatMatchesNothingKeepsIt) {
    TestProgramFolder folder;
    fillCategories();
    ChooserUnderTest shown(ExpenseSide());
    shown.openChooser();
    const struct {
        const char* typed;
        QStringList listed;
    } steps[] = {
        {"z", {u("早餐"), u("中餐")}},
        {"zh", {u("中餐")}},
        {"zhx", {u("中餐")}},
        // Only the subcategories that have a code.
        {"", {u("早餐"), u("中餐"), u("夜宵")}},
        {"ZH", {u("中餐")}},
        // "%" and "_" are the characters they are, never wildcards.
        {"%", {u("中餐")}},
        {"y%", {u("夜宵")}},
        {"y_", {u("夜宵")}},
        {"_", {u("夜宵")}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        QTest::keyClick(shown.boxes[ItemBox], Qt::Key_A, Qt::ControlModifier);
        if (*step.typed == '\0')
            QTest::keyClick(shown.boxes[ItemBox], Qt::Key_Delete);
        else
            QTest::keyClicks(shown.boxes[ItemBox], u(step.typed));
        EXPECT_EQ(shown.listed(), step.listed);
    }
}

// The major category box compares as the stored names do, without regard to case, and an empty box
// stands for the subcategories filed under none, stored as no value or as the empty text.
TEST(CategoryChooser, AQuickCodeLooksUnderTheMajorCategoryAsItIsStored) {
    TestProgramFolder folder;
    AddRow(u("支出大类"), {{"类目", u("Food")}});
    AddRow(u("支出分类表"), {{"项目大类", u("food")}, {"项目小类", u("面条")}, {"快速代码", u("mt")}});
    AddRow(u("支出分类表"), {{"项目大类", u("food")}, {"项目小类", u("米饭")}, {"快速代码", u("mf")}});
    AddRow(u("支出分类表"), {{"项目小类", u("杂项")}, {"快速代码", u("zx")}});
    AddRow(u("支出分类表"), {{"项目大类", u("")}, {"项目小类", u("找零")}, {"快速代码", u("zl")}});
    AddRow(u("支出分类表"), {{"项目大类", u("其他")}, {"项目小类", u("杂费")}, {"快速代码", u("zf")}});
    ChooserUnderTest shown(ExpenseSide());
    shown.openChooser();
    ASSERT_EQ(shown.chooser().Text37->text(), u("Food"));
    EXPECT_EQ(shown.listed(), (QStringList{u("面条"), u("米饭")}));
    QTest::keyClicks(shown.boxes[ItemBox], u("mt"));
    EXPECT_EQ(shown.listed(), QStringList{u("面条")});

    shown.chooser().Text37->clear();
    EXPECT_TRUE(shown.listed().isEmpty());
    QTest::keyClick(shown.boxes[ItemBox], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(shown.boxes[ItemBox], u("z"));
    EXPECT_EQ(shown.listed(), (QStringList{u("杂项"), u("找零")}));
    QTest::keyClicks(shown.boxes[ItemBox], u("l"));
    EXPECT_EQ(shown.listed(), QStringList{u("找零")});
}

TEST(CategoryChooser, AChosenRowFillsTheItemBoxAndTheSaveFilesItUnderTheChosenMajorCategory) {
    TestProgramFolder folder;
    fillCategories();
    ChooserUnderTest shown(ExpenseSide());
    shown.openChooser();

    // The drop-down lists the expense major categories; a choice refills the list for it.
    shown.click(20);
    ASSERT_TRUE(shown.list->isVisible());
    EXPECT_EQ(shown.list->Entries(), (QStringList{u("餐饮"), u("外卖")}));
    EXPECT_EQ(shown.form.ListMode.Mode(), 2);
    EXPECT_EQ(shown.list->pos(),
              shown.chooser().Text37->mapTo(&shown.window, QPoint(0, shown.chooser().Text37->height())));
    shown.list->ApplyPopupChoice(1);
    EXPECT_FALSE(shown.list->isVisible());
    EXPECT_EQ(shown.chooser().Text37->text(), u("外卖"));
    EXPECT_EQ(shown.listed(), QStringList{u("中餐")});
    EXPECT_EQ(shown.page.Pickers.CategoryListOpen, 0);
    EXPECT_TRUE(shown.openFlags().isEmpty());

    // Its toggle cleared by the choice, the chooser's arrow opens it again on the first click.
    shown.click(19);
    ASSERT_TRUE(shown.chooserShown());
    EXPECT_EQ(shown.chooser().Text37->text(), u("餐饮"));
    shown.clickListed(2);
    EXPECT_EQ(shown.boxes[ItemBox]->text(), u("中餐"));
    EXPECT_EQ(shown.page.Expense.Editor.PickedCategory, u("餐饮"));
    EXPECT_FALSE(shown.chooserShown());
    // A row's choice leaves the arrow's toggle set: its next click only clears it.
    EXPECT_EQ(shown.openFlags(), QStringList{u("5")});
    shown.click(19);
    EXPECT_FALSE(shown.chooserShown());
    shown.click(19);
    ASSERT_TRUE(shown.chooserShown());

    shown.click(20);
    shown.list->ApplyPopupChoice(1);
    shown.clickListed(1);
    EXPECT_EQ(shown.boxes[ItemBox]->text(), u("中餐"));
    EXPECT_EQ(shown.page.Expense.Editor.PickedCategory, u("外卖"));

    shown.boxes[DateBox]->setText(u("2024-03-05"));
    shown.boxes[AmountBox]->setText(u("25"));
    shown.command(3);
    const QStringList rows = TableText(u("支出表"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].contains(u("|中餐|"))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(u("|外卖|"))) << rows[0].toStdString();
}

// Two major categories each hold a subcategory named 其他. An edit files its record under the major
// category of the subcategory chosen for it, though the subcategory's name stays the same; an edit with no
// choice keeps the record's own, whatever was chosen for another record before.
TEST(CategoryChooser, AnEditFilesTheRecordUnderTheMajorCategoryChosenForIt) {
    for (const EntrySide* side : {&IncomeSide(), &ExpenseSide()}) {
        SCOPED_TRACE(side->table.name.toStdString());
        TestProgramFolder folder;
        for (const char* major : {"餐饮", "购物"}) {
            AddRow(side->majorCategoryTable.name, {{"类目", u(major)}});
            AddRow(side->subcategoryTable.name, {{"项目大类", u(major)}, {"项目小类", u("其他")}});
        }
        for (int amount : {10, 20})
            AddRow(side->table.name,
                   {{"时间", u("2024-3-1")}, {"项目", u("其他")}, {"金额", amount}, {"项目大类", u("餐饮")}});
        const auto majors = [&] {
            QStringList stored;
            for (const QString& row : TableText(side->table.name))
                stored << row.section(QLatin1Char('|'), 6, 6);
            return stored;
        };
        ChooserUnderTest shown(*side);
        EntryTab& tab = side == &ExpenseSide() ? shown.page.Expense : shown.page.Income;
        // Opened again, the tab drops the entry being added and shows its first record.
        side == &ExpenseSide() ? shown.page.ShowExpenseEntryTab() : shown.page.ShowIncomeEntryTab();
        ASSERT_EQ(tab.Editor.State.mode(), EntryCommandState::Mode::Browse);

        shown.command(1);
        shown.openChooser();
        shown.click(20);
        shown.list->ApplyPopupChoice(1);
        ASSERT_EQ(shown.chooser().Text37->text(), u("购物"));
        shown.clickListed(1);
        ASSERT_EQ(shown.boxes[ItemBox]->text(), u("其他"));
        shown.command(3);
        EXPECT_EQ(majors(), (QStringList{u("购物"), u("餐饮")}));

        GridControl& grid = *tab.grid;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          QPoint(PixelsFromTwips(grid.ColPos(2) + grid.ColWidth(2) / 2),
                                 PixelsFromTwips(grid.RowPos(2) + grid.RowHeight(2) / 2)));
        ASSERT_EQ(tab.boxes[AmountBox]->text(), u("20"));
        shown.command(1);
        tab.boxes[AmountBox]->setText(u("25"));
        shown.command(3);
        EXPECT_EQ(majors(), (QStringList{u("购物"), u("餐饮")}));
        EXPECT_EQ(TableText(side->table.name)[1].section(QLatin1Char('|'), 3, 3), u("25"));
    }
}

TEST(CategoryChooser, TheIncomeTabUsesItsOwnTablesAndKeepsTheFocus) {
    TestProgramFolder folder;
    fillCategories();
    ChooserUnderTest shown(IncomeSide());
    QWidget* focused = QApplication::focusWidget();
    shown.openChooser();
    EXPECT_EQ(shown.chooser().Text37->text(), u("工资"));
    EXPECT_EQ(shown.listed(), QStringList{u("基本工资")});
    EXPECT_EQ(QApplication::focusWidget(), focused);
    // The hidden list holds the named major categories; the drop-down lists every one.
    EXPECT_EQ(shown.list->Entries(), (QStringList{u("工资"), u("投资")}));
    shown.click(20);
    EXPECT_EQ(shown.list->Entries(), (QStringList{u("工资"), QString(), u("投资")}));
    shown.click(20);
    EXPECT_FALSE(shown.list->isVisible());

    // A text that is no major category leaves the header and one blank row.
    shown.chooser().Text37->setText(u("不存在"));
    EXPECT_TRUE(shown.listed().isEmpty());
    EXPECT_EQ(shown.dataRows(), 1);
    shown.chooser().Text37->setText(u("投资"));
    shown.clickListed(1);
    EXPECT_EQ(shown.boxes[ItemBox]->text(), u("利息"));
    EXPECT_EQ(shown.page.Income.Editor.PickedCategory, u("投资"));
}

TEST(CategoryChooser, ItsOpenerHidesTheDatePickerAndTheList) {
    TestProgramFolder folder;
    fillCategories();
    ChooserUnderTest shown(IncomeSide());
    shown.click(10);
    shown.list->show();
    shown.openChooser();
    EXPECT_TRUE(shown.chooserShown());
    EXPECT_FALSE(shown.pickerShown());
    EXPECT_FALSE(shown.list->isVisible());
    EXPECT_EQ(shown.openFlags(), (QStringList{u("0"), u("1")}));
}

TEST(CategoryChooser, AChoiceWhileNoEntryIsTypedNeverReachesTheShownRecord) {
    TestProgramFolder folder;
    fillCategories();
    ChooserUnderTest shown(IncomeSide());
    shown.openChooser();
    shown.clickListed(1);
    shown.click(11);
    shown.click(11);
    shown.boxes[DateBox]->setText(u("2024-03-05"));
    shown.boxes[AmountBox]->setText(u("100"));
    shown.command(3);
    const QStringList stored = TableText(u("收入表"));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_TRUE(stored[0].contains(u("|基本工资|"))) << stored[0].toStdString();

    // The income save leaves the chooser open; a row clicked now changes no box, nor the category the
    // next save would file an item under.
    ASSERT_TRUE(shown.chooserShown());
    shown.chooser().Text37->setText(u("投资"));
    shown.clickListed(1);
    EXPECT_EQ(shown.boxes[ItemBox]->text(), u("基本工资"));
    EXPECT_EQ(shown.page.Income.Editor.PickedCategory, u("工资"));
    shown.command(1);
    EXPECT_EQ(shown.boxes[ItemBox]->text(), u("基本工资"));
    shown.command(3);
    EXPECT_EQ(TableText(u("收入表")), stored);
}

// However the chooser closes, after a choice or by its arrow, the keyboard is back in the 分类 box, where
// the next key goes: it once went on to the date box, whose date, selected whole, the key replaced.
TEST(CategoryChooser, ClosedItHandsTheKeyboardBackToTheItemBox) {
    struct Case {
        const EntrySide& side;
        bool byArrow;
        const char* item; // what the 分类 box reads before the key
    };
    const Case cases[] = {
        {IncomeSide(), false, "基本工资"},
        {ExpenseSide(), false, "早餐"},
        {ExpenseSide(), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side.table.name.toStdString() + (c.byArrow ? " by the arrow" : " after a choice"));
        TestProgramFolder folder;
        fillCategories();
        ChooserUnderTest shown(c.side);
        shown.boxes[DateBox]->setText(u("2024-03-05"));
        shown.openChooser();
        ASSERT_TRUE(shown.chooserShown());
        // A click on the list, on a row or on its header, gives it the keyboard.
        if (c.byArrow) {
            QTest::mouseClick(shown.chooser().M1->viewport(), Qt::LeftButton, {}, QPoint(40, 2));
            ASSERT_TRUE(shown.chooser().M1->hasFocus());
            shown.openChooser();
        } else {
            shown.clickListed(1);
        }
        ASSERT_FALSE(shown.chooserShown());
        EXPECT_EQ(QApplication::focusWidget(), shown.boxes[ItemBox]);
        QTest::keyClicks(QApplication::focusWidget(), u("7"));
        EXPECT_EQ(shown.boxes[DateBox]->text(), u("2024-03-05"));
        EXPECT_EQ(shown.boxes[ItemBox]->text(), u(c.item) + u("7"));
    }
}
