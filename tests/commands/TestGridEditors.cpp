/*
 * Checks the cell editors of the window's editable grids: a line edit laid over one cell, whose
 * typing goes into that cell. The first test runs every editor against every grid move. It asserts
 * that the box either stays exactly over the drawn cell, or closes and hands the keyboard back to
 * its grid. The other tests check that 增加 on a long grid brings the new row into view and keeps
 * the current cell, that an edit of a stored row opens 保存 and the save writes only that edit, and
 * that a save with nothing to store shows no message. Each case gets its own TestProgramFolder and
 * ScriptedMessages, and its records are added before its page opens.
 */
#include "GridMoves.h"
#include "KeyboardReach.h"
#include "PlanRecords.h"
#include "ShownPages.h"
#include "accounts/AccountListTab.h"
#include "accounts/AccountsPage.h"
#include "accounts/TransfersTab.h"
#include "categories/CategoriesPage.h"
#include "categories/CategoryTree.h"
#include "loans/LoanSide.h"
#include "loans/LoanTab.h"
#include "loans/LoansPage.h"
#include "members/MemberColumns.h"
#include "members/MemberListTab.h"
#include "members/MembersPage.h"
#include "notebook/DiaryTab.h"
#include "notebook/ToolsPage.h"
#include "plans/BudgetTab.h"
#include "plans/PlanSide.h"
#include "plans/PlanTab.h"
#include "plans/PlansPage.h"
#include "platform/GridControl.h"
#include "platform/Twips.h"
#include "services/GridControlTarget.h"
#include "services/GridEditing.h"
#include "services/GridRoutines.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/RowInView.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The cell editors of every editable grid, each with its grid as its page builds them: where the box lies
// as the grid moves under it, and what its saves store.

