#include "CategoriesFixture.h"
#include "data/ProgramFolder.h"
#include "services/InCellEditor.h"
#include "support/ChartTexts.h"
#include "support/OtherProgram.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QLineEdit>
#include <utility>

namespace {

// Income: 工资 with 基本 (jb) and 奖金 (jj), 投资 with 利息 (lx); 其他 without subcategories. The group of
// 工资 is not stored in one piece, so a position in the table is never a position in the group.
void fillIncomeTree() {
    for (const char* major : {"工资", "投资", "其他"})
        AddRow(u("收入大类"), {{"类目", u(major)}});
    AddRow(u("收入分类表"), {{"项目大类", u("工资")}, {"项目小类", u("基本")}, {"快速代码", u("jb")}});
    AddRow(u("收入分类表"), {{"项目大类", u("投资")}, {"项目小类", u("利息")}, {"快速代码", u("lx")}});
    AddRow(u("收入分类表"), {{"项目大类", u("工资")}, {"项目小类", u("奖金")}, {"快速代码", u("jj")}});
    AddRow(u("收入分类表"), {{"项目大类", u("工资")}, {"项目小类", u("补贴")}, {"快速代码", u("bt")}});
}

struct TreeUnderTest : CategoriesUnderTest {
    explicit TreeUnderTest(bool expense = false) : expense(expense) {
        if (expense) page.ShowExpenseCategoriesTab();
    }
    CategoryTree& tree() { return CategoriesUnderTest::tree(expense); }
    // A click on the caption of a button of the tree: 0 to 2 of the major grid, 3 to 5 of the other.
    void press(int command) { QTest::mouseClick(tree().captions[command], Qt::LeftButton); }
    // The command itself, as its button runs it through the registry, whether or not it is open now.
    void run(int command) { form.Commands.Run(CommandFamily::Image6, tree().side().firstCommand + command); }
    void typeIntoCell(GridControl& grid, QLineEdit& editor, int row, int col, const char* text) {
        clickCell(grid, row, col);
        editor.setText(u(text));
    }
    bool open(int command) {
        return tree().buttons[command]->isEnabled() && tree().captions[command]->isEnabled();
    }

    bool expense;
};

} // namespace

TEST(CategoryCommands, AddTwiceWithoutTypingLeavesOneBlankRowAndOpensTheSave) {
    TestProgramFolder folder;
    fillIncomeTree();
    TreeUnderTest shown;
    CategoryTree& tree = shown.tree();
    shown.clickCell(*tree.majorGrid, 1, 1);
    ASSERT_EQ(shown.column(*tree.subcategoryGrid, 1), (QStringList{u("基本"), u("奖金"), u("补贴")}));
    shown.press(AddCommand);
    shown.press(AddCommand);
    EXPECT_EQ(tree.majorGrid->Rows(), 5);
    EXPECT_EQ(tree.majorGrid->Row(), 4);
    EXPECT_TRUE(shown.open(SaveCommand));
    EXPECT_FALSE(shown.open(DeleteCommand));
    // The subcategories listed are those of the row marked: the new row has none yet, and a subcategory
    // added now is saved under the name the new row is given.
    EXPECT_EQ(shown.column(*tree.subcategoryGrid, 1), QStringList{QString()});
    EXPECT_EQ(tree.ListedCategory(), QString());
    shown.typeIntoCell(*tree.majorGrid, *tree.majorEditor, 4, 1, "礼金");
    ScriptedMessages messages;
    shown.press(SaveCommand);
    shown.typeIntoCell(*tree.subcategoryGrid, *tree.subcategoryEditor, 1, 1, "红包");
    shown.run(3 + SaveCommand);
    EXPECT_EQ(messages.texts(), (QStringList{u("保存完毕。"), u("保存完毕。")}));
    EXPECT_TRUE(TableText(u("收入分类表")).contains(u("礼金|红包|")));
    EXPECT_EQ(TableText(u("收入分类表")).filter(u("工资|")).size(), 3);
}

