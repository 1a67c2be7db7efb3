#include "ShownPages.h"
#include "accounts/AccountListTab.h"
#include "accounts/AccountsPage.h"
#include "accounts/TransfersTab.h"
#include "categories/CategoriesPage.h"
#include "categories/CategoryTree.h"
#include "data/Database.h"
#include "data/ProgramFolder.h"
#include "data/Recordset.h"
#include "data/TransactionScope.h"
#include "loans/LoanTab.h"
#include "loans/LoansPage.h"
#include "members/MemberListTab.h"
#include "members/MembersPage.h"
#include "plans/PlanTab.h"
#include "plans/PlansPage.h"
#include "platform/GridControl.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QLabel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// 删除 on every editable grid acts only on the row the user has chosen, the row the grid marks: after a
// delete no row is marked, and 删除 asks nothing and removes nothing until a click or a key move chooses
// one; a row a command added or slid into place is never taken for one the user chose.

namespace {

// An editable grid with a 删除, and what its records are told apart by.
struct GridCase {
    const char* what;
    // Stores the records whose names are `names`, in that order, and what they need.
    std::function<void()> records;
    std::function<std::unique_ptr<ShownPage>()> open;
    std::function<GridControl&(ShownPage&)> grid;
    const char* table;
    // The field that names a record, and the grid's column that shows it.
    const char* field;
    int column;
    GridButtons buttons;
    // The row the opening leaves chosen: 1 where 删除 takes the first row of a list just filled, 0 where
    // it waits for the user to choose one.
    int chosenAtOpening;
    // Whether 增加 leaves the current row where it was, rather than choosing the row it opens.
    bool addKeepsRow;
    QStringList names;
    // What else the page shows after a delete, checked to show none of the record gone.
    std::function<void(ShownPage&)> showsNoneChosen = {};
};

QStringList storedNames(const char* table, const char* field) {
    QStringList names;
    Recordset records =
        Recordset::Open(ProgramFolder::file(DatabaseFileName),
                        QStringLiteral("select %1 from %2 order by rowid").arg(u(field), u(table)));
    for (; !records.IsEOF(); records.MoveNext())
        names << records.Text(0);
    return names;
}

// How any page's test reads and clicks a grid.
using Grids = PageUnderTest<AccountsPage>;

const QStringList ThreeNames{u("甲"), u("乙"), u("丙")};

void transfer(const char* note, int ordinal) {
    AddRow(u("转账表"), {{"转出账户", u("现金")},
                         {"转入账户", u("银行")},
                         {"转账金额", 100 * ordinal},
                         {"转账时间", u("2026-1-5")},
                         {"备注", u(note)},
                         {"区别", ordinal},
                         {"区别1", u("2026-01-05 10:00:0%1").arg(ordinal)}});
}

void loan(const char* table, const char* note, int ordinal) {
    AddRow(u(table), {{"时间", u("2026-1-5")},
                      {"账户", u("现金")},
                      {"借款金额", 500},
                      {"备注", u(note)},
                      {"区别", ordinal},
                      {"区别1", u("2026-01-05 10:00:0%1").arg(ordinal)}});
}

void repayment(const char* table, const char* note) {
    AddRow(u(table), {{"还款日期", u("2026-2-1")},
                      {"还款账户", u("现金")},
                      {"还款金额", 100},
                      {"备注", u(note)},
                      {"保存", true},
                      {"区别", u("1")},
                      {"区别1", u("2026-01-05 10:00:01")}});
}

// The loan's repayments listed under it are those of no loan once it is gone.
void noRepaymentsListed(GridControl& repayments) {
    EXPECT_EQ(Grids::rows(repayments), QStringList{u("||||")});
    EXPECT_EQ(repayments.Row(), 0);
}

void noPlanDetails(PlanTab& tab) {
    for (QLabel* value : tab.DetailValues)
        EXPECT_TRUE(value->text().isEmpty()) << value->objectName().toStdString();
}

std::vector<GridCase> gridCases() {
    const auto accounts = [] {
        AddRow(u("账户表"), {{"账户名称", u("现金")}, {"初始金额", 100}});
        AddRow(u("账户表"), {{"账户名称", u("银行")}, {"初始金额", 200}});
    };
    const auto categories = [](const char* majors, const char* subcategories) {
        return [=] {
            for (const QString& name : ThreeNames)
                AddRow(u(majors), {{"类目", name}});
            for (const QString& name : ThreeNames)
                AddRow(u(subcategories), {{"项目大类", u("甲")}, {"项目小类", name}});
        };
    };
    const auto loans = [](const char* table) {
        return [=] {
            loan(table, "甲", 1);
            loan(table, "乙", 2);
            loan(table, "丙", 3);
        };
    };
    const auto repayments = [](const char* loans, const char* table) {
        return [=] {
            loan(loans, "借", 1);
            for (const QString& name : ThreeNames)
                repayment(table, name.toUtf8().constData());
        };
    };
    const auto plans = [](const char* table) {
        return [=] {
            for (const QString& name : ThreeNames)
                AddRow(u(table), {{"计划名称", name}, {"计划金额", 100}});
        };
    };
    const auto categoriesPage = opened(2, &CategoriesPage::ShowCategoriesPage);
    const auto expenseTab =
        opened(2, &CategoriesPage::ShowCategoriesPage, &CategoriesPage::ShowExpenseCategoriesTab);
    const auto borrowing = opened(4, &LoansPage::ShowLoansPage);
    const auto lending = opened(4, &LoansPage::ShowLoansPage, &LoansPage::ShowLendingTab);
    const auto borrowed = [](ShownPage& s) -> LoanTab& { return *pageOf<LoansPage>(s).Borrowing; };
    const auto lent = [](ShownPage& s) -> LoanTab& { return *pageOf<LoansPage>(s).Lending; };

    return {
        {"accounts",
         [] {
             for (const QString& name : ThreeNames)
                 AddRow(u("账户表"), {{"账户名称", name}, {"初始金额", 100}});
         },
         opened(3, &AccountsPage::ShowAccountsPage),
         [](ShownPage& s) -> GridControl& { return *pageOf<AccountsPage>(s).List->MS18; }, "账户表",
         "账户名称", 1, image6(13, 28), 1, false, ThreeNames},
        {"transfers",
         [=] {
             accounts();
             transfer("甲", 1);
             transfer("乙", 2);
             transfer("丙", 3);
         },
         opened(3, &AccountsPage::ShowAccountsPage, &AccountsPage::ShowTransfersTab),
         [](ShownPage& s) -> GridControl& { return *pageOf<AccountsPage>(s).Transfers->MS20; }, "转账表",
         "备注", 5, image6(16, 31), 0, true, ThreeNames},
        {"income categories", categories("收入大类", "收入分类表"), categoriesPage,
         [](ShownPage& s) -> GridControl& { return *pageOf<CategoriesPage>(s).IncomeTree->majorGrid; },
         "收入大类", "类目", 1, image6(0, 14), 1, false, ThreeNames},
        {"income subcategories", categories("收入大类", "收入分类表"), categoriesPage,
         [](ShownPage& s) -> GridControl& { return *pageOf<CategoriesPage>(s).IncomeTree->subcategoryGrid; },
         "收入分类表", "项目小类", 1, image6(3, 17), 1, false, ThreeNames},
        {"expense categories", categories("支出大类", "支出分类表"), expenseTab,
         [](ShownPage& s) -> GridControl& { return *pageOf<CategoriesPage>(s).ExpenseTree->majorGrid; },
         "支出大类", "类目", 1, image6(6, 20), 1, false, ThreeNames},
        {"expense subcategories", categories("支出大类", "支出分类表"), expenseTab,
         [](ShownPage& s) -> GridControl& { return *pageOf<CategoriesPage>(s).ExpenseTree->subcategoryGrid; },
         "支出分类表", "项目小类", 1, image6(9, 23), 1, false, ThreeNames},
        {"loans borrowed", loans("借入表"), borrowing,
         [=](ShownPage& s) -> GridControl& { return *borrowed(s).Loans; }, "借入表", "备注", 9,
         image6(20, 35), 1, true, ThreeNames,
         [=](ShownPage& s) { noRepaymentsListed(*borrowed(s).Repayments); }},
        {"repayments made", repayments("借入表", "借入还款表"), borrowing,
         [=](ShownPage& s) -> GridControl& { return *borrowed(s).Repayments; }, "借入还款表", "备注", 5,
         image6(23, 38), 0, true, ThreeNames},
        {"loans lent", loans("借出表"), lending, [=](ShownPage& s) -> GridControl& { return *lent(s).Loans; },
         "借出表", "备注", 9, image7(0), 1, true, ThreeNames,
         [=](ShownPage& s) { noRepaymentsListed(*lent(s).Repayments); }},
        {"repayments received", repayments("借出表", "借出还款表"), lending,
         [=](ShownPage& s) -> GridControl& { return *lent(s).Repayments; }, "借出还款表", "备注", 5,
         image7(3), 0, true, ThreeNames},
        {"income plans", plans("收入计划表"),
         opened(5, &PlansPage::ShowBudgetPlanPage, &PlansPage::ShowIncomePlanTab),
         [](ShownPage& s) -> GridControl& { return *pageOf<PlansPage>(s).IncomePlans->Grid; }, "收入计划表",
         "计划名称", 1, image7(7), 1, false, ThreeNames,
         [](ShownPage& s) { noPlanDetails(*pageOf<PlansPage>(s).IncomePlans); }},
        {"expense plans", plans("支出计划表"),
         opened(5, &PlansPage::ShowBudgetPlanPage, &PlansPage::ShowExpensePlanTab),
         [](ShownPage& s) -> GridControl& { return *pageOf<PlansPage>(s).ExpensePlans->Grid; }, "支出计划表",
         "计划名称", 1, image7(10), 1, false, ThreeNames,
         [](ShownPage& s) { noPlanDetails(*pageOf<PlansPage>(s).ExpensePlans); }},
        // One member who can sign in always stays: the program folder's own is listed first.
        {"members",
         [] {
             for (const QString& name : ThreeNames)
                 AddRow(u("成员表"), {{"用户名", name}, {"用户密码", u("口令")}});
         },
         opened(6, &MembersPage::ShowMembersPage),
         [](ShownPage& s) -> GridControl& { return *pageOf<MembersPage>(s).List->MSF4; }, "成员表", "用户名",
         1, image7(14), 1, false, QStringList{u("测试员")} + ThreeNames},
    };
}

const QString Question = QStringLiteral("确定要删除当前记录吗？");

// A case's records stored and its page opened, its buttons pressed as the user presses them.
struct GridUnderTest {
    explicit GridUnderTest(const GridCase& shownCase) : c(shownCase) {
        TransactionScope scope = Database::ofProgramFolder().begin();
        c.records();
        scope.commit();
        shown = c.open();
    }
    GridControl& grid() const { return c.grid(*shown); }
    QStringList stored() const { return storedNames(c.table, c.field); }
    QStringList listed() const { return Grids::column(grid(), c.column); }
    void press(GridButton button) { QTest::mouseClick(captionOf(*shown, c.buttons, button), Qt::LeftButton); }
    // 删除 answered 是: it asks once.
    void deleteChosen() {
        messages.answerYes();
        press(Delete);
        EXPECT_EQ(messages.texts(), QStringList{Question});
        messages.clear();
    }
    // 删除 asks nothing and removes nothing.
    void deleteNothing() {
        const QStringList before = stored();
        press(Delete);
        EXPECT_TRUE(messages.texts().isEmpty());
        EXPECT_EQ(stored(), before);
    }

