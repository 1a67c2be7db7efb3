#include "ShownPages.h"
#include "accounts/AccountListTab.h"
#include "accounts/AccountsPage.h"
#include "accounts/TransfersTab.h"
#include "bookkeeping/BookkeepingPage.h"
#include "categories/CategoriesPage.h"
#include "categories/CategoryTree.h"
#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/ProgramFolder.h"
#include "data/Recordset.h"
#include "data/ScheduleQueries.h"
#include "data/UserAction.h"
#include "loans/LoanTab.h"
#include "loans/LoansPage.h"
#include "members/MemberListTab.h"
#include "members/MembersPage.h"
#include "notebook/DiaryTab.h"
#include "notebook/MonthCalendar.h"
#include "notebook/ScheduleTab.h"
#include "notebook/ToolsPage.h"
#include "plans/BudgetTab.h"
#include "plans/PlanSide.h"
#include "plans/PlanTab.h"
#include "plans/PlansPage.h"
#include "platform/GridControl.h"
#include "services/GridEditing.h"
#include "settings/BackupRestoreWindow.h"
#include "settings/DataProcessingTab.h"
#include "settings/SettingsPage.h"
#include "shell/SignIn.h"
#include "support/FileFaults.h"
#include "support/OtherProgram.h"
#include "support/PrintQString.h"
#include "support/ReadsFailAfterCommit.h"
#include "support/ScriptedMessages.h"
#include "support/StatementLog.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"
#include "support/UnchangeableFile.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <sqlite3.h>
#include <utility>
#include <vector>

// Every write of the program, made while another program reads the file (a second sqlite3, a backup tool),
// writes it, or holds it alone: SQLite can't write the file then, so the write is refused with its cause
// after one wait for the lock and leaves the file as it was, and the program holds nothing of the file
// afterwards. With the lock gone the same write stores, and the file holds it once the program has closed
// it.