TEST(CategoryCommands, SavingTheMajorCategoriesStoresTheNamedRowsAndSetsTheButtonsOfEachSide) {
    const struct {
        const char* name;
        bool expense;
        bool saveStaysOpen;
    } cases[] = {{"income", false, true}, {"expense", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        const char* table = c.expense ? "支出大类" : "收入大类";
        AddRow(u(table), {{"类目", u("甲")}});
        TreeUnderTest shown(c.expense);
        CategoryTree& tree = shown.tree();
        shown.press(AddCommand);
        shown.typeIntoCell(*tree.majorGrid, *tree.majorEditor, 2, 1, "乙's");
        shown.press(AddCommand);
        ScriptedMessages messages;
        shown.press(SaveCommand);
        EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
        EXPECT_EQ(TableText(u(table)), (QStringList{u("甲"), u("乙's")}));
        EXPECT_EQ(tree.majorGrid->Rows(), 3);
        EXPECT_FALSE(tree.majorEditor->isVisible());
        EXPECT_TRUE(shown.open(DeleteCommand));
        EXPECT_EQ(shown.open(SaveCommand), c.saveStaysOpen);
    }
}

TEST(CategoryCommands, ASaveTheDatabaseRefusesLeavesEveryRowAndSaysSo) {
    TestProgramFolder folder;
    fillIncomeTree();
    TreeUnderTest shown;
    CategoryTree& tree = shown.tree();
    shown.typeIntoCell(*tree.majorGrid, *tree.majorEditor, 2, 1, "理财");
    const QStringList before = TableText(u("收入大类"));
    ShortBusyWait shortWait;
    OtherProgram other(folder.databasePath(), "begin immediate; insert into 收入大类 (类目) values ('x');");
    ASSERT_TRUE(other.ready());
    ScriptedMessages messages;
    shown.run(SaveCommand);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_NE(messages.texts()[0], u("保存完毕。"));
    EXPECT_EQ(TableText(u("收入大类")), before);
    EXPECT_EQ(tree.majorGrid->TextMatrix(2, 1), u("理财"));
}

TEST(CategoryCommands, DeletingTheThirdSubcategoryDeletesTheThirdOfItsGroup) {
    TestProgramFolder folder;
    fillIncomeTree();
    TreeUnderTest shown;
    CategoryTree& tree = shown.tree();
    shown.clickCell(*tree.majorGrid, 1, 1);
    shown.clickCell(*tree.subcategoryGrid, 3, 1);
    ScriptedMessages messages;
    messages.answerYes();
    shown.press(3 + DeleteCommand);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    EXPECT_EQ(TableText(u("收入分类表")),
              (QStringList{u("工资|基本|jb"), u("投资|利息|lx"), u("工资|奖金|jj")}));
    EXPECT_EQ(shown.column(*tree.subcategoryGrid, 1), (QStringList{u("基本"), u("奖金")}));
}

TEST(CategoryCommands, DeletingAMajorCategoryLeavesItsSubcategories) {
    TestProgramFolder folder;
    fillIncomeTree();
    TreeUnderTest shown;
    CategoryTree& tree = shown.tree();
    shown.clickCell(*tree.majorGrid, 2, 1);
    ScriptedMessages messages;
    messages.answerYes();
    shown.press(DeleteCommand);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    EXPECT_EQ(TableText(u("收入大类")), (QStringList{u("工资"), u("其他")}));
    EXPECT_EQ(TableText(u("收入分类表")).size(), 4);
    // No category is chosen now, so none has its subcategories listed.
    EXPECT_EQ(shown.column(*tree.subcategoryGrid, 1), QStringList{QString()});
    // The category the list was read for is gone: nothing can be saved under it.
    shown.run(3 + SaveCommand);
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_NE(messages.texts()[1], u("保存完毕。"));
    EXPECT_EQ(TableText(u("收入分类表")).size(), 4);
}

TEST(CategoryCommands, TheSubcategorySaveRewritesOnlyTheGroupItWasListedFor) {
    TestProgramFolder folder;
    fillIncomeTree();
    TreeUnderTest shown;
    CategoryTree& tree = shown.tree();
    shown.clickCell(*tree.majorGrid, 1, 1);
    shown.typeIntoCell(*tree.subcategoryGrid, *tree.subcategoryEditor, 2, 2, "JJ");
    shown.press(3 + AddCommand);
    shown.typeIntoCell(*tree.subcategoryGrid, *tree.subcategoryEditor, 4, 1, "加班");
    // A blank row added last is not stored.
    shown.press(3 + AddCommand);
    shown.press(3 + AddCommand);
    ScriptedMessages messages;
    shown.press(3 + SaveCommand);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    QStringList rows = TableText(u("收入分类表"));
    rows.sort();
    EXPECT_EQ(rows, (QStringList{u("工资|加班|"), u("工资|基本|jb"), u("工资|奖金|JJ"), u("工资|补贴|bt"),
                                 u("投资|利息|lx")}));
}

TEST(CategoryCommands, AfterArrowKeysTheListAndItsSaveFollowTheCurrentCategory) {
    TestProgramFolder folder;
    fillIncomeTree();
    TreeUnderTest shown;
    CategoryTree& tree = shown.tree();
    shown.clickCell(*tree.majorGrid, 1, 1);
    QTest::keyClick(tree.majorGrid, Qt::Key_Down);
    EXPECT_EQ(shown.column(*tree.subcategoryGrid, 1), QStringList{u("利息")});
    shown.typeIntoCell(*tree.subcategoryGrid, *tree.subcategoryEditor, 1, 2, "LX");
    ScriptedMessages messages;
    shown.run(3 + SaveCommand);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    QStringList rows = TableText(u("收入分类表"));
    rows.sort();
    EXPECT_EQ(rows,
              (QStringList{u("工资|基本|jb"), u("工资|奖金|jj"), u("工资|补贴|bt"), u("投资|利息|LX")}));
}

TEST(CategoryCommands, AMoveToAnotherCategoryTakesTheSubcategoryEditorOffTheRefilledList) {
    for (const bool expense : {false, true}) {
        SCOPED_TRACE(expense ? "MS10 and MS11" : "MS8 and MS9");
        TestProgramFolder folder;
        const CategoryTreeSide& side = expense ? ExpenseTreeSide() : IncomeTreeSide();
        for (const char* major : {"工资", "投资"})
            AddRow(side.majorTable.name, {{"类目", u(major)}});
        AddRow(side.subcategoryTable.name,
               {{"项目大类", u("工资")}, {"项目小类", u("基本")}, {"快速代码", u("jb")}});
        AddRow(side.subcategoryTable.name,
               {{"项目大类", u("投资")}, {"项目小类", u("利息")}, {"快速代码", u("lx")}});
        TreeUnderTest shown(expense);
        CategoryTree& tree = shown.tree();

        // The editor over 基本, then Tab into the major categories and an arrow key to 投资.
        shown.clickCell(*tree.majorGrid, 1, 1);
        shown.clickCell(*tree.subcategoryGrid, 1, 1);
        ASSERT_TRUE(tree.subcategoryEditor->isVisible());
        ASSERT_EQ(tree.subcategoryEditor->text(), u("基本"));
        tree.majorGrid->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tree.majorGrid, Qt::Key_Down);
        ASSERT_EQ(shown.column(*tree.subcategoryGrid, 1), QStringList{u("利息")});
        EXPECT_FALSE(tree.subcategoryEditor->isVisible());
        EXPECT_EQ(tree.subcategoryEditing->row(), -1);

        // Text reaching the editor now lands in no cell, and the save, finding the list as it was read,
        // stores nothing and says nothing.
        tree.subcategoryEditor->setText(u("奖金"));
        EXPECT_EQ(shown.column(*tree.subcategoryGrid, 1), QStringList{u("利息")});
        ScriptedMessages messages;
        shown.run(3 + SaveCommand);
        EXPECT_EQ(messages.texts(), QStringList());
        QStringList rows = TableText(side.subcategoryTable.name);
        rows.sort();
        EXPECT_EQ(rows, (QStringList{u("工资|基本|jb"), u("投资|利息|lx")}));

        // A click on a subcategory lays it over the new list again.
        shown.clickCell(*tree.subcategoryGrid, 1, 2);
        EXPECT_TRUE(tree.subcategoryEditor->isVisible());
        EXPECT_EQ(tree.subcategoryEditor->text(), u("lx"));
    }
}

