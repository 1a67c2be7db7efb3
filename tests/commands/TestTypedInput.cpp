#include "KeyboardReach.h"
#include "PlanRecords.h"
#include "ShownPages.h"
#include "accounts/AccountListTab.h"
#include "accounts/AccountsPage.h"
#include "accounts/TransfersTab.h"
#include "bookkeeping/BookkeepingPage.h"
#include "bookkeeping/EntrySide.h"
#include "bookkeeping/EntryTab.h"
#include "categories/CategoriesPage.h"
#include "categories/CategoryTree.h"
#include "data/Connection.h"
#include "data/Database.h"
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
#include "services/GridEditing.h"
#include "services/PopupChoiceList.h"
#include "services/RowChooser.h"
#include "support/PickFirstDay.h"
#include "support/PrintQString.h"
#include "support/ReadsFailAfterCommit.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

// What the user typed or picked into a grid or a panel and did not save: a move that would drop it asks
// first, "是" saves it as 保存 does (a save that refuses it calls the move off), "否" lets the move drop it,
// "取消" calls the move off. A click on the row chosen already drops nothing.

namespace {

const QString Saved = QStringLiteral("保存完毕。");

QString asked(const char* caption) {
    return QStringLiteral("“%1”中输入的内容还没有保存，是否保存？").arg(u(caption));
}

using Opener = std::function<std::unique_ptr<ShownPage>()>;

void clickCell(GridControl& grid, int row, int column) {
    ClickGridCell(grid, row, column);
}

// Typed over the cell after a click on it, as an input method gives the text.
void typeInto(GridEditing& editing, int row, int column, const char* text) {
    clickCell(*editing.grid(), row, column);
    ASSERT_TRUE(editing.box()->isVisible()) << text;
    editing.box()->selectAll();
    editing.box()->insert(u(text));
}

// A click on the entry of the open pop-up list that reads `name`.
void choose(ShownPage& shown, const char* name) {
    PopupChoiceList* list = shown.form().List1;
    ASSERT_TRUE(list->isVisible()) << name;
    const QList<QListWidgetItem*> found = list->findItems(u(name), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
}

void addAccount(const char* name, double opening) {
    AddRow(u("账户表"), {{"账户名称", u(name)}, {"初始金额", opening}});
}

void addLoan(const char* table, int ordinal, const char* note) {
    AddRow(u(table), {{"时间", u("2026-1-5")},
                      {"账户", u("现金")},
                      {"借款金额", 100 * ordinal},
                      {"备注", u(note)},
                      {"区别", ordinal},
                      {"区别1", QStringLiteral("2026-01-05 10:00:0%1").arg(ordinal)}});
}

void addCategories(const char* majors, const char* subcategories) {
    for (const char* major : {"工资", "投资"})
        AddRow(u(majors), {{"类目", u(major)}});
    AddRow(u(subcategories), {{"项目大类", u("工资")}, {"项目小类", u("基本")}, {"快速代码", u("jb")}});
    AddRow(u(subcategories), {{"项目大类", u("投资")}, {"项目小类", u("利息")}, {"快速代码", u("lx")}});
}

// The expense tree the budget lists, with this month's budget of 公交地铁.
void addBudgetCategories() {
    addCategories("支出大类", "支出分类表");
    AddRow(u("支出分类表"), {{"项目大类", u("工资")}, {"项目小类", u("公交地铁")}});
    AddRow(u("预算表"),
           {{"日期", u("2026-3-1")}, {"项目大类", u("工资")}, {"项目小类", u("公交地铁")}, {"预算金额", 50}});
}

LoanTab& borrowing(ShownPage& s) {
    return *pageOf<LoansPage>(s).Borrowing;
}

// A transfer of 30 from 现金 on a day picked, into the account given; none leaves 转入账户 blank.
void typeTransfer(ShownPage& s, const char* into) {
    TransfersTab& tab = *pageOf<AccountsPage>(s).Transfers;
    tab.AddTransferRow();
    clickCell(*tab.MS20, 1, 1);
    choose(s, "现金");
    if (into != nullptr) {
        clickCell(*tab.MS20, 1, 2);
        choose(s, into);
    }
    typeInto(*tab.Text36Editing, 1, 3, "30");
    clickCell(*tab.MS20, 1, 4);
    PickFirstDay(s.form().Picker);
}

// A repayment of 500 under the first loan, chosen first, on a day picked, from the account given; none
// leaves 还款账户 blank.
void typeRepayment(ShownPage& s, const char* account) {
    LoanTab& tab = borrowing(s);
    clickCell(*tab.Loans, 1, LoanAmountColumn);
    tab.AddRepaymentRow();
    clickCell(*tab.Repayments, 1, RepaymentDateColumn);
    PickFirstDay(s.form().Picker);
    if (account != nullptr) {
        clickCell(*tab.Repayments, 1, RepaymentAccountColumn);
        choose(s, account);
    }
    typeInto(*tab.RepaymentEditing, 1, RepaymentAmountColumn, "500");
}

// Over a cell of the subcategories of the expense major 工资, chosen first.
void typeExpenseSubcategory(ShownPage& s, int column, const char* text) {
    CategoryTree& tree = *pageOf<CategoriesPage>(s).ExpenseTree;
    clickCell(*tree.majorGrid, 1, 1);
    typeInto(*tree.subcategoryEditing, 1, column, text);
}

// Over the amount of 公交地铁 under 工资, in 制定本月预算.
void typeBudget(ShownPage& s, const char* text) {
    BudgetTab& tab = *pageOf<PlansPage>(s).Budget;
    QTest::mouseClick(tab.Option2, Qt::LeftButton, {}, QPoint(6, 6));
    clickCell(*tab.MSF1, 1, 1);
    typeInto(*tab.AmountEditing, 2, 2, text);
}

// One grid or panel, with what the user types into it and what a save of it stores.
struct TypedPlace {
    const char* what;
    std::function<void()> records;
    Opener open;
    // What asks about it.
    std::function<TypedInput&(ShownPage&)> input;
    const char* caption;
    std::function<void(ShownPage&)> type;
    // Another tab of the page, and the grid's own.
    int otherTab;
    int ownTab;
    const char* table;
    const char* fields;
    QStringList stored;
    // Its save says so once it has stored; the entry panels store without a word.
    bool saveSaysSaved = true;
};

std::vector<TypedPlace> everyTypedPlace() {
    return {
        {"账户管理",
         [] { addAccount("现金", 100); },
         opened(3, &AccountsPage::ShowAccountsPage),
         [](ShownPage& s) -> TypedInput& { return *pageOf<AccountsPage>(s).List->editing; },
         "账户管理",
         [](ShownPage& s) { typeInto(*pageOf<AccountsPage>(s).List->editing, 1, 1, "零钱"); },
         2,
         1,
         "账户表",
         "账户名称, 初始金额",
         {u("零钱|100")}},
        {"账户转账",
         [] {
             addAccount("现金", 100);
             addAccount("银行", 0);
         },
         opened(3, &AccountsPage::ShowAccountsPage, &AccountsPage::ShowTransfersTab),
         [](ShownPage& s) -> TypedInput& { return *pageOf<AccountsPage>(s).Transfers->Text36Editing; },
         "账户转账",
         [](ShownPage& s) { typeTransfer(s, "银行"); },
         1,
         2,
         "转账表",
         "转出账户, 转入账户, 转账金额",
         {u("现金|银行|30")}},
        {"借入管理 借款",
         [] { addLoan("借入表", 1, "旧"); },
         opened(4, &LoansPage::ShowLoansPage),
         [](ShownPage& s) -> TypedInput& { return *borrowing(s).LoanEditing; },
         "借入记录",
         [](ShownPage& s) { typeInto(*borrowing(s).LoanEditing, 1, LoanNoteColumn, "ab"); },
         2,
         1,
         "借入表",
         "借款金额, 备注",
         {u("100|ab")}},
        {"借入管理 还款",
         [] {
             addLoan("借入表", 1, "旧");
             addAccount("现金", 0);
         },
         opened(4, &LoansPage::ShowLoansPage),
         [](ShownPage& s) -> TypedInput& { return *borrowing(s).RepaymentEditing; },
         "借入还款",
         [](ShownPage& s) { typeRepayment(s, "现金"); },
         2,
         1,
         "借入还款表",
         "还款账户, 还款金额",
         {u("现金|500")}},
        {"借出管理 借款",
         [] { addLoan("借出表", 1, "旧"); },
         opened(4, &LoansPage::ShowLoansPage, &LoansPage::ShowLendingTab),
         [](ShownPage& s) -> TypedInput& { return *pageOf<LoansPage>(s).Lending->LoanEditing; },
         "借出记录",
         [](ShownPage& s) { typeInto(*pageOf<LoansPage>(s).Lending->LoanEditing, 1, LoanNoteColumn, "cd"); },
         1,
         2,
         "借出表",
         "借款金额, 备注",
         {u("100|cd")}},
        {"收入分类 项目大类",
         [] { addCategories("收入大类", "收入分类表"); },
         opened(2, &CategoriesPage::ShowCategoriesPage),
         [](ShownPage& s) -> TypedInput& { return *pageOf<CategoriesPage>(s).IncomeTree->majorEditing; },
         "项目大类",
         [](ShownPage& s) { typeInto(*pageOf<CategoriesPage>(s).IncomeTree->majorEditing, 2, 1, "理财"); },
         2,
         1,
         "收入大类",
         "类目",
         {u("工资"), u("理财")}},
        {"支出分类 项目小类",
         [] { addCategories("支出大类", "支出分类表"); },
         opened(2, &CategoriesPage::ShowCategoriesPage, &CategoriesPage::ShowExpenseCategoriesTab),
         [](ShownPage& s) -> TypedInput& {
             return *pageOf<CategoriesPage>(s).ExpenseTree->subcategoryEditing;
         },
         "项目小类",
         [](ShownPage& s) { typeExpenseSubcategory(s, 2, "jb2"); },
         1,
         2,
         "支出分类表",
         "项目大类, 项目小类, 快速代码",
         {u("投资|利息|lx"), u("工资|基本|jb2")}},
        {"收入计划",
         [] { AddTravelPlan("收入计划表"); },
         opened(5, &PlansPage::ShowBudgetPlanPage, &PlansPage::ShowIncomePlanTab),
         [](ShownPage& s) -> TypedInput& { return *pageOf<PlansPage>(s).IncomePlans->Editing; },
         "收入计划",
         [](ShownPage& s) {
             typeInto(*pageOf<PlansPage>(s).IncomePlans->Editing, 1, PlanAmountColumn, "1,500");
         },
         3,
         2,
         "收入计划表",
         "计划名称, 计划金额",
         {u("旅行|1500")}},
        {"收支预算",
         addBudgetCategories,
         opened(5, &PlansPage::ShowBudgetPlanPage),
         [](ShownPage& s) -> TypedInput& { return *pageOf<PlansPage>(s).Budget->AmountEditing; },
         "本月预算",
         [](ShownPage& s) { typeBudget(s, "30"); },
         2,
         1,
         "预算表",
         "项目小类, 预算金额",
         {u("公交地铁|30")}},
        {"成员管理",
         {},
         opened(6, &MembersPage::ShowMembersPage),
         [](ShownPage& s) -> TypedInput& { return *pageOf<MembersPage>(s).List->Editing; },
         "家庭成员",
         [](ShownPage& s) { typeInto(*pageOf<MembersPage>(s).List->Editing, 1, MemberNoteColumn, "管家"); },
         2,
         1,
         "成员表",
         "用户名, 备注",
         {TestProgramFolder::MemberName + u("|管家")}},
        {"收入记账",
         {},
         opened(1, &BookkeepingPage::ShowBookkeepingPage),
         [](ShownPage& s) -> TypedInput& { return pageOf<BookkeepingPage>(s).Income; },
         "收入记账",
         [](ShownPage& s) {
             EntryTab& tab = pageOf<BookkeepingPage>(s).Income;
             tab.Add();
             tab.boxes[DateBox]->setText(u("2026-3-1"));
             tab.boxes[AmountBox]->setText(u("12"));
             tab.boxes[AccountBox]->setText(u("现金"));
         },
         2,
         1,
         "收入表",
         "金额, 账户",
         {u("12|现金")},
         false},
        {"记事本",
         {},
         opened(7, &ToolsPage::ShowToolsPage),
         [](ShownPage& s) -> TypedInput& { return *pageOf<ToolsPage>(s).Diary; },
         "记事本",
         [](ShownPage& s) {
             DiaryTab& diary = *pageOf<ToolsPage>(s).Diary;
             diary.StartNewDiaryEntry();
             // As a click on the calendar's day writes it.
             diary.MSF10->setTextMatrix(1, 1, u("2026-3-1"));
             clickCell(*diary.MSF10, 1, 2);
             diary.TitleBox->setText(u("周末"));
         },
         2,
         1,
         "日记表",
         "标题",
         {u("周末")}},
    };
}

// What each place of everyTypedPlace() takes in place of what it types there, and its save's checks refuse,
// with what the refusal says: a text typed over a cell of the place's own grid, or the steps that type it.
struct RefusedTyping {
    const char* place;
    struct Cell {
        int row;
        int column;
        const char* text;
    };
    std::variant<Cell, std::function<void(ShownPage&)>> typing;
    QString told;
};

std::vector<RefusedTyping> everyRefusedTyping() {
    using Cell = RefusedTyping::Cell;
    return {
        {"账户管理", Cell{1, 1, ""}, u("第1行的账户名称没有填写，没有保存。")},
        {"账户转账", [](ShownPage& s) { typeTransfer(s, nullptr); }, u("转账信息不完整,无法保存。")},
        {"借入管理 借款", Cell{1, LoanAmountColumn, "abc"}, u("第1行的借款金额不是数字，没有保存。")},
        {"借入管理 还款", [](ShownPage& s) { typeRepayment(s, nullptr); }, u("请设置还款账户。")},
        {"借出管理 借款", Cell{1, LoanAmountColumn, "abc"}, u("第1行的借款金额不是数字，没有保存。")},
        {"收入分类 项目大类", Cell{2, 1, "工资"},
         u("第2行的项目大类“工资”与第1行的相同，没有保存；请给其中一个类别改名。")},
        {"支出分类 项目小类", [](ShownPage& s) { typeExpenseSubcategory(s, 1, ""); },
         u("第1行的项目小类没有填写，没有保存。")},
        {"收入计划", Cell{1, PlanAmountColumn, "abc"}, u("第1行的计划金额不是数字，没有保存。")},
        {"收支预算", [](ShownPage& s) { typeBudget(s, "1000000000000000"); },
         u("第2行的预算金额太大，没有保存。")},
        {"成员管理", Cell{1, MemberNameColumn, ""}, u("第1行没有登陆用户名，没有保存。")},
        {"收入记账",
         [](ShownPage& s) {
             EntryTab& tab = pageOf<BookkeepingPage>(s).Income;
             tab.Add();
             tab.boxes[DateBox]->clear();
             tab.boxes[AmountBox]->setText(u("12"));
             tab.boxes[AccountBox]->setText(u("现金"));
         },
         u("请填写日期，这一笔没有保存。")},
        {"记事本",
         [](ShownPage& s) {
             DiaryTab& diary = *pageOf<ToolsPage>(s).Diary;
             diary.StartNewDiaryEntry();
             clickCell(*diary.MSF10, 1, 2);
             diary.TitleBox->setText(u("周末"));
         },
         u("日期和标题不能为空。")},
    };
}

const RefusedTyping& refusedTypingOf(const char* place) {
    static const std::vector<RefusedTyping> refused = everyRefusedTyping();
    for (const RefusedTyping& typing : refused)
        if (std::string(typing.place) == place) return typing;
    throw std::logic_error(place);
}

// Types what the place's save refuses.
void typeRefused(const TypedPlace& place, const RefusedTyping& refused, ShownPage& shown) {
    if (const auto* cell = std::get_if<RefusedTyping::Cell>(&refused.typing)) {
        typeInto(dynamic_cast<GridEditing&>(place.input(shown)), cell->row, cell->column, cell->text);
        return;
    }
    std::get<std::function<void(ShownPage&)>>(refused.typing)(shown);
}

// A place's page opened as the user opens it, over the place's records (and more, where given) in a
// program folder of its own, on the first of March 2026.
struct OpenedPlace {
    explicit OpenedPlace(const TypedPlace& place, const std::function<void()>& moreRecords = {}) {
        if (place.records) place.records();
        if (moreRecords) moreRecords();
        shown = place.open();
    }
    TestProgramFolder folder;
    FrozenClock clock{QDateTime(QDate(2026, 3, 1), QTime(9, 0))};
    std::unique_ptr<ShownPage> shown;
};

} // namespace

TEST(TypedInput, EverySwitchAsksAboutWhatAGridOrAPanelHoldsTypedAndGoesOnAsAnswered) {
    const struct {
        Answer answer;
        // What was typed is what the save's checks refuse (everyRefusedTyping()).
        bool refused;
        bool switched;
        bool stored;
    } answers[] = {{Answer::Yes, false, true, true},
                   {Answer::No, false, true, false},
                   {Answer::Cancel, false, false, false},
                   {Answer::Yes, true, false, false}};
    for (const TypedPlace& place : everyTypedPlace()) {
        const RefusedTyping& refusal = refusedTypingOf(place.what);
        for (const auto& [answer, refused, switched, stored] : answers) {
            for (const bool pageSwitch : {false, true}) {
                SCOPED_TRACE(std::string(place.what) + (pageSwitch ? ", page switch, " : ", tab switch, ") +
                             std::to_string(int(answer)) + (refused ? ", refused" : ""));
                OpenedPlace shownPlace(place);
                ShownPage& shown = *shownPlace.shown;
                const QStringList before = TableFields(u(place.table), u(place.fields));
                if (refused)
                    typeRefused(place, refusal, shown);
                else
                    place.type(shown);
                TypedInput& input = place.input(shown);
                ASSERT_TRUE(input.HoldsTypedInput());

                ScriptedMessages messages;
                messages.answer(answer);
                TabbedPage& page = shown.page();
                const bool went = pageSwitch ? page.ShowPage() : page.ShowTab(place.otherTab);
                EXPECT_EQ(went, switched);
                QStringList said{asked(place.caption)};
                if (stored && place.saveSaysSaved) said << Saved;
                if (refused) said << refusal.told;
                EXPECT_EQ(messages.texts(), said);
                EXPECT_EQ(TableFields(u(place.table), u(place.fields)), stored ? place.stored : before);
                // Called off, what was typed is there to save, or to mend; let go, the next switch asks
                // nothing, and its tab's refill drops it.
                if (!switched) {
                    EXPECT_TRUE(input.HoldsTypedInput());
                }
                if (switched) {
                    page.ShowTab(place.ownTab);
                    EXPECT_FALSE(input.HoldsTypedInput());
                }
            }
        }
    }
}

// Reads that fail once another write has been stored, as when another program takes the file away: what
// a grid or a panel holds typed is compared all the same, and a switch still asks about it.
TEST(TypedInput, ASwitchWhileReadsFailStillAsks) {
    for (const TypedPlace& place : everyTypedPlace()) {
        SCOPED_TRACE(place.what);
        OpenedPlace shownPlace(place);
        std::unique_ptr<ShownPage>& shown = shownPlace.shown;
        place.type(*shown);
        TypedInput& input = place.input(*shown);
        // The file opened afresh since the fill, as the header guard opens it, so that nothing of it is
        // known beforehand; then reads fail.
        Database::ofProgramFolder().closeConnections();
        const ReadsFailAfterCommit fault(shownPlace.folder.databasePath());
        Connection::of(shownPlace.folder.databasePath()).execute(u("delete from 日程表"));

        ScriptedMessages messages;
        messages.answerCancel();
        EXPECT_FALSE(shown->page().ShowTab(place.otherTab));
        EXPECT_EQ(messages.texts(), QStringList{asked(place.caption)});
        // A grid compares what its save would store, as its fields store it: it tried to read them.
        if (dynamic_cast<GridEditing*>(&input) != nullptr) {
            EXPECT_GT(fault.refused(), 0);
        }
    }
}

// What 增加 opens without anything typed into it, empty boxes or a new blank row, is nothing typed: nothing
// is asked.
TEST(TypedInput, WhatAddFillsInItselfIsNothingTyped) {
    TestProgramFolder folder;
    std::unique_ptr<ShownPage> shown = opened(1, &BookkeepingPage::ShowBookkeepingPage)();
    EntryTab& tab = pageOf<BookkeepingPage>(*shown).Income;
    tab.Add();
    EXPECT_FALSE(tab.HoldsTypedInput());
    EXPECT_TRUE(shown->page().ShowTab(2));

    addAccount("现金", 10);
    std::unique_ptr<ShownPage> accounts = opened(3, &AccountsPage::ShowAccountsPage)();
    AccountListTab& list = *pageOf<AccountsPage>(*accounts).List;
    const int rows = list.MS18->Rows();
    // The blank row goes with the switch that asked nothing about it: back on the list, the rows are the
    // file's, whether the tab or the page was switched.
    for (const bool pageSwitch : {false, true}) {
        SCOPED_TRACE(pageSwitch ? "page switch" : "tab switch");
        ScriptedMessages messages;
        list.AddAccountRow();
        ASSERT_EQ(list.MS18->Rows(), rows + 1);
        EXPECT_FALSE(list.editing->HoldsTypedInput());
        EXPECT_TRUE(accounts->page().ShowTab(2));
        EXPECT_TRUE(pageSwitch ? accounts->page().ShowPage() : accounts->page().ShowTab(1));
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(list.MS18->Rows(), rows);
        EXPECT_EQ(list.MS18->TextMatrix(rows - 1, 1), u("现金"));
    }
}

namespace {

// A grid whose rows follow the row chosen in another list, as everyTypedPlace() types into it under that
// list's row 1, and that list.
struct Following {
    const char* place;
    std::function<GridControl&(ShownPage&)> master;
    int masterColumn;
    // Another row of the list, and what the grid lists under it.
    std::function<void()> moreRecords;
    std::function<QStringList(ShownPage&)> listedUnderRow2;
    QStringList row2Lists;
};

const TypedPlace& placeNamed(const char* what) {
    static const std::vector<TypedPlace> places = everyTypedPlace();
    for (const TypedPlace& place : places)
        if (std::string(place.what) == what) return place;
    throw std::logic_error(what);
}

std::vector<Following> everyFollowingGrid() {
    return {
        {"借入管理 还款",
         [](ShownPage& s) -> GridControl& { return *borrowing(s).Loans; },
         LoanAmountColumn,
         [] { addLoan("借入表", 2, "二"); },
         [](ShownPage& s) { return PageUnderTest<LoansPage>::column(*borrowing(s).Repayments, 3); },
         {QString()}},
        {"支出分类 项目小类",
         [](ShownPage& s) -> GridControl& { return *pageOf<CategoriesPage>(s).ExpenseTree->majorGrid; },
         1,
         {},
         [](ShownPage& s) {
             return PageUnderTest<CategoriesPage>::column(
                 *pageOf<CategoriesPage>(s).ExpenseTree->subcategoryGrid, 1);
         },
         {u("利息")}},
        {"收支预算",
         [](ShownPage& s) -> GridControl& { return *pageOf<PlansPage>(s).Budget->MSF1; },
         1,
         {},
         [](ShownPage& s) { return PageUnderTest<PlansPage>::column(*pageOf<PlansPage>(s).Budget->MSF2, 1); },
         {u("利息")}},
    };
}

// A key pressed in a grid, as the user presses it there.
struct GridKey {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

void press(GridControl& grid, const GridKey& key) {
    grid.setFocus();
    QTest::keyClick(&grid, key.key, key.modifiers);
}

const Following& followingOf(const char* place) {
    static const std::vector<Following> grids = everyFollowingGrid();
    for (const Following& following : grids)
        if (std::string(following.place) == place) return following;
    throw std::logic_error(place);
}

} // namespace

// A click on the row chosen already, or anywhere in it, lists nothing anew: what was typed under it stays,
// with 保存 open to store it, and nothing is asked.
TEST(TypedInput, AClickOnTheRowChosenRefillsNothing) {
    for (const Following& following : everyFollowingGrid()) {
        const TypedPlace& place = placeNamed(following.place);
        SCOPED_TRACE(place.what);
        OpenedPlace shownPlace(place);
        std::unique_ptr<ShownPage>& shown = shownPlace.shown;
        place.type(*shown);
        GridControl& master = following.master(*shown);
        const QStringList before = TableFields(u(place.table), u(place.fields));
        for (int column : {following.masterColumn, 0}) {
            clickCell(master, 1, column);
            EXPECT_TRUE(place.input(*shown).HoldsTypedInput()) << column;
        }
        // What was typed is there still, and a save stores it.
        EXPECT_EQ(TableFields(u(place.table), u(place.fields)), before);
        ScriptedMessages messages;
        messages.answer(Answer::Yes);
        EXPECT_TRUE(shown->page().ShowTab(place.otherTab));
        EXPECT_EQ(messages.texts(), (QStringList{asked(place.caption), Saved}));
        EXPECT_EQ(TableFields(u(place.table), u(place.fields)), place.stored);
    }
}

// Choosing another row, by a click or by any key that reaches another row, would list that row's in place
// of what was typed under the row chosen: it asks first.
TEST(TypedInput, ChoosingAnotherRowAsksAboutTheGridThatFollowsTheChoice) {
    const struct {
        Answer answer;
        bool moved;
        bool stored;
    } answers[] = {{Answer::Yes, true, true}, {Answer::No, true, false}, {Answer::Cancel, false, false}};
    // A click on row 2, and each key that reaches row 2 from row 1 of two.
    const std::vector<std::optional<GridKey>> moves = {
        std::nullopt,
        GridKey{"Down", Qt::Key_Down},
        GridKey{"PageDown", Qt::Key_PageDown},
        GridKey{"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
    };
    for (const Following& following : everyFollowingGrid()) {
        const TypedPlace& place = placeNamed(following.place);
        for (const auto& [answer, moved, stored] : answers) {
            for (const std::optional<GridKey>& key : moves) {
                SCOPED_TRACE(std::string(place.what) + ", " + (key ? key->what : "a click") + ", " +
                             std::to_string(int(answer)));
                OpenedPlace shownPlace(place, following.moreRecords);
                std::unique_ptr<ShownPage>& shown = shownPlace.shown;
                place.type(*shown);
                GridControl& master = following.master(*shown);
                const QStringList before = TableFields(u(place.table), u(place.fields));

                ScriptedMessages messages;
                messages.answer(answer);
                if (key) {
                    press(master, *key);
                } else {
                    clickCell(master, 2, following.masterColumn);
                }
                QStringList said{asked(place.caption)};
                if (stored && place.saveSaysSaved) said << Saved;
                EXPECT_EQ(messages.texts(), said);
                EXPECT_EQ(TableFields(u(place.table), u(place.fields)), stored ? place.stored : before);
                EXPECT_EQ(master.Row(), moved ? 2 : 1);
                if (moved) {
                    EXPECT_EQ(following.listedUnderRow2(*shown), following.row2Lists);
                    EXPECT_FALSE(place.input(*shown).HoldsTypedInput());
                } else {
                    EXPECT_TRUE(place.input(*shown).HoldsTypedInput());
                }
            }
        }
    }
}

// A key that reaches no other row chooses nothing and drops nothing: Home and End move along the row, Up
// on the first row and Down or PageDown on the last stay where they are. Nothing is asked, and what was
// typed stays.
TEST(TypedInput, AKeyThatMovesNoRowAsksNothing) {
    const GridKey home{"Home", Qt::Key_Home}, end{"End", Qt::Key_End}, up{"Up", Qt::Key_Up},
        pageUp{"PageUp", Qt::Key_PageUp}, down{"Down", Qt::Key_Down}, pageDown{"PageDown", Qt::Key_PageDown},
        first{"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
        last{"Ctrl+End", Qt::Key_End, Qt::ControlModifier};
    struct Case {
        const char* what;
        const char* place;
        // Types under the row the keys are pressed on.
        std::function<void(ShownPage&)> type;
        int row;
        std::vector<GridKey> keys;
    };
    const auto underSecondMajor = [](ShownPage& s) {
        CategoryTree& tree = *pageOf<CategoriesPage>(s).ExpenseTree;
        clickCell(*tree.majorGrid, 2, 1);
        typeInto(*tree.subcategoryEditing, 1, 2, "lx2");
    };
    const std::vector<Case> cases = {
        {"the only loan",
         "借入管理 还款",
         placeNamed("借入管理 还款").type,
         1,
         {home, end, up, pageUp, down, pageDown, first, last}},
        {"the first major",
         "支出分类 项目小类",
         placeNamed("支出分类 项目小类").type,
         1,
         {home, end, up, pageUp, first}},
        {"the last major", "支出分类 项目小类", underSecondMajor, 2, {home, end, down, pageDown, last}},
    };
    for (const Case& c : cases) {
        const TypedPlace& place = placeNamed(c.place);
        const Following& following = followingOf(c.place);
        OpenedPlace shownPlace(place);
        std::unique_ptr<ShownPage>& shown = shownPlace.shown;
        c.type(*shown);
        GridControl& master = following.master(*shown);
        ASSERT_EQ(master.Row(), c.row);
        for (const GridKey& key : c.keys) {
            SCOPED_TRACE(std::string(c.what) + ", " + key.what);
            ScriptedMessages messages;
            press(master, key);
            EXPECT_EQ(messages.texts(), QStringList());
            EXPECT_EQ(master.Row(), c.row);
            EXPECT_TRUE(place.input(*shown).HoldsTypedInput());
        }
    }
}

// A repayment saved under a loan writes the loan anew with what it repaid: the loan's row shows that, and
// keeps a note typed into it and not yet saved, for the loans' own 保存 to store.
TEST(TypedInput, ARepaymentSavedUnderALoanKeepsWhatWasTypedIntoTheLoansRow) {
    TestProgramFolder folder;
    FrozenClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    addLoan("借入表", 1, "旧");
    addAccount("现金", 0);
    std::unique_ptr<ShownPage> shown = opened(4, &LoansPage::ShowLoansPage)();
    LoanTab& tab = borrowing(*shown);
    placeNamed("借入管理 还款").type(*shown);
    typeInto(*tab.LoanEditing, 1, LoanNoteColumn, "ab");
    ScriptedMessages messages;
    ASSERT_TRUE(tab.SaveRepayments());
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    EXPECT_EQ(tab.Loans->TextMatrix(1, LoanNoteColumn), u("ab"));
    EXPECT_EQ(tab.Loans->TextMatrix(1, LoanRepaidColumn), u("500"));
    EXPECT_EQ(TableFields(u("借入表"), u("已还款, 备注")), QStringList{u("500|旧")});
    ASSERT_TRUE(tab.LoanEditing->HoldsTypedInput());
    messages.clear();
    ASSERT_TRUE(tab.SaveLoans());
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    EXPECT_EQ(TableFields(u("借入表"), u("已还款, 剩余金额, 备注")), QStringList{u("500|-400|ab")});
}

// The unpaid-only box lists the loans anew: what either grid holds typed is asked about first. Let go, the
// loans are listed afresh with 保存 closed; called off, the box goes back as it was and nothing changes.
TEST(TypedInput, TheUnpaidOnlyBoxAsksAboutWhatTheLoansGridsHoldTyped) {
    for (const Answer answer : {Answer::No, Answer::Cancel}) {
        SCOPED_TRACE(int(answer));
        TestProgramFolder folder;
        addLoan("借入表", 1, "旧");
        std::unique_ptr<ShownPage> shown = opened(4, &LoansPage::ShowLoansPage)();
        LoanTab& tab = borrowing(*shown);
        typeInto(*tab.LoanEditing, 1, LoanAmountColumn, "300");
        ScriptedMessages messages;
        messages.answer(answer);
        tab.UnpaidOnly->click();
        EXPECT_EQ(messages.texts(), QStringList{asked("借入记录")});
        const bool goesOn = answer == Answer::No;
        EXPECT_EQ(tab.UnpaidOnly->isChecked(), goesOn);
        EXPECT_EQ(tab.Loans->TextMatrix(1, LoanAmountColumn), goesOn ? u("100") : u("300"));
        EXPECT_EQ(pictureOf(*shown, image6(20, 35), Save)->isEnabled(), !goesOn);
        EXPECT_EQ(TableFields(u("借入表"), u("借款金额")), QStringList{u("100")});
    }
}

// After a page switch no loan is chosen and the repayments grid lists none; after a refill of a plans
// tab no plan is chosen and its four details are blank.
TEST(TypedInput, APageOrTabRefilledChoosesNothingAndShowsNothingOfWhatWasChosen) {
    TestProgramFolder folder;
    addLoan("借入表", 1, "旧");
    AddRow(u("借入还款表"), {{"还款日期", u("2026-2-1")},
                             {"还款账户", u("现金")},
                             {"还款金额", 20},
                             {"区别", 1},
                             {"区别1", u("2026-01-05 10:00:01")}});
    std::unique_ptr<ShownPage> loans = opened(4, &LoansPage::ShowLoansPage)();
    LoanTab& tab = borrowing(*loans);
    clickCell(*tab.Loans, 1, LoanAmountColumn);
    ASSERT_EQ(tab.Repayments->TextMatrix(1, RepaymentAmountColumn), u("20"));
    ASSERT_TRUE(loans->page().ShowPage());
    EXPECT_EQ(tab.LoanRows->Row(), 0);
    EXPECT_EQ(PageUnderTest<LoansPage>::rows(*tab.Repayments), QStringList{u("||||")});

    for (const bool expense : {false, true}) {
        SCOPED_TRACE(expense ? "支出计划" : "收入计划");
        AddTravelPlan(expense ? "支出计划表" : "收入计划表");
        std::unique_ptr<ShownPage> plans =
            opened(5, &PlansPage::ShowBudgetPlanPage,
                   expense ? &PlansPage::ShowExpensePlanTab : &PlansPage::ShowIncomePlanTab)();
        PlanTab& plan =
            expense ? *pageOf<PlansPage>(*plans).ExpensePlans : *pageOf<PlansPage>(*plans).IncomePlans;
        clickCell(*plan.Grid, 1, PlanNameColumn);
        ASSERT_EQ(plan.DetailValues[0]->text(), u("旅行"));
        ASSERT_TRUE(plans->page().ShowTab(expense ? 3 : 2));
        EXPECT_EQ(plan.Rows->Row(), 0);
        for (QLabel* value : plan.DetailValues)
            EXPECT_TRUE(value->text().isEmpty()) << value->objectName().toStdString();
    }
}

// 增加 of one grid leaves no key to a box left open over another: what is typed next never lands in a
// cell the user did not open for it.
TEST(TypedInput, KeysTypedAfterAddNeverLandInABoxOverAnotherGrid) {
    TestProgramFolder folder;
    addCategories("收入大类", "收入分类表");
    std::unique_ptr<ShownPage> shown = opened(2, &CategoriesPage::ShowCategoriesPage)();
    CategoryTree& tree = *pageOf<CategoriesPage>(*shown).IncomeTree;
    clickCell(*tree.majorGrid, 2, 1);
    ASSERT_TRUE(tree.majorEditor->hasFocus());
    tree.AddSubcategoryRow();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClicks(focused, QStringLiteral("xy"));
    EXPECT_EQ(tree.majorGrid->TextMatrix(2, 1), u("投资"));
    EXPECT_EQ(focused, tree.subcategoryGrid);
}

// 删除 of the row a grid follows takes what was typed under it along. The delete is confirmed first, and
// only a delete that will happen asks about it: declined, nothing is saved, deleted or dropped. Asked,
// "取消" calls the delete off, "否" lets it drop the rows typed, "是" saves them before the delete. Where
// nothing goes, the rows typed stay shown, and choosing another row asks about them again.
TEST(TypedInput, DeletingTheRowAGridFollowsIsConfirmedBeforeWhatWasTypedUnderItIsAskedAbout) {
    const std::vector<std::pair<const char*, std::function<bool(ShownPage&)>>> deletes = {
        {"借入管理 还款", [](ShownPage& s) { return borrowing(s).DeleteLoan(); }},
        {"支出分类 项目小类",
         [](ShownPage& s) {
             pageOf<CategoriesPage>(s).ExpenseTree->DeleteCategory();
             return true;
         }},
    };
    const struct {
        bool deleteAnswer;
        // The answer about what was typed, where it is asked.
        std::optional<Answer> answer;
    } answers[] = {{false, std::nullopt}, {true, Answer::Cancel}, {true, Answer::No}, {true, Answer::Yes}};
    for (const auto& [what, erase] : deletes) {
        for (const auto& [deleteAnswer, answer] : answers) {
            const TypedPlace& place = placeNamed(what);
            const Following& following = followingOf(what);
            SCOPED_TRACE(std::string(what) + ", delete " + (deleteAnswer ? "confirmed, " : "declined, ") +
                         (answer ? std::to_string(int(*answer)) : "not asked"));
            OpenedPlace shownPlace(place, following.moreRecords);
            std::unique_ptr<ShownPage>& shown = shownPlace.shown;
            place.type(*shown);
            const QString master = std::string(what) == "借入管理 还款" ? u("借入表") : u("支出大类");
            const int before = TableText(master).size();
            const QStringList typedBefore = TableFields(u(place.table), u(place.fields));
            ScriptedMessages messages;
            messages.answer(deleteAnswer ? Answer::Yes : Answer::No);
            if (answer) messages.answer(*answer);
            erase(*shown);
            QStringList said{u("确定要删除当前记录吗？")};
            if (answer) said << asked(place.caption);
            if (answer == Answer::Yes && place.saveSaysSaved) said << Saved;
            EXPECT_EQ(messages.texts(), said);
            const bool deleted = answer == Answer::No || answer == Answer::Yes;
            EXPECT_EQ(TableText(master).size(), deleted ? before - 1 : before);
            EXPECT_EQ(place.input(*shown).HoldsTypedInput(), !deleted);
            if (deleted) continue;
            // Nothing was stored, and nothing let go: another row chosen asks again, and called off,
            // nothing moves.
            EXPECT_EQ(TableFields(u(place.table), u(place.fields)), typedBefore);
            messages.clear();
            messages.answerCancel();
            GridControl& rows = following.master(*shown);
            clickCell(rows, 2, following.masterColumn);
            EXPECT_EQ(messages.texts(), QStringList{asked(place.caption)});
            EXPECT_EQ(rows.Row(), 1);
            EXPECT_TRUE(place.input(*shown).HoldsTypedInput());
        }
    }
}

namespace {

ImageControl* majorsButton(ShownPage& s, GridButton button) {
    return pictureOf(s, image6(6, 20), button);
}
ImageControl* subcategoriesButton(ShownPage& s, GridButton button) {
    return pictureOf(s, image6(9, 23), button);
}

} // namespace

// 增加 of the major categories chooses the row it opens, under which no subcategory is listed: those typed
// under the major chosen are asked about first, and called off, no row is added.
TEST(TypedInput, AddingAMajorCategoryAsksAboutTheSubcategoriesTypedFirst) {
    const struct {
        Answer answer;
        bool added;
        bool stored;
    } answers[] = {{Answer::Yes, true, true}, {Answer::No, true, false}, {Answer::Cancel, false, false}};
    const TypedPlace& place = placeNamed("支出分类 项目小类");
    for (const auto& [answer, added, stored] : answers) {
        SCOPED_TRACE(int(answer));
        OpenedPlace shownPlace(place);
        std::unique_ptr<ShownPage>& shown = shownPlace.shown;
        place.type(*shown);
        CategoryTree& tree = *pageOf<CategoriesPage>(*shown).ExpenseTree;
        const QStringList before = TableFields(u(place.table), u(place.fields));
        ScriptedMessages messages;
        messages.answer(answer);
        QTest::mouseClick(majorsButton(*shown, Add), Qt::LeftButton);
        QStringList said{asked(place.caption)};
        if (stored) said << Saved;
        EXPECT_EQ(messages.texts(), said);
        EXPECT_EQ(TableFields(u(place.table), u(place.fields)), stored ? place.stored : before);
        EXPECT_EQ(tree.majorGrid->Rows(), added ? 4 : 3);
        EXPECT_EQ(tree.majorGrid->Row(), added ? 3 : 1);
        EXPECT_EQ(PageUnderTest<CategoriesPage>::column(*tree.subcategoryGrid, 2),
                  added ? QStringList{QString()} : QStringList{u("jb2")});
        EXPECT_EQ(place.input(*shown).HoldsTypedInput(), !added);
    }
}

// Subcategories typed under the blank row 增加 opened among the major categories belong to no stored
// category yet: every move that would drop them asks first. "是" can't store them before their category,
// and says so; that move, as one called off, leaves everything as it was.
TEST(TypedInput, SubcategoriesTypedUnderANewMajorCategoryAreAskedAbout) {
    struct Move {
        const char* what;
        // Makes the move; whether it went on.
        std::function<bool(ShownPage&)> make;
    };
    const std::vector<Move> moves = {
        {"a tab switch", [](ShownPage& s) { return s.page().ShowTab(1); }},
        {"a page switch", [](ShownPage& s) { return s.page().ShowPage(); }},
        {"项目大类 保存, which leaves the blank row out",
         [](ShownPage& s) {
             QTest::mouseClick(majorsButton(s, Save), Qt::LeftButton);
             return pageOf<CategoriesPage>(s).ExpenseTree->majorGrid->Rows() == 3;
         }},
        {"a click on another major",
         [](ShownPage& s) {
             GridControl& majors = *pageOf<CategoriesPage>(s).ExpenseTree->majorGrid;
             clickCell(majors, 1, 1);
             return majors.Row() == 1;
         }},
    };
    const QString unsavedMajor = u("请先保存项目大类，再保存它的项目小类。");
    const TypedPlace& place = placeNamed("支出分类 项目小类");
    for (const Move& move : moves) {
        for (const Answer answer : {Answer::Yes, Answer::No, Answer::Cancel}) {
            SCOPED_TRACE(std::string(move.what) + ", " + std::to_string(int(answer)));
            OpenedPlace shownPlace(place);
            std::unique_ptr<ShownPage>& shown = shownPlace.shown;
            CategoryTree& tree = *pageOf<CategoriesPage>(*shown).ExpenseTree;
            QTest::mouseClick(majorsButton(*shown, Add), Qt::LeftButton);
            ASSERT_EQ(tree.majorGrid->Row(), 3);
            QTest::mouseClick(subcategoriesButton(*shown, Add), Qt::LeftButton);
            typeInto(*tree.subcategoryEditing, 1, 1, "早餐");
            ASSERT_TRUE(tree.subcategoryEditing->HoldsTypedInput());
            const QStringList majors = TableText(u("支出大类"));
            const QStringList subcategories = TableText(u("支出分类表"));

            ScriptedMessages messages;
            messages.answer(answer);
            const bool went = move.make(*shown);
            QStringList said{asked("项目小类")};
            if (answer == Answer::Yes) said << unsavedMajor;
            EXPECT_EQ(messages.texts(), said);
            EXPECT_EQ(went, answer == Answer::No);
            EXPECT_EQ(TableText(u("支出大类")), majors);
            EXPECT_EQ(TableText(u("支出分类表")), subcategories);
            if (!went) {
                EXPECT_EQ(tree.majorGrid->Row(), 3);
                EXPECT_TRUE(tree.subcategoryEditing->HoldsTypedInput());
            }
        }
    }
}

// A major category chosen by a key, the subcategories typed under the one before let go, then the major
// left clicked again: the click chooses it, as nothing was left standing over its row, and a subcategory
// added then is filed under it.
TEST(TypedInput, AMajorCategoryLeftByAKeyIsChosenAgainByAClick) {
    const TypedPlace& place = placeNamed("支出分类 项目小类");
    OpenedPlace shownPlace(place);
    std::unique_ptr<ShownPage>& shown = shownPlace.shown;
    place.type(*shown);
    CategoryTree& tree = *pageOf<CategoriesPage>(*shown).ExpenseTree;
    // The box over the major's name, then the keyboard in the grid by a click on its selector column.
    clickCell(*tree.majorGrid, 1, 1);
    ASSERT_TRUE(tree.majorEditing->IsEditorOpen());
    clickCell(*tree.majorGrid, 1, 0);
    ScriptedMessages messages;
    messages.answerNo();
    QTest::keyClick(tree.majorGrid, Qt::Key_Down);
    EXPECT_EQ(messages.texts(), QStringList{asked("项目小类")});
    EXPECT_EQ(tree.majorGrid->Row(), 2);
    EXPECT_FALSE(tree.majorEditor->isVisible());
    EXPECT_EQ(PageUnderTest<CategoriesPage>::column(*tree.subcategoryGrid, 1), QStringList{u("利息")});

    messages.clear();
    clickCell(*tree.majorGrid, 1, 1);
    EXPECT_EQ(tree.majorGrid->Row(), 1);
    EXPECT_EQ(PageUnderTest<CategoriesPage>::column(*tree.subcategoryGrid, 1), QStringList{u("基本")});
    QTest::mouseClick(subcategoriesButton(*shown, Add), Qt::LeftButton);
    typeInto(*tree.subcategoryEditing, 2, 1, "补贴");
    QTest::mouseClick(subcategoriesButton(*shown, Save), Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    QStringList filed = TableFields(u("支出分类表"), u("项目大类, 项目小类"));
    filed.sort();
    EXPECT_EQ(filed, (QStringList{u("工资|基本"), u("工资|补贴"), u("投资|利息")}));
}

// A repayment saved writes its loan's row anew: a date picker open over that row closes, and a pick that
// still reaches the row writes nothing and says so.
TEST(TypedInput, ARepaymentSavedClosesTheDatePickerOverItsLoansRow) {
    const TypedPlace& place = placeNamed("借入管理 还款");
    OpenedPlace shownPlace(place);
    std::unique_ptr<ShownPage>& shown = shownPlace.shown;
    place.type(*shown);
    LoanTab& tab = borrowing(*shown);
    clickCell(*tab.Loans, 1, LoanDateColumn);
    DatePicker& picker = shown->form().Picker;
    ASSERT_TRUE(picker.IsLoaded() && picker.window()->isVisible());
    const QString date = tab.Loans->TextMatrix(1, LoanDateColumn);

    ScriptedMessages messages;
    ASSERT_TRUE(tab.SaveRepayments());
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    EXPECT_FALSE(picker.IsLoaded() && picker.window()->isVisible());
    messages.clear();
    EXPECT_FALSE(shown->form().DatePickerTarget.WritePickedDate(u("2026-3-9")));
    EXPECT_EQ(messages.texts(), QStringList{u("这一行已经改变，所选的内容没有写入，请重新选择。")});
    EXPECT_EQ(tab.Loans->TextMatrix(1, LoanDateColumn), date);
    EXPECT_EQ(TableFields(u("借入表"), u("时间")), QStringList{u("2026-01-05")});
}

// A click on another loan waits while the user is asked about the repayment typed: let go or saved, the
// click opens the cell clicked and the keys land there; called off, they land in the box the user was
// typing in, as if nothing had been clicked.
TEST(TypedInput, AfterTheQuestionTheKeysLandInTheCellClickedOrWhereTheUserWasTyping) {
    const TypedPlace& place = placeNamed("借入管理 还款");
    for (const Answer answer : {Answer::Yes, Answer::No, Answer::Cancel}) {
        SCOPED_TRACE(int(answer));
        OpenedPlace shownPlace(place, [] { addLoan("借入表", 2, "二"); });
        std::unique_ptr<ShownPage>& shown = shownPlace.shown;
        activate(shown->window());
        place.type(*shown);
        LoanTab& tab = borrowing(*shown);
        ASSERT_EQ(shown->window().focusWidget(), tab.RepaymentEditor);

        ScriptedMessages messages;
        messages.answer(answer);
        clickCell(*tab.Loans, 2, LoanNoteColumn);
        QTest::keyClick(shown->window().windowHandle(), '7');
        QStringList said{asked("借入还款")};
        if (answer == Answer::Yes) said << Saved;
        EXPECT_EQ(messages.texts(), said);
        if (answer == Answer::Cancel) {
            EXPECT_EQ(tab.Loans->Row(), 1);
            EXPECT_EQ(tab.Repayments->TextMatrix(1, RepaymentAmountColumn), u("5007"));
            EXPECT_EQ(tab.Loans->TextMatrix(2, LoanNoteColumn), u("二"));
        } else {
            EXPECT_EQ(tab.Loans->Row(), 2);
            EXPECT_EQ(shown->window().focusWidget(), tab.LoanEditor);
            EXPECT_EQ(tab.Loans->TextMatrix(2, LoanNoteColumn), u("二7"));
        }
    }
}

// 取消 on the unpaid-only box leaves the keyboard where the user was typing: a Space pressed next lands
// there, and neither ticks the box nor asks again.
TEST(TypedInput, CallingOffTheUnpaidOnlyBoxLeavesTheKeyboardWhereItWas) {
    const TypedPlace& place = placeNamed("借入管理 还款");
    OpenedPlace shownPlace(place);
    std::unique_ptr<ShownPage>& shown = shownPlace.shown;
    activate(shown->window());
    place.type(*shown);
    LoanTab& tab = borrowing(*shown);
    ScriptedMessages messages;
    messages.answerCancel();
    QTest::mouseClick(tab.UnpaidOnly, Qt::LeftButton);
    EXPECT_EQ(shown->window().focusWidget(), tab.RepaymentEditor);
    QTest::keyClick(shown->window().windowHandle(), Qt::Key_Space);
    EXPECT_EQ(messages.texts(), QStringList{asked("借入还款")});
    EXPECT_FALSE(tab.UnpaidOnly->isChecked());
    EXPECT_EQ(tab.Repayments->TextMatrix(1, RepaymentAmountColumn), u("500 "));
}