namespace {

// The one message a save shows when it stores, compared against the texts ScriptedMessages caught.
const QString Saved = QStringLiteral("保存完毕。");

using Opener = std::function<std::unique_ptr<ShownPage>()>;
using EditorOf = std::function<GridEditing&(ShownPage&)>;

// One editable grid with its editor, and the column whose cells the test types into.
struct EditorPair {
    // Named with the move in SCOPED_TRACE, so a failure says which editor and which move.
    const char* what;
    // Called once per move, so every move starts from its own page; the caller owns what it
    // returns.
    Opener open;
    // Reaches into the page for its editor by reference, so the page must outlive every use of the
    // editor, its grid and its box.
    EditorOf editor;
    // Filled with each row's number before the box is laid, so a keystroke landing in the wrong
    // row shows in the column's texts.
    int column;
    // What the page needs before its editor is laid, such as the budget's edit view.
    std::function<void(ShownPage&)> prepare = {};
};

// Builds a fresh table on each call. Pages that carry two editors, such as both category trees and
// both loan sides, share one opener built once here.
std::vector<EditorPair> everyEditorPair() {
    const auto categories = opened(2, &CategoriesPage::ShowCategoriesPage);
    const auto expenseCategories =
        opened(2, &CategoriesPage::ShowCategoriesPage, &CategoriesPage::ShowExpenseCategoriesTab);
    const auto borrowing = opened(4, &LoansPage::ShowLoansPage);
    const auto lending = opened(4, &LoansPage::ShowLoansPage, &LoansPage::ShowLendingTab);
    const auto plans = opened(5, &PlansPage::ShowBudgetPlanPage);
    return {
        {"账户管理 MS18", opened(3, &AccountsPage::ShowAccountsPage),
         [](ShownPage& s) -> GridEditing& { return *pageOf<AccountsPage>(s).List->editing; }, 1},
        {"转账 MS20", opened(3, &AccountsPage::ShowAccountsPage, &AccountsPage::ShowTransfersTab),
         [](ShownPage& s) -> GridEditing& { return *pageOf<AccountsPage>(s).Transfers->Text36Editing; }, 5},
        {"收入分类 项目大类", categories,
         [](ShownPage& s) -> GridEditing& { return *pageOf<CategoriesPage>(s).IncomeTree->majorEditing; }, 1},
        {"收入分类 项目小类", categories,
         [](ShownPage& s) -> GridEditing& {
             return *pageOf<CategoriesPage>(s).IncomeTree->subcategoryEditing;
         },
         2},
        {"支出分类 项目大类", expenseCategories,
         [](ShownPage& s) -> GridEditing& { return *pageOf<CategoriesPage>(s).ExpenseTree->majorEditing; },
         1},
        {"支出分类 项目小类", expenseCategories,
         [](ShownPage& s) -> GridEditing& {
             return *pageOf<CategoriesPage>(s).ExpenseTree->subcategoryEditing;
         },
         1},
        {"借入管理 借款", borrowing,
         [](ShownPage& s) -> GridEditing& { return *pageOf<LoansPage>(s).Borrowing->LoanEditing; },
         LoanAmountColumn},
        {"借入管理 还款", borrowing,
         [](ShownPage& s) -> GridEditing& { return *pageOf<LoansPage>(s).Borrowing->RepaymentEditing; },
         RepaymentAmountColumn},
        {"借出管理 借款", lending,
         [](ShownPage& s) -> GridEditing& { return *pageOf<LoansPage>(s).Lending->LoanEditing; },
         LoanNoteColumn},
        {"借出管理 还款", lending,
         [](ShownPage& s) -> GridEditing& { return *pageOf<LoansPage>(s).Lending->RepaymentEditing; },
         RepaymentNoteColumn},
        {"收入计划", opened(5, &PlansPage::ShowBudgetPlanPage, &PlansPage::ShowIncomePlanTab),
         [](ShownPage& s) -> GridEditing& { return *pageOf<PlansPage>(s).IncomePlans->Editing; },
         PlanAmountColumn},
        {"支出计划", opened(5, &PlansPage::ShowBudgetPlanPage, &PlansPage::ShowExpensePlanTab),
         [](ShownPage& s) -> GridEditing& { return *pageOf<PlansPage>(s).ExpensePlans->Editing; },
         PlanNameColumn},
        {"收支预算", plans,
         [](ShownPage& s) -> GridEditing& { return *pageOf<PlansPage>(s).Budget->AmountEditing; }, 2,
         [](ShownPage& s) { pageOf<PlansPage>(s).Budget->EnterBudgetEditMode(); }},
        {"成员管理", opened(6, &MembersPage::ShowMembersPage),
         [](ShownPage& s) -> GridEditing& { return *pageOf<MembersPage>(s).List->Editing; },
         MemberNoteColumn},
        {"日记", opened(7, &ToolsPage::ShowToolsPage, &ToolsPage::ShowDiaryTab),
         [](ShownPage& s) -> GridEditing& { return *pageOf<ToolsPage>(s).Diary->TitleEditing; }, 2},
    };
}

// Gathers the column from row 1 to the last row, leaving row 0 out. Index i of the list is
// therefore row i + 1, which is why the edited row is found at edited - 1.
QStringList columnTexts(const GridControl& grid, int column) {
    QStringList texts;
    for (int row = 1; row < grid.Rows(); ++row)
        texts << grid.TextMatrix(row, column);
    return texts;
}

} // namespace

