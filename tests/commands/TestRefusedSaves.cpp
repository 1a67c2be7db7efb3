/*
 * Walks each editable grid through a save that must be refused. The test clicks 增加, fills the new
 * row with something its table can't take, types one key into the cell box, and clicks 保存. It then
 * checks that exactly one message was shown and that it isn't the success note. It also checks
 * that the table reads as before, that 删除 is open or closed as the case expects, that 保存 is open,
 * and that the hidden box still sits on its cell while the keyboard is back on the grid. Each case
 * ends by rendering the window to an image named after it.
 */
#include "KeyboardReach.h"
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
#include "plans/PlanSide.h"
#include "plans/PlanTab.h"
#include "plans/PlansPage.h"
#include "platform/GridControl.h"
#include "services/GridEditing.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

// A save that is refused leaves the buttons of its grid as its first steps set them, whatever its own
// rule for a completed save: 删除 as that save sets it, and 保存 open for the save once mended.

namespace {

// The note shown after a completed save. A refused save must show something else.
const QString Saved = QStringLiteral("保存完毕。");
// A text no field can hold whole.
const QString WithNul = u("甲") + QChar(u'\0');

// Stores one loan in the given borrowing or lending table, so the repayment grid has a loan to
// choose.
void addLoan(const char* table) {
    AddRow(u(table), {{"时间", u("2026-1-5")},
                      {"账户", u("现金")},
                      {"借款金额", 500},
                      {"区别", 1},
                      {"区别1", u("2026-01-05 10:00:01")}});
}

} // namespace

