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
#include "support/RowInView.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// 删除 on every editable grid acts only on the row the user has chosen, the row the grid marks: a grid
// opens with no row chosen, after a delete no row is marked, and 删除 asks nothing and removes nothing
// until a click or a key move chooses one; a row a command added, slid into place or scrolled to is never
// taken for one the user chose.

namespace {

// An editable grid with a 删除, and what its records are told apart by.
struct GridCase {
    const char* what;
    // Stores records named by `names`, in that order, and what they need.
    std::function<void(const QStringList& names)> records;
    std::function<std::unique_ptr<ShownPage>()> open;
    std::function<GridControl&(ShownPage&)> grid;
    const char* table;
    // The field that names a record, and the grid's column that shows it.
    const char* field;
    int column;
    GridButtons buttons;
    // Whether 增加 leaves the current row where it was, rather than choosing the row it opens.
    bool addKeepsRow;
    // The records the program folder holds of its own, listed before the case's.
    QStringList own = {};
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

// Names enough for a list longer than its grid shows.
QStringList manyNames() {
    QStringList names;
    for (int i = 1; i <= 40; ++i)
        names << u("名%1").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

void transfer(const QString& note, int ordinal) {
    AddRow(u("转账表"), {{"转出账户", u("现金")},
                         {"转入账户", u("银行")},
                         {"转账金额", 100 * ordinal},
                         {"转账时间", u("2026-1-5")},
                         {"备注", note},
                         {"区别", ordinal},
                         {"区别1", u("2026-01-05 10:00:%1").arg(ordinal % 60, 2, 10, QLatin1Char('0'))}});
}

void loan(const char* table, const QString& note, int ordinal) {
    AddRow(u(table), {{"时间", u("2026-1-5")},
                      {"账户", u("现金")},
                      {"借款金额", 500},
                      {"备注", note},
                      {"区别", ordinal},
                      {"区别1", u("2026-01-05 10:00:%1").arg(ordinal % 60, 2, 10, QLatin1Char('0'))}});
}

void repayment(const char* table, const QString& note) {
    AddRow(u(table), {{"还款日期", u("2026-2-1")},
                      {"还款账户", u("现金")},
                      {"还款金额", 100},
                      {"备注", note},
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
    // The major categories are the names, the subcategories those of the first of them.
    const auto categories = [](const char* majors, const char* subcategories) {
        return [=](const QStringList& names) {
            for (const QString& name : names)
                AddRow(u(majors), {{"类目", name}});
            for (const QString& name : names)
                AddRow(u(subcategories), {{"项目大类", names.front()}, {"项目小类", name}});
        };
    };
    const auto loans = [](const char* table) {
        return [=](const QStringList& names) {
            for (int i = 0; i < names.size(); ++i)
                loan(table, names[i], i + 1);
        };
    };
    const auto repayments = [](const char* loans, const char* table) {
        return [=](const QStringList& names) {
            loan(loans, u("借"), 1);
            for (const QString& name : names)
                repayment(table, name);
        };
    };
    const auto plans = [](const char* table) {
        return [=](const QStringList& names) {
            for (const QString& name : names)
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
    const auto incomeMajors = [](ShownPage& s) -> GridControl& {
        return *pageOf<CategoriesPage>(s).IncomeTree->majorGrid;
    };
    const auto expenseMajors = [](ShownPage& s) -> GridControl& {
        return *pageOf<CategoriesPage>(s).ExpenseTree->majorGrid;
    };

    return {
        {"accounts",
         [](const QStringList& names) {
             for (const QString& name : names)
                 AddRow(u("账户表"), {{"账户名称", name}, {"初始金额", 100}});
         },
         opened(3, &AccountsPage::ShowAccountsPage),
         [](ShownPage& s) -> GridControl& { return *pageOf<AccountsPage>(s).List->MS18; }, "账户表",
         "账户名称", 1, image6(13, 28), false},
        {"transfers",
         [=](const QStringList& names) {
             accounts();
             for (int i = 0; i < names.size(); ++i)
                 transfer(names[i], i + 1);
         },
         opened(3, &AccountsPage::ShowAccountsPage, &AccountsPage::ShowTransfersTab),
         [](ShownPage& s) -> GridControl& { return *pageOf<AccountsPage>(s).Transfers->MS20; }, "转账表",
         "备注", 5, image6(16, 31), true},
        {"income categories", categories("收入大类", "收入分类表"), categoriesPage, incomeMajors, "收入大类",
         "类目", 1, image6(0, 14), false},
        // The subcategories listed are those of the major category chosen.
        {"income subcategories", categories("收入大类", "收入分类表"),
         openedWithFirstChosen(categoriesPage, incomeMajors),
         [](ShownPage& s) -> GridControl& { return *pageOf<CategoriesPage>(s).IncomeTree->subcategoryGrid; },
         "收入分类表", "项目小类", 1, image6(3, 17), false},
        {"expense categories", categories("支出大类", "支出分类表"), expenseTab, expenseMajors, "支出大类",
         "类目", 1, image6(6, 20), false},
        {"expense subcategories", categories("支出大类", "支出分类表"),
         openedWithFirstChosen(expenseTab, expenseMajors),
         [](ShownPage& s) -> GridControl& { return *pageOf<CategoriesPage>(s).ExpenseTree->subcategoryGrid; },
         "支出分类表", "项目小类", 1, image6(9, 23), false},
        {"loans borrowed",
         loans("借入表"),
         borrowing,
         [=](ShownPage& s) -> GridControl& { return *borrowed(s).Loans; },
         "借入表",
         "备注",
         9,
         image6(20, 35),
         true,
         {},
         [=](ShownPage& s) { noRepaymentsListed(*borrowed(s).Repayments); }},
        // The repayments listed are those of the loan chosen.
        {"repayments made", repayments("借入表", "借入还款表"),
         openedWithFirstChosen(borrowing, [=](ShownPage& s) -> GridControl& { return *borrowed(s).Loans; }),
         [=](ShownPage& s) -> GridControl& { return *borrowed(s).Repayments; }, "借入还款表", "备注", 5,
         image6(23, 38), true},
        {"loans lent",
         loans("借出表"),
         lending,
         [=](ShownPage& s) -> GridControl& { return *lent(s).Loans; },
         "借出表",
         "备注",
         9,
         image7(0),
         true,
         {},
         [=](ShownPage& s) { noRepaymentsListed(*lent(s).Repayments); }},
        {"repayments received", repayments("借出表", "借出还款表"),
         openedWithFirstChosen(lending, [=](ShownPage& s) -> GridControl& { return *lent(s).Loans; }),
         [=](ShownPage& s) -> GridControl& { return *lent(s).Repayments; }, "借出还款表", "备注", 5,
         image7(3), true},
        {"income plans",
         plans("收入计划表"),
         opened(5, &PlansPage::ShowBudgetPlanPage, &PlansPage::ShowIncomePlanTab),
         [](ShownPage& s) -> GridControl& { return *pageOf<PlansPage>(s).IncomePlans->Grid; },
         "收入计划表",
         "计划名称",
         1,
         image7(7),
         false,
         {},
         [](ShownPage& s) { noPlanDetails(*pageOf<PlansPage>(s).IncomePlans); }},
        {"expense plans",
         plans("支出计划表"),
         opened(5, &PlansPage::ShowBudgetPlanPage, &PlansPage::ShowExpensePlanTab),
         [](ShownPage& s) -> GridControl& { return *pageOf<PlansPage>(s).ExpensePlans->Grid; },
         "支出计划表",
         "计划名称",
         1,
         image7(10),
         false,
         {},
         [](ShownPage& s) { noPlanDetails(*pageOf<PlansPage>(s).ExpensePlans); }},
        // One member who can sign in always stays: the program folder's own is listed first.
        {"members",
         [](const QStringList& names) {
             for (const QString& name : names)
                 AddRow(u("成员表"), {{"用户名", name}, {"用户密码", u("口令")}});
         },
         opened(6, &MembersPage::ShowMembersPage),
         [](ShownPage& s) -> GridControl& { return *pageOf<MembersPage>(s).List->MSF4; },
         "成员表",
         "用户名",
         1,
         image7(14),
         false,
         {u("测试员")}},
    };
}

const QString Question = QStringLiteral("确定要删除当前记录吗？");

// A case's records stored and its page opened, its buttons pressed as the user presses them.
struct GridUnderTest {
    explicit GridUnderTest(const GridCase& shownCase, const QStringList& names = ThreeNames)
        : c(shownCase), names(shownCase.own + names) {
        TransactionScope scope = Database::ofProgramFolder().begin();
        c.records(names);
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
    // The mouse wheel turned over the list, a notch at a time, until its first row is out of view.
    void scrollFirstRowAway() {
        GridControl& list = grid();
        const QPoint at = list.viewport()->rect().center();
        for (int notch = 0; notch < 50 && RowInView(list, 1); ++notch) {
            QWheelEvent wheel(at, list.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(list.viewport(), &wheel);
        }
        ASSERT_FALSE(RowInView(list, 1));
    }

    const GridCase& c;
    QStringList names;
    TestProgramFolder folder;
    std::unique_ptr<ShownPage> shown;
    ScriptedMessages messages;
};

// The first row of the list that shows whole between its header and its foot.
int firstRowInView(const GridControl& grid) {
    for (int row = 1; row < grid.Rows(); ++row)
        if (RowInView(grid, row)) return row;
    return 0;
}

} // namespace

// Each grid's own records: nothing is chosen as it opens, and 删除 asks nothing; a row clicked and
// deleted, then 删除 at once asks nothing; a key move chooses the first row and a click the next, and
// 删除 takes exactly those, the list's last row among them, and then asks nothing again.
TEST(GridDeletes, DeleteTakesOnlyTheRowTheUserChoseAndThenWaitsForAChoice) {
    for (const GridCase& c : gridCases()) {
        SCOPED_TRACE(c.what);
        GridUnderTest shown(c);
        GridControl& grid = shown.grid();
        QStringList left = shown.names;
        ASSERT_EQ(shown.stored(), left);
        ASSERT_EQ(shown.listed(), left);

        EXPECT_EQ(grid.Row(), 0) << "nothing is chosen as the grid opens";
        shown.deleteNothing();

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

// A long list opened and turned by the mouse wheel until its first row is out of view, nothing clicked:
// no row is chosen or marked, and 删除 asks nothing and deletes nothing. A row clicked in view is the one
// 删除 then takes.
TEST(GridDeletes, AListScrolledWithoutAClickHasNothingChosenForDelete) {
    for (const GridCase& c : gridCases()) {
        SCOPED_TRACE(c.what);
        GridUnderTest shown(c, manyNames());
        GridControl& grid = shown.grid();
        ASSERT_EQ(shown.listed(), shown.names);
        shown.scrollFirstRowAway();
        EXPECT_EQ(grid.Row(), 0);
        shown.deleteNothing();
        EXPECT_FALSE(RowInView(grid, 1)) << "nothing brought back into view";

        const int clicked = firstRowInView(grid);
        ASSERT_GT(clicked, 1);
        Grids::clickCell(grid, clicked, c.column);
        shown.deleteChosen();
        QStringList left = shown.names;
        left.removeAt(clicked - 1);
        EXPECT_EQ(shown.stored(), left);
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
        ASSERT_EQ(grid.Rows(), int(shown.names.size()) + 1);
        EXPECT_EQ(grid.Row(), c.addKeepsRow ? 0 : grid.Rows() - 1);
    }
}

// A save keeps the row the user chose chosen, by its record, whatever the save reads afresh or leaves
// out: 删除 after it takes that record.
TEST(GridDeletes, ASaveKeepsTheRecordChosenForDelete) {
    for (const GridCase& c : gridCases()) {
        SCOPED_TRACE(c.what);
        GridUnderTest shown(c);
        GridControl& grid = shown.grid();
        // 保存 opens with 增加; the row it adds is left blank, which no save stores.
        shown.press(Add);
        Grids::clickCell(grid, 2, c.column);
        shown.press(Save);
        for (const QString& said : shown.messages.texts())
            EXPECT_EQ(said, u("保存完毕。"));
        shown.messages.clear();
        ASSERT_EQ(shown.stored(), shown.names);
        EXPECT_EQ(grid.TextMatrix(grid.Row(), c.column), shown.names[1]);
        shown.deleteChosen();
        QStringList left = shown.names;
        left.removeAt(1);
        EXPECT_EQ(shown.stored(), left);
    }
}