    const GridCase& c;
    TestProgramFolder folder;
    std::unique_ptr<ShownPage> shown;
    ScriptedMessages messages;
};

} // namespace

// Each grid's own records: a row clicked and deleted, then 删除 at once asks nothing; a key move chooses
// the first row and a click the next, and 删除 takes exactly those; the last one gone, 删除 asks nothing
// again. The row an opening leaves chosen is marked, and where none is, 删除 waits for a choice.
TEST(GridDeletes, DeleteTakesOnlyTheRowTheUserChoseAndThenWaitsForAChoice) {
    for (const GridCase& c : gridCases()) {
        SCOPED_TRACE(c.what);
        GridUnderTest shown(c);
        GridControl& grid = shown.grid();
        QStringList left = c.names;
        ASSERT_EQ(shown.stored(), left);
        ASSERT_EQ(shown.listed(), left);

        EXPECT_EQ(grid.Row(), c.chosenAtOpening);
        if (c.chosenAtOpening == 0) shown.deleteNothing();

        Grids::clickCell(grid, 2, c.column);
        ASSERT_EQ(grid.Row(), 2);
        shown.deleteChosen();
        left.removeAt(1);
        EXPECT_EQ(shown.stored(), left);
        EXPECT_EQ(shown.listed(), left);
        EXPECT_EQ(grid.Row(), 0) << "the row that took the deleted one's place was never chosen";
        if (c.showsNoneChosen) c.showsNoneChosen(*shown.shown);
        render(shown.shown->window(),
               u("grid-delete-%1.png")
                   .arg(QString::fromLatin1(c.what).replace(QLatin1Char(' '), QLatin1Char('-'))));
        shown.deleteNothing();

        // The first move down from no chosen row reaches row 1.
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_Down);
        ASSERT_EQ(grid.Row(), 1);
        shown.deleteChosen();
        left.removeFirst();
        EXPECT_EQ(shown.stored(), left);
        EXPECT_EQ(grid.Row(), 0);

        Grids::clickCell(grid, 1, c.column);
        shown.deleteChosen();
        left.removeFirst();
        EXPECT_EQ(shown.stored(), left);
        EXPECT_EQ(grid.Row(), 0) << "nothing is chosen, the list's last row gone or not";
        shown.deleteNothing();
    }
}

// 增加 after a delete: where it leaves the current row as it was, no row is chosen still and none is
// marked; where it chooses the row it opens, that row is the one marked.
TEST(GridDeletes, AnAddAfterADeleteChoosesNoRowItDidNotOpen) {
    for (const GridCase& c : gridCases()) {
        SCOPED_TRACE(c.what);
        GridUnderTest shown(c);
        GridControl& grid = shown.grid();
        Grids::clickCell(grid, 2, c.column);
        shown.deleteChosen();
        ASSERT_EQ(grid.Row(), 0);

        shown.press(Add);
        ASSERT_EQ(grid.Rows(), int(c.names.size()) + 1);
        EXPECT_EQ(grid.Row(), c.addKeepsRow ? 0 : grid.Rows() - 1);
    }
}
