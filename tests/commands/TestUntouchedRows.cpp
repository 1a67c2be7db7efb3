#include "ShownPages.h"
#include "accounts/AccountListTab.h"
#include "accounts/AccountsPage.h"
#include "accounts/TransfersTab.h"
#include "categories/CategoriesPage.h"
#include "categories/CategoryTree.h"
#include "data/Connection.h"
#include "data/PasswordHash.h"
#include "loans/LoanSide.h"
#include "loans/LoanTab.h"
#include "loans/LoansPage.h"
#include "members/MemberColumns.h"
#include "members/MemberListTab.h"
#include "members/MembersPage.h"
#include "plans/BudgetTab.h"
#include "plans/PlanSide.h"
#include "plans/PlanTab.h"
#include "plans/PlansPage.h"
#include "platform/GridControl.h"
#include "services/GridEditing.h"
#include "support/PrintQString.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <sqlite3.h>
#include <utility>
#include <vector>

// A row another program stored with a value no cell of the program would store, and that the user leaves
// as it is, never stands in the way of a save of the rows the user typed: every grid save leaves it as the
// file holds it, column by column and byte for byte, while what the user typed is still checked.

namespace {

const QString Saved = QStringLiteral("保存完毕。");

// A value as another program binds it; SQLite stores it as its column takes it (a NaN as NULL, a text
// that reads as a number in a numeric column as that number).
struct OddKind {
    const char* what;
    std::function<void(sqlite3_stmt*, int)> bind;
};

const std::vector<OddKind>& oddKinds() {
    static const std::vector<OddKind> kinds = {
        {"a text that is no number",
         [](sqlite3_stmt* s, int at) { sqlite3_bind_text(s, at, "12,5", -1, SQLITE_TRANSIENT); }},
        {"a number in exponent form as text",
         [](sqlite3_stmt* s, int at) { sqlite3_bind_text(s, at, "1e3", -1, SQLITE_TRANSIENT); }},
        {"+Inf", [](sqlite3_stmt* s,
                    int at) { sqlite3_bind_double(s, at, std::numeric_limits<double>::infinity()); }},
        {"-Inf", [](sqlite3_stmt* s,
                    int at) { sqlite3_bind_double(s, at, -std::numeric_limits<double>::infinity()); }},
        {"NaN", [](sqlite3_stmt* s,
                   int at) { sqlite3_bind_double(s, at, std::numeric_limits<double>::quiet_NaN()); }},
        {"an integer past 2^53",
         [](sqlite3_stmt* s, int at) { sqlite3_bind_int64(s, at, 9007199254740993LL); }},
        {"a blob",
         [](sqlite3_stmt* s, int at) { sqlite3_bind_blob(s, at, "\x00\xff\x31", 3, SQLITE_TRANSIENT); }},
    };
    return kinds;
}

// Runs the statement once on a connection of another program, each "?" bound to the kind; the new
// record's rowid.
qint64 otherProgramInserts(const QString& path, const QString& sql, const OddKind& kind) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* statement = nullptr;
    qint64 rowid = 0;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK) {
        for (int at = 1; at <= sqlite3_bind_parameter_count(statement); ++at)
            kind.bind(statement, at);
        if (sqlite3_step(statement) == SQLITE_DONE) rowid = sqlite3_last_insert_rowid(db);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rowid;
}

// Every record of the table in rowid order as SQLite stores it: its rowid, then each column but those
// left out as "name=type:quote(value)", and a real's bytes besides, which quote() may round.
struct FileRecord {
    qint64 rowid;
    QStringList columns;
};

std::vector<FileRecord> fileRecords(const QString& path, const QString& table, const QStringList& leftOut) {
    std::vector<FileRecord> records;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    const QString sql = QStringLiteral("select rowid, * from \"%1\" order by rowid").arg(table);
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            FileRecord record{sqlite3_column_int64(statement, 0), {}};
            for (int column = 1; column < sqlite3_column_count(statement); ++column) {
                const QString name = QString::fromUtf8(sqlite3_column_name(statement, column));
                if (leftOut.contains(name)) continue;
                const int type = sqlite3_column_type(statement, column);
                QString value;
                if (type == SQLITE_FLOAT) {
                    const double real = sqlite3_column_double(statement, column);
                    value = QString::fromLatin1(
                        QByteArray(reinterpret_cast<const char*>(&real), sizeof real).toHex());
                } else if (type != SQLITE_NULL) {
                    value = QString::fromLatin1(
                        QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column))
                            .toHex());
                }
                record.columns << QStringLiteral("%1=%2:%3").arg(name).arg(type).arg(value);
            }
            records.push_back(std::move(record));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return records;
}

size_t placeOf(const std::vector<FileRecord>& records, qint64 rowid) {
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].rowid == rowid) return i;
    return records.size();
}

// A cell the user fills: the row 增加 opened (0) or a row of the grid, a column, the text.
struct Typed {
    int row;
    int column;
    QString text;
};

