#include "UserActions.h"
#include "data/PasswordHash.h"
#include "data/ProgramFolder.h"
#include "data/Recordset.h"
#include "data/ValueText.h"
#include "loans/LoanSide.h"
#include "shell/MainWindow.h"
#include "support/PrintQString.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// A save or a delete that writes into records another grid or panel of the window lists (a rename carried
// into subcategories, a repayment into its loan, a transfer into the totals the accounts list) is the
// program's own write: the other grid's next save or delete stores, as it would have without it. Only
// another program's change of a record is a record no longer as it was shown.

namespace {

const QString Saved = QStringLiteral("保存完毕。");
const QString DeleteQuestion = QStringLiteral("确定要删除当前记录吗？");

// One thing the user does; false, having said why, where the window offered nothing it names.
using Step = std::function<bool(MainWindow&)>;

Step does(UserAction action) {
    return [action](MainWindow& window) {
        const bool done = Perform(window, action);
        QApplication::processEvents();
        if (!done) ADD_FAILURE() << "could not " << Describe(action).toStdString();
        return done;
    };
}
Step page(int index) {
    return does({UserDoes::OpenPage, {}, index});
}
Step tab(int k) {
    return does({UserDoes::OpenTab, {}, k});
}
Step click(const char* grid, int row, int column) {
    return does({UserDoes::ClickCell, u(grid), row, column});
}
Step command(const char* caption) {
    return does({UserDoes::RunCommand, u(caption)});
}
Step option(const char* name) {
    return does({UserDoes::ClickOption, u(name)});
}
// The cell clicked, and the text typed into the box laid over it, or chosen from the list opened under it.
Step fill(const char* grid, int row, int column, const char* text) {
    return [=](MainWindow& window) {
        if (!click(grid, row, column)(window)) return false;
        PopupChoiceList& list = *window.Form.List1;
        if (!list.isVisible()) return does({UserDoes::Type, u(text)})(window);
        for (int entry = 0; entry < list.count(); ++entry)
            if (list.item(entry)->text() == u(text)) return does({UserDoes::ChooseItem, {}, entry})(window);
        ADD_FAILURE() << "no entry " << text << " under " << grid;
        return false;
    };
}

// The cell clicked, and a day of the date picker opened under it picked.
Step pickDay(const char* grid, int row, int column) {
    return [=](MainWindow& window) {
        if (!click(grid, row, column)(window)) return false;
        if (DatePickerDialog* picker = window.Form.Picker.window(); picker != nullptr && picker->isVisible())
            for (int cell = 0; cell < 42; ++cell)
                if (!picker->layout().PickedDate(cell).isEmpty())
                    return does({UserDoes::PickDay, {}, cell})(window);
        ADD_FAILURE() << "no date picker under " << grid;
        return false;
    };
}

// How many records the query counts in the program's file.
int counted(const QString& sql) {
    Recordset rs = Recordset::Open(ProgramFolder::file(DatabaseFileName), sql);
    return rs.IsEOF() ? -1 : rs.Value(0).toInt();
}

struct Pair {
    const char* what;
    std::function<void()> records;
    // The save of one grid, each of whose 保存 says "保存完毕。", that writes into what the other lists.
    std::vector<Step> first;
    int firstSaves;
    // The other grid's save, and the query that counts 1 once the file holds what it stored.
    std::vector<Step> save;
    const char* stored;
    // The other grid's delete of the row chosen, and the query that counts 0 once its record is gone; none
    // where the grid has no 删除.
    std::vector<Step> choose;
    const char* deleteCaption;
    const char* deleted;
    // What the delete asks, where it is not the grids' question; whether the save stores without a word,
    // as an entry's does.
    const char* asked = nullptr;
    bool savesSilently = false;
};

void addAccounts() {
    AddRow(u("账户表"), {{"账户名称", u("现金")}, {"初始金额", 100}, {"区别", 1}});
    AddRow(u("账户表"), {{"账户名称", u("银行")}, {"初始金额", 200}, {"区别", 2}});
}

// An income entry of this month, which the entry tab shows as it opens, booked to 现金.
void addIncomeEntry() {
    addAccounts();
    AddRow(u("收入表"), {{"时间", QDate::currentDate().toString(u("yyyy-MM-dd"))},
                         {"项目大类", u("工资")},
                         {"项目", u("基本")},
                         {"金额", 8},
                         {"账户", u("现金")},
                         {"区别1", 1}});
}

void addLoanWithRepayment() {
    addAccounts();
    AddRow(u("借入表"), {{"时间", u("2026-01-05")},
                         {"账户", u("现金")},
                         {"借款金额", 500},
                         {"区别", 1},
                         {"区别1", u("2026-01-05 10:00:01")}});
    AddRow(u("借入还款表"), {{"还款日期", u("2026-02-01")},
                             {"还款账户", u("现金")},
                             {"还款金额", 20},
                             {"保存", 1},
                             {"区别", 1},
                             {"区别1", u("2026-01-05 10:00:01")}});
}

// On the tab of the side, a category added, a subcategory saved under it (its row then known by every
// field of its record), and the category renamed: the rename is carried into the subcategory's record. The
// captions are 增加 of the majors, then the majors' grid, 保存, 增加 of the subcategories, their grid and
// 保存.
struct TreeNames {
    int tab;
    const char* add;
    const char* major;
    const char* save;
    const char* addSub;
    const char* sub;
    const char* saveSub;
};

std::vector<Step> categoryAddedThenRenamed(const TreeNames& tree) {
    return {page(2),
            tab(tree.tab),
            command(tree.add),
            fill(tree.major, 1, 1, "礼金"),
            command(tree.save),
            click(tree.major, 1, 1),
            command(tree.addSub),
            fill(tree.sub, 1, 1, "红包"),
            command(tree.saveSub),
            fill(tree.major, 1, 1, "人情"),
            command(tree.save)};
}

std::vector<Pair> pairs() {
    return {
        {"income: a major category renamed, then its subcategories",
         [] {},
         categoryAddedThenRenamed(
             {1, "Label24(14)", "MS8", "Label24(16)", "Label24(17)", "MS9", "Label24(19)"}),
         3,
         {fill("MS9", 1, 2, "hb"), command("Label24(19)")},
         "select count(*) from 收入分类表 where 项目大类 = '人情' and 项目小类 = '红包' and 快速代码 = 'hb'",
         {click("MS9", 1, 1)},
         "Label24(18)",
         "select count(*) from 收入分类表"},
        {"expense: a major category renamed, then its subcategories",
         [] {},
         categoryAddedThenRenamed(
             {2, "Label24(20)", "MS10", "Label24(22)", "Label24(23)", "MS11", "Label24(25)"}),
         3,
         {fill("MS11", 1, 2, "hb"), command("Label24(25)")},
         "select count(*) from 支出分类表 where 项目大类 = '人情' and 项目小类 = '红包' and 快速代码 = 'hb'",
         {click("MS11", 1, 1)},
         "Label24(24)",
         "select count(*) from 支出分类表"},
        {"a repayment saved, then its loan",
         addLoanWithRepayment,
         {page(4), click("MS23", 1, 1), command("Label24(38)"), fill("MS24", 2, 2, "现金"),
          fill("MS24", 2, 3, "30"), command("Label24(40)")},
         1,
         {fill("MS23", 1, LoanNoteColumn, "房租"), command("Label24(37)")},
         "select count(*) from 借入表 where 备注 = '房租' and 已还款 = 50 and 剩余金额 = 450",
         {click("MS23", 1, 1)},
         "Label24(36)",
         "select count(*) from 借入表"},
        {"a repayment deleted, then its loan",
         addLoanWithRepayment,
         {page(4), click("MS23", 1, 1), click("MS24", 1, 1),
          [](MainWindow& window) {
              ScriptedMessages yes;
              yes.answerYes();
              const bool done = command("Label24(39)")(window);
              EXPECT_EQ(yes.texts(), QStringList{DeleteQuestion});
              return done;
          }},
         0,
         {fill("MS23", 1, LoanNoteColumn, "房租"), command("Label24(37)")},
         "select count(*) from 借入表 where 备注 = '房租' and 已还款 = 0 and 剩余金额 = 500",
         {click("MS23", 1, 1)},
         "Label24(36)",
         "select count(*) from 借入表"},
        {"a loan saved, then its repayments",
         addLoanWithRepayment,
         {page(4), fill("MS23", 1, LoanAmountColumn, "600"), command("Label24(37)")},
         1,
         {command("Label24(38)"), fill("MS24", 2, 2, "现金"), fill("MS24", 2, 3, "30"),
          command("Label24(40)")},
         "select count(*) from 借入表 where 借款金额 = 600 and 已还款 = 50 and 剩余金额 = 550",
         {click("MS24", 1, 1)},
         "Label24(39)",
         "select count(*) from 借入还款表"},
        {"an account renamed, then the transfers naming it",
         [] {
             addAccounts();
             AddRow(u("转账表"), {{"转出账户", u("现金")},
                                  {"转入账户", u("银行")},
                                  {"转账金额", 10},
                                  {"转账时间", u("2026-02-01")},
                                  {"区别", 1},
                                  {"区别1", u("2026-02-01 10:00:00")}});
         },
         {page(3), tab(2), tab(1), fill("MS18", 1, 1, "零钱"), command("Label24(30)"), tab(2)},
         1,
         {command("Label24(31)"), fill("MS20", 2, 1, "零钱"), fill("MS20", 2, 2, "银行"),
          fill("MS20", 2, 3, "30"), pickDay("MS20", 2, 4), command("Label24(33)")},
         "select count(*) from 转账表 where 转出账户 = '零钱' and 转账金额 = 30",
         {click("MS20", 1, 1)},
         "Label24(32)",
         "select count(*) from 转账表"},
        {"a transfer saved, then the accounts whose totals it moved",
         addAccounts,
         {page(3), tab(2), command("Label24(31)"), fill("MS20", 1, 1, "现金"), fill("MS20", 1, 2, "银行"),
          fill("MS20", 1, 3, "30"), pickDay("MS20", 1, 4), command("Label24(33)"), tab(1)},
         1,
         {fill("MS18", 1, 1, "零钱"), command("Label24(30)")},
         "select count(*) from 账户表 where 账户名称 = '零钱' and 转账金额 = -30",
         {click("MS18", 2, 1)},
         "Label24(29)",
         "select count(*) from 账户表 where 账户名称 = '银行'"},
        {"an account renamed, then the income entry naming it",
         addIncomeEntry,
         {page(1), page(3), fill("MS18", 1, 1, "零钱"), command("Label24(30)"), page(1)},
         1,
         {command("Label24(11)"), does({UserDoes::ClickBox, u("Text11")}), does({UserDoes::Type, u("年终")}),
          command("Label24(13)")},
         "select count(*) from 收入表 where 备注 = '年终' and 账户 = '零钱'",
         {},
         "Label24(12)",
         "select count(*) from 收入表",
         "是否删除当前记录？",
         true},
        {"an entry's amount changed, then the accounts whose totals it moved",
         addIncomeEntry,
         {page(3), page(1), command("Label24(11)"), does({UserDoes::ClickBox, u("Text9")}),
          does({UserDoes::Type, u("50")}), command("Label24(13)"), page(3)},
         0,
         // The list shows 银行 first.
         {fill("MS18", 2, 1, "零钱"), command("Label24(30)")},
         "select count(*) from 账户表 where 账户名称 = '零钱'",
         {click("MS18", 2, 1)},
         "Label24(29)",
         "select count(*) from 账户表 where 账户名称 = '现金'"},
        {"a subcategory renamed, then the month budget under it",
         [] {
             AddRow(u("支出大类"), {{"类目", u("交通")}});
             AddRow(u("支出分类表"), {{"项目大类", u("交通")}, {"项目小类", u("打车")}});
             AddRow(u("预算表"), {{"日期", QDate::currentDate().toString(u("yyyy-MM-01"))},
                                  {"项目大类", u("交通")},
                                  {"项目小类", u("打车")},
                                  {"预算金额", 80},
                                  {"区别1", 1}});
         },
         {page(2), tab(2), click("MS10", 1, 1), fill("MS11", 1, 1, "出租车"), command("Label24(25)"), page(5),
          option("Option2"), click("MSF1", 1, 1)},
         1,
         {fill("MSF2", 1, 2, "90"), command("Label17(6)")},
         "select count(*) from 预算表 where 项目小类 = '出租车' and 预算金额 = 90",
         {},
         nullptr,
         nullptr},
        {"a member renamed, then the members",
         [] {
             for (const char* member : {"妈妈", "爸爸"})
                 AddRow(u("成员表"), {{"用户名", u(member)}, {"用户密码", MakePasswordHashText(u("pw"))}});
         },
         {page(6), fill("MSF4", 2, 1, "母亲"), command("Label17(16)")},
         1,
         {fill("MSF4", 3, 3, "出纳"), command("Label17(16)")},
         "select count(*) from 成员表 where 用户名 = '爸爸' and 备注 = '出纳'",
         {click("MSF4", 2, 1)},
         "Label17(15)",
         "select count(*) from 成员表 where 用户名 = '母亲'"},
    };
}

bool run(const std::vector<Step>& steps, MainWindow& window) {
    for (const Step& step : steps)
        if (!step(window)) return false;
    return true;
}

} // namespace