TEST(CategoryCommands, ARenamedCategoryKeepsItsSubcategoriesUnderTheNewName) {
    TestProgramFolder folder;
    fillIncomeTree();
    TreeUnderTest shown;
    CategoryTree& tree = shown.tree();
    shown.typeIntoCell(*tree.majorGrid, *tree.majorEditor, 1, 1, "薪水");
    ScriptedMessages messages;
    shown.run(SaveCommand);
    // The subcategories went along with the save of their category: theirs has nothing left to store.
    shown.run(3 + SaveCommand);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    QStringList rows = TableText(u("收入分类表"));
    rows.sort();
    EXPECT_EQ(rows,
              (QStringList{u("投资|利息|lx"), u("薪水|基本|jb"), u("薪水|奖金|jj"), u("薪水|补贴|bt")}));
}

namespace {

// The tree of either side, with entries and (on the expense side) budgets filed under its categories:
// 基本 is a subcategory of 工资 and, with entries of its own, of 投资.
void fillTreeWithRecords(bool expense, bool secondSalary) {
    const QString majors = expense ? u("支出大类") : u("收入大类");
    const QString subcategories = expense ? u("支出分类表") : u("收入分类表");
    const QString entries = expense ? u("支出表") : u("收入表");
    for (const char* major : {"工资", "投资", "其他"})
        AddRow(majors, {{"类目", u(major)}});
    if (secondSalary) AddRow(majors, {{"类目", u("工资")}});
    for (const auto& [major, item] :
         {std::pair{"工资", "基本"}, {"投资", "利息"}, {"工资", "奖金"}, {"投资", "基本"}}) {
        AddRow(subcategories, {{"项目大类", u(major)}, {"项目小类", u(item)}});
        AddRow(entries, {{"时间", u("2024-3-1")}, {"项目大类", u(major)}, {"项目", u(item)}, {"金额", 1}});
        if (expense)
            AddRow(u("预算表"), {{"日期", u("2024-3-1")}, {"项目大类", u(major)}, {"项目小类", u(item)}});
    }
}

// The major category and subcategory of each record of the table, in natural order.
QStringList filedUnder(const QString& table, const char* subcategoryField) {
    QStringList rows;
    Recordset rs =
        Recordset::Open(ProgramFolder::file(DatabaseFileName),
                        u("select 项目大类, %1 from %2 order by rowid").arg(u(subcategoryField), table));
    for (; !rs.IsEOF(); rs.MoveNext())
        rows << ValueText(rs.Value(0)) + u("|") + ValueText(rs.Value(1));
    return rows;
}

} // namespace

