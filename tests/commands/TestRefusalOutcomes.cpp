/*
 * Runs commands that must be refused against a fresh program folder and checks two things: the
 * messages shown, in order, and that the tables the booking touches read the same afterwards. Each
 * case stores its records first. Some cases then rewrite a stored amount with raw SQL, so it lands
 * past the program's own checks. Each case then opens its page and runs one command through the
 * clicks a user would make. The other two tests check that a record with an unbookable amount is
 * still deleted, with account totals taken from what is left, and that an odd opening amount is
 * written back as stored.
 */
#include "ShownPages.h"
#include "accounts/AccountsPage.h"
#include "accounts/TransfersTab.h"
#include "bookkeeping/BookkeepingPage.h"
#include "bookkeeping/EntrySide.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/MoneyText.h"
#include "data/ProgramFolder.h"
#include "data/Recordset.h"
#include "data/ValueText.h"
#include "loans/LoanTab.h"
#include "loans/LoansPage.h"
#include "platform/GridControl.h"
#include "support/PrintQString.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QLineEdit>
#include <QTest>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A refused command tells what became of itself, and of nothing else: a delete that can't be done says
// it deleted nothing, a save that can't be done says it saved nothing, whatever the reason.

namespace {

// The largest total an account can hold, as an amount. Cases put a total at or next to it, so one
// more cent, or a cent taken from the negative bound, crosses the range.
const double Largest = CentsToAmount(LargestAmountCents);
// The ending shared by every message about a total that would leave the range. Each case puts the
// account and the total field before it.
const QString PastLargest = u("将超出能精确到分保存的范围（最大 70,368,744,177,664.00）。");
const QString GridQuestion = u("确定要删除当前记录吗？");
// The last line each refusal adds. It differs between the entry panel and the grids, and between a
// save and a delete, so a case that expects the wrong kind fails on this suffix.
const QString EntryNotSaved = u("\n这一笔没有保存，记录和账户金额都保持原样。");
const QString EntryNotDeleted = u("\n这一笔没有删除，记录和账户金额都保持原样。");
const QString GridNotSaved = u("\n没有保存，表中的记录保持原样。");
const QString GridNotDeleted = u("\n没有删除，记录保持原样。");

// Stores one account row with an opening amount of 0 and the named total field set to the given
// amount. No other field is set here.
void account(const char* name, const char* total, double amount) {
    AddRow(u("账户表"), {{"账户名称", u(name)}, {"初始金额", 0}, {total, amount}});
}

// Stores one income entry on the cash account, with a fixed date and category. Taking a QVariant
// lets cases pass an int or a double.
void income(const QVariant& amount) {
    AddRow(u("收入表"), {{"时间", u("2026-03-02")},
                         {"项目", u("奖金")},
                         {"金额", amount},
                         {"账户", u("现金")},
                         {"项目大类", u("工资")}});
}

// What another program may leave in a file: SQL, as it stores it, past the program's own checks.
void storedElsewhere(const QString& sql) {
    // Runs the SQL on a connection of its own to the database file, so no page code sees or checks
    // it.
    Connection::of(ProgramFolder::file(DatabaseFileName)).execute(sql);
}

// Takes a snapshot of the six tables a booking can touch: each table's name, followed by the text
// of its rows. A single comparison then shows which table changed.
QStringList everyTable() {
    QStringList rows;
    for (const char* table : {"收入表", "支出表", "账户表", "转账表", "借入表", "借入还款表"})
        rows << u(table) << TableText(u(table));
    return rows;
}

BookkeepingPage& bookkeeping(ShownPage& shown) {
    return pageOf<BookkeepingPage>(shown);
}

// The order matches the income tab's captions, so each value is an offset from the first of them.
enum EntryCommand { AddEntry, EditEntry, DeleteEntry, SaveEntry };

// The income tab's 增加 .. 保存 are its captions from 10 on.
void clickIncomeCommand(ShownPage& shown, int command) {
    QTest::mouseClick(bookkeeping(shown).Label24[10 + command], Qt::LeftButton);
}

// Clicks the button's caption, not its picture.
void clickGridButton(ShownPage& shown, const GridButtons& buttons, GridButton button) {
    QTest::mouseClick(captionOf(shown, buttons, button), Qt::LeftButton);
}

} // namespace