void addAccounts() {
    AddRow(u("账户表"), {{"账户名称", u("现金")}, {"初始金额", 100}, {"区别", 2}});
    AddRow(u("账户表"), {{"账户名称", u("银行")}, {"初始金额", 200}, {"区别", 3}});
}

void addLoan(const char* table) {
    addAccounts();
    AddRow(u(table), {{"时间", u("2026-1-5")},
                      {"账户", u("现金")},
                      {"借款金额", 500},
                      {"区别", 1},
                      {"区别1", u("2026-01-05 10:00:01")}});
}

} // namespace

TEST(UntouchedRows, AnOddRowTheUserLeftAsItIsNeverBlocksASaveAndStaysAsTheFileHoldsIt) {
    struct Grid {
        const char* what;
        const char* table;
        // What the program stored before; the other program's row is stored first.
        std::function<void()> records;
        // The other program's row, each "?" bound to the kind.
        QString oddRow;
        std::function<std::unique_ptr<ShownPage>()> open;
        std::function<GridEditing&(ShownPage&)> editing;
        GridButtons buttons;
        // Whether the user types into a row 增加 opens, rather than into another stored row.
        bool adds;
        // A typed value the save refuses, and the refusal, which names the row and the cell; then the
        // value the user mends it with.
        Typed bad;
        QString refusal;
        std::vector<Typed> typed;
        // The keys a save of the whole grid numbers and stamps anew for every row it stores.
        QStringList renumbered;
        // Whether the save leaves the record where it is, rather than storing every row anew.
        bool inPlace;
    };
    const auto loanRow = [](const char* table) {
        return u("insert into %1 (时间, 账户, 借款金额, 已还款, 剩余金额, 备注, 区别, 区别1) values "
                 "(?, '银行', ?, ?, ?, '奇', 7, '2026-01-01 08:00:00')")
            .arg(u(table));
    };
    // Stored without its amount: what the loan repaid is counted without it. The odd value stands in its
    // date.
    const auto repaymentRow = [](const char* table) {
        return u("insert into %1 (还款日期, 还款账户, 还款金额, 还款人, 备注, 保存, 区别, 区别1, 区别2) "
                 "values "
                 "(?, '现金', NULL, '张三', ?, 1, '1', '2026-01-05 10:00:01', 1)")
            .arg(u(table));
    };
    // Stored with the odd value as its amount: what the loan repaid then counts as the amount does.
    const auto repaymentAmountRow = [](const char* table) {
        return u("insert into %1 (还款日期, 还款账户, 还款金额, 还款人, 备注, 保存, 区别, 区别1, 区别2) "
                 "values "
                 "('2026-1-5', '现金', ?, '张三', '奇', 1, '1', '2026-01-05 10:00:01', 1)")
            .arg(u(table));
    };
    const auto planRow = [](const char* table) {
        return u("insert into %1 (计划名称, 开始时间, 结束时间, 计划金额, 备注, 区别1, 区别2) values "
                 "('P甲', ?, '2026-12-31', ?, '备注', 1, '2026-01-01 08:00:00')")
            .arg(u(table));
    };
    const auto addPlan = [](const char* table) {
        return [table] {
            AddRow(u(table), {{"计划名称", u("P乙")},
                              {"开始时间", u("2026-1-1")},
                              {"结束时间", u("2026-12-31")},
                              {"计划金额", 1000},
                              {"区别1", 2}});
        };
    };
    const auto majorChosen = [](auto open, bool income) {
        return openedWithFirstChosen(open, [income](ShownPage& s) -> GridControl& {
            CategoriesPage& page = pageOf<CategoriesPage>(s);
            return *(income ? page.IncomeTree : page.ExpenseTree)->majorGrid;
        });
    };
    const auto loanChosen = [](auto open, bool borrowed) {
        return openedWithFirstChosen(open, [borrowed](ShownPage& s) -> GridControl& {
            LoansPage& page = pageOf<LoansPage>(s);
            return *(borrowed ? page.Borrowing : page.Lending)->Loans;
        });
    };
    const auto incomeCategories = opened(2, &CategoriesPage::ShowCategoriesPage);
    const auto expenseCategories =
        opened(2, &CategoriesPage::ShowCategoriesPage, &CategoriesPage::ShowExpenseCategoriesTab);
    const auto borrowing = opened(4, &LoansPage::ShowLoansPage);
    const auto lending = opened(4, &LoansPage::ShowLoansPage, &LoansPage::ShowLendingTab);
    const auto budgetEdited = [] {
        auto shown = opened(5, &PlansPage::ShowBudgetPlanPage)();
        BudgetTab& budget = *pageOf<PlansPage>(*shown).Budget;
        QTest::mouseClick(budget.Option2, Qt::LeftButton, {}, QPoint(6, 6));
        ClickGridCell(*budget.MSF1, 1, 1);
        return shown;
    };
    const auto newLoan = std::vector<Typed>{{0, LoanDateColumn, u("2026-2-1")},
                                            {0, LoanAccountColumn, u("现金")},
                                            {0, LoanAmountColumn, u("70")}};
    const auto newRepayment = std::vector<Typed>{{0, RepaymentDateColumn, u("2026-2-1")},
                                                 {0, RepaymentAccountColumn, u("现金")},
                                                 {0, RepaymentAmountColumn, u("30")},
                                                 {0, RepaymentPayerColumn, u("张三")}};
    const QStringList planKeys{u("区别1"), u("区别2")};

    std::vector<Grid> grids = {
        {"accounts",
         "账户表",
         addAccounts,
         u("insert into 账户表 (账户名称, 初始金额, 收入金额, 支出金额, 区别, 区别1) values "
           "('奇', ?, ?, ?, 1, '2026-01-01 08:00:00')"),
         opened(3, &AccountsPage::ShowAccountsPage),
         [](ShownPage& s) -> GridEditing& { return *pageOf<AccountsPage>(s).List->editing; },
         image6(13, 28),
         true,
         {0, 2, u("abc")},
         u("第4行的初始金额不是数字，没有保存。"),
         {{0, 1, u("钱包")}, {0, 2, u("100")}},
         {u("区别"), u("区别1")},
         false},
        {"transfers",
         "转账表",
         addAccounts,
         u("insert into 转账表 (转出账户, 转入账户, 转账金额, 转账时间, 备注, 区别, 区别1) values "
           "('现金', '银行', ?, ?, ?, 1, '2026-01-01 08:00:00')"),
         opened(3, &AccountsPage::ShowAccountsPage, &AccountsPage::ShowTransfersTab),
         [](ShownPage& s) -> GridEditing& { return *pageOf<AccountsPage>(s).Transfers->Text36Editing; },
         image6(16, 31),
         true,
         {0, 3, u("abc")},
         u("第2行的转账金额不是数字，没有保存。"),
         {{0, 1, u("现金")}, {0, 2, u("银行")}, {0, 3, u("30")}, {0, 4, u("2026-1-1")}},
         {},
         true},
        {"income categories",
         "收入大类",
         [] {
             AddRow(u("收入大类"), {{"类目", u("工资")}});
         },
         u("insert into 收入大类 (类目) values (?)"),
         incomeCategories,
         [](ShownPage& s) -> GridEditing& { return *pageOf<CategoriesPage>(s).IncomeTree->majorEditing; },
         image6(0, 14),
         true,
         {0, 1, u("工资")},
         u("第3行的项目大类“工资”与第2行的相同，没有保存；请给其中一个类别改名。"),
         {{0, 1, u("奖金类")}},
         {},
         false},
        {"expense categories",
         "支出大类",
         [] {
             AddRow(u("支出大类"), {{"类目", u("餐饮")}});
         },
         u("insert into 支出大类 (类目) values (?)"),
         expenseCategories,
         [](ShownPage& s) -> GridEditing& { return *pageOf<CategoriesPage>(s).ExpenseTree->majorEditing; },
         image6(6, 20),
         true,
         {0, 1, u("餐饮")},
         u("第3行的项目大类“餐饮”与第2行的相同，没有保存；请给其中一个类别改名。"),
         {{0, 1, u("交通")}},
         {},
         false},
        {"income subcategories",
         "收入分类表",
         [] {
             AddRow(u("收入大类"), {{"类目", u("工资")}});
         },
         u("insert into 收入分类表 (项目大类, 项目小类, 快速代码) values ('工资', ?, ?)"),
         majorChosen(incomeCategories, true),
         [](ShownPage& s) -> GridEditing& {
             return *pageOf<CategoriesPage>(s).IncomeTree->subcategoryEditing;
         },
         image6(3, 17),
         true,
         {0, 1, QString(u("甲")) + QChar(u'\0')},
         u("第2行的项目小类中有空字符（NUL），没有保存。"),
         {{0, 1, u("奖金")}},
         {},
         false},
        {"expense subcategories",
         "支出分类表",
         [] {
             AddRow(u("支出大类"), {{"类目", u("餐饮")}});
         },
         u("insert into 支出分类表 (项目大类, 项目小类, 快速代码) values ('餐饮', ?, ?)"),
         majorChosen(expenseCategories, false),
         [](ShownPage& s) -> GridEditing& {
             return *pageOf<CategoriesPage>(s).ExpenseTree->subcategoryEditing;
         },
         image6(9, 23),
         true,
         {0, 1, QString(u("甲")) + QChar(u'\0')},
         u("第2行的项目小类中有空字符（NUL），没有保存。"),
         {{0, 1, u("早餐")}},
         {},
         false},
        {"loans borrowed",
         "借入表",
         addAccounts,
         loanRow("借入表"),
         borrowing,
         [](ShownPage& s) -> GridEditing& { return *pageOf<LoansPage>(s).Borrowing->LoanEditing; },
         image6(20, 35),
         true,
         {0, LoanAmountColumn, u("abc")},
         u("第2行的借款金额不是数字，没有保存。"),
         newLoan,
         {},
         true},
        {"loans lent",
         "借出表",
         addAccounts,
         loanRow("借出表"),
         lending,
         [](ShownPage& s) -> GridEditing& { return *pageOf<LoansPage>(s).Lending->LoanEditing; },
         image7(0),
         true,
         {0, LoanAmountColumn, u("abc")},
         u("第2行的借款金额不是数字，没有保存。"),
         newLoan,
         {},
         true},
        {"repayments made",
         "借入还款表",
         [] { addLoan("借入表"); },
         repaymentRow("借入还款表"),
         loanChosen(borrowing, true),
         [](ShownPage& s) -> GridEditing& { return *pageOf<LoansPage>(s).Borrowing->RepaymentEditing; },
         image6(23, 38),
         true,
         {0, RepaymentAmountColumn, u("abc")},
         u("第2行的还款金额不是数字，没有保存。"),
         newRepayment,
         {},
         true},
        {"repayments received",
         "借出还款表",
         [] { addLoan("借出表"); },
         repaymentRow("借出还款表"),
         loanChosen(lending, false),
         [](ShownPage& s) -> GridEditing& { return *pageOf<LoansPage>(s).Lending->RepaymentEditing; },
         image7(3),
         true,
         {0, RepaymentAmountColumn, u("abc")},
         u("第2行的还款金额不是数字，没有保存。"),
         newRepayment,
         {},
         true},
        {"income plans",
         "收入计划表",
         addPlan("收入计划表"),
         planRow("收入计划表"),
         opened(5, &PlansPage::ShowBudgetPlanPage, &PlansPage::ShowIncomePlanTab),
         [](ShownPage& s) -> GridEditing& { return *pageOf<PlansPage>(s).IncomePlans->Editing; },
         image7(7),
         false,
         {2, PlanAmountColumn, u("abc")},
         u("第2行的计划金额不是数字，没有保存。"),
         {{2, PlanAmountColumn, u("1000")}, {2, PlanNoteColumn, u("一笔备注")}},
         planKeys,
         false},
        {"expense plans",
         "支出计划表",
         addPlan("支出计划表"),
         planRow("支出计划表"),
         opened(5, &PlansPage::ShowBudgetPlanPage, &PlansPage::ShowExpensePlanTab),
         [](ShownPage& s) -> GridEditing& { return *pageOf<PlansPage>(s).ExpensePlans->Editing; },
         image7(10),
         false,
         {2, PlanAmountColumn, u("abc")},
         u("第2行的计划金额不是数字，没有保存。"),
         {{2, PlanAmountColumn, u("1000")}, {2, PlanNoteColumn, u("一笔备注")}},
         planKeys,
         false},
        {"month budget",
         "预算表",
         [] {
             AddRow(u("支出大类"), {{"类目", u("餐饮")}});
             AddRow(u("支出分类表"), {{"项目大类", u("餐饮")}, {"项目小类", u("早餐")}});
             AddRow(u("支出分类表"), {{"项目大类", u("餐饮")}, {"项目小类", u("午餐")}});
         },
         u("insert into 预算表 (日期, 项目大类, 项目小类, 预算金额, 区别1, 区别2) values "
           "('2026-12-01', '餐饮', '早餐', ?, 1, '2026-12-01 08:00:00')"),
         budgetEdited,
         [](ShownPage& s) -> GridEditing& { return *pageOf<PlansPage>(s).Budget->AmountEditing; },
         image7(4),
         false,
         {2, 2, u("abc")},
         u("第2行的预算金额不是数字，没有保存。"),
         {{2, 2, u("50")}},
         {},
         true},
        {"members",
         "成员表",
         {},
         u("insert into 成员表 (用户名, 用户密码, 备注) values (?, '%1', ?)")
             .arg(MakePasswordHashText(u("pw"))),
         opened(6, &MembersPage::ShowMembersPage),
         [](ShownPage& s) -> GridEditing& { return *pageOf<MembersPage>(s).List->Editing; },
         image7(14),
         false,
         {1, MemberNameColumn, QString(u("测")) + QChar(u'\0')},
         u("第1行的登陆用户名中有空字符（NUL），没有保存。"),
         {{1, MemberNameColumn, TestProgramFolder::MemberName}, {1, MemberNoteColumn, u("管理")}},
         {},
         false},
    };
    // The same repayment grids over a repayment whose own amount is the odd value: the loan's figures
    // count it as every figure does.
    for (const auto& [table, what] :
         {std::pair{"借入还款表", "repayments made, the odd value its amount"},
          std::pair{"借出还款表", "repayments received, the odd value its amount"}}) {
        Grid amountOdd = *std::find_if(grids.begin(), grids.end(), [table = table](const Grid& g) {
            return std::string(g.table) == table;
        });
        amountOdd.what = what;
        amountOdd.oddRow = repaymentAmountRow(table);
        grids.push_back(amountOdd);
    }
    for (const Grid& g : grids) {
        for (const OddKind& kind : oddKinds()) {
            SCOPED_TRACE(
                QStringLiteral("%1, %2").arg(QLatin1String(g.what), QLatin1String(kind.what)).toStdString());
            TestProgramFolder folder;
            FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
            const qint64 odd = otherProgramInserts(folder.databasePath(), g.oddRow, kind);
            ASSERT_NE(odd, 0);
            if (g.records) g.records();
            const std::vector<FileRecord> before =
                fileRecords(folder.databasePath(), u(g.table), g.renumbered);
            const size_t place = placeOf(before, odd);
            ASSERT_LT(place, before.size());

            std::unique_ptr<ShownPage> shown = g.open();
            GridEditing& editing = g.editing(*shown);
            GridControl& grid = *editing.grid();
            CaptionLabel* save = captionOf(*shown, g.buttons, Save);
            ASSERT_NE(save, nullptr);
            int added = 0;
            if (g.adds) {
                QTest::mouseClick(captionOf(*shown, g.buttons, Add), Qt::LeftButton);
                added = grid.Rows() - 1;
            }
            const auto fill = [&](const Typed& cell) {
                grid.setTextMatrix(cell.row == 0 ? added : cell.row, cell.column, cell.text);
            };
            for (const Typed& cell : g.typed)
                fill(cell);
            fill(g.bad);

            // What the user typed is checked, and a refusal names the row and the cell.
            ScriptedMessages messages;
            QTest::mouseClick(save, Qt::LeftButton);
            EXPECT_EQ(messages.texts(), QStringList{g.refusal});
            messages.clear();
            std::vector<FileRecord> after = fileRecords(folder.databasePath(), u(g.table), g.renumbered);
            // Nothing was written.
            EXPECT_EQ(after.size(), before.size());
            if (after.size() != before.size()) continue;
            EXPECT_EQ(after[place].columns, before[place].columns);

            // Mended, it is stored; the row the user left as it was stays as the file holds it.
            for (const Typed& cell : g.typed)
                fill(cell);
            QTest::mouseClick(save, Qt::LeftButton);
            EXPECT_EQ(messages.texts(), QStringList{Saved});
            after = fileRecords(folder.databasePath(), u(g.table), g.renumbered);
            // The budget stores the amount typed for a subcategory that had none as a row of its own.
            const bool newRecord = g.adds || g.table == std::string("预算表");
            EXPECT_EQ(after.size(), before.size() + (newRecord ? 1 : 0));
            if (after.size() <= place) continue;
            EXPECT_EQ(after[place].columns, before[place].columns);
            if (g.inPlace) {
                EXPECT_EQ(after[place].rowid, odd);
            }
        }
    }
}

