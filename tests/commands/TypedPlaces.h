#pragma once

#include "StoredValues.h"
#include "accounts/AccountListTab.h"
#include "accounts/AccountsPage.h"
#include "accounts/TransfersTab.h"
#include "bookkeeping/BookkeepingPage.h"
#include "bookkeeping/EntrySide.h"
#include "bookkeeping/EntryTab.h"
#include "categories/CategoriesPage.h"
#include "categories/CategoryTree.h"
#include "desktop/DesktopPage.h"
#include "loans/LoanSide.h"
#include "loans/LoanTab.h"
#include "loans/LoansPage.h"
#include "members/MemberColumns.h"
#include "members/MemberListTab.h"
#include "members/MembersPage.h"
#include "notebook/DiaryTab.h"
#include "notebook/ScheduleTab.h"
#include "notebook/ToolsPage.h"
#include "plans/BudgetTab.h"
#include "plans/PlanSide.h"
#include "plans/PlanTab.h"
#include "plans/PlansPage.h"
#include "platform/CaptionLabel.h"
#include "platform/GridControl.h"
#include "services/RowChooser.h"
#include "shell/MainWindow.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <functional>
#include <vector>

// Every grid and panel of the main window that takes typing and that a move asks about, as the user and
// the file see it: the question's caption, the page, the table its 保存 stores into with the field of
// each cell or box it stores, the tables that save may change besides, and the captions of its 保存 and
// 删除. Written out here, apart from the program's own lists, so that what a grid holds typed is worked
// out from what it shows and what the file holds.

struct PlaceField {
    // The grid's column, or the box's position among the panel's.
    int at;
    const char* name;
    ValueKind kind;
    // What its save stores for a cell left empty, where that is not nothing.
    const char* emptyStoredAs = nullptr;
};

// What a save of the field stores for a text typed into it, read as the file holds it.
inline QString StoredForTyped(const PlaceField& field, const QString& typed) {
    if (typed.isEmpty() && field.emptyStoredAs != nullptr) return QString::fromUtf8(field.emptyStoredAs);
    return ShownValue(field.kind, typed);
}

struct TypedPlace {
    const char* what;
    const char* caption;
    int page;
    const char* table;
    std::vector<PlaceField> fields;
    std::vector<const char*> sideTables;
    const char* saveCaption;
    const char* deleteCaption;
    // A grid's, whose rows carry their records; null for a panel.
    std::function<GridControl*(MainWindow&)> grid = {};
    // A panel's boxes, by the fields' positions.
    std::function<std::vector<QWidget*>(MainWindow&)> boxes = {};
    // Where a grid's rows do not carry their records (the month budget): the rows that do not show what
    // the file holds, worked out its own way.
    std::function<QStringList(MainWindow&, const StoredFile&)> ownDifferences = {};
    // Where what is typed into it counts only at times (the diary's, once 新日志 has begun an entry that
    // its 保存 stores): whether it does now.
    std::function<bool(MainWindow&)> takesTyping = {};

    bool isGrid() const { return bool(grid); }
};

// What a panel's box shows: the diary's title is the cell its box writes.
inline QString BoxText(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    if (auto* edit = qobject_cast<QTextEdit*>(box)) return edit->toPlainText();
    if (auto* grid = qobject_cast<GridControl*>(box)) return grid->TextMatrix(1, 2);
    return {};
}

// The amounts the month budget lists against the sum of the month's budgets of each subcategory, in the
// edit view, for the category chosen.
inline QStringList BudgetDifferences(MainWindow& w, const StoredFile& file) {
    BudgetTab& tab = *w.Plans->Budget;
    QStringList differences;
    // The edit view lists a subcategory and its amount a row; read by its columns, not by the mode
    // buttons, which a click on the other mode has switched before the amounts are asked about.
    if (tab.MSF2->Cols() != 3) return differences;
    // With no category chosen, every amount typed differs from a file that has none to hold it.
    const QString category =
        tab.CategoryRows->Row() >= 1 ? tab.MSF1->TextMatrix(tab.CategoryRows->Row(), 1) : QString();
    const QDate today = QDate(2026, 3, 15);
    QStringList seen;
    for (int row = 1; row < tab.MSF2->Rows(); ++row) {
        const QString name = tab.MSF2->TextMatrix(row, 1);
        const QString shown = ShownValue(ValueKind::Amount, tab.MSF2->TextMatrix(row, 2));
        if (name.isEmpty() || seen.contains(name.toLower())) {
            if (!shown.isEmpty()) differences << QStringLiteral("第%1行").arg(row);
            continue;
        }
        seen << name.toLower();
        if (category.isEmpty()) {
            if (!shown.isEmpty()) differences << QStringLiteral("第%1行").arg(row);
            continue;
        }
        qint64 cents = 0;
        bool any = false;
        const auto table = file.find(QStringLiteral("预算表"));
        if (table != file.end())
            for (const StoredRecord& record : table->second) {
                const std::optional<QDate> day = DayOfText(record.value(QStringLiteral("日期")).text);
                if (!day || day->year() != today.year() || day->month() != today.month()) continue;
                if (record.value(QStringLiteral("项目大类")).text.toLower() != category.toLower() ||
                    record.value(QStringLiteral("项目小类")).text.toLower() != name.toLower())
                    continue;
                const QString amount =
                    StoredValueText(ValueKind::Amount, record.value(QStringLiteral("预算金额")));
                if (amount.startsWith(QChar(u'¢'))) {
                    cents += amount.mid(1).toLongLong();
                    any = true;
                }
            }
        const QString stored = any ? QStringLiteral("¢%1").arg(cents) : QString();
        if (shown != stored)
            differences << QStringLiteral("第%1行 %2: %3 / %4").arg(row).arg(name, shown, stored);
    }
    return differences;
}

