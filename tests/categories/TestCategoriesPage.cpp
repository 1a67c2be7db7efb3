/*
 * Checks what the categories page shows and how it reacts: the column widths of the grids, the
 * major category chosen at opening, the subcategory list that follows a click or arrow key, the
 * blank rows kept, the open or closed state of each tab's buttons, and renders of both trees. Each
 * test fills the tables through addMajor and addSub before it builds CategoriesUnderTest, because
 * the page lists what the tables hold when it opens.
 */
#include "CategoriesFixture.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

namespace {

// Stores a row with only 类目 set, so passing a null QVariant or empty QString leaves that major
// category without a name.
void addMajor(const char* table, const QVariant& name) {
    AddRow(u(table), {{"类目", name}});
}

// The quick code defaults to an empty QVariant, so a subcategory added without one shows a blank
// code cell, as 奖金 does below.
void addSub(const char* table, const char* major, const QVariant& name, const QVariant& code = {}) {
    AddRow(u(table), {{"项目大类", u(major)}, {"项目小类", name}, {"快速代码", code}});
}

} // namespace

TEST(CategoriesPage, GridsAreLaidOutInWholeTwipsHalvesToTheEvenOne) {
    TestProgramFolder folder;
    CategoriesUnderTest shown;
    // The expense tab is opened so that its grids are laid out too, alongside the income grids.
    shown.page.ShowExpenseCategoriesTab();
    // Each width is in twips, and column 0 is 200 in every grid, while the two subcategory columns
    // of each grid are equal.
    const struct {
        const GridControl* grid;
        std::vector<int> widths;
    } cases[] = {
        {shown.tree(false).majorGrid, {200, 3315}},
        {shown.tree(false).subcategoryGrid, {200, 2472, 2472}},
        {shown.tree(true).majorGrid, {200, 3285}},
        {shown.tree(true).subcategoryGrid, {200, 2488, 2488}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid->objectName().toStdString());
        std::vector<int> widths;
        for (int col = 0; col < c.grid->Cols(); ++col)
            widths.push_back(c.grid->ColWidth(col));
        EXPECT_EQ(widths, c.widths);
    }
    // Column 2 of the subcategory grid is headed 快速代码.
    EXPECT_EQ(shown.tree(true).subcategoryGrid->TextMatrix(0, 2), u("快速代码"));
}

// No major category is chosen at the opening, so none has its subcategories listed; a major category
// chosen lists them, none of them chosen.
TEST(CategoriesPage, OpensWithNoCategoryChosenAndListsTheSubcategoriesOfTheOneChosen) {
    TestProgramFolder folder;
    // A name with an apostrophe, and then a third major category with an empty name.
    addMajor("收入大类", u("工资's"));
    addMajor("收入大类", u("投资"));
    addMajor("收入大类", QString());
    // The rows of 工资's are stored around one of 投资's, so the list must gather them by their major
    // category and not by their position in the table.
    addSub("收入分类表", "投资", u("利息"), u("lx"));
    addSub("收入分类表", "工资's", u("基本"), u("jb"));
    addSub("收入分类表", "工资's", QString(), u("kb"));
    addSub("收入分类表", "工资's", u("奖金"));
    addSub("收入分类表", "工资's", QString(), u("wb"));
    CategoriesUnderTest shown;
    CategoryTree& tree = shown.tree(false);
    // The names as stored, the blank last one kept.
    EXPECT_EQ(shown.column(*tree.majorGrid, 1), (QStringList{u("工资's"), u("投资"), QString()}));
    // Row 0 is the header, so no major category is current.
    EXPECT_EQ(tree.majorGrid->Row(), 0);
    // With nothing chosen, the subcategory grid keeps a single blank row under its header.
    EXPECT_EQ(shown.column(*tree.subcategoryGrid, 1), QStringList{QString()});
    EXPECT_EQ(tree.ListedCategory(), QString());
    // The major editor stays hidden until a cell is clicked.
    EXPECT_FALSE(tree.majorEditor->isVisible());
    EXPECT_TRUE(tree.majorGrid->isVisible());

    // The subcategories of the one chosen, those without a name kept as records are never lost to the
    // trim.
    shown.clickCell(*tree.majorGrid, 1, 1);
    // The names and codes are in stored order and line up row by row, with the unnamed rows kept.
    const QStringList names = {u("基本"), QString(), u("奖金"), QString()};
    const QStringList codes = {u("jb"), u("kb"), QString(), u("wb")};
    EXPECT_EQ(shown.column(*tree.subcategoryGrid, 1), names);
    EXPECT_EQ(shown.column(*tree.subcategoryGrid, 2), codes);
    EXPECT_EQ(tree.subcategoryGrid->Row(), 0) << "no subcategory is chosen";
    // A click on the category chosen already lists nothing anew: what the subcategories show, and the one
    // chosen among them, stay.
    shown.clickCell(*tree.subcategoryGrid, 3, 1);
    // The editor is over row 3, so this text lands in that cell of the grid.
    tree.subcategoryEditor->setText(u("奖金2"));
    // Clicking the major category that is already chosen must not refill the list, or the typed
    // 奖金2 would be lost.
    shown.clickCell(*tree.majorGrid, 1, 1);
    EXPECT_EQ(shown.column(*tree.subcategoryGrid, 1),
              (QStringList{u("基本"), QString(), u("奖金2"), QString()}));
    EXPECT_EQ(tree.subcategoryGrid->Row(), 3);
}