namespace {

// What the file holds, as SQLite reads it: its type, then its text ("integer:9007199254740993",
// "real:Inf").
QString storedText(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    QString text;
    const QString typed = QStringLiteral("select typeof(v) || ':' || coalesce(v, '') from (%1)").arg(sql);
    if (sqlite3_prepare_v2(db, typed.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return text;
}

QString accountTotal(const QString& path, const QString& account, const char* field) {
    return storedText(path, u("select %1 as v from 账户表 where 账户名称 = '%2'").arg(u(field), account));
}

const OddKind& oddKind(const char* what) {
    for (const OddKind& kind : oddKinds())
        if (std::string(kind.what) == what) return kind;
    return oddKinds().front();
}

const auto accountsShown = opened(3, &AccountsPage::ShowAccountsPage);

} // namespace

// A save of the account list reads the records that name an account it renames or adds. One another program
// stored as no finite number, or past the cents, is the user's record as it stands: a rename carries it
// along and keeps the account's totals, and an account added under its name takes totals stored as the
// records count them.
TEST(UntouchedRows, RecordsInOtherTablesNeverBlockARenameOrAnAccountAddedUnderTheirName) {
    struct Record {
        const char* what;
        // The record, its account "%1" and its amount "?".
        const char* sql;
        const char* kind;
        // Its account and its amount, as columns "v" of a read.
        const char* account;
        const char* amount;
        // The account's total it moves, and what that total holds once taken from it alone.
        const char* total;
        QString counted;
    };
    const std::vector<Record> records = {
        {"an income of +Inf", "insert into 收入表 (账户, 金额) values ('%1', ?)", "+Inf",
         "select 账户 as v from 收入表", "select 金额 as v from 收入表", "收入金额", u("real:Inf")},
        {"a loan borrowed of 2^53+1", "insert into 借入表 (账户, 借款金额, 区别) values ('%1', ?, 9)",
         "an integer past 2^53", "select 账户 as v from 借入表", "select 借款金额 as v from 借入表",
         "借款金额", u("integer:9007199254740993")},
        {"a transfer out of -Inf",
         "insert into 转账表 (转出账户, 转入账户, 转账金额) values ('%1', '银行', ?)", "-Inf",
         "select 转出账户 as v from 转账表", "select 转账金额 as v from 转账表", "转账金额", u("real:Inf")},
    };
    for (const Record& record : records) {
        for (const bool rename : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1, %2")
                             .arg(QLatin1String(record.what), rename ? u("renamed") : u("added"))
                             .toStdString());
            TestProgramFolder folder;
            FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
            addAccounts();
            const QString path = folder.databasePath();
            // The account the record names keeps totals of its own, which a rename leaves as they are.
            Connection::of(path).execute(u("update 账户表 set 收入金额 = 12.5, 转账金额 = -3, 借款金额 = 40 "
                                           "where 账户名称 = '现金'"));
            const QString named = rename ? u("现金") : u("钱包");
            ASSERT_NE(otherProgramInserts(path, u(record.sql).arg(named), oddKind(record.kind)), 0);
            const QString amountBefore = storedText(path, u(record.amount));
            const QStringList totalsBefore = {accountTotal(path, u("现金"), "收入金额"),
                                              accountTotal(path, u("现金"), "转账金额"),
                                              accountTotal(path, u("现金"), "借款金额")};

            std::unique_ptr<ShownPage> shown = accountsShown();
            GridControl& grid = *pageOf<AccountsPage>(*shown).List->MS18;
            const GridButtons buttons = image6(13, 28);
            if (rename) {
                grid.setTextMatrix(1, 1, u("钱包"));
            } else {
                QTest::mouseClick(captionOf(*shown, buttons, Add), Qt::LeftButton);
                grid.setTextMatrix(grid.Rows() - 1, 1, u("钱包"));
                grid.setTextMatrix(grid.Rows() - 1, 2, u("0"));
            }
            ScriptedMessages messages;
            QTest::mouseClick(captionOf(*shown, buttons, Save), Qt::LeftButton);
            EXPECT_EQ(messages.texts(), QStringList{Saved});
            // The record names the account as it is called now, its amount as it was stored.
            EXPECT_EQ(storedText(path, u(record.account)), u("text:钱包"));
            EXPECT_EQ(storedText(path, u(record.amount)), amountBefore);
            if (rename) {
                // A rename alone carries the records and keeps the totals, which are theirs.
                EXPECT_EQ((QStringList{accountTotal(path, u("钱包"), "收入金额"),
                                       accountTotal(path, u("钱包"), "转账金额"),
                                       accountTotal(path, u("钱包"), "借款金额")}),
                          totalsBefore);
            } else {
                EXPECT_EQ(accountTotal(path, u("钱包"), record.total), record.counted);
            }
        }
    }
}

// The rule goes cell by cell: in a row the user touched, a cell they did not change goes back exactly as
// the file holds it and is not checked, while the cells they typed are; typing a cell's own text back
// changes nothing. A cell the list requires and the row lacks is still refused, naming the row.
TEST(UntouchedRows, ACellTheUserLeftInARowTheyTouchedGoesBackAsStoredAndIsNotChecked) {
    const OddKind thousand{"the integer 1000",
                           [](sqlite3_stmt* s, int at) { sqlite3_bind_int64(s, at, 1000); }};
    struct TypedField {
        int column;
        const char* field;
        QString text;
    };
    struct Case {
        const char* what;
        const char* table;
        std::function<void()> records;
        // The other program's row, each "?" bound to the kind.
        QString oddRow;
        OddKind kind;
        std::function<std::unique_ptr<ShownPage>()> open;
        std::function<GridEditing&(ShownPage&)> editing;
        GridButtons buttons;
        // Typed into the row of the other program's record.
        std::vector<TypedField> typed;
        // The cell holding the odd value, whose own text the user types back into it; 0 where its box takes
        // no such text (a date picked, an amount box that takes only amounts).
        int typedBack;
        // "保存完毕。", or the refusal, "%1" standing for the row.
        QString message;
        // Fields besides those typed that the save numbers and stamps anew.
        QStringList renumbered;
    };
    const auto loanRow = [](const char* account) {
        return u("insert into 借入表 (时间, 账户, 借款金额, 备注, 区别, 区别1) values (?, %1, 500, '奇', 7, "
                 "'2026-01-01 08:00:00')")
            .arg(QLatin1String(account));
    };
    const auto memberRow = [](const QString& password) {
        return u("insert into 成员表 (用户名, 用户密码, 备注) values ('乙', %1, ?)").arg(password);
    };
    const auto borrowing = opened(4, &LoansPage::ShowLoansPage);
    const auto loanEditing = [](ShownPage& s) -> GridEditing& {
        return *pageOf<LoansPage>(s).Borrowing->LoanEditing;
    };
    const auto members = opened(6, &MembersPage::ShowMembersPage);
    const auto memberEditing = [](ShownPage& s) -> GridEditing& {
        return *pageOf<MembersPage>(s).List->Editing;
    };
    const TypedField loanNote{LoanNoteColumn, "备注", u("一笔备注")};
    const std::vector<Case> cases = {
        {"a note on a plan whose amount is 2^53+1",
         "收入计划表",
         {},
         u("insert into 收入计划表 (计划名称, 开始时间, 结束时间, 计划金额, 备注, 区别1, 区别2) values "
           "('P甲', '2026-1-1', '2026-12-31', ?, '备注', 1, '2026-01-01 08:00:00')"),
         oddKind("an integer past 2^53"),
         opened(5, &PlansPage::ShowBudgetPlanPage, &PlansPage::ShowIncomePlanTab),
         [](ShownPage& s) -> GridEditing& { return *pageOf<PlansPage>(s).IncomePlans->Editing; },
         image7(7),
         {{PlanNoteColumn, "备注", u("一笔备注")}},
         PlanAmountColumn,
         Saved,
         {u("区别1"), u("区别2")}},
        {"a note on a loan whose date is the integer 1000",
         "借入表",
         addAccounts,
         loanRow("'银行'"),
         thousand,
         borrowing,
         loanEditing,
         image6(20, 35),
         {loanNote},
         0,
         Saved,
         {}},
        {"a note on a loan whose amount is 2^53+1",
         "借入表",
         addAccounts,
         u("insert into 借入表 (时间, 账户, 借款金额, 备注, 区别, 区别1) values ('2026-1-1', '银行', ?, "
           "'奇', 7, "
           "'2026-01-01 08:00:00')"),
         oddKind("an integer past 2^53"),
         borrowing,
         loanEditing,
         image6(20, 35),
         {loanNote},
         0,
         Saved,
         {}},
        {"a note on a loan whose amount is +Inf",
         "借入表",
         addAccounts,
         u("insert into 借入表 (时间, 账户, 借款金额, 备注, 区别, 区别1) values ('2026-1-1', '银行', ?, "
           "'奇', 7, "
           "'2026-01-01 08:00:00')"),
         oddKind("+Inf"),
         borrowing,
         loanEditing,
         image6(20, 35),
         {loanNote},
         0,
         Saved,
         {}},
        {"a rename of an account whose opening amount is +Inf",
         "账户表",
         addAccounts,
         u("insert into 账户表 (账户名称, 初始金额, 区别, 区别1) values ('奇', ?, 1, '2026-01-01 08:00:00')"),
         oddKind("+Inf"),
         opened(3, &AccountsPage::ShowAccountsPage),
         [](ShownPage& s) -> GridEditing& { return *pageOf<AccountsPage>(s).List->editing; },
         image6(13, 28),
         {{1, "账户名称", u("钱包")}},
         0,
         Saved,
         {u("区别"), u("区别1")}},
        // The rules of the lists stay: a loan names its account, a member has a password.
        {"a note on a loan without an account whose date is the integer 1000",
         "借入表",
         addAccounts,
         loanRow("NULL"),
         thousand,
         borrowing,
         loanEditing,
         image6(20, 35),
         {loanNote},
         0,
         u("第%1行的账户没有填写，没有保存。"),
         {}},
        {"a note on a member without a password whose name is a text of no number",
         "成员表",
         {},
         memberRow(u("NULL")),
         oddKind("a text that is no number"),
         members,
         memberEditing,
         image7(14),
         {{MemberNoteColumn, "备注", u("一笔备注")}},
         MemberNameColumn,
         u("第%1行没有登陆密码，没有保存。"),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
        const qint64 odd = otherProgramInserts(folder.databasePath(), c.oddRow, c.kind);
        ASSERT_NE(odd, 0);
        if (c.records) c.records();
        const std::vector<FileRecord> before = fileRecords(folder.databasePath(), u(c.table), {});
        const size_t place = placeOf(before, odd);
        ASSERT_LT(place, before.size());

        std::unique_ptr<ShownPage> shown = c.open();
        GridEditing& editing = c.editing(*shown);
        GridControl& grid = *editing.grid();
        int row = 1;
        while (row < grid.Rows() && grid.RowRecord(row) != odd)
            ++row;
        ASSERT_LT(row, grid.Rows());
        // Typed as the user types: a click on the cell, then over the text its box shows.
        const auto type = [&](int column, const QString& text) {
            ClickGridCell(grid, row, column);
            ASSERT_TRUE(editing.IsEditorOpen() && editing.row() == row && editing.column() == column);
            editing.box()->selectAll();
            editing.box()->insert(text);
        };
        if (c.typedBack != 0) type(c.typedBack, grid.TextMatrix(row, c.typedBack));
        for (const TypedField& typed : c.typed)
            type(typed.column, typed.text);
        ScriptedMessages messages;
        QTest::mouseClick(captionOf(*shown, c.buttons, Save), Qt::LeftButton);
        const bool saved = c.message == Saved;
        EXPECT_EQ(messages.texts(), QStringList{saved ? Saved : c.message.arg(row)});

        const std::vector<FileRecord> after = fileRecords(folder.databasePath(), u(c.table), {});
        ASSERT_EQ(after.size(), before.size());
        // Every field but those typed goes back as the file held it; refused, nothing changes at all.
        QStringList changed = c.renumbered;
        for (const TypedField& typed : c.typed)
            changed << u(typed.field);
        for (int i = 0; i < before[place].columns.size(); ++i) {
            const QString& column = before[place].columns[i];
            if (saved && changed.contains(column.section(QLatin1Char('='), 0, 0))) continue;
            EXPECT_EQ(after[place].columns.value(i), column);
        }
        if (!saved) continue;
        for (const TypedField& typed : c.typed)
            EXPECT_TRUE(after[place].columns.contains(
                u("%1=%2:%3").arg(u(typed.field)).arg(SQLITE_TEXT).arg(typed.text.toUtf8().toHex())))
                << typed.field;
    }
}

// A booking adds to the total the account stores in whole cents, never through a double, whatever kind
// another program stored it as: into 2^53+1 it gives the exact sum. A total stored as no number takes
// nothing, and the refusal names the account and the total.
TEST(UntouchedRows, ABookingAddsToAnOddTotalExactlyOrNamesTheAccountAndTheTotal) {
    const QString notSaved = u("\n没有保存，表中的记录保持原样。");
    struct Case {
        const char* what;
        const char* total;
        const char* kind;
        // The grid booking into 银行, the cells typed into the row 增加 opened.
        std::function<std::unique_ptr<ShownPage>()> open;
        std::function<GridControl&(ShownPage&)> grid;
        GridButtons buttons;
        std::vector<std::pair<int, QString>> typed;
        QString message;
        // What 银行's total holds afterwards.
        QString after;
        // What the program stored before: the two accounts, and what else the grid lists.
        std::function<void()> records = addAccounts;
    };
    const auto transfers = opened(3, &AccountsPage::ShowAccountsPage, &AccountsPage::ShowTransfersTab);
    const auto transferGrid = [](ShownPage& s) -> GridControl& {
        return *pageOf<AccountsPage>(s).Transfers->MS20;
    };
    const auto transferOf = [](const char* amount) {
        return std::vector<std::pair<int, QString>>{
            {1, u("现金")}, {2, u("银行")}, {3, u(amount)}, {4, u("2026-3-5")}};
    };
    const std::vector<Case> cases = {
        {"a transfer into 2^53+1", "转账金额", "an integer past 2^53", transfers, transferGrid,
         image6(16, 31), transferOf("7"), Saved, u("integer:9007199254741000")},
        {"a loan into 2^53+1",
         "借款金额",
         "an integer past 2^53",
         opened(4, &LoansPage::ShowLoansPage),
         [](ShownPage& s) -> GridControl& { return *pageOf<LoansPage>(s).Borrowing->Loans; },
         image6(20, 35),
         {{LoanDateColumn, u("2026-2-1")}, {LoanAccountColumn, u("银行")}, {LoanAmountColumn, u("70")}},
         Saved,
         u("integer:9007199254741063")},
        {"a repayment out of 2^53+1",
         "还款金额",
         "an integer past 2^53",
         openedWithFirstChosen(
             opened(4, &LoansPage::ShowLoansPage),
             [](ShownPage& s) -> GridControl& { return *pageOf<LoansPage>(s).Borrowing->Loans; }),
         [](ShownPage& s) -> GridControl& { return *pageOf<LoansPage>(s).Borrowing->Repayments; },
         image6(23, 38),
         {{RepaymentDateColumn, u("2026-2-1")},
          {RepaymentAccountColumn, u("银行")},
          {RepaymentAmountColumn, u("30")},
          {RepaymentPayerColumn, u("张三")}},
         Saved,
         u("integer:9007199254740963"),
         [] { addLoan("借入表"); }},
        // No whole number of cents it could be stored as is exact.
        {"a transfer of cents into 2^53+1", "转账金额", "an integer past 2^53", transfers, transferGrid,
         image6(16, 31), transferOf("7.5"),
         u("账户“银行”的转账金额将超出能精确到分保存的范围（最大 70,368,744,177,664.00）。") + notSaved,
         u("integer:9007199254740993")},
        {"a transfer into +Inf", "转账金额", "+Inf", transfers, transferGrid, image6(16, 31), transferOf("7"),
         u("账户“银行”的转账金额不是一个数，无法把金额记入这个账户。") + notSaved, u("real:Inf")},
        {"a transfer into -Inf", "转账金额", "-Inf", transfers, transferGrid, image6(16, 31), transferOf("7"),
         u("账户“银行”的转账金额不是一个数，无法把金额记入这个账户。") + notSaved, u("real:-Inf")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
        c.records();
        const QString path = folder.databasePath();
        otherProgramInserts(path, u("update 账户表 set %1 = ? where 账户名称 = '银行'").arg(u(c.total)),
                            oddKind(c.kind));
        const QString cashBefore = accountTotal(path, u("现金"), c.total);

        std::unique_ptr<ShownPage> shown = c.open();
        GridControl& grid = c.grid(*shown);
        QTest::mouseClick(captionOf(*shown, c.buttons, Add), Qt::LeftButton);
        for (const auto& [column, text] : c.typed)
            grid.setTextMatrix(grid.Rows() - 1, column, text);
        ScriptedMessages messages;
        QTest::mouseClick(captionOf(*shown, c.buttons, Save), Qt::LeftButton);
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_EQ(accountTotal(path, u("银行"), c.total), c.after);
        // The other side of a transfer moves with it, or stays with it.
        if (c.message != Saved || std::string(c.total) != "转账金额")
            EXPECT_EQ(accountTotal(path, u("现金"), c.total), cashBefore);
        else
            EXPECT_EQ(accountTotal(path, u("现金"), c.total), u("integer:-7"));
    }
}