// The box lies over the cell it was laid over, as the grid draws it, or closes; a box that closes while
// the user types in it hands the keyboard back to its grid, where a Space or a letter changes nothing:
// no box is ticked, no list refilled, and what was typed stays in its cell.
TEST(GridEditors, EveryEditorStaysOverItsCellOrClosesWhateverMovesTheGrid) {
    // Every pair meets every move, each with its own program folder, scripted messages and page,
    // so no move sees what an earlier one left.
    for (const EditorPair& pair : everyEditorPair()) {
        for (const GridMove& move : everyGridMove()) {
            SCOPED_TRACE(std::string(pair.what) + ", " + move.what);
            TestProgramFolder folder;
            // Catches any message box the move raises; at the end a closed box must have raised
            // none.
            ScriptedMessages messages;
            std::unique_ptr<ShownPage> shown = pair.open();
            // The window is made active so that key clicks sent to its handle reach the widget
            // holding focus.
            activate(shown->window());
            // Runs before the editor is fetched and its box laid, since an editor such as the
            // budget's can need its page in a particular mode first.
            if (pair.prepare) pair.prepare(*shown);
            GridEditing& editor = pair.editor(*shown);
            GridControl& grid = *editor.grid();
            QLineEdit& box = *editor.box();
            // A list long enough to scroll, its rows marked, the current cell in column 1 so that the
            // keys choose rows only; then the box over a row in the middle of the view as its page shows
            // it, typed into.
            grid.setEnabled(true);
            // Row 1, column 1 as current cell, so moves that press keys choose rows rather than
            // walk across columns.
            grid.setRow(1);
            grid.setCol(1);
            // A row in the middle of the view leaves room for moves that scroll up as well as
            // down.
            const int edited = rowInTheMiddle(grid);
            for (int row = 1; row < grid.Rows(); ++row)
                grid.setTextMatrix(row, pair.column, QString::number(row));
            box.show();
            // The box is laid by the editor, as its page would lay it, over the middle row and the
            // pair's column.
            editor.LayBox(edited, pair.column);
            ASSERT_EQ(editor.row(), edited);
            // Typing only reaches the cell if the box holds focus, so the test stops here if it
            // does not.
            ASSERT_EQ(shown->window().focusWidget(), &box);
            // Figures, which every column takes.
            QTest::keyClick(shown->window().windowHandle(), '8');
            QTest::keyClick(shown->window().windowHandle(), '9');
            // Worked example: for edited row 7, the cell held "7" and the keys 8 and 9 append to
            // it, so it must now read "789".
            const QString typed = QString::number(edited) + u("89");
            ASSERT_EQ(grid.TextMatrix(edited, pair.column), typed);

            // Snapshot of the grid's row generation. If it changes, the move refilled the rows,
            // and the typed text is no longer checked in place.
            const quint64 generation = grid.RowGeneration();
            move.apply(grid, edited);

            const bool over = !box.isHidden();
            // A move whose over is neither Stays nor Closes may go either way; the checks below
            // follow whichever happened.
            if (move.over == Over::Stays) {
                EXPECT_TRUE(over);
            }
            if (move.over == Over::Closes) {
                EXPECT_FALSE(over);
            }
            if (over) {
                // On the cell's pixels, its row whole, never beyond the data cells: a column that shows in
                // part (the last beside the scroll bar) is covered where it shows.
                const QRect cell = drawnCell(grid, edited, pair.column);
                const QRect area = dataArea(grid);
                EXPECT_GE(cell.top(), area.top());
                EXPECT_LE(cell.bottom(), area.bottom());
                // The expected box is the cell clipped to the data area, moved from viewport
                // coordinates into those of the box's parent. A last column cut off by the scroll
                // bar is covered only where it shows.
                EXPECT_EQ(box.geometry(),
                          (cell & area).translated(grid.viewport()->mapTo(box.parentWidget(), QPoint(0, 0))));
                // A keystroke into the box lands in that row alone.
                QStringList expected = columnTexts(grid, pair.column);
                // The keystroke below should append '7' to the edited row's text and leave every
                // other row as it was.
                expected[edited - 1] += QLatin1Char('7');
                box.setFocus();
                // Focus back in the box and the cursor at the end, so the key appends rather than
                // replacing a selection.
                box.end(false);
                QTest::keyClick(&box, Qt::Key_7);
                EXPECT_EQ(columnTexts(grid, pair.column), expected);
                // Everything after this holds only for a box that closed.
                continue;
            }
            // Closed, the box handed the keyboard back to its grid, and kept what was typed where the grid
            // still shows the rows it showed.
            EXPECT_EQ(shown->window().focusWidget(), &grid);
            // Only while the grid still shows the same rows can the typed text be looked for in
            // the edited row.
            if (grid.RowGeneration() == generation) {
                EXPECT_EQ(grid.TextMatrix(edited, pair.column), typed);
            }
            // Snapshot of the window's controls, so that Space and a letter sent to the grid can
            // be shown to change none of them.
            const QStringList before = controlStates(shown->window());
            pressSpaceAndALetter(shown->window());
            EXPECT_EQ(controlStates(shown->window()), before);
            // No question or warning may have come from the move or the keys.
            EXPECT_EQ(messages.texts(), QStringList());
        }
    }
}