TEST(CategoriesPage, WithoutANamedFirstCategoryBothGridsKeepOneBlankRow) {
    const struct {
        const char* name;
        bool firstNamed;
    } cases[] = {{"no categories", false}, {"unnamed first", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        if (c.firstNamed) {
            // The first major category has a null name, and the second, 餐饮, has a subcategory that
            // still goes unlisted.
            addMajor("支出大类", QVariant());
            addMajor("支出大类", u("餐饮"));
            addSub("支出分类表", "餐饮", u("早餐"));
        }
        CategoriesUnderTest shown;
        shown.page.ShowExpenseCategoriesTab();
        CategoryTree& tree = shown.tree(true);
        // The grid holds the header plus one blank row.
        EXPECT_EQ(tree.subcategoryGrid->Rows(), 2);
        EXPECT_TRUE(tree.subcategoryGrid->IsRowBlank(1));
        // The grid has two rows with no categories, or three when two are stored, and row 1 is
        // blank in both cases.
        EXPECT_EQ(tree.majorGrid->Rows(), c.firstNamed ? 3 : 2);
        EXPECT_TRUE(tree.majorGrid->IsRowBlank(1));
    }
}

TEST(CategoriesPage, OpeningThePageOrTheExpenseTabClosesTheirSaves) {
    TestProgramFolder folder;
    CategoriesUnderTest shown;
    // A command counts as open only when both its button and its caption are enabled.
    const auto opened = [](CategoryTree& tree) {
        QList<bool> open;
        for (int i = 0; i < 6; ++i)
            open << (tree.buttons[i]->isEnabled() && tree.captions[i]->isEnabled());
        return open;
    };
    // At opening, positions 2 and 5 are closed.
    EXPECT_EQ(opened(shown.tree(false)), (QList<bool>{true, true, false, true, true, false}));
    // Positions 2 and 5 are opened by hand, to show which call closes them again.
    for (int i : {2, 5}) {
        shown.tree(false).buttons[i]->setEnabled(true);
        shown.tree(false).captions[i]->setEnabled(true);
    }
    // The income tab's own caption leaves them; the page opener closes them again.
    shown.page.ShowIncomeCategoriesTab();
    EXPECT_EQ(opened(shown.tree(false)), (QList<bool>{true, true, true, true, true, true}));
    shown.page.ShowCategoriesPage();
    EXPECT_EQ(opened(shown.tree(false)), (QList<bool>{true, true, false, true, true, false}));
    shown.page.ShowExpenseCategoriesTab();
    EXPECT_EQ(opened(shown.tree(true)), (QList<bool>{true, true, false, true, true, false}));
}

TEST(CategoriesPage, AClickOrAnArrowKeyOnAMajorCategoryListsItsSubcategories) {
    TestProgramFolder folder;
    addMajor("支出大类", u("餐饮"));
    addMajor("支出大类", u("交通"));
    addMajor("支出大类", u("居住"));
    addSub("支出分类表", "餐饮", u("早餐"), u("zc"));
    addSub("支出分类表", "交通", u("打车"), u("dc"));
    addSub("支出分类表", "交通", u("地铁"), u("dt"));
    CategoriesUnderTest shown;
    shown.page.ShowExpenseCategoriesTab();
    CategoryTree& tree = shown.tree(true);

    // Row 2 is 交通, and its two subcategories are listed in stored order.
    shown.clickCell(*tree.majorGrid, 2, 1);
    EXPECT_EQ(shown.column(*tree.subcategoryGrid, 1), (QStringList{u("打车"), u("地铁")}));
    EXPECT_EQ(tree.ListedCategory(), u("交通"));
    // A click on the major grid shows that grid's editor and hides the other one.
    EXPECT_TRUE(tree.majorEditor->isVisible());
    EXPECT_FALSE(tree.subcategoryEditor->isVisible());

    // A category without subcategories: headers and one blank row.
    QTest::keyClick(tree.majorGrid, Qt::Key_Down);
    // 居住 has no subcategories, so the grid holds the header and one blank row.
    EXPECT_EQ(tree.subcategoryGrid->Rows(), 2);
    EXPECT_TRUE(tree.subcategoryGrid->IsRowBlank(1));
    EXPECT_EQ(tree.ListedCategory(), u("居住"));
    // Two Up keys from 居住 go back to 餐饮.
    QTest::keyClick(tree.majorGrid, Qt::Key_Up);
    QTest::keyClick(tree.majorGrid, Qt::Key_Up);
    EXPECT_EQ(shown.column(*tree.subcategoryGrid, 1), QStringList{u("早餐")});

    // Clicking a code cell moves the editing over to the subcategory grid.
    shown.clickCell(*tree.subcategoryGrid, 1, 2);
    EXPECT_TRUE(tree.subcategoryEditor->isVisible());
    EXPECT_FALSE(tree.majorEditor->isVisible());
}

TEST(CategoriesPage, BothTreesAsTheUserSeesThem) {
    TestProgramFolder folder;
    folder.addArtwork();
    addMajor("收入大类", u("工资"));
    addMajor("收入大类", u("投资"));
    addSub("收入分类表", "工资", u("基本"), u("jb"));
    addSub("收入分类表", "工资", u("奖金"), u("jj"));
    addMajor("支出大类", u("餐饮"));
    addSub("支出分类表", "餐饮", u("早餐"), u("zc"));
    CategoriesUnderTest shown;
    CategoryTree& income = shown.tree(false);
    shown.clickCell(*income.majorGrid, 1, 1);
    // Row 2, column 2 is the quick code of 奖金.
    shown.clickCell(*income.subcategoryGrid, 2, 2);
    // The box covers the clicked cell and shows its text.
    EXPECT_EQ(income.subcategoryEditor->text(), u("jj"));
    // The editor's centre must fall inside the grid, which shows it was placed over the cell.
    EXPECT_TRUE(income.subcategoryGrid->geometry().contains(income.subcategoryEditor->geometry().center()));
    // Writes an image of the income tab.
    render(*shown.page.tabView(1), QStringLiteral("income-categories.png"));

    shown.page.ShowExpenseCategoriesTab();
    CategoryTree& expense = shown.tree(true);
    shown.clickCell(*expense.majorGrid, 1, 1);
    EXPECT_EQ(expense.majorEditor->text(), u("餐饮"));
    render(*shown.page.tabView(2), QStringLiteral("expense-categories.png"));
}