TEST(CategoryCommands, ARenamedCategoryTakesTheRecordsFiledUnderItAlongByThePair) {
    const QStringList asStored = {u("工资|基本"), u("投资|利息"), u("工资|奖金"), u("投资|基本")};
    struct Case {
        const char* what;
        bool expense;
        bool secondSalary;
        // The major category grid's row 1, or else the subcategory grid's row 1 (基本 of 工资), renamed.
        bool major;
        const char* renamed;
        QStringList records;
    };
    const std::vector<Case> cases = {
        {"income, a major category",
         false,
         false,
         true,
         "薪水",
         {u("薪水|基本"), u("投资|利息"), u("薪水|奖金"), u("投资|基本")}},
        {"expense, a major category",
         true,
         false,
         true,
         "薪水",
         {u("薪水|基本"), u("投资|利息"), u("薪水|奖金"), u("投资|基本")}},
        // 投资's 基本 is another subcategory of the same name, and keeps it.
        {"income, a subcategory",
         false,
         false,
         false,
         "基础",
         {u("工资|基础"), u("投资|利息"), u("工资|奖金"), u("投资|基本")}},
        {"expense, a subcategory",
         true,
         false,
         false,
         "基础",
         {u("工资|基础"), u("投资|利息"), u("工资|奖金"), u("投资|基本")}},
        // The records can't tell which of the two they meant.
        {"one of two major categories of one name", false, true, true, "薪水", asStored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        fillTreeWithRecords(c.expense, c.secondSalary);
        TreeUnderTest shown(c.expense);
        CategoryTree& tree = shown.tree();
        shown.clickCell(*tree.majorGrid, 1, 1);
        if (c.major)
            shown.typeIntoCell(*tree.majorGrid, *tree.majorEditor, 1, 1, c.renamed);
        else
            shown.typeIntoCell(*tree.subcategoryGrid, *tree.subcategoryEditor, 1, 1, c.renamed);
        ScriptedMessages messages;
        shown.run(c.major ? SaveCommand : 3 + SaveCommand);
        EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
        EXPECT_EQ(filedUnder(c.expense ? u("支出表") : u("收入表"), "项目"), c.records);
        if (c.expense) {
            EXPECT_EQ(filedUnder(u("预算表"), "项目小类"), c.records);
        }
        // The subcategories themselves are filed by the same pairs, in whatever order the save left them.
        QStringList subcategories = filedUnder(c.expense ? u("支出分类表") : u("收入分类表"), "项目小类");
        QStringList expected = c.records;
        subcategories.sort();
        expected.sort();
        EXPECT_EQ(subcategories, expected);
        // The chart sums the entries under the names they are filed under now, as the tab opened
        // afresh sums them.
        const QStringList charted = PrintedNames(*tree.chart);
        if (c.major && !c.expense && !c.secondSalary)
            render(*shown.page.tabView(1), QStringLiteral("category-tree-after-rename.png"));
        EXPECT_EQ(charted.contains(u("薪水")), c.records.first().startsWith(u("薪水")));
        EXPECT_EQ(charted.contains(u("工资")), c.records.first().startsWith(u("工资")));
        if (c.expense)
            shown.page.ShowExpenseCategoriesTab();
        else
            shown.page.ShowCategoriesPage();
        EXPECT_EQ(PrintedNames(*tree.chart), charted);
    }
}

// Entries and budgets name their category by its name alone: a save that would leave two major
// categories of a side, or two subcategories of one major, reading alike, or one without a name, is
// refused naming the row, and nothing changes; no records merge.
TEST(CategoryCommands, ASaveThatWouldLeaveTwoCategoriesAlikeOrANamelessOneIsRefused) {
    struct Case {
        const char* what;
        bool major;
        // A row retyped, or, with row 0, a row added.
        int row;
        const char* typed;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a major category renamed onto another's name", true, 3, "工资",
         "第3行的项目大类“工资”与第1行的相同，没有保存；请给其中一个类别改名。"},
        {"a major category added under a held name with a blank at its end", true, 0, "投资 ",
         "第4行的项目大类“投资 ”与第2行的相同，没有保存；请给其中一个类别改名。"},
        {"a major category added under a held name composed otherwise", true, 0, "Cafe\u0301",
         "第5行的项目大类“Cafe\u0301”与第4行的相同，没有保存；请给其中一个类别改名。"},
        {"a major category added with a name of wide blanks", true, 0, "\u3000\u200b",
         "第4行的项目大类没有填写，没有保存。"},
        {"a stored major category's name emptied", true, 2, "", "第2行的项目大类没有填写，没有保存。"},
        {"a subcategory renamed onto another of its major's", false, 2, "基本",
         "第2行的项目小类“基本”与第1行的相同，没有保存；请给其中一个小类改名。"},
        {"a subcategory added under a held name with a variation selector", false, 0, "基本\ufe0f",
         "第4行的项目小类“基本\ufe0f”与第1行的相同，没有保存；请给其中一个小类改名。"},
        {"a subcategory added under a held name with a no-break space", false, 0, "奖\u00a0金",
         "第4行的项目小类“奖\u00a0金”与第3行的相同，没有保存；请给其中一个小类改名。"},
        {"a stored subcategory's name emptied", false, 1, "", "第1行的项目小类没有填写，没有保存。"},
    };
    for (const bool expense : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(expense ? "expense, " : "income, ") + c.what);
            TestProgramFolder folder;
            fillTreeWithRecords(expense, false);
            const QString majors = expense ? u("支出大类") : u("收入大类");
            const QString subcategories = expense ? u("支出分类表") : u("收入分类表");
            AddRow(subcategories, {{"项目大类", u("工资")}, {"项目小类", u("奖 金")}});
            if (QString::fromUtf8(c.what).contains(u("composed"))) AddRow(majors, {{"类目", u("Café")}});
            const QStringList tables = {majors, subcategories, expense ? u("支出表") : u("收入表"),
                                        u("预算表")};
            std::vector<QStringList> before;
            for (const QString& table : tables)
                before.push_back(TableText(table));
            TreeUnderTest shown(expense);
            CategoryTree& tree = shown.tree();
            // 工资 chosen: its subcategories 基本, 奖金 and 奖 金 listed.
            shown.clickCell(*tree.majorGrid, 1, 1);
            GridControl& grid = c.major ? *tree.majorGrid : *tree.subcategoryGrid;
            QLineEdit& editor = c.major ? *tree.majorEditor : *tree.subcategoryEditor;
            int row = c.row;
            if (row == 0) {
                shown.press(c.major ? AddCommand : 3 + AddCommand);
                row = grid.Rows() - 1;
            }
            shown.typeIntoCell(grid, editor, row, 1, c.typed);
            const QStringList typed = shown.column(grid, 1);
            ScriptedMessages messages;
            shown.press(c.major ? SaveCommand : 3 + SaveCommand);
            EXPECT_EQ(messages.texts(), QStringList{u(c.message)});
            for (qsizetype i = 0; i < tables.size(); ++i)
                EXPECT_EQ(TableText(tables[i]), before[size_t(i)]) << tables[i].toStdString();
            // The list stays as typed, for the user to mend and save again.
            EXPECT_EQ(shown.column(grid, 1), typed);
            EXPECT_TRUE(shown.open(c.major ? SaveCommand : 3 + SaveCommand));
        }
}