TEST(ProgramsOwnWrites, TheOtherGridsNextSaveOrDeleteStores) {
    for (const Pair& pair : pairs()) {
        for (const bool deletes : {false, true}) {
            if (deletes && pair.deleteCaption == nullptr) continue;
            SCOPED_TRACE(pair.what);
            SCOPED_TRACE(deletes ? "then a delete" : "then a save");
            TestProgramFolder folder;
            pair.records();
            MainWindow window;
            window.LoadMainWindow();
            window.show();
            ScriptedMessages messages;
            // Each case goes on to the next whatever this one met.
            if (!run(pair.first, window) || messages.texts() != QStringList(pair.firstSaves, Saved)) {
                ADD_FAILURE() << "the first command said: " << messages.texts().join(u(" / ")).toStdString();
                continue;
            }
            messages.clear();
            if (deletes) {
                if (!run(pair.choose, window)) continue;
                messages.answerYes();
                command(pair.deleteCaption)(window);
                EXPECT_EQ(messages.texts(),
                          QStringList{pair.asked != nullptr ? u(pair.asked) : DeleteQuestion});
                EXPECT_EQ(counted(u(pair.deleted)), 0);
            } else {
                if (!run(pair.save, window)) continue;
                EXPECT_EQ(messages.texts(), pair.savesSilently ? QStringList{} : QStringList{Saved});
                EXPECT_EQ(counted(u(pair.stored)), 1);
            }
        }
    }
}