TEST(RefusalOutcomes, ARefusedSaveOrDeleteTellsOnlyWhatBecameOfItself) {
    // Each opener builds a page only when called, which happens after the case's records are
    // stored, so the page reads them as it opens.
    const auto incomeTab = opened(1, &BookkeepingPage::ShowBookkeepingPage);
    const auto transfersTab = opened(3, &AccountsPage::ShowAccountsPage, &AccountsPage::ShowTransfersTab);
    const auto borrowingTab = opened(4, &LoansPage::ShowLoansPage);
    // Adds an entry and fills all six boxes. The amount is one cent, which is enough to push a
    // total already at Largest past the range. The empty texts leave those boxes empty.
    const auto saveIncome = [](ShownPage& shown) {
        clickIncomeCommand(shown, AddEntry);
        const std::array<const char*, 6> typed = {"2026-3-5", "奖金", "", "0.01", "现金", ""};
        for (int box = 0; box < 6; ++box)
            bookkeeping(shown).Income.boxes[size_t(box)]->setText(u(typed[size_t(box)]));
        clickIncomeCommand(shown, SaveEntry);
    };
    // The tab opens on its first entry.
    const auto deleteIncome = [](ShownPage& shown) { clickIncomeCommand(shown, DeleteEntry); };
    // Builds a command that edits the current entry, sets one box's text and saves. As the cases
    // use it, box 3 is the amount and box 4 is the account.
    const auto editIncome = [](int box, const char* typed) {
        return [box, text = u(typed)](ShownPage& shown) {
            clickIncomeCommand(shown, EditEntry);
            bookkeeping(shown).Income.boxes[size_t(box)]->setText(text);
            clickIncomeCommand(shown, SaveEntry);
        };
    };
    // An entry of 10 that another program changed to an amount no account total can take.
    const auto unbookableIncome = [] {
        account("现金", "收入金额", 10);
        income(10);
        // The update has no where clause, so it changes every income row; only the one entry
        // stored here exists.
        storedElsewhere(u("update 收入表 set 金额 = 1e300"));
    };
    // The button sets of the transfers grid and of the repayments grid, each shared by two cases.
    const GridButtons transferButtons = image6(16, 31);
    const GridButtons repaymentButtons = image6(23, 38);

    // The label in what shows in failure traces. records runs inside the case's own folder. When
    // asksFirst is set, the delete question is answered yes. said holds every message expected, in
    // order, including that question.
    struct Case {
        const char* what;
        std::function<void()> records;
        std::function<std::unique_ptr<ShownPage>()> open;
        std::function<void(ShownPage&)> command;
        bool asksFirst;
        QStringList said;
    };
    const Case cases[] = {
        {"an entry saved past the largest total",
         [] { account("现金", "收入金额", Largest); },
         incomeTab,
         saveIncome,
         false,
         {u("账户“现金”的收入金额") + PastLargest + EntryNotSaved}},
        {"an entry deleted past the largest total",
         [] {
             // A total at the negative bound: deleting the 0.01 income takes one more cent from
             // it, which would pass -Largest.
             account("现金", "收入金额", -Largest);
             income(0.01);
         },
         incomeTab,
         deleteIncome,
         true,
         {u("是否删除当前记录？"), u("账户“现金”的收入金额") + PastLargest + EntryNotDeleted}},
        // Deleted, it would be taken whatever its amount; changed, the change can't be booked. What was
        // typed is quoted, never the stored amount as if it had been, and 删除 is named.
        {"an entry whose amount can't be held to the cent edited",
         unbookableIncome,
         incomeTab,
         editIncome(3, "100"),
         false,
         {u("这一笔原有的金额超出了能精确到分保存的范围，无法从账户金额中减去，金额改为“100”无法记账。"
            "这样的记录可以用“删除”删去。") +
          EntryNotSaved}},
        {"an entry whose amount is no finite number edited",
         [] {
             account("现金", "收入金额", 10);
             income(10);
             // 9e999 is beyond any double, so the stored amount is read back as infinity rather
             // than as a finite number.
             storedElsewhere(u("update 收入表 set 金额 = 9e999"));
         },
         incomeTab,
         editIncome(3, "100"),
         false,
         {u("这一笔原有的金额不是一个有限的数，无法从账户金额中减去，金额改为“100”无法记账。"
            "这样的记录可以用“删除”删去。") +
          EntryNotSaved}},
        {"an entry whose amount can't be held to the cent moved unchanged to another account",
         unbookableIncome,
         incomeTab,
         editIncome(4, "银行"),
         false,
         {u("这一笔的金额超出了能精确到分保存的范围，无法记入账户“银行”。这样的记录可以用“删除”删去。") +
          EntryNotSaved}},
        // Typed, an amount too large is quoted as far as a message box shows it.
        {"an entry edited to an amount that can't be held to the cent",
         [] {
             account("现金", "收入金额", 10);
             income(10);
         },
         incomeTab,
         editIncome(3, std::string(60, '9').c_str()),
         false,
         {u("“金额”的值“%1…”太大，超出了能精确到分保存的范围（最大 70,368,744,177,664.00）。")
              .arg(QString(40, QLatin1Char('9'))) +
          EntryNotSaved}},
        // The loans' grid books a changed loan as the entry panel does.
        {"a loan whose amount can't be held to the cent edited",
         [] {
             account("现金", "借款金额", 10);
             AddRow(u("借入表"), {{"时间", u("2026-01-05")},
                                  {"账户", u("现金")},
                                  {"借款金额", 10},
                                  {"区别", 1},
                                  {"区别1", u("2026-01-05 10:00:01")}});
             // Only the loan's amount is spoiled, and its account row still holds 10.
             storedElsewhere(u("update 借入表 set 借款金额 = 1e300"));
         },
         borrowingTab,
         [&](ShownPage& shown) {
             LoanTab& tab = *pageOf<LoansPage>(shown).Borrowing;
             // Clicks the first loan's amount cell to put the editor there. Selecting all before
             // inserting replaces the stored text instead of adding to it.
             PageUnderTest<LoansPage>::clickCell(*tab.Loans, 1, 4);
             tab.LoanEditor->selectAll();
             tab.LoanEditor->insert(u("100"));
             clickGridButton(shown, image6(20, 35), Save);
         },
         false,
         {u("记录中原有的金额超出了能精确到分保存的范围，无法记入账户金额。这样的记录可以用“删除”删去。") +
          GridNotSaved}},
        {"a transfer saved past the largest total",
         [] {
             account("现金", "转账金额", 0);
             // The bank's transfer total already sits at Largest, so a transfer of 1 into it would
             // pass the range. The expected message names the bank, not the cash side.
             account("银行", "转账金额", Largest);
         },
         transfersTab,
         [&](ShownPage& shown) {
             clickGridButton(shown, transferButtons, Add);
             GridControl& grid = *pageOf<AccountsPage>(shown).Transfers->MS20;
             const std::array<const char*, 4> typed = {"现金", "银行", "1", "2026-3-5"};
             // Fills the new last row: column 1 is the account the money leaves, 2 the account it
             // enters, 3 the amount and 4 the date.
             for (int column = 1; column <= 4; ++column)
                 grid.setTextMatrix(grid.Rows() - 1, column, u(typed[size_t(column - 1)]));
             clickGridButton(shown, transferButtons, Save);
         },
         false,
         {u("账户“银行”的转账金额") + PastLargest + GridNotSaved}},
        {"a transfer deleted past the largest total",
         [] {
             // The cash total sits at Largest, and the expected message names cash as the account
             // whose total the delete would carry past the range.
             account("现金", "转账金额", Largest);
             account("银行", "转账金额", 1);
             AddRow(u("转账表"), {{"转出账户", u("现金")},
                                  {"转入账户", u("银行")},
                                  {"转账金额", 1},
                                  {"转账时间", u("2026-03-05")},
                                  {"区别", 1}});
         },
         transfersTab,
         [&](ShownPage& shown) {
             PageUnderTest<AccountsPage>::clickCell(*pageOf<AccountsPage>(shown).Transfers->MS20, 1, 5);
             clickGridButton(shown, transferButtons, Delete);
         },
         true,
         {GridQuestion, u("账户“现金”的转账金额") + PastLargest + GridNotDeleted}},
        {"a repayment deleted past the largest total",
         [] {
             // A total of Largest - 50 has room for less than the 100 the delete moves, so the
             // message names cash's repayment total.
             account("现金", "还款金额", Largest - 50);
             AddRow(u("借入表"), {{"时间", u("2026-01-05")},
                                  {"账户", u("现金")},
                                  {"借款金额", 500},
                                  {"已还款", 100},
                                  {"剩余金额", 400},
                                  {"区别", 1},
                                  {"区别1", u("2026-01-05 10:00:01")}});
             AddRow(u("借入还款表"), {{"还款日期", u("2026-02-01")},
                                      {"还款账户", u("现金")},
                                      {"还款金额", 100},
                                      {"保存", true},
                                      {"区别", 1},
                                      {"区别1", u("2026-01-05 10:00:01")}});
         },
         borrowingTab,
         [&](ShownPage& shown) {
             LoanTab& tab = *pageOf<LoansPage>(shown).Borrowing;
             // The loan is clicked first, so that its repayments fill the repayment grid. Only
             // then is there a repayment row to click.
             PageUnderTest<LoansPage>::clickCell(*tab.Loans, 1, 5);
             PageUnderTest<LoansPage>::clickCell(*tab.Repayments, 1, 5);
             clickGridButton(shown, repaymentButtons, Delete);
         },
         true,
         {GridQuestion, u("账户“现金”的还款金额") + PastLargest + GridNotDeleted}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, so no records from one case reach the next.
        TestProgramFolder folder;
        c.records();
        const QStringList before = everyTable();
        std::unique_ptr<ShownPage> shown = c.open();
        ScriptedMessages messages;
        if (c.asksFirst) messages.answerYes();
        c.command(*shown);
        // The whole list is compared, so any extra message, such as a second refusal or a success
        // note, fails the case.
        EXPECT_EQ(messages.texts(), c.said);
        // Every table must read as it did before, not only the one the command writes.
        EXPECT_EQ(everyTable(), before);
    }
}

// Another program stored an amount that can't be booked to the cent: the record is deleted all the same,
// asking only the question, and every account it names takes its total from the records left, with or
// without a row of its own.
TEST(RefusalOutcomes, ARecordWhoseAmountCantBeBookedIsStillDeleted) {
    const auto loanRecord = [] {
        AddRow(u("借入表"), {{"时间", u("2026-01-05")},
                             {"账户", u("现金")},
                             {"借款金额", 500},
                             {"区别", 1},
                             {"区别1", u("2026-01-05 10:00:01")}});
    };
    // Each call stores one repayment on the single loan, under the same marks, with the given
    // amount.
    const auto repayment = [](int amount) {
        AddRow(u("借入还款表"), {{"还款日期", u("2026-02-01")},
                                 {"还款账户", u("现金")},
                                 {"还款金额", amount},
                                 {"保存", true},
                                 {"区别", 1},
                                 {"区别1", u("2026-01-05 10:00:01")}});
    };
    // A function pointer is taken so that each case's capture-free lambda converts to it. The
    // returned command clicks column 1 of the first row, then 删除.
    const auto chooseAndDelete = [](GridControl& (*grid)(ShownPage&), GridButtons buttons) {
        return [=](ShownPage& shown) {
            PageUnderTest<LoansPage>::clickCell(grid(shown), 1, 1);
            clickGridButton(shown, buttons, Delete);
        };
    };
    const auto deleteRepayment = [](ShownPage& shown) {
        LoanTab& tab = *pageOf<LoansPage>(shown).Borrowing;
        PageUnderTest<LoansPage>::clickCell(*tab.Loans, 1, 5);
        PageUnderTest<LoansPage>::clickCell(*tab.Repayments, 1, 5);
        // The repayment grid fills only after a loan is chosen, so the loan row is clicked before
        // the repayment row.
        clickGridButton(shown, image6(23, 38), Delete);
    };
    struct Case {
        const char* what;
        // Stores the records: the one deleted, first of its table, and those it leaves.
        std::function<void()> records;
        const char* table;
        // The table and the field of the amount that can't be booked, which the first record of that
        // table is given.
        const char* spoiled;
        const char* spoiledAmount;
        // The account's total after the delete.
        const char* total;
        const char* left;
        std::function<std::unique_ptr<ShownPage>()> open;
        std::function<void(ShownPage&)> command;
        // The single message expected: the delete question, answered yes.
        const char* question;
    };
    const Case cases[] = {
        {"an income entry",
         [] {
             income(1);
             // The entry of 1 is spoiled and deleted, which leaves the entry of 10, so the total
             // is expected to read "10".
             income(10);
         },
         "收入表", "收入表", "金额", "收入金额", "10", opened(1, &BookkeepingPage::ShowBookkeepingPage),
         // The tab opens on its first entry.
         [](ShownPage& shown) { clickIncomeCommand(shown, DeleteEntry); }, "是否删除当前记录？"},
        // No figure to the cent is the total of the entries left: the total keeps the one it has.
        {"an income entry beside entries that add up past the range",
         [] {
             income(1);
             income(Largest);
             // The two entries left add up to 2 × Largest, which is past the range.
             income(Largest);
         },
         "收入表", "收入表", "金额", "收入金额", "77", opened(1, &BookkeepingPage::ShowBookkeepingPage),
         [](ShownPage& shown) { clickIncomeCommand(shown, DeleteEntry); }, "是否删除当前记录？"},
        {"a loan", loanRecord, "借入表", "借入表", "借款金额", "借款金额", "",
         opened(4, &LoansPage::ShowLoansPage),
         chooseAndDelete([](ShownPage& s) -> GridControl& { return *pageOf<LoansPage>(s).Borrowing->Loans; },
                         image6(20, 35)),
         "确定要删除当前记录吗？"},
        {"a repayment",
         [=] {
             loanRecord();
             repayment(1);
             // The repayment of 1 is spoiled and deleted, which leaves 30, so the repayment total
             // is expected to read "-30".
             repayment(30);
         },
         "借入还款表", "借入还款表", "还款金额", "还款金额", "-30", opened(4, &LoansPage::ShowLoansPage),
         deleteRepayment, "确定要删除当前记录吗？"},
        {"a transfer to the same account",
         [] {
             AddRow(u("转账表"), {{"转出账户", u("现金")},
                                  {"转入账户", u("现金")},
                                  {"转账金额", 1},
                                  {"转账时间", u("2026-03-05")},
                                  {"区别", 1}});
         },
         "转账表", "转账表", "转账金额", "转账金额", "",
         opened(3, &AccountsPage::ShowAccountsPage, &AccountsPage::ShowTransfersTab),
         chooseAndDelete(
             [](ShownPage& s) -> GridControl& { return *pageOf<AccountsPage>(s).Transfers->MS20; },
             image6(16, 31)),
         "确定要删除当前记录吗？"},
    };
    // Every case runs with three stored amounts, each with and without an account row: 5 × 3 × 2 =
    // 30 runs. 9.2e16 is finite but past the range, 1e300 is far past it, and 9e999 is read as
    // infinity.
    for (const Case& c : cases)
        for (const char* amount : {"9.2e16", "1e300", "9e999"})
            for (const bool accountRow : {true, false}) {
                SCOPED_TRACE(std::string(c.what) + ", " + amount + (accountRow ? "" : ", no account row"));
                TestProgramFolder folder;
                // The account starts at 77, a figure no remaining records give, so a total kept as
                // it was reads "77".
                if (accountRow) account("现金", c.total, 77);
                c.records();
                // The lowest rowid picks the first row stored, which is the one each case's
                // command deletes.
                storedElsewhere(u("update %1 set %2 = %3 where rowid = (select min(rowid) from %1)")
                                    .arg(u(c.spoiled), u(c.spoiledAmount), u(amount)));
                // Counted after the update, which changes no row count, and before the page opens.
                const int records = TableText(u(c.table)).size();
                std::unique_ptr<ShownPage> shown = c.open();
                ScriptedMessages messages;
                messages.answerYes();
                c.command(*shown);
                EXPECT_EQ(messages.texts(), QStringList{u(c.question)});
                EXPECT_EQ(TableText(u(c.table)).size(), records - 1);
                const Recordset total = Recordset::Open(ProgramFolder::file(DatabaseFileName),
                                                        u("select %1 from 账户表").arg(u(c.total)));
                // Without an account row, the delete must not write one.
                ASSERT_EQ(total.RecordCount(), accountRow ? 1 : 0);
                if (accountRow) {
                    // The total is compared as the exact text ValueText gives, so an empty c.left
                    // demands that exact empty text.
                    EXPECT_EQ(ValueText(total.Value(0)), u(c.left));
                }
            }
}

// Another program stored the account's opening amount as a text that names no number: a delete that moves
// the account's income back writes its row anew with that text as it was stored, never refusing for it.
TEST(RefusalOutcomes, AnOddValueInAFieldTheBookingDoesNotMoveNeverStopsIt) {
    TestProgramFolder folder;
    account("现金", "收入金额", 10);
    income(10);
    // 'abc' goes into the opening amount, a field the delete of an income entry doesn't change.
    storedElsewhere(u("update 账户表 set 初始金额 = 'abc'"));
    std::unique_ptr<ShownPage> shown = opened(1, &BookkeepingPage::ShowBookkeepingPage)();
    ScriptedMessages messages;
    messages.answerYes();
    clickIncomeCommand(*shown, DeleteEntry);
    EXPECT_EQ(messages.texts(), QStringList{u("是否删除当前记录？")});
    EXPECT_EQ(TableText(u("收入表")), QStringList());
    // The row comes back with 'abc' as its opening amount and an income total of 0.
    EXPECT_EQ(TableText(u("账户表")), QStringList{u("现金|abc|0||||||")});
}