// The subcategories belong to their major category as it is stored: a name typed over its row and not
// saved files nothing, whatever it is (another major's name, a look-alike of one, a new name), and the
// subcategories, the majors and the records stay where they were filed.
TEST(CategoryCommands, SubcategoriesAreSavedUnderTheStoredNameNeverANameTypedOverItsRow) {
    // Another major's name, look-alikes of one (a blank at its end, a zero-width space, a Latin case pair),
    // and a name no major holds.
    const char* typedNames[] = {"工资", "工资 ", "\u200b工资", "bonus", "投资用品"};
    for (const bool expense : {false, true}) {
        for (const char* typedName : typedNames) {
            SCOPED_TRACE(std::string(expense ? "expense, " : "income, ") + typedName);
            TestProgramFolder folder;
            fillTreeWithRecords(expense, false);
            const QString majors = expense ? u("支出大类") : u("收入大类");
            AddRow(majors, {{"类目", u("Bonus")}});
            const QString subcategories = expense ? u("支出分类表") : u("收入分类表");
            const QString entries = expense ? u("支出表") : u("收入表");
            const QStringList majorsBefore = TableText(majors);
            const QStringList entriesBefore = filedUnder(entries, "项目");
            TreeUnderTest shown(expense);
            CategoryTree& tree = shown.tree();
            // 投资 chosen, its row retyped and left unsaved; a quick code of its 利息 changed.
            shown.typeIntoCell(*tree.majorGrid, *tree.majorEditor, 2, 1, typedName);
            shown.typeIntoCell(*tree.subcategoryGrid, *tree.subcategoryEditor, 1, 2, "lx2");
            EXPECT_EQ(tree.ListedCategory(), u("投资"));
            ScriptedMessages messages;
            shown.press(3 + SaveCommand);
            EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
            EXPECT_EQ(TableText(majors), majorsBefore);
            EXPECT_EQ(filedUnder(entries, "项目"), entriesBefore);
            QStringList filed = filedUnder(subcategories, "项目小类");
            filed.sort();
            EXPECT_EQ(filed, (QStringList{u("工资|基本"), u("工资|奖金"), u("投资|利息"), u("投资|基本")}));
            EXPECT_EQ(TableText(subcategories).filter(u("lx2")), QStringList{u("投资|利息|lx2")});
            messages.clear();

            // Another major chosen, then 投资 again: its subcategories as stored, never those of the name
            // typed over its row.
            shown.clickCell(*tree.majorGrid, 1, 1);
            EXPECT_EQ(shown.column(*tree.subcategoryGrid, 1), (QStringList{u("基本"), u("奖金")}));
            shown.clickCell(*tree.majorGrid, 2, 1);
            EXPECT_EQ(tree.ListedCategory(), u("投资"));
            EXPECT_EQ(shown.column(*tree.subcategoryGrid, 1), (QStringList{u("利息"), u("基本")}));

            // Leaving the page and coming back, the category lists its subcategories as stored; the name
            // typed and not saved is asked about, and dropped.
            messages.answerNo();
            shown.page.ShowCategoriesPage();
            EXPECT_EQ(messages.texts(), QStringList{u("“项目大类”中输入的内容还没有保存，是否保存？")});
            if (expense) shown.page.ShowExpenseCategoriesTab();
            shown.clickCell(*tree.majorGrid, 2, 1);
            EXPECT_EQ(shown.column(*tree.subcategoryGrid, 1), (QStringList{u("利息"), u("基本")}));
        }
    }
}