inline std::vector<TypedPlace> TypedPlaces() {
    using K = ValueKind;
    const auto entryFields = std::vector<PlaceField>{
        {DateBox, "时间", K::Date},     {ItemBox, "项目", K::Text},    {PayerBox, "收付款人", K::Text},
        {AmountBox, "金额", K::Amount}, {AccountBox, "账户", K::Text}, {NoteBox, "备注", K::Text}};
    const auto loanFields = [](const char* member, const char* due, const char* outsider) {
        return std::vector<PlaceField>{
            {LoanDateColumn, "时间", K::Date},   {LoanAccountColumn, "账户", K::Text},
            {LoanMemberColumn, member, K::Text}, {LoanAmountColumn, "借款金额", K::Amount},
            {LoanDueColumn, due, K::Date},       {LoanOutsiderColumn, outsider, K::Text},
            {LoanNoteColumn, "备注", K::Text}};
    };
    const std::vector<PlaceField> repaymentFields{{RepaymentDateColumn, "还款日期", K::Date},
                                                  {RepaymentAccountColumn, "还款账户", K::Text},
                                                  {RepaymentAmountColumn, "还款金额", K::Amount},
                                                  {RepaymentPayerColumn, "还款人", K::Text},
                                                  {RepaymentNoteColumn, "备注", K::Text}};
    const std::vector<PlaceField> planFields{{PlanNameColumn, "计划名称", K::Text},
                                             {PlanStartColumn, "开始时间", K::Date},
                                             {PlanEndColumn, "结束时间", K::Date},
                                             {PlanAmountColumn, "计划金额", K::Amount},
                                             // A plan stored without a note reads "备注" in it.
                                             {PlanNoteColumn, "备注", K::Text, "备注"}};
    const std::vector<const char*> accountRecords{"收入表", "支出表",     "转账表",    "借入表",
                                                  "借出表", "借入还款表", "借出还款表"};
    return {
        {"账户管理",
         "账户管理",
         3,
         "账户表",
         {{1, "账户名称", K::Text}, {2, "初始金额", K::Amount}},
         accountRecords,
         "Label24(30)",
         "Label24(29)",
         [](MainWindow& w) { return w.Accounts->List->MS18; }},
        {"账户转账",
         "账户转账",
         3,
         "转账表",
         {{1, "转出账户", K::Text},
          {2, "转入账户", K::Text},
          {3, "转账金额", K::Amount},
          {4, "转账时间", K::Date},
          {5, "备注", K::Text}},
         {"账户表"},
         "Label24(33)",
         "Label24(32)",
         [](MainWindow& w) { return w.Accounts->Transfers->MS20; }},
        {"收入分类 项目大类",
         "项目大类",
         2,
         "收入大类",
         {{1, "类目", K::Text}},
         {"收入分类表", "收入表"},
         "Label24(16)",
         "Label24(15)",
         [](MainWindow& w) { return w.Categories->IncomeTree->majorGrid; }},
        {"收入分类 项目小类",
         "项目小类",
         2,
         "收入分类表",
         {{1, "项目小类", K::Text}, {2, "快速代码", K::Text}},
         {"收入表"},
         "Label24(19)",
         "Label24(18)",
         [](MainWindow& w) { return w.Categories->IncomeTree->subcategoryGrid; }},
        {"支出分类 项目大类",
         "项目大类",
         2,
         "支出大类",
         {{1, "类目", K::Text}},
         {"支出分类表", "支出表", "预算表"},
         "Label24(22)",
         "Label24(21)",
         [](MainWindow& w) { return w.Categories->ExpenseTree->majorGrid; }},
        {"支出分类 项目小类",
         "项目小类",
         2,
         "支出分类表",
         {{1, "项目小类", K::Text}, {2, "快速代码", K::Text}},
         {"支出表", "预算表"},
         "Label24(25)",
         "Label24(24)",
         [](MainWindow& w) { return w.Categories->ExpenseTree->subcategoryGrid; }},
        {"借入管理 借款",
         "借入记录",
         4,
         "借入表",
         loanFields("借款人", "预计还款日期", "放款人"),
         {"账户表", "借入还款表"},
         "Label24(37)",
         "Label24(36)",
         [](MainWindow& w) { return w.Loans->Borrowing->Loans; }},
        {"借入管理 还款",
         "借入还款",
         4,
         "借入还款表",
         repaymentFields,
         {"借入表", "账户表"},
         "Label24(40)",
         "Label24(39)",
         [](MainWindow& w) { return w.Loans->Borrowing->Repayments; }},
        {"借出管理 借款",
         "借出记录",
         4,
         "借出表",
         loanFields("放款人", "预计还款期", "借款人"),
         {"账户表", "借出还款表"},
         "Label17(2)",
         "Label17(1)",
         [](MainWindow& w) { return w.Loans->Lending->Loans; }},
        {"借出管理 还款",
         "借出还款",
         4,
         "借出还款表",
         repaymentFields,
         {"借出表", "账户表"},
         "Label17(5)",
         "Label17(4)",
         [](MainWindow& w) { return w.Loans->Lending->Repayments; }},
        {"收入计划",
         "收入计划",
         5,
         "收入计划表",
         planFields,
         {},
         "Label17(9)",
         "Label17(8)",
         [](MainWindow& w) { return w.Plans->IncomePlans->Grid; }},
        {"支出计划",
         "支出计划",
         5,
         "支出计划表",
         planFields,
         {},
         "Label17(12)",
         "Label17(11)",
         [](MainWindow& w) { return w.Plans->ExpensePlans->Grid; }},
        {"收支预算",
         "本月预算",
         5,
         "预算表",
         {{2, "预算金额", K::Amount}},
         {},
         "Label17(6)",
         nullptr,
         [](MainWindow& w) { return w.Plans->Budget->MSF2; },
         {},
         BudgetDifferences},
        {"成员管理",
         "家庭成员",
         6,
         "成员表",
         {{MemberNameColumn, "用户名", K::Text}, {MemberNoteColumn, "备注", K::Text}},
         {},
         "Label17(16)",
         "Label17(15)",
         [](MainWindow& w) { return w.Members->List->MSF4; }},
        {"收入记账",
         "收入记账",
         1,
         "收入表",
         entryFields,
         {"账户表"},
         "Label24(13)",
         "Label24(12)",
         {},
         [](MainWindow& w) {
             const auto& b = w.Bookkeeping->Income.boxes;
             return std::vector<QWidget*>(b.begin(), b.end());
         }},
        {"支出记账",
         "支出记账",
         1,
         "支出表",
         entryFields,
         {"账户表"},
         "Label24(9)",
         "Label24(8)",
         {},
         [](MainWindow& w) {
             const auto& b = w.Bookkeeping->Expense.boxes;
             return std::vector<QWidget*>(b.begin(), b.end());
         }},
        {"记事本",
         "记事本",
         7,
         "日记表",
         {{0, "标题", K::Text}, {1, "内容", K::Text}},
         {},
         "Label17(19)",
         "Label17(18)",
         {},
         [](MainWindow& w) {
             // The title the box writes is the entry row's. It is read whatever the mode buttons show: a
             // click on 查找日志 has checked it before the entry is asked about.
             DiaryTab& diary = *w.Tools->Diary;
             return std::vector<QWidget*>{diary.MSF10, diary.Text3};
         },
         {},
         // What is typed before 新日志, or after a save, is no entry: 保存 is closed and stores none of it.
         [](MainWindow& w) {
             const CaptionLabel* save = w.Tools->findChild<CaptionLabel*>(QStringLiteral("Label17(19)"));
             return w.Tools->Diary->Mode() == DiaryMode::Write && save != nullptr && save->isEnabled();
         }},
        {"事务安排",
         "事务安排",
         7,
         "日程表",
         {{0, "日程内容", K::Text}, {1, "日期", K::Text}},
         {},
         "Label17(20)",
         nullptr,
         {},
         [](MainWindow& w) {
             const auto& b = w.Tools->Schedule->Text5;
             return std::vector<QWidget*>(b.begin(), b.end());
         }},
    };
}