namespace {

const QString Saved = u("保存完毕。");
const QString GridQuestion = u("确定要删除当前记录吗？");

// What the user does to write, as often as asked, giving the text of every box the program showed.
using Write = std::function<QStringList()>;
// Stores what the file holds first, opens the window and does what comes before the write: typing,
// choosing, ticking. Gives the write, which keeps what was opened for it.
using SetUp = std::function<Write()>;
using Opener = std::function<std::unique_ptr<ShownPage>()>;

// The steps run with the boxes they show answered from the script.
QStringList toldBy(const std::function<void(ScriptedMessages&)>& steps) {
    ScriptedMessages messages;
    steps(messages);
    return messages.texts();
}

Write clicking(std::shared_ptr<ShownPage> shown, std::function<QWidget*(ShownPage&)> button,
               int yesAnswers = 0) {
    return [=] {
        return toldBy([&](ScriptedMessages& messages) {
            for (int i = 0; i < yesAnswers; ++i)
                messages.answerYes();
            QTest::mouseClick(button(*shown), Qt::LeftButton);
        });
    };
}

Write clickingGridButton(std::shared_ptr<ShownPage> shown, GridButtons buttons, GridButton button,
                         int yesAnswers = 0) {
    return clicking(
        shown, [=](ShownPage& s) -> QWidget* { return pictureOf(s, buttons, button); }, yesAnswers);
}

// The window shown on the panel; each write answers its question with OK and its dialog with the file, then
// presses the panel's button.
Write copying(BackupRestoreWindow::Panel panel, void (BackupRestoreWindow::*press)(), const QString& file) {
    auto window = std::make_shared<BackupRestoreWindow>(ProgramFolder::path());
    window->ShowPanel(panel);
    return [=] {
        return toldBy([&](ScriptedMessages& messages) {
            messages.answerOk();
            messages.answerFile(file);
            ((*window).*press)();
        });
    };
}

// Typed over the cell into the box a click on it lays there.
void typeOver(GridEditing& editing, int row, int column, const QString& text) {
    ClickGridCell(*editing.grid(), row, column);
    ASSERT_TRUE(editing.box()->isVisible());
    editing.box()->selectAll();
    editing.box()->insert(text);
}

// 增加 of a grid, the cells of the row it opened filled in, then 保存.
SetUp gridSave(std::function<void()> records, Opener open, GridButtons buttons,
               std::function<GridControl&(ShownPage&)> grid, std::vector<std::pair<int, QString>> cells) {
    return [=] {
        if (records) records();
        std::shared_ptr<ShownPage> shown = open();
        QTest::mouseClick(pictureOf(*shown, buttons, Add), Qt::LeftButton);
        GridControl& rows = grid(*shown);
        for (const auto& [column, text] : cells)
            rows.setTextMatrix(rows.Rows() - 1, column, text);
        return clickingGridButton(shown, buttons, Save);
    };
}

void account(const char* name, double opening) {
    AddRow(u("账户表"), {{"账户名称", u(name)}, {"初始金额", opening}});
}

// A loan of 500, and what of it was repaid when a repayment is stored with it.
void loan(const char* table, const QVariant& repaid = {}) {
    AddRow(u(table), {{"时间", u("2026-01-05")},
                      {"账户", u("现金")},
                      {"借款金额", 500},
                      {"已还款", repaid},
                      {"剩余金额", repaid.isNull() ? QVariant() : QVariant(500 - repaid.toInt())},
                      {"区别", 1},
                      {"区别1", u("2026-01-05 10:00:01")}});
}

void repayment(const char* table) {
    AddRow(u(table), {{"还款日期", u("2026-02-01")},
                      {"还款账户", u("现金")},
                      {"还款金额", 100},
                      {"保存", true},
                      {"区别", 1},
                      {"区别1", u("2026-01-05 10:00:01")}});
}

void diaryEntry() {
    AddRow(u("日记表"), {{"时间", u("2026-4-1")}, {"标题", u("周末")}, {"内容", u("正文")}, {"区别", 1}});
}

void incomeEntry(const char* item) {
    AddRow(u("收入表"), {{"时间", u("2026-03-02")},
                         {"项目", u(item)},
                         {"金额", 10},
                         {"账户", u("现金")},
                         {"项目大类", u("工资")}});
}

void categories(const char* majors, const char* subcategories, const char* major, const char* subcategory) {
    AddRow(u(majors), {{"类目", u(major)}});
    AddRow(u(subcategories), {{"项目大类", u(major)}, {"项目小类", u(subcategory)}});
}

std::function<QStringList()> fields(const char* table, const char* names) {
    return [=] { return TableFields(u(table), u(names)); };
}

std::function<QStringList()> both(std::function<QStringList()> first, std::function<QStringList()> second) {
    return [=] { return first() + second(); };
}

// The rows a query gives of a file that is none of the program folder's, read as another program does.
QStringList rowsOfFile(const QString& path, const char* sql) {
    QStringList rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

bool inTransaction(const QString& fileName) {
    return sqlite3_get_autocommit(Database::ofProgramFolder().connection(fileName).handle()) == 0;
}

struct Case {
    const char* what;
    SetUp setUp;
    // What the write changes, as the file holds it.
    std::function<QStringList()> stored;
    // What it holds once the write is done.
    QStringList after;
    // What the write asks before it writes, then the notice it shows once it has written, if any.
    QStringList asked;
    QString notice = {};
    // The file the other program reads.
    QString locked = DatabaseFileName;
    // Whether its read keeps the write from the file. A backup only reads the file too, and a restore puts
    // a new file in place of the one being read.
    bool heldBack = true;
    // Whether the write reads what it will change before it asks: held alone by another program, the file
    // refuses it before the question.
    bool readsBeforeAsking = false;
    // Whether the write puts a new file in place of the one another program holds, which no lock keeps
    // from happening.
    bool replacesTheFile = false;
};

// What another program holds of the file while the write runs.
struct Lock {
    const char* what;
    const char* statements;
    // Whether the program can still read the file: a backup copies it then, and a restore replaces it.
    bool readable;
};

const Lock locks[] = {
    {"another program's read", "begin; select count(*) from sqlite_master;", true},
    {"another program's write", "begin immediate; create table held_by_another_program (x);", true},
    {"another program's exclusive hold", "begin exclusive;", false},
};

} // namespace

TEST(EveryWriteEnds, AWriteUnderAnotherProgramsLockIsRefusedEndsAndStoresOnceTheLockIsGone) {
    // Long enough that a second wait shows beside the work of the write itself.
    const ShortBusyWait wait(200);
    FrozenClock clock(QDateTime(QDate(2026, 4, 15), QTime(9, 0)));
    const auto expenseCategories = [] { categories("支出大类", "支出分类表", "餐饮", "早餐"); };
    const auto cashAndBank = [] {
        account("现金", 100);
        account("银行", 200);
    };
    const auto categoriesPage = opened(2, &CategoriesPage::ShowCategoriesPage);
    const auto expenseCategoriesTab =
        opened(2, &CategoriesPage::ShowCategoriesPage, &CategoriesPage::ShowExpenseCategoriesTab);
    const auto accountsPage = opened(3, &AccountsPage::ShowAccountsPage);
    const auto transfersTab = opened(3, &AccountsPage::ShowAccountsPage, &AccountsPage::ShowTransfersTab);
    const auto transfers = [](ShownPage& s) -> GridControl& {
        return *pageOf<AccountsPage>(s).Transfers->MS20;
    };
    const auto borrowing = opened(4, &LoansPage::ShowLoansPage);
    const auto lending = opened(4, &LoansPage::ShowLoansPage, &LoansPage::ShowLendingTab);
    const auto borrowed = [](ShownPage& s) -> LoanTab& { return *pageOf<LoansPage>(s).Borrowing; };
    const auto lent = [](ShownPage& s) -> LoanTab& { return *pageOf<LoansPage>(s).Lending; };
    const auto loans = [](auto side) { return [=](ShownPage& s) -> GridControl& { return *side(s).Loans; }; };
    const auto repayments = [](auto side) {
        return [=](ShownPage& s) -> GridControl& { return *side(s).Repayments; };
    };
    const auto newLoan =
        std::vector<std::pair<int, QString>>{{1, u("2026-2-1")}, {2, u("现金")}, {4, u("300")}};
    const auto newRepayment = std::vector<std::pair<int, QString>>{
        {1, u("2026-3-1")}, {2, u("现金")}, {3, u("100")}, {4, u("张三")}};
    const auto newPlan = std::vector<std::pair<int, QString>>{{PlanNameColumn, u("旅行")},
                                                              {PlanStartColumn, u("2026-1-1")},
                                                              {PlanEndColumn, u("2026-2-1")},
                                                              {PlanAmountColumn, u("300")}};
    const auto plans = [](void (PlansPage::*tab)()) {
        return opened(5, &PlansPage::ShowBudgetPlanPage, tab);
    };
    const auto planSave = [=](const char* what, void (PlansPage::*tab)(), GridButtons buttons,
                              PlanTab* PlansPage::*side, const char* table) {
        return Case{what,
                    gridSave(
                        {}, plans(tab), buttons,
                        [=](ShownPage& s) -> GridControl& { return *(pageOf<PlansPage>(s).*side)->Grid; },
                        newPlan),
                    fields(table, "计划名称, 计划金额"),
                    {u("旅行|300")},
                    {},
                    Saved};
    };
    const auto bookkeeping = [](void (BookkeepingPage::*tab)()) {
        return opened(1, &BookkeepingPage::ShowBookkeepingPage, tab);
    };
    const auto entryCommand = [](int index) {
        return [=](ShownPage& s) -> QWidget* { return pageOf<BookkeepingPage>(s).Label24[index]; };
    };
    const auto tools = opened(7, &ToolsPage::ShowToolsPage);
    const auto diary = [](ShownPage& s) -> DiaryTab& { return *pageOf<ToolsPage>(s).Diary; };
    const auto settings = opened(8, &SettingsPage::ShowSettingsPage);
    const auto settingsCommand = [](int index) {
        return [=](ShownPage& s) -> QWidget* { return s.form().Image7[index]; };
    };
    // A repayment is read with the loan's figures it changes.
    const auto repaymentsOf = [](const char* repaymentTable, const char* loanTable) {
        return both(fields(repaymentTable, "还款日期, 还款金额"), fields(loanTable, "已还款, 剩余金额"));
    };
    // Where the backups go, outside the program folder.
    const QTemporaryDir elsewhere;
    const QString backup = elsewhere.filePath(u("家庭.dat"));

    std::vector<Case> cases = {
        {"accounts",
         gridSave(cashAndBank, accountsPage, image6(13, 28),
                  [](ShownPage& s) -> GridControl& { return *pageOf<AccountsPage>(s).List->editing->grid(); },
                  {{1, u("钱包")}, {2, u("5")}}),
         fields("账户表", "账户名称, 初始金额"),
         {u("现金|100"), u("银行|200"), u("钱包|5")},
         {},
         Saved},
        // The new name goes into the records that name the account, in the same transaction.
        {"an account renamed",
         [=] {
             account("现金", 100);
             incomeEntry("奖金");
             std::shared_ptr<ShownPage> shown = accountsPage();
             typeOver(*pageOf<AccountsPage>(*shown).List->editing, 1, 1, u("钱包"));
             return clickingGridButton(shown, image6(13, 28), Save);
         },
         both(fields("账户表", "账户名称"), fields("收入表", "账户")),
         {u("钱包"), u("钱包")},
         {},
         Saved},
        {"transfers",
         gridSave(cashAndBank, transfersTab, image6(16, 31), transfers,
                  {{1, u("现金")}, {2, u("银行")}, {3, u("1")}, {4, u("2026-1-1")}}),
         both(fields("转账表", "转出账户, 转入账户, 转账金额"), fields("账户表", "转账金额")),
         {u("现金|银行|1"), u("-1"), u("1")},
         {},
         Saved},
        {"a transfer deleted",
         [=] {
             cashAndBank();
             AddRow(u("转账表"), {{"转出账户", u("现金")},
                                  {"转入账户", u("银行")},
                                  {"转账金额", 1},
                                  {"转账时间", u("2026-03-05")},
                                  {"区别", 1}});
             std::shared_ptr<ShownPage> shown = transfersTab();
             ClickGridCell(transfers(*shown), 1, 5);
             return clickingGridButton(shown, image6(16, 31), Delete, 1);
         },
         fields("转账表", "转账金额"),
         {},
         {GridQuestion}},
        {"loans borrowed",
         gridSave({}, borrowing, image6(20, 35), loans(borrowed), newLoan),
         fields("借入表", "时间, 账户, 借款金额"),
         {u("2026-02-01|现金|300")},
         {},
         Saved},
        {"loans lent",
         gridSave({}, lending, image7(0), loans(lent), newLoan),
         fields("借出表", "时间, 账户, 借款金额"),
         {u("2026-02-01|现金|300")},
         {},
         Saved},
        {"a repayment made",
         gridSave([] { loan("借入表"); }, openedWithFirstChosen(borrowing, loans(borrowed)), image6(23, 38),
                  repayments(borrowed), newRepayment),
         repaymentsOf("借入还款表", "借入表"),
         {u("2026-03-01|100"), u("100|400")},
         {},
         Saved},
        {"a repayment received",
         gridSave([] { loan("借出表"); }, openedWithFirstChosen(lending, loans(lent)), image7(3),
                  repayments(lent), newRepayment),
         repaymentsOf("借出还款表", "借出表"),
         {u("2026-03-01|100"), u("100|400")},
         {},
         Saved},
        {"a repayment deleted",
         [=] {
             loan("借入表", 100);
             repayment("借入还款表");
             std::shared_ptr<ShownPage> shown = borrowing();
             ClickGridCell(*borrowed(*shown).Loans, 1, 5);
             ClickGridCell(*borrowed(*shown).Repayments, 1, 5);
             return clickingGridButton(shown, image6(23, 38), Delete, 1);
         },
         repaymentsOf("借入还款表", "借入表"),
         {u("0|500")},
         {GridQuestion}},
        planSave("income plans", &PlansPage::ShowIncomePlanTab, image7(7), &PlansPage::IncomePlans,
                 "收入计划表"),
        planSave("expense plans", &PlansPage::ShowExpensePlanTab, image7(10), &PlansPage::ExpensePlans,
                 "支出计划表"),
        {"the budget",
         [=] {
             expenseCategories();
             std::shared_ptr<ShownPage> shown = plans(nullptr)();
             BudgetTab& budget = *pageOf<PlansPage>(*shown).Budget;
             QTest::mouseClick(budget.Option2, Qt::LeftButton, {}, QPoint(6, 6));
             ClickGridCell(*budget.MSF1, 1, 1);
             ClickGridCell(*budget.MSF2, 1, 2);
             budget.Text2->selectAll();
             QTest::keyClicks(budget.Text2, QStringLiteral("100"));
             return clicking(shown, [](ShownPage& s) -> QWidget* { return pageOf<PlansPage>(s).Label17[6]; });
         },
         fields("预算表", "项目大类, 项目小类, 预算金额"),
         {u("餐饮|早餐|100")},
         {},
         Saved},
        {"members",
         [=] {
             std::shared_ptr<ShownPage> shown = opened(6, &MembersPage::ShowMembersPage)();
             MemberListTab& list = *pageOf<MembersPage>(*shown).List;
             QTest::mouseClick(pageOf<MembersPage>(*shown).Label17[14], Qt::LeftButton);
             typeOver(*list.Editing, 2, 1, u("乙"));
             typeOver(*list.Editing, 2, 2, u("pw"));
             return clicking(shown,
                             [](ShownPage& s) -> QWidget* { return pageOf<MembersPage>(s).Label17[16]; });
         },
         fields("成员表", "用户名"),
         {TestProgramFolder::MemberName, u("乙")},
         {},
         Saved},
        {"an income entry",
         [=] {
             account("现金", 0);
             std::shared_ptr<ShownPage> shown = bookkeeping(nullptr)();
             QTest::mouseClick(entryCommand(10)(*shown), Qt::LeftButton);
             const QStringList typed = {u("2026-3-5"), u("奖金"), QString(), u("0.01"), u("现金"), QString()};
             for (int box = 0; box < typed.size(); ++box)
                 pageOf<BookkeepingPage>(*shown).Income.boxes[size_t(box)]->setText(typed[box]);
             return clicking(shown, entryCommand(13));
         },
         both(fields("收入表", "时间, 项目, 金额, 账户"), fields("账户表", "收入金额")),
         {u("2026-03-05|奖金|0.01|现金"), u("0.01")},
         {},
         {}},
        {"an expense entry deleted",
         [=] {
             account("现金", 0);
             AddRow(u("支出表"),
                    {{"时间", u("2026-03-02")}, {"项目", u("早餐")}, {"金额", 10}, {"账户", u("现金")}});
             std::shared_ptr<ShownPage> shown = bookkeeping(&BookkeepingPage::ShowExpenseEntryTab)();
             return clicking(shown, entryCommand(8), 1);
         },
         fields("支出表", "项目"),
         {},
         {u("是否删除删除记录？")}},
        {"a diary entry",
         [=] {
             std::shared_ptr<ShownPage> shown = tools();
             QTest::mouseClick(diary(*shown).Label17[DiaryTab::NewEntryCommand], Qt::LeftButton);
             QTest::mouseClick(diary(*shown).Calendar->Label3[20], Qt::LeftButton);
             ClickGridCell(*diary(*shown).MSF10, 1, 2);
             diary(*shown).TitleBox->selectAll();
             diary(*shown).TitleBox->insert(u("周末"));
             diary(*shown).Text3->setPlainText(u("正文"));
             return clicking(shown, [=](ShownPage& s) -> QWidget* {
                 return diary(s).Label17[DiaryTab::SaveEntryCommand];
             });
         },
         fields("日记表", "时间, 标题, 内容"),
         {u("2026-4-18|周末|正文")},
         {},
         Saved},
        {"a diary entry deleted",
         [=] {
             diaryEntry();
             std::shared_ptr<ShownPage> shown = tools();
             QTest::mouseClick(diary(*shown).Option7[1], Qt::LeftButton);
             ClickGridCell(*diary(*shown).MSF10, 1, 1);
             return clicking(
                 shown,
                 [=](ShownPage& s) -> QWidget* { return diary(s).Label17[DiaryTab::DeleteEntryCommand]; }, 1);
         },
         fields("日记表", "标题"),
         {},
         {u("是否确定删除？")}},
        {"a schedule item",
         [=] {
             std::shared_ptr<ShownPage> shown = tools();
             pageOf<ToolsPage>(*shown).ShowScheduleTab();
             ScheduleTab& schedule = *pageOf<ToolsPage>(*shown).Schedule;
             schedule.Text5[ScheduleTab::DateBox]->setText(u("下周一"));
             schedule.Text5[ScheduleTab::ContentBox]->setText(u("体检"));
             return clicking(
                 shown, [](ShownPage& s) -> QWidget* { return pageOf<ToolsPage>(s).Schedule->SaveCaption; });
         },
         fields("日程表", "日期, 日程内容"),
         {u("下周一|体检")},
         {},
         Saved},
        {"data cleared",
         [=] {
             diaryEntry();
             std::shared_ptr<ShownPage> shown = settings();
             QTest::mouseClick(pageOf<SettingsPage>(*shown).DataProcessing->Check3[0], Qt::LeftButton);
             return clicking(shown, settingsCommand(23), 1);
         },
         fields("日记表", "标题"),
         {},
         {u("是否确定删除选定记录")},
         u("删除完毕。"),
         DatabaseFileName,
         true,
         true},
        {"the records initialised",
         [=] {
             incomeEntry("奖金");
             return clicking(settings(), settingsCommand(24), 1);
         },
         fields("收入表", "项目"),
         {},
         {u("是否确定初始化系统？")},
         u("初始化完毕。")},
        {"a backup",
         [=] {
             incomeEntry("奖金");
             return copying(BackupRestoreWindow::Panel::Backup, &BackupRestoreWindow::BackupDatabase, backup);
         },
         [=] { return rowsOfFile(backup, "select 项目 from 收入表"); },
         {u("奖金")},
         {u("请指定数据库备份的位置。"), u("*.dat (*.dat)")},
         u("备份完成。"),
         DatabaseFileName,
         false},
        {"a restore",
         [=] {
             incomeEntry("工资");
             Database::ofProgramFolder().copyFileTo(backup);
             incomeEntry("奖金");
             return copying(BackupRestoreWindow::Panel::Restore, &BackupRestoreWindow::RestoreDatabase,
                            backup);
         },
         fields("收入表", "项目"),
         {u("工资")},
         {u("请指定要还原的数据库备份文件所在的位置。"), u("*.dat (*.dat)")},
         u("还原完毕。"),
         DatabaseFileName,
         false,
         false,
         true},
        // Its notices are told over the main window.
        {"the sign-in's record of who signed in",
         [] {
             auto control = std::make_shared<DataControl>();
             return Write([=] { return SignIn::RecordSignIn(*control, u("张三"), u("pw"), u("pw"), false); });
         },
         [] {
             QStringList names;
             DataControl control;
             control.setConnectionString(Database::ofProgramFolder().filePath(CurrentUserFileName));
             control.setRecordSource(u("select 用户名 from 用户信息"));
             control.Refresh();
             for (Recordset& rows = control.Recordset(); !rows.IsEOF(); rows.MoveNext())
                 names << rows.Value(0).toString();
             return names;
         },
         {u("张三")},
         {},
         {},
         CurrentUserFileName},
    };
    // The two sides of the categories page differ in their tables, their tree and their buttons.
    struct CategorySide {
        const char* majorsWhat;
        const char* subcategoriesWhat;
        const char* majors;
        const char* subcategories;
        const char* major;
        const char* subcategory;
        Opener page;
        CategoryTree* CategoriesPage::*tree;
        int firstPicture;
        const char* addedMajor;
        const char* addedSubcategory;
    };
    const CategorySide categorySides[] = {
        {"income categories", "income subcategories", "收入大类", "收入分类表", "工资", "奖金",
         categoriesPage, &CategoriesPage::IncomeTree, 0, "投资", "加班"},
        {"expense categories", "expense subcategories", "支出大类", "支出分类表", "餐饮", "早餐",
         expenseCategoriesTab, &CategoriesPage::ExpenseTree, 6, "交通", "午餐"},
    };
    for (const CategorySide& side : categorySides) {
        const auto records = [=] {
            categories(side.majors, side.subcategories, side.major, side.subcategory);
        };
        const auto majors = [=](ShownPage& s) -> GridControl& {
            return *(pageOf<CategoriesPage>(s).*side.tree)->majorGrid;
        };
        const auto subcategories = [=](ShownPage& s) -> GridControl& {
            return *(pageOf<CategoriesPage>(s).*side.tree)->subcategoryGrid;
        };
        cases.push_back({side.majorsWhat,
                         gridSave(records, side.page, image6(side.firstPicture, side.firstPicture + 14),
                                  majors, {{1, u(side.addedMajor)}}),
                         fields(side.majors, "类目"),
                         {u(side.major), u(side.addedMajor)},
                         {},
                         Saved});
        // The subcategories saved are those of the major category chosen.
        cases.push_back({side.subcategoriesWhat,
                         gridSave(records, openedWithFirstChosen(side.page, majors),
                                  image6(side.firstPicture + 3, side.firstPicture + 17), subcategories,
                                  {{1, u(side.addedSubcategory)}}),
                         fields(side.subcategories, "项目大类, 项目小类"),
                         {u(side.major) + u("|") + u(side.subcategory),
                          u(side.major) + u("|") + u(side.addedSubcategory)},
                         {},
                         Saved});
    }
    for (const Lock& lock : locks) {
        for (const Case& c : cases) {
            if (!lock.readable && c.readsBeforeAsking) continue;
            SCOPED_TRACE(std::string(lock.what) + ": " + c.what);
            TestProgramFolder folder;
            const Write write = c.setUp();
            const QString locked = folder.file(c.locked);
            const QStringList done = c.notice.isEmpty() ? c.asked : c.asked + QStringList{c.notice};
            const QStringList before = c.stored();
            const QByteArray bytes = FileBytes(locked);
            {
                OtherProgram other(locked, lock.statements);
                ASSERT_TRUE(other.ready());
                QElapsedTimer writing;
                writing.start();
                const QStringList told = write();
                // One action waits for the lock once, however many statements it runs.
                EXPECT_LT(writing.elapsed(), Connection::busyWait() * 7 / 4)
                    << qPrintable(told.join(u(" / ")));
                if (c.heldBack || (!lock.readable && !c.replacesTheFile)) {
                    // Asked as ever, then told why nothing was written; never that it was.
                    ASSERT_EQ(told.size(), c.asked.size() + 1) << qPrintable(told.join(u(" / ")));
                    EXPECT_EQ(told.mid(0, c.asked.size()), c.asked);
                    EXPECT_TRUE(
                        told.last().contains(DescribeDatabaseFileFault(DatabaseFileFault::Busy, locked)))
                        << qPrintable(told.last());
                    // Held alone, the file can't be read but by its bytes.
                    if (lock.readable) {
                        EXPECT_EQ(c.stored(), before);
                    }
                    EXPECT_EQ(FileBytes(locked), bytes);
                } else {
                    EXPECT_EQ(told, done);
                    EXPECT_EQ(c.stored(), c.after);
                }
                // The program holds nothing of either file: the next action begins, and others may write
                // once the other program is done.
                EXPECT_FALSE(inTransaction(DatabaseFileName));
                EXPECT_FALSE(inTransaction(CurrentUserFileName));
            }
            EXPECT_TRUE(OtherProgram(locked, "begin immediate; rollback;").ready());
            // A page that could not read the file shows nothing to write again until it is opened anew.
            if (lock.readable) {
                EXPECT_EQ(write(), done);
                EXPECT_EQ(c.stored(), c.after);
                Database::ofProgramFolder().closeConnections();
                EXPECT_EQ(c.stored(), c.after);
            }

            // Whatever the write was, the next one stores too.
            AddScheduleItem(Database::ofProgramFolder(), u("明天"), u("下一次保存"));
            Database::ofProgramFolder().closeConnections();
            EXPECT_TRUE(TableFields(u("日程表"), u("日程内容")).contains(u("下一次保存")));
        }
    }
}

// A question about typed input compares what the grid shows with what it read and writes nothing: under
// another program's read it comes at once, leaves the file's bytes and the folder as they were, and holds
// nothing of the file; the save after the reader is gone stores, and the file holds it once closed.
TEST(EveryWriteEnds, AQuestionAboutTypedInputUnderAnotherProgramsReadWritesNothing) {
    TestProgramFolder folder;
    account("现金", 100);
    std::unique_ptr<ShownPage> shown = opened(3, &AccountsPage::ShowAccountsPage)();
    GridEditing& editing = *pageOf<AccountsPage>(*shown).List->editing;
    typeOver(editing, 1, 1, u("零钱"));
    const QString file = folder.databasePath();
    const QByteArray bytes = FileBytes(file);
    {
        OtherProgram reader(file, "begin; select count(*) from 账户表;");
        ASSERT_TRUE(reader.ready());
        ScriptedMessages messages;
        messages.answerNo();
        const StatementLog log(file);
        QElapsedTimer asking;
        asking.start();
        EXPECT_TRUE(shown->page().ShowTab(2));
        // The question and the switch it let go on only read.
        const QRegularExpression writing(
            u("^\\s*(begin|savepoint|insert|update|delete|replace|release|commit)"),
            QRegularExpression::CaseInsensitiveOption);
        for (const QString& statement : log.statements())
            EXPECT_FALSE(writing.match(statement).hasMatch()) << qPrintable(statement);
        // Far below the wait for a lock: nothing waited for one.
        EXPECT_LT(asking.elapsed(), 1000);
        EXPECT_EQ(messages.texts(), QStringList{u("“账户管理”中输入的内容还没有保存，是否保存？")});
        EXPECT_EQ(FileBytes(file), bytes);
        EXPECT_FALSE(QFile::exists(file + u("-journal")));
        EXPECT_FALSE(inTransaction(DatabaseFileName));
    }
    shown->page().ShowTab(1);
    typeOver(editing, 1, 1, u("钱包"));
    EXPECT_EQ(toldBy([&](ScriptedMessages&) {
                  QTest::mouseClick(pictureOf(*shown, image6(13, 28), Save), Qt::LeftButton);
              }),
              QStringList{Saved});
    Database::ofProgramFolder().closeConnections();
    EXPECT_EQ(TableFields(u("账户表"), u("账户名称")), QStringList{u("钱包")});
}

// Opening a page or one of its tabs reads the file in several steps (whether it changed, the rows, the
// figures and charts beside them). Under another program's exclusive hold the first step waits for the
// lock and the others meet it at once, and whatever the page tells is that lock: the window stands still
// for one wait, not for one per step.
TEST(EveryWriteEnds, EveryPageAndTabOpenedUnderAnotherProgramsExclusiveHoldWaitsOnce) {
    const ShortBusyWait wait(200);
    const Opener pages[] = {
        opened(1, &BookkeepingPage::ShowBookkeepingPage),
        opened(2, &CategoriesPage::ShowCategoriesPage),
        opened(3, &AccountsPage::ShowAccountsPage),
        opened(4, &LoansPage::ShowLoansPage),
        opened(5, &PlansPage::ShowBudgetPlanPage),
        opened(6, &MembersPage::ShowMembersPage),
        opened(7, &ToolsPage::ShowToolsPage),
        opened(8, &SettingsPage::ShowSettingsPage),
    };
    for (const Opener& open : pages) {
        TestProgramFolder folder;
        account("现金", 100);
        OtherProgram other(folder.databasePath(), "begin exclusive;");
        ASSERT_TRUE(other.ready());
        const auto waitsOnce = [&](const std::function<void()>& step, const std::string& what) {
            SCOPED_TRACE(what);
            // A wait that ran out belongs to the action before: this step is a new one, and may wait
            // again.
            BeginUserAction();
            ScriptedMessages messages;
            QElapsedTimer stepping;
            stepping.start();
            step();
            EXPECT_LT(stepping.elapsed(), Connection::busyWait() * 7 / 4);
            const QString busy = DescribeDatabaseFileFault(DatabaseFileFault::Busy, folder.databasePath());
            for (const QString& told : messages.texts())
                EXPECT_TRUE(told.contains(busy)) << qPrintable(told);
            // However many of its steps meet the lock, the action tells of it once.
            EXPECT_LE(messages.texts().size(), 1) << qPrintable(messages.texts().join(u(" / ")));
        };
        std::unique_ptr<ShownPage> shown;
        waitsOnce([&] { shown = open(); }, "the page");
        ASSERT_TRUE(shown);
        for (const TabEntry& tab : shown->page().tabs())
            waitsOnce([&] { shown->page().ShowTab(tab.k); },
                      "tab " + std::to_string(tab.k) + " of page " + std::to_string(tab.page));
    }
}

// A delete whose commit fails, as into a file another program holds alone or one made unchangeable, and
// whose list can't be read again after it either, on every tab that deletes a row: the tab shows every row
// it showed, the row chosen still marked and the entry panel on its record, and a tab that reads its list
// again after a refusal says it could not. The next command of such a tab reads the list first, and the
// next delete, of another row, takes that row alone and leaves every other record listed.
TEST(EveryWriteEnds, ADeleteWhoseCommitAndReadAgainFailLeavesEveryRowListed) {
    // Three records named 一, 二 and 三 in the order the tab lists them.
    using Records = std::function<void(const std::vector<const char*>&)>;
    struct Tab {
        const char* what;
        // Stores records of the names given.
        Records records;
        Opener open;
        std::function<GridControl&(ShownPage&)> grid;
        int nameColumn;
        // The row chosen as the user chooses it.
        std::function<void(ShownPage&, int row)> choose;
        std::function<QWidget*(ShownPage&)> deleteButton;
        QString question;
        // The names of the table's records as the file holds them.
        std::function<QStringList()> stored;
        // The entry panel's name box; none on a tab without one.
        std::function<QLineEdit*(ShownPage&)> panel = {};
        // Whether the tab reads its list again after a refused delete.
        bool readsListAgain = false;
    };
    const auto entries = [](const char* table) {
        return [=](const std::vector<const char*>& names) {
            if (TableFields(u("账户表"), u("账户名称")).isEmpty()) account("现金", 0);
            for (const char* name : names)
                AddRow(u(table),
                       {{"时间", u("2026-03-02")}, {"项目", u(name)}, {"金额", 10}, {"账户", u("现金")}});
        };
    };
    const auto entryTab = [&](const char* what, const char* table, void (BookkeepingPage::*open)(),
                              EntryTab BookkeepingPage::*tab, int deleteCommand, const char* question) {
        const auto tabOf = [=](ShownPage& s) -> EntryTab& { return pageOf<BookkeepingPage>(s).*tab; };
        return Tab{
            what,
            entries(table),
            opened(1, &BookkeepingPage::ShowBookkeepingPage, open),
            [=](ShownPage& s) -> GridControl& { return *tabOf(s).grid; },
            3,
            [=](ShownPage& s, int row) { ClickGridCell(*tabOf(s).grid, row, 3); },
            [=](ShownPage& s) -> QWidget* { return pageOf<BookkeepingPage>(s).Label24[deleteCommand]; },
            u(question),
            fields(table, "项目"),
            [=](ShownPage& s) { return tabOf(s).boxes[ItemBox]; },
            true};
    };
    const auto clickIn = [](std::function<GridControl&(ShownPage&)> grid, int column) {
        return [=](ShownPage& s, int row) { ClickGridCell(grid(s), row, column); };
    };
    const auto accountList = [](ShownPage& s) -> GridControl& { return *pageOf<AccountsPage>(s).List->MS18; };
    const auto diaryList = [](ShownPage& s) -> GridControl& { return *pageOf<ToolsPage>(s).Diary->MSF10; };
    const auto incomePlans = [](ShownPage& s) -> GridControl& {
        return *pageOf<PlansPage>(s).IncomePlans->Grid;
    };
    const auto incomeMajors = [](ShownPage& s) -> GridControl& {
        return *pageOf<CategoriesPage>(s).IncomeTree->majorGrid;
    };
    const Tab tabs[] = {
        entryTab("income entries", "收入表", &BookkeepingPage::ShowIncomeEntryTab, &BookkeepingPage::Income,
                 12, "是否删除当前记录？"),
        entryTab("expense entries", "支出表", &BookkeepingPage::ShowExpenseEntryTab,
                 &BookkeepingPage::Expense, 8, "是否删除删除记录？"),
        {"accounts",
         [](const std::vector<const char*>& names) {
             for (const char* name : names)
                 account(name, 1);
         },
         opened(3, &AccountsPage::ShowAccountsPage), accountList, 1, clickIn(accountList, 3),
         [](ShownPage& s) -> QWidget* { return pictureOf(s, image6(13, 28), Delete); }, GridQuestion,
         fields("账户表", "账户名称")},
        {"diary entries",
         [](const std::vector<const char*>& names) {
             for (const char* name : names)
                 AddRow(u("日记表"), {{"时间", u("2026-4-1")}, {"标题", u(name)}, {"内容", u("正文")}});
         },
         [] {
             std::unique_ptr<ShownPage> shown = opened(7, &ToolsPage::ShowToolsPage)();
             QTest::mouseClick(pageOf<ToolsPage>(*shown).Diary->Option7[1], Qt::LeftButton);
             return shown;
         },
         diaryList, 2, clickIn(diaryList, 1),
         [](ShownPage& s) -> QWidget* {
             return pageOf<ToolsPage>(s).Diary->Label17[DiaryTab::DeleteEntryCommand];
         },
         u("是否确定删除？"), fields("日记表", "标题")},
        {"income plans",
         [](const std::vector<const char*>& names) {
             for (const char* name : names)
                 AddRow(u("收入计划表"), {{"计划名称", u(name)}, {"计划金额", 100}});
         },
         opened(5, &PlansPage::ShowBudgetPlanPage, &PlansPage::ShowIncomePlanTab), incomePlans,
         PlanNameColumn, clickIn(incomePlans, 0),
         [](ShownPage& s) -> QWidget* { return pictureOf(s, image7(7), Delete); }, GridQuestion,
         fields("收入计划表", "计划名称")},
        {"income categories",
         [](const std::vector<const char*>& names) {
             for (const char* name : names)
                 AddRow(u("收入大类"), {{"类目", u(name)}});
         },
         opened(2, &CategoriesPage::ShowCategoriesPage), incomeMajors, 1, clickIn(incomeMajors, 0),
         [](ShownPage& s) -> QWidget* { return pictureOf(s, image6(0, 14), Delete); }, GridQuestion,
         fields("收入大类", "类目")},
    };
    // What keeps the delete from the file while it lives, and every read after its commit too.
    struct Fault {
        const char* what;
        std::function<std::shared_ptr<void>(const QString& path)> hold;
    };
    const Fault faults[] = {
        {"a commit refused, and every read after it",
         [](const QString& path) {
             return std::make_shared<ReadsFailAfterCommit>(path, -1, TheCommit::Fails);
         }},
        // Its journal can't be rolled back into the file: every read after the refusal meets it.
        {"the file made unchangeable",
         [](const QString& path) -> std::shared_ptr<void> {
             auto unchangeable = std::make_shared<UnchangeableFile>(path);
             return unchangeable->made() ? unchangeable : nullptr;
         }},
    };
    for (const Fault& fault : faults)
        for (const Tab& tab : tabs) {
            SCOPED_TRACE(std::string(fault.what) + ": " + tab.what);
            TestProgramFolder folder;
            tab.records({"一", "二", "三"});
            std::shared_ptr<ShownPage> shown = tab.open();
            GridControl& grid = tab.grid(*shown);
            const auto listed = [&] {
                QStringList names;
                for (int row = 1; row < grid.Rows(); ++row)
                    if (!grid.TextMatrix(row, tab.nameColumn).isEmpty())
                        names << grid.TextMatrix(row, tab.nameColumn);
                return names;
            };
            const Write deleting = clicking(shown, tab.deleteButton, 1);
            const QStringList all{u("一"), u("二"), u("三")};
            ASSERT_EQ(listed(), all);
            tab.choose(*shown, 2);
            ASSERT_EQ(grid.Row(), 2);
            if (tab.panel) {
                ASSERT_EQ(tab.panel(*shown)->text(), u("二"));
            }
            {
                const std::shared_ptr<void> held = fault.hold(folder.databasePath());
                if (!held) {
                    std::cout << "The system lets no file be made unchangeable here: " << fault.what
                              << " not tried.\n";
                    break;
                }
                const QStringList told = deleting();
                ASSERT_EQ(told.size(), 2) << qPrintable(told.join(u(" / ")));
                EXPECT_EQ(told[0], tab.question);
                EXPECT_TRUE(told[1].contains(u("没有删除"))) << qPrintable(told[1]);
                EXPECT_EQ(told[1].contains(u("列表无法重新读取")), tab.readsListAgain) << qPrintable(told[1]);
            }
            EXPECT_EQ(tab.stored(), all);
            EXPECT_EQ(listed(), all);
            EXPECT_EQ(grid.Row(), 2);
            if (tab.panel) {
                EXPECT_EQ(tab.panel(*shown)->text(), u("二"));
            }
            // Its row is chosen again as any other.
            tab.choose(*shown, 1);
            tab.choose(*shown, 2);
            EXPECT_EQ(grid.Row(), 2);
            if (tab.panel) {
                EXPECT_EQ(tab.panel(*shown)->text(), u("二"));
            }

            // Stored since by another program: a tab that reads its list again reads it first.
            QStringList left{u("一"), u("二")};
            if (tab.readsListAgain) {
                tab.records({"四"});
                left << u("四");
            }
            tab.choose(*shown, 3);
            EXPECT_EQ(deleting(), QStringList{tab.question});
            EXPECT_EQ(listed(), left);
            Database::ofProgramFolder().closeConnections();
            EXPECT_EQ(tab.stored(), left);
        }
}