// A save of the major categories lists nothing anew over the subcategories typed under the one chosen,
// whichever major it renames: they stay typed, filed under the name their major is stored with now, and are
// asked about before a switch drops them.
TEST(CategoryCommands, SubcategoriesTypedBeforeAMajorCategorySaveStayTypedAndAreAskedAbout) {
    const struct {
        const char* what;
        int row;
        const char* name;
        const char* filedUnder;
    } cases[] = {{"the chosen major renamed", 1, "薪水", "薪水"},
                 {"another major renamed", 2, "理财", "工资"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        fillIncomeTree();
        TreeUnderTest shown;
        CategoryTree& tree = shown.tree();
        // Renamed first, as choosing it with subcategories typed would ask about them.
        shown.typeIntoCell(*tree.majorGrid, *tree.majorEditor, c.row, 1, c.name);
        shown.clickCell(*tree.majorGrid, 1, 1);
        shown.typeIntoCell(*tree.subcategoryGrid, *tree.subcategoryEditor, 1, 2, "jb2");
        ScriptedMessages messages;
        shown.run(SaveCommand);
        EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
        EXPECT_EQ(tree.majorGrid->Row(), 1);
        EXPECT_EQ(tree.ListedCategory(), u(c.filedUnder));
        EXPECT_EQ(shown.column(*tree.subcategoryGrid, 2), (QStringList{u("jb2"), u("jj"), u("bt")}));
        EXPECT_TRUE(tree.subcategoryEditing->HoldsTypedInput());

        messages.clear();
        messages.answerYes();
        shown.page.ShowCategoriesPage();
        EXPECT_EQ(messages.texts(),
                  (QStringList{u("“项目小类”中输入的内容还没有保存，是否保存？"), u("保存完毕。")}));
        EXPECT_TRUE(TableText(u("收入分类表")).contains(u("%1|基本|jb2").arg(u(c.filedUnder))));
    }
}

TEST(CategoryCommands, ARenamedMajorCategoryKeepsItsSubcategoriesThroughTheirNextSave) {
    TestProgramFolder folder;
    fillTreeWithRecords(false, false);
    TreeUnderTest shown;
    CategoryTree& tree = shown.tree();
    shown.typeIntoCell(*tree.majorGrid, *tree.majorEditor, 1, 1, "薪水");
    ScriptedMessages messages;
    shown.run(SaveCommand);
    // They went along at once: the category lists them under its new name.
    EXPECT_EQ(filedUnder(u("收入分类表"), "项目小类"),
              (QStringList{u("薪水|基本"), u("投资|利息"), u("薪水|奖金"), u("投资|基本")}));
    shown.clickCell(*tree.majorGrid, 1, 1);
    EXPECT_EQ(shown.column(*tree.subcategoryGrid, 1), (QStringList{u("基本"), u("奖金")}));
    shown.typeIntoCell(*tree.subcategoryGrid, *tree.subcategoryEditor, 2, 2, "jj");
    shown.run(3 + SaveCommand);
    EXPECT_EQ(messages.texts(), (QStringList{u("保存完毕。"), u("保存完毕。")}));
    QStringList rows = TableText(u("收入分类表"));
    rows.sort();
    EXPECT_EQ(rows, (QStringList{u("投资|利息|"), u("投资|基本|"), u("薪水|基本|"), u("薪水|奖金|jj")}));
}

TEST(CategoryCommands, ANewCategoryNamedAfterItsRowWasClickedTakesItsSubcategories) {
    TestProgramFolder folder;
    fillIncomeTree();
    TreeUnderTest shown;
    CategoryTree& tree = shown.tree();
    shown.press(AddCommand);
    shown.typeIntoCell(*tree.majorGrid, *tree.majorEditor, 4, 1, "礼金");
    ScriptedMessages messages;
    shown.press(SaveCommand);
    shown.typeIntoCell(*tree.subcategoryGrid, *tree.subcategoryEditor, 1, 1, "红包");
    shown.typeIntoCell(*tree.subcategoryGrid, *tree.subcategoryEditor, 1, 2, "hb");
    shown.run(3 + SaveCommand);
    EXPECT_EQ(messages.texts(), (QStringList{u("保存完毕。"), u("保存完毕。")}));
    EXPECT_TRUE(TableText(u("收入分类表")).contains(u("礼金|红包|hb")));
}

TEST(CategoryCommands, WithNoCategoryChosenTheSubcategorySaveSaysSo) {
    TestProgramFolder folder;
    TreeUnderTest shown(true);
    CategoryTree& tree = shown.tree();
    shown.typeIntoCell(*tree.subcategoryGrid, *tree.subcategoryEditor, 1, 1, "早餐");
    ScriptedMessages messages;
    shown.run(3 + SaveCommand);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(u("项目大类")));
    EXPECT_TRUE(TableText(u("支出分类表")).isEmpty());
    EXPECT_FALSE(tree.subcategoryEditor->isVisible());
}