namespace {

// Column and row positions are in twips, so the midpoint is worked out in twips and then
// converted. For example, ColPos 1500 and ColWidth 1200 give 2100 twips across, before conversion
// to pixels.
void clickCell(GridControl& grid, int row, int column) {
    const QPoint at(PixelsFromTwips(grid.ColPos(column) + grid.ColWidth(column) / 2),
                    PixelsFromTwips(grid.RowPos(row) + grid.RowHeight(row) / 2));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
}

// A button counts as open only when both its picture and its caption are enabled.
bool isOpen(ShownPage& shown, const GridButtons& buttons, GridButton button) {
    return pictureOf(shown, buttons, button)->isEnabled() && captionOf(shown, buttons, button)->isEnabled();
}

// One loan in the named table. The repayments these tests write carry the same 区别 and 区别1 values
// as this loan.
void addLoan(const char* table, const QVariant& amount) {
    AddRow(u(table), {{"时间", u("2026-1-5")},
                      {"账户", u("现金")},
                      {"借款人", u("张三")},
                      {"放款人", u("李四")},
                      {"借款金额", amount},
                      {"区别", 1},
                      {"区别1", u("2026-01-05 10:00:01")}});
}

} // namespace

// 增加 of a grid whose save stores the rows typed since, under more stored rows than the grid shows: the
// row to type into shows whole, and the current cell the user clicked stays where it was.
TEST(GridEditors, TheRowAnAddOpensShowsWholeAndTheCurrentCellStays) {
    struct Case {
        const char* what;
        std::function<void()> records;
        Opener open;
        std::function<GridControl&(ShownPage&)> grid;
        // The button group whose 增加 picture the case clicks.
        GridButtons buttons;
        // The stored row's cell clicked before 增加.
        int column;
    };
    // One loan of 5000 and thirty saved repayments, one per day, so the repayment grid holds 31
    // rows, counting row 0.
    const auto repayments = [](const char* loans, const char* repaid) {
        return [=] {
            addLoan(loans, 5000);
            for (int day = 1; day <= 30; ++day)
                AddRow(u(repaid), {{"还款日期", u("2026-1-%1").arg(day)},
                                   {"还款账户", u("现金")},
                                   {"还款金额", 10},
                                   {"还款人", u("张三")},
                                   {"保存", true},
                                   {"区别", 1},
                                   {"区别1", u("2026-01-05 10:00:01")}});
        };
    };
    const std::vector<Case> cases = {
        {"账户转账",
         [] {
             // Thirty transfers, one per day, with amounts 1 to 30.
             for (int day = 1; day <= 30; ++day)
                 AddRow(u("转账表"), {{"转出账户", u("现金")},
                                      {"转入账户", u("银行")},
                                      {"转账金额", day},
                                      {"转账时间", u("2026-1-%1").arg(day)},
                                      {"区别", day}});
         },
         opened(3, &AccountsPage::ShowAccountsPage, &AccountsPage::ShowTransfersTab),
         [](ShownPage& s) -> GridControl& { return *pageOf<AccountsPage>(s).Transfers->MS20; },
         image6(16, 31), 5},
        {"借入还款", repayments("借入表", "借入还款表"),
         openedWithFirstChosen(
             opened(4, &LoansPage::ShowLoansPage),
             [](ShownPage& s) -> GridControl& { return *pageOf<LoansPage>(s).Borrowing->Loans; }),
         [](ShownPage& s) -> GridControl& { return *pageOf<LoansPage>(s).Borrowing->Repayments; },
         image6(23, 38), RepaymentAmountColumn},
        {"借出还款", repayments("借出表", "借出还款表"),
         openedWithFirstChosen(
             opened(4, &LoansPage::ShowLoansPage, &LoansPage::ShowLendingTab),
             [](ShownPage& s) -> GridControl& { return *pageOf<LoansPage>(s).Lending->Loans; }),
         [](ShownPage& s) -> GridControl& { return *pageOf<LoansPage>(s).Lending->Repayments; }, image7(3),
         RepaymentNoteColumn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        // Both accounts the transfers name exist before the records that name them.
        AddRow(u("账户表"), {{"账户名称", u("现金")}});
        AddRow(u("账户表"), {{"账户名称", u("银行")}});
        c.records();
        std::unique_ptr<ShownPage> shown = c.open();
        GridControl& grid = c.grid(*shown);
        // Row 0 plus thirty records gives 31 rows.
        ASSERT_EQ(grid.Rows(), 31);
        // The last record lies out of view, so the grid must scroll for 增加's row to show.
        ASSERT_FALSE(RowInView(grid, 30)) << "the grid shows every row";
        // A click in stored row 2 makes it the current cell that must survive 增加.
        clickCell(grid, 2, c.column);
        ASSERT_EQ(grid.Row(), 2);

        QTest::mouseClick(pictureOf(*shown, c.buttons, Add), Qt::LeftButton);

        // 增加 added exactly one row, the 32nd.
        ASSERT_EQ(grid.Rows(), 32);
        EXPECT_TRUE(RowInView(grid, 31));
        // The new row's first cell has drawn pixels, not just a row index inside the scrolled
        // range.
        EXPECT_FALSE(grid.ShownCellPixels(31, 1).isEmpty());
        EXPECT_EQ(grid.Row(), 2);
        EXPECT_EQ(grid.Col(), c.column);
        // Rendered to a file named after the case.
        render(shown->window(), u("add-shows-the-new-row-%1.png").arg(u(c.what)));
    }
}

TEST(GridEditors, AnEditOfAStoredRowOpensSaveAndTheSaveStoresJustThatEdit) {
    struct Case {
        const char* what;
        std::function<void()> records;
        Opener open;
        EditorOf editor;
        // The stored row and column clicked, which opens the box the case types into.
        int row;
        int column;
        const char* typed;
        GridButtons buttons;
        const char* table;
        const char* fields;
        // Expected records of the table, each the named fields joined by '|'.
        QStringList stored;
    };
    // Two majors, and one subcategory under 工资 with the quick code zc.
    const auto categories = [](const char* majors, const char* subcategories) {
        return [=] {
            AddRow(u(majors), {{"类目", u("工资")}});
            AddRow(u(majors), {{"类目", u("餐饮")}});
            AddRow(u(subcategories),
                   {{"项目大类", u("工资")}, {"项目小类", u("奖金")}, {"快速代码", u("zc")}});
        };
    };
    // Worked example: the borrowing case replaces 33598.42 with "30000" and expects 30000 stored.
    // The income plan case types "1,500" and expects 1500.
    const std::vector<Case> cases = {
        {"借入管理 借款金额",
         [] { addLoan("借入表", 33598.42); },
         opened(4, &LoansPage::ShowLoansPage),
         [](ShownPage& s) -> GridEditing& { return *pageOf<LoansPage>(s).Borrowing->LoanEditing; },
         1,
         LoanAmountColumn,
         "30000",
         image6(20, 35),
         "借入表",
         "时间, 账户, 借款金额, 区别",
         {u("2026-01-05|现金|30000|1")}},
        {"借出管理 借款金额",
         [] { addLoan("借出表", 33598.42); },
         opened(4, &LoansPage::ShowLoansPage, &LoansPage::ShowLendingTab),
         [](ShownPage& s) -> GridEditing& { return *pageOf<LoansPage>(s).Lending->LoanEditing; },
         1,
         LoanAmountColumn,
         "30000",
         image7(0),
         "借出表",
         "时间, 账户, 借款金额, 区别",
         {u("2026-01-05|现金|30000|1")}},
        {"收入计划 计划金额",
         [] { AddTravelPlan("收入计划表"); },
         opened(5, &PlansPage::ShowBudgetPlanPage, &PlansPage::ShowIncomePlanTab),
         [](ShownPage& s) -> GridEditing& { return *pageOf<PlansPage>(s).IncomePlans->Editing; },
         1,
         PlanAmountColumn,
         "1,500",
         image7(7),
         "收入计划表",
         "计划名称, 开始时间, 结束时间, 计划金额",
         {u("旅行|2026-01-01|2026-12-31|1500")}},
        {"支出计划 计划名称",
         [] { AddTravelPlan("支出计划表"); },
         opened(5, &PlansPage::ShowBudgetPlanPage, &PlansPage::ShowExpensePlanTab),
         [](ShownPage& s) -> GridEditing& { return *pageOf<PlansPage>(s).ExpensePlans->Editing; },
         1,
         PlanNameColumn,
         "装修",
         image7(10),
         "支出计划表",
         "计划名称, 开始时间, 结束时间, 计划金额",
         {u("装修|2026-01-01|2026-12-31|1000")}},
        {"收入分类 快速代码",
         categories("收入大类", "收入分类表"),
         openedWithFirstChosen(
             opened(2, &CategoriesPage::ShowCategoriesPage),
             [](ShownPage& s) -> GridControl& { return *pageOf<CategoriesPage>(s).IncomeTree->majorGrid; }),
         [](ShownPage& s) -> GridEditing& {
             return *pageOf<CategoriesPage>(s).IncomeTree->subcategoryEditing;
         },
         1,
         2,
         "zcx",
         image6(3, 17),
         "收入分类表",
         "项目大类, 项目小类, 快速代码",
         {u("工资|奖金|zcx")}},
        {"支出分类 项目小类",
         categories("支出大类", "支出分类表"),
         openedWithFirstChosen(
             opened(2, &CategoriesPage::ShowCategoriesPage, &CategoriesPage::ShowExpenseCategoriesTab),
             [](ShownPage& s) -> GridControl& { return *pageOf<CategoriesPage>(s).ExpenseTree->majorGrid; }),
         [](ShownPage& s) -> GridEditing& {
             return *pageOf<CategoriesPage>(s).ExpenseTree->subcategoryEditing;
         },
         1,
         1,
         "补贴",
         image6(9, 23),
         "支出分类表",
         "项目大类, 项目小类, 快速代码",
         {u("工资|补贴|zc")}},
        {"支出分类 项目大类",
         categories("支出大类", "支出分类表"),
         opened(2, &CategoriesPage::ShowCategoriesPage, &CategoriesPage::ShowExpenseCategoriesTab),
         [](ShownPage& s) -> GridEditing& { return *pageOf<CategoriesPage>(s).ExpenseTree->majorEditing; },
         2,
         1,
         "饮食",
         image6(6, 20),
         "支出大类",
         "类目",
         {u("工资"), u("饮食")}},
        {"成员管理 备注",
         {},
         opened(6, &MembersPage::ShowMembersPage),
         [](ShownPage& s) -> GridEditing& { return *pageOf<MembersPage>(s).List->Editing; },
         1,
         MemberNoteColumn,
         "管家",
         image7(14),
         "成员表",
         "用户名, 备注",
         {TestProgramFolder::MemberName + u("|管家")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        // The same clock moment for every case.
        FrozenClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
        // The 现金 account that the loans name.
        AddRow(u("账户表"), {{"账户名称", u("现金")}, {"初始金额", 100}});
        // Cases with no records of their own, such as members, leave this empty.
        if (c.records) c.records();
        std::unique_ptr<ShownPage> shown = c.open();
        GridEditing& editor = c.editor(*shown);
        // 保存 closed, as the tab's opening or a completed save leaves it.
        pictureOf(*shown, c.buttons, Save)->setEnabled(false);
        captionOf(*shown, c.buttons, Save)->setEnabled(false);
        // The click on the stored cell opens the box; it must be visible before text goes in.
        clickCell(*editor.grid(), c.row, c.column);
        QLineEdit& box = *editor.box();
        ASSERT_TRUE(box.isVisible());
        // Typed over what the cell held, as an input method gives Chinese text.
        box.selectAll();
        // Replaces the whole cell text in one insertion, as an input method commits its text.
        box.insert(QString::fromUtf8(c.typed));
        EXPECT_TRUE(isOpen(*shown, c.buttons, Save)) << "an edit opens 保存, as 增加 does";
        // Created after the edit, so only what the save says is caught.
        ScriptedMessages messages;
        QTest::mouseClick(pictureOf(*shown, c.buttons, Save), Qt::LeftButton);
        EXPECT_EQ(messages.texts(), QStringList{Saved});
        // The table holds the stored row with only the typed field changed.
        EXPECT_EQ(TableFields(u(c.table), u(c.fields)), c.stored);
    }
}

// A save with nothing to store, after 增加 with nothing typed or after a refill took the row 增加 opened,
// stores nothing and says nothing: never "保存完毕。", nor a refusal of a row the user never filled.
TEST(GridEditors, ASaveThatFindsNothingToStoreSaysNothing) {
    struct Case {
        const char* what;
        std::function<void()> records;
        Opener open;
        GridButtons buttons;
        // What the user does between opening the page and pressing 保存.
        std::function<void(ShownPage&)> act;
        // The tables whose full text must read the same after the save as before the page opened.
        QStringList tables;
    };
    // Chooses loan 1, adds a repayment, and writes a date into the new row through its grid
    // target, as a picked date would. It then clicks another loan and answers No to the question
    // that follows. The refill drops the added row, and 保存 must be closed afterwards.
    const auto repaymentsRefilled = [](int otherLoan) {
        return [otherLoan](ShownPage& s) {
            LoanTab& tab = *pageOf<LoansPage>(s).Borrowing;
            clickCell(*tab.Loans, 1, LoanOutsiderColumn);
            QTest::mouseClick(pictureOf(s, image6(23, 38), Add), Qt::LeftButton);
            // As a pick writes it.
            GridControlTarget::Of(*tab.Repayments)
                ->setCellText(tab.Repayments->Rows() - 1, RepaymentDateColumn, u("2026-3-1"));
            // The date typed is asked about before another loan lists its repayments, and let go.
            ScriptedMessages asked;
            asked.answerNo();
            clickCell(*tab.Loans, otherLoan, LoanOutsiderColumn);
            EXPECT_EQ(asked.texts(), QStringList{u("“借入还款”中输入的内容还没有保存，是否保存？")});
            // The row 增加 opened went with the refill, and 保存 closed with it.
            EXPECT_FALSE(isOpen(s, image6(23, 38), Save));
        };
    };
    // Loan 1 of 500 and loan 2 of 800. With bothRepaid false, only loan 1 gets a repayment, so
    // clicking loan 2 refills an empty list.
    const auto twoLoans = [](bool bothRepaid) {
        return [bothRepaid] {
            addLoan("借入表", 500);
            AddRow(u("借入表"), {{"时间", u("2026-2-5")},
                                 {"账户", u("现金")},
                                 {"借款金额", 800},
                                 {"区别", 2},
                                 {"区别1", u("2026-02-05 10:00:01")}});
            for (int loan = 1; loan <= (bothRepaid ? 2 : 1); ++loan)
                AddRow(u("借入还款表"),
                       {{"还款日期", u("2026-2-10")},
                        {"还款账户", u("现金")},
                        {"还款金额", 100},
                        {"保存", true},
                        {"区别", loan},
                        {"区别1", loan == 1 ? u("2026-01-05 10:00:01") : u("2026-02-05 10:00:01")}});
        };
    };
    // Just 增加, with nothing typed into the row it opens.
    const auto addOnly = [](GridButtons buttons) {
        return [buttons](ShownPage& s) { QTest::mouseClick(pictureOf(s, buttons, Add), Qt::LeftButton); };
    };
    // One major, with one subcategory under it.
    const auto incomeTree = [] {
        AddRow(u("收入大类"), {{"类目", u("工资")}});
        AddRow(u("收入分类表"), {{"项目大类", u("工资")}, {"项目小类", u("奖金")}});
    };
    const std::vector<Case> cases = {
        {"a repayment added, then another loan with repayments clicked",
         twoLoans(true),
         opened(4, &LoansPage::ShowLoansPage),
         image6(23, 38),
         repaymentsRefilled(2),
         {u("借入表"), u("借入还款表"), u("账户表")}},
        {"a repayment added, then a loan without repayments clicked",
         twoLoans(false),
         opened(4, &LoansPage::ShowLoansPage),
         image6(23, 38),
         repaymentsRefilled(2),
         {u("借入表"), u("借入还款表"), u("账户表")}},
        {"借入管理 增加",
         twoLoans(true),
         opened(4, &LoansPage::ShowLoansPage),
         image6(20, 35),
         addOnly(image6(20, 35)),
         {u("借入表"), u("账户表")}},
        {"项目大类 增加",
         incomeTree,
         opened(2, &CategoriesPage::ShowCategoriesPage),
         image6(0, 14),
         addOnly(image6(0, 14)),
         {u("收入大类"), u("收入分类表")}},
        {"项目小类 增加",
         incomeTree,
         openedWithFirstChosen(
             opened(2, &CategoriesPage::ShowCategoriesPage),
             [](ShownPage& s) -> GridControl& { return *pageOf<CategoriesPage>(s).IncomeTree->majorGrid; }),
         image6(3, 17),
         addOnly(image6(3, 17)),
         {u("收入大类"), u("收入分类表")}},
        {"收入计划 增加",
         [] { AddTravelPlan("收入计划表"); },
         opened(5, &PlansPage::ShowBudgetPlanPage, &PlansPage::ShowIncomePlanTab),
         image7(7),
         addOnly(image7(7)),
         {u("收入计划表")}},
        {"成员管理 增加",
         {},
         opened(6, &MembersPage::ShowMembersPage),
         image7(14),
         addOnly(image7(14)),
         {u("成员表")}},
        {"账户管理 增加",
         {},
         opened(3, &AccountsPage::ShowAccountsPage),
         image6(13, 28),
         addOnly(image6(13, 28)),
         {u("账户表")}},
    };
    // Each case runs on its own program folder, with the clock held still.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        FrozenClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
        AddRow(u("账户表"), {{"账户名称", u("现金")}, {"初始金额", 100}});
        if (c.records) c.records();
        // Snapshot of each table before the page opens, so anything the page or the save writes
        // would show.
        std::vector<QStringList> before;
        for (const QString& table : c.tables)
            before.push_back(TableText(table));
        std::unique_ptr<ShownPage> shown = c.open();
        c.act(*shown);
        // Created after the act, so a question the act answered itself, as the refill does, is not
        // counted here.
        ScriptedMessages messages;
        // Run as its picture runs it, open or not.
        pictureOf(*shown, c.buttons, Save)->setEnabled(true);
        QTest::mouseClick(pictureOf(*shown, c.buttons, Save), Qt::LeftButton);
        EXPECT_EQ(messages.texts(), QStringList());
        // Compared table by table; the table's name goes into the failure message.
        for (qsizetype i = 0; i < c.tables.size(); ++i)
            EXPECT_EQ(TableText(c.tables[i]), before[size_t(i)]) << c.tables[i].toStdString();
    }
}