TEST(RefusedSaves, ARefusedSaveOpensDeleteAsItsFirstStepsDoAndKeepsSaveOpen) {
    struct Case {
        const char* what;
        std::function<void()> records;
        std::function<std::unique_ptr<ShownPage>()> open;
        // Reaches the grid's editing state, which gives the grid, the cell box and the row and
        // column the box was last laid over.
        std::function<GridEditing&(ShownPage&)> editing;
        // The table the grid is saved into.
        const char* table;
        // Typed into the row 增加 opened, by column.
        std::vector<std::pair<int, QString>> cells;
        GridButtons buttons;
        // Whether 删除 is expected to be open after the refused save.
        bool deleteOpen;
        // A column of the row whose click opens the box over it.
        int boxColumn;
    };
    const auto incomeCategories = [] {
        AddRow(u("收入大类"), {{"类目", u("工资")}});
        AddRow(u("收入分类表"), {{"项目大类", u("工资")}, {"项目小类", u("奖金")}});
    };
    const auto expenseCategories = [] {
        AddRow(u("支出大类"), {{"类目", u("餐饮")}});
        AddRow(u("支出分类表"), {{"项目大类", u("餐饮")}, {"项目小类", u("早餐")}});
    };
    const auto accounts = [] {
        AddRow(u("账户表"), {{"账户名称", u("现金")}, {"初始金额", 100}});
        AddRow(u("账户表"), {{"账户名称", u("银行")}, {"初始金额", 200}});
    };
    const auto categories = opened(2, &CategoriesPage::ShowCategoriesPage);
    const auto expenseTab =
        opened(2, &CategoriesPage::ShowCategoriesPage, &CategoriesPage::ShowExpenseCategoriesTab);
    const auto borrowing = opened(4, &LoansPage::ShowLoansPage);
    const auto lending = opened(4, &LoansPage::ShowLoansPage, &LoansPage::ShowLendingTab);
    // The subcategories and repayments saved are those of the major category or the loan chosen.
    const auto incomeMajorChosen = openedWithFirstChosen(categories, [](ShownPage& s) -> GridControl& {
        return *pageOf<CategoriesPage>(s).IncomeTree->majorGrid;
    });
    const auto expenseMajorChosen = openedWithFirstChosen(expenseTab, [](ShownPage& s) -> GridControl& {
        return *pageOf<CategoriesPage>(s).ExpenseTree->majorGrid;
    });
    const auto borrowedChosen = openedWithFirstChosen(
        borrowing, [](ShownPage& s) -> GridControl& { return *pageOf<LoansPage>(s).Borrowing->Loans; });
    const auto lentChosen = openedWithFirstChosen(
        lending, [](ShownPage& s) -> GridControl& { return *pageOf<LoansPage>(s).Lending->Loans; });
    // Each bad set fills the fields the row needs and puts 'abc' in the amount column. The
    // category cases type only WithNul into column 1.
    const auto badLoan =
        std::vector<std::pair<int, QString>>{{1, u("2026-2-1")}, {2, u("现金")}, {4, u("abc")}};
    const auto badRepayment = std::vector<std::pair<int, QString>>{
        {1, u("2026-2-1")}, {2, u("现金")}, {3, u("abc")}, {4, u("张三")}};
    const auto badPlan = std::vector<std::pair<int, QString>>{{PlanNameColumn, u("旅行")},
                                                              {PlanStartColumn, u("2026-1-1")},
                                                              {PlanEndColumn, u("2026-2-1")},
                                                              {PlanAmountColumn, u("abc")}};

    const std::vector<Case> cases = {
        {"income categories",
         incomeCategories,
         categories,
         [](ShownPage& s) -> GridEditing& { return *pageOf<CategoriesPage>(s).IncomeTree->majorEditing; },
         "收入大类",
         {{1, WithNul}},
         image6(0, 14),
         true,
         1},
        {"income subcategories",
         incomeCategories,
         incomeMajorChosen,
         [](ShownPage& s) -> GridEditing& {
             return *pageOf<CategoriesPage>(s).IncomeTree->subcategoryEditing;
         },
         "收入分类表",
         {{1, WithNul}},
         image6(3, 17),
         true,
         1},
        {"expense categories",
         expenseCategories,
         expenseTab,
         [](ShownPage& s) -> GridEditing& { return *pageOf<CategoriesPage>(s).ExpenseTree->majorEditing; },
         "支出大类",
         {{1, WithNul}},
         image6(6, 20),
         true,
         1},
        {"expense subcategories",
         expenseCategories,
         expenseMajorChosen,
         [](ShownPage& s) -> GridEditing& {
             return *pageOf<CategoriesPage>(s).ExpenseTree->subcategoryEditing;
         },
         "支出分类表",
         {{1, WithNul}},
         image6(9, 23),
         true,
         1},
        {"accounts",
         accounts,
         opened(3, &AccountsPage::ShowAccountsPage),
         [](ShownPage& s) -> GridEditing& { return *pageOf<AccountsPage>(s).List->editing; },
         "账户表",
         {{1, u("钱包")}, {2, u("abc")}},
         image6(13, 28),
         true,
         1},
        // 删除 stays closed while no stored transfer is chosen.
        {"transfers",
         accounts,
         opened(3, &AccountsPage::ShowAccountsPage, &AccountsPage::ShowTransfersTab),
         [](ShownPage& s) -> GridEditing& { return *pageOf<AccountsPage>(s).Transfers->Text36Editing; },
         "转账表",
         {{1, u("现金")}, {2, u("银行")}, {3, u("abc")}, {4, u("2026-1-1")}},
         image6(16, 31),
         false,
         5},
        {"loans borrowed",
         {},
         borrowing,
         [](ShownPage& s) -> GridEditing& { return *pageOf<LoansPage>(s).Borrowing->LoanEditing; },
         "借入表",
         badLoan,
         image6(20, 35),
         true,
         LoanNoteColumn},
        {"repayments made", [] { addLoan("借入表"); }, borrowedChosen,
         [](ShownPage& s) -> GridEditing& { return *pageOf<LoansPage>(s).Borrowing->RepaymentEditing; },
         "借入还款表", badRepayment, image6(23, 38), true, RepaymentNoteColumn},
        {"loans lent",
         {},
         lending,
         [](ShownPage& s) -> GridEditing& { return *pageOf<LoansPage>(s).Lending->LoanEditing; },
         "借出表",
         badLoan,
         image7(0),
         true,
         LoanNoteColumn},
        // The one save whose first steps close 删除 too.
        {"repayments received", [] { addLoan("借出表"); }, lentChosen,
         [](ShownPage& s) -> GridEditing& { return *pageOf<LoansPage>(s).Lending->RepaymentEditing; },
         "借出还款表", badRepayment, image7(3), false, RepaymentNoteColumn},
        {"income plans",
         {},
         opened(5, &PlansPage::ShowBudgetPlanPage, &PlansPage::ShowIncomePlanTab),
         [](ShownPage& s) -> GridEditing& { return *pageOf<PlansPage>(s).IncomePlans->Editing; },
         "收入计划表",
         badPlan,
         image7(7),
         true,
         PlanNoteColumn},
        {"expense plans",
         {},
         opened(5, &PlansPage::ShowBudgetPlanPage, &PlansPage::ShowExpensePlanTab),
         [](ShownPage& s) -> GridEditing& { return *pageOf<PlansPage>(s).ExpensePlans->Editing; },
         "支出计划表",
         badPlan,
         image7(10),
         true,
         PlanNoteColumn},
        // A member without a password can't sign in.
        {"members",
         {},
         opened(6, &MembersPage::ShowMembersPage),
         [](ShownPage& s) -> GridEditing& { return *pageOf<MembersPage>(s).List->Editing; },
         "成员表",
         {{1, u("乙")}},
         image7(14),
         true,
         MemberNoteColumn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        // Cases without records leave the std::function empty, so it is tested before the call.
        if (c.records) c.records();
        const QStringList before = TableText(u(c.table));
        std::unique_ptr<ShownPage> shown = c.open();
        // Every one of the three buttons must have both a picture and a caption. A missing one
        // stops the case before any click.
        for (const GridButton button : {Add, Delete, Save}) {
            ASSERT_NE(pictureOf(*shown, c.buttons, button), nullptr) << button;
            ASSERT_NE(captionOf(*shown, c.buttons, button), nullptr) << button;
        }
        // A button counts as open only when its picture and its caption are both enabled.
        const auto isOpen = [&](GridButton button) {
            return pictureOf(*shown, c.buttons, button)->isEnabled() &&
                   captionOf(*shown, c.buttons, button)->isEnabled();
        };
        // Here 增加 is clicked on its picture. The checks that follow read the picture of 删除 and
        // both halves of 保存.
        QTest::mouseClick(pictureOf(*shown, c.buttons, Add), Qt::LeftButton);
        // 增加 closed 删除 and opened 保存.
        ASSERT_FALSE(pictureOf(*shown, c.buttons, Delete)->isEnabled());
        ASSERT_TRUE(isOpen(Save));
        GridEditing& editing = c.editing(*shown);
        GridControl& grid = *editing.grid();
        // The row 增加 opened is the grid's last.
        const int row = grid.Rows() - 1;
        for (const auto& [column, text] : c.cells)
            grid.setTextMatrix(row, column, text);
        // The user clicks a cell of the row and types there; the row's last cell is filled, so the save
        // drops no row.
        activate(shown->window());
        ClickGridCell(grid, row, c.boxColumn);
        ASSERT_TRUE(editing.box()->isVisible());
        const QRect boxPlace = editing.box()->geometry();
        // The key goes to the window, where the box holds the focus. The cell ending in '8' shows
        // the key reached it.
        QTest::keyClick(shown->window().windowHandle(), '8');
        const QString typed = grid.TextMatrix(row, c.boxColumn);
        ASSERT_TRUE(typed.endsWith(QLatin1Char('8')));

        ScriptedMessages messages;
        QTest::mouseClick(pictureOf(*shown, c.buttons, Save), Qt::LeftButton);
        // Kept so that the check after the space and the letter can show no further message came.
        const QStringList said = messages.texts();
        ASSERT_EQ(said.size(), 1);
        EXPECT_NE(said[0], Saved);
        // The stored rows must match those read before the page opened.
        EXPECT_EQ(TableText(u(c.table)), before);
        EXPECT_EQ(pictureOf(*shown, c.buttons, Delete)->isEnabled(), c.deleteOpen);
        EXPECT_EQ(captionOf(*shown, c.buttons, Delete)->isEnabled(), c.deleteOpen);
        EXPECT_TRUE(isOpen(Save));
        // The save hid the box as its first step; the box still lies over the cell it was laid over, and
        // what was typed stays there. Hidden, it handed the keyboard back to its grid, where a key changes
        // nothing.
        EXPECT_FALSE(editing.box()->isVisible());
        EXPECT_EQ(editing.row(), row);
        EXPECT_EQ(editing.column(), c.boxColumn);
        EXPECT_EQ(editing.box()->geometry(), boxPlace);
        EXPECT_EQ(grid.TextMatrix(row, c.boxColumn), typed);
        EXPECT_EQ(shown->window().focusWidget(), &grid);
        // Every control's state is read before a space and a letter are pressed and compared
        // afterwards. With the grid holding the keyboard, neither key may change anything.
        const QStringList states = controlStates(shown->window());
        pressSpaceAndALetter(shown->window());
        EXPECT_EQ(controlStates(shown->window()), states);
        EXPECT_EQ(messages.texts(), said);
        // The image file is named after the case, with spaces turned into hyphens.
        render(shown->window(),
               u("refused-save-%1.png")
                   .arg(QString::fromLatin1(c.what).replace(QLatin1Char(' '), QLatin1Char('-'))));
    }
}