// Subcategories typed under the row 增加 opened among the major categories have no stored category to be
// filed under: their 保存 says to save the major first, and that alone, and stores nothing.
TEST(CategoryCommands, UnderAMajorCategoryNotYetSavedTheSubcategorySaveAsksForThatSaveFirst) {
    TestProgramFolder folder;
    fillIncomeTree();
    const QStringList before = TableText(u("收入分类表"));
    TreeUnderTest shown;
    CategoryTree& tree = shown.tree();
    shown.press(AddCommand);
    ASSERT_EQ(tree.majorGrid->Row(), 4);
    shown.press(3 + AddCommand);
    shown.typeIntoCell(*tree.subcategoryGrid, *tree.subcategoryEditor, 1, 1, "红包");
    ScriptedMessages messages;
    shown.run(3 + SaveCommand);
    EXPECT_EQ(messages.texts(), QStringList{u("请先保存项目大类，再保存它的项目小类。")});
    EXPECT_EQ(TableText(u("收入分类表")), before);
    EXPECT_EQ(shown.column(*tree.subcategoryGrid, 1), QStringList{u("红包")});
}

TEST(CategoryCommands, TheEditorWritesOnlyIntoTheCellItCovers) {
    TestProgramFolder folder;
    fillIncomeTree();
    TreeUnderTest shown;
    CategoryTree& tree = shown.tree();
    shown.clickCell(*tree.majorGrid, 1, 1);
    shown.clickCell(*tree.subcategoryGrid, 1, 1);
    QTest::keyClick(tree.subcategoryGrid, Qt::Key_Right);
    QTest::keyClick(tree.subcategoryGrid, Qt::Key_Down);
    tree.subcategoryEditor->setText(u("工资基本"));
    EXPECT_EQ(shown.column(*tree.subcategoryGrid, 1), (QStringList{u("工资基本"), u("奖金"), u("补贴")}));
    EXPECT_EQ(shown.column(*tree.subcategoryGrid, 2), (QStringList{u("jb"), u("jj"), u("bt")}));
}

TEST(CategoryCaptions, EachCaptionRunsTheCommandOfThePictureUnderIt) {
    TestProgramFolder folder;
    fillIncomeTree();
    TreeUnderTest shown;
    CategoryTree& tree = shown.tree();
    // Through the pictures as through the captions; captions of no command run nothing.
    QTest::mouseClick(tree.buttons[AddCommand], Qt::LeftButton);
    EXPECT_EQ(tree.majorGrid->Rows(), 5);
    for (int index : {0, 5, 42, 47, 54, 55, -1})
        shown.form.Commands.RunCaption(CaptionFamily::Label24, index);
    EXPECT_EQ(tree.majorGrid->Rows(), 5);
    for (int index : {-1, 26, 31, 33})
        shown.form.Commands.Run(CommandFamily::Image6, index);
    EXPECT_EQ(tree.majorGrid->Rows(), 5);
    shown.clickCell(*tree.majorGrid, 1, 1);
    ASSERT_EQ(tree.subcategoryGrid->Rows(), 4);
    shown.form.Commands.RunCaption(CaptionFamily::Label24, 17);
    EXPECT_EQ(tree.subcategoryGrid->Rows(), 5);
}

// A category added, a subcategory saved under it, then the category renamed: the rename carried into
// the subcategory's record is the program's own, and the subcategory's next save or delete is not
// refused over it, on either side.
TEST(CategoryCommands, AfterTheProgramCarriedARenameTheSubcategoriesSaveAndDeleteAsUsual) {
    for (const bool expense : {false, true}) {
        for (const bool deletes : {false, true}) {
            SCOPED_TRACE(expense ? "expense" : "income");
            SCOPED_TRACE(deletes ? "delete" : "save");
            TestProgramFolder folder;
            TreeUnderTest shown(expense);
            CategoryTree& tree = shown.tree();
            const QString table = expense ? u("支出分类表") : u("收入分类表");
            ScriptedMessages messages;
            shown.press(AddCommand);
            shown.typeIntoCell(*tree.majorGrid, *tree.majorEditor, 1, 1, "礼金");
            shown.run(SaveCommand);
            shown.clickCell(*tree.majorGrid, 1, 1);
            shown.press(3 + AddCommand);
            shown.typeIntoCell(*tree.subcategoryGrid, *tree.subcategoryEditor, 1, 1, "红包");
            shown.run(3 + SaveCommand);
            shown.typeIntoCell(*tree.majorGrid, *tree.majorEditor, 1, 1, "人情");
            shown.run(SaveCommand);
            ASSERT_EQ(TableText(table), QStringList{u("人情|红包|")});
            if (deletes) {
                shown.clickCell(*tree.subcategoryGrid, 1, 1);
                messages.answerYes();
                shown.run(3 + DeleteCommand);
                EXPECT_EQ(messages.texts(), (QStringList{u("保存完毕。"), u("保存完毕。"), u("保存完毕。"),
                                                         u("确定要删除当前记录吗？")}));
                EXPECT_EQ(TableText(table), QStringList{});
            } else {
                shown.typeIntoCell(*tree.subcategoryGrid, *tree.subcategoryEditor, 1, 2, "hb");
                shown.run(3 + SaveCommand);
                EXPECT_EQ(messages.texts(),
                          (QStringList{u("保存完毕。"), u("保存完毕。"), u("保存完毕。"), u("保存完毕。")}));
                EXPECT_EQ(TableText(table), QStringList{u("人情|红包|hb")});
            }
        }
    }
}

// A category renamed to the name its deleted namesake's subcategories still carry takes them along with
// its own: the subcategories listed show them as the file holds them, what was typed stays, and their save
// stores all. What another program did while they were listed is not the program's own: a subcategory it
// filed under the category stays unlisted, one it changed is not taken as shown, and the save refuses, as
// it would have without the rename.
TEST(CategoryCommands, SubcategoriesARenameBroughtUnderTheCategoryAreListedAndKept) {
    const QString Saved = u("保存完毕。");
    const QString refused = u("表格显示的不是“收入分类表”现在的记录，没有保存；请重新打开后再保存。");
    const struct {
        const char* what;
        const char* otherProgram;
        QString said;
        QStringList stored;
    } cases[] = {
        {"the rename alone", nullptr, Saved, {u("工资|利息|lx2"), u("工资|基本|jb")}},
        {"another program filed one under it",
         "insert into 收入分类表 (项目大类, 项目小类) values ('投资', '分红');",
         refused,
         {u("工资|分红|"), u("工资|利息|lx"), u("工资|基本|jb")}},
        {"another program changed the one typed into",
         "update 收入分类表 set 快速代码 = 'LX9' where 项目小类 = '利息';",
         refused,
         {u("工资|利息|LX9"), u("工资|基本|jb")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        for (const char* major : {"投资", "其他"})
            AddRow(u("收入大类"), {{"类目", u(major)}});
        AddRow(u("收入分类表"), {{"项目大类", u("投资")}, {"项目小类", u("利息")}, {"快速代码", u("lx")}});
        AddRow(u("收入分类表"), {{"项目大类", u("工资")}, {"项目小类", u("基本")}, {"快速代码", u("jb")}});
        TreeUnderTest shown;
        CategoryTree& tree = shown.tree();
        shown.clickCell(*tree.majorGrid, 1, 1);
        shown.typeIntoCell(*tree.subcategoryGrid, *tree.subcategoryEditor, 1, 2, "lx2");
        ASSERT_EQ(shown.column(*tree.subcategoryGrid, 1), QStringList{u("利息")});
        if (c.otherProgram != nullptr) OtherProgram(ProgramFolder::file(DatabaseFileName), c.otherProgram);
        shown.typeIntoCell(*tree.majorGrid, *tree.majorEditor, 1, 1, "工资");
        ScriptedMessages messages;
        shown.run(SaveCommand);
        EXPECT_EQ(shown.column(*tree.subcategoryGrid, 1), (QStringList{u("利息"), u("基本")}));
        EXPECT_EQ(shown.column(*tree.subcategoryGrid, 2), (QStringList{u("lx2"), u("jb")}));
        EXPECT_TRUE(tree.subcategoryEditing->HoldsTypedInput());
        shown.run(3 + SaveCommand);
        EXPECT_EQ(messages.texts(), (QStringList{Saved, c.said}));
        QStringList rows = TableText(u("收入分类表"));
        rows.sort();
        EXPECT_EQ(rows, c.stored);
    }
}
