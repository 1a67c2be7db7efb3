/*
 * Drives the lending tab of the loans page through the LoansUnderTest fixture, reading results
 * back from the program's database and its message boxes. The fixture presses buttons and types
 * into the loans and repayments grids, and ScriptedMessages collects what the program says. Each
 * test builds its own TestProgramFolder, so stored rows never carry from one test into the next.
 * Two tests save screenshots of the tab, one empty and one filled.
 */
#include "commands/Label17CommandMap.h"
#include "loans/LoansFixture.h"
#include "platform/ChartCanvas.h"
#include "support/ChartTexts.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

TEST(LendingTab, OpensWithEveryLoanLentItsColumnsTurnedAndBothSavesClosed) {
    TestProgramFolder folder;
    LoansUnderTest shown(Lent);
    EXPECT_EQ(shown.headers(shown.loans()),
              (QStringList{u("时间"), u("账户"), u("放款人"), u("借款金额"), u("已还款"), u("剩余金额"),
                           u("预计还款期"), u("借款人"), u("备注")}));
    // Each of the nine loan columns is expected at width 936, and each of the five repayment
    // columns at 1685.
    for (int c = 1; c <= 9; ++c)
        EXPECT_EQ(shown.loans().ColWidth(c), 936) << c;
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(shown.repayments().ColWidth(c), 1685) << c;
    // With no loans stored, both grids start disabled.
    EXPECT_FALSE(shown.loans().isEnabled());
    EXPECT_FALSE(shown.repayments().isEnabled());
    // Charts[0] is expected to print 借款人 and Charts[1] to print 放款人.
    EXPECT_EQ(PrintedNames(*shown.tab->Charts[0]), QStringList{u("借款人")});
    EXPECT_EQ(PrintedNames(*shown.tab->Charts[1]), QStringList{u("放款人")});
    // The page and the tab are shown again so that the rendered image reflects a freshly opened
    // tab.
    shown.page.ShowPage();
    shown.page.ShowLendingTab();
    render(shown.window, QStringLiteral("lending-empty.png"));

    // Every opening of the tab closes both saves and counts nothing as new.
    shown.press(AddLoan);
    shown.press(AddRepayment);
    EXPECT_TRUE(shown.isOpen(SaveLoans));
    shown.page.ShowLendingTab();
    EXPECT_FALSE(shown.isOpen(SaveLoans));
    EXPECT_FALSE(shown.isOpen(SaveRepayments));
    EXPECT_FALSE(shown.tab->LoanEditing->HoldsTypedInput());
    EXPECT_FALSE(shown.tab->RepaymentEditing->HoldsTypedInput());

    // The unpaid-only box keeps the lending headers.
    shown.tab->UnpaidOnly->click();
    // Row 0 holds the headers, so columns 3 and 8 still read lender and borrower once the filter
    // refills the grid.
    EXPECT_EQ(shown.loans().TextMatrix(0, 3), u("放款人"));
    EXPECT_EQ(shown.loans().TextMatrix(0, 8), u("借款人"));
}

TEST(LendingTab, ThreeLoansTypedIntoAnEmptyListAreKeyedInOrderAndLeaveTheirAccounts) {
    TestProgramFolder folder;
    addAccount("现金", 200, {});
    addAccount("银行");
    LoansUnderTest shown(Lent);
    ScriptedMessages messages;
    shown.press(AddLoan);
    shown.enterLoan(1, "现金", "100");
    shown.press(AddLoan);
    shown.enterLoan(2, "现金", "50");
    shown.press(AddLoan);
    shown.enterLoan(3, "银行", "300");
    shown.press(SaveLoans);
    EXPECT_EQ(takeSaid(messages), QStringList{Saved});
    // The loans are read back in insertion order, so each 区别 must rise from 1 and match the order
    // they were typed in.
    Recordset loans = readTable(u("select 区别, 已还款, 剩余金额 from 借出表 order by _rowid_"));
    ASSERT_EQ(loans.RecordCount(), 3);
    int ordinal = 0;
    for (loans.MoveFirst(); !loans.IsEOF(); loans.MoveNext()) {
        EXPECT_EQ(loans.Value(0).toInt(), ++ordinal);
        EXPECT_TRUE(loans.Value(1).isNull());
        EXPECT_TRUE(loans.Value(2).isNull());
    }
    // Money lent leaves its account: 200 less 100 and 50.
    EXPECT_EQ(loanTotals("现金").first, 5000);
    // 银行 was added with no totals, so lending 300 from it leaves -300, stored as -30000 cents.
    EXPECT_EQ(loanTotals("银行").first, -30000);
}

TEST(LendingTab, RepaymentsReceivedAreCompleteBeforeAnyIsStored) {
    TestProgramFolder folder;
    addAccount("现金", -100000, {});
    addLoan(Lent, 1, "现金", 1000);
    // Six repayments of other loans already stored: the new ones count on from them.
    for (int i = 0; i < 6; ++i)
        AddRow(u("借出还款表"), {{"还款账户", u("其他")}, {"还款金额", 1}, {"区别", u("9")}});
    LoansUnderTest shown(Lent);
    ScriptedMessages messages;
    shown.chooseLoan(1);

    // 添加还款 opens no row below a new row that lacks any of its first four cells.
    shown.press(AddRepayment);
    shown.clickRepayment(1, 1);
    PickFirstDay(shown.form.Picker);
    shown.typeRepayment(1, 3, "250");
    shown.press(AddRepayment);
    // Rows counts the header row, so 3 means a header and two repayment rows; the second row is
    // still blank.
    ASSERT_EQ(shown.repayments().Rows(), 3);
    shown.press(AddRepayment);
    EXPECT_EQ(takeSaid(messages), QStringList{u("信息不完整。")});
    // The blank second row lacks its first four cells, so the add is refused and no fourth row
    // appears.
    EXPECT_EQ(shown.repayments().Rows(), 3);

    // A row to be stored needs its account first, then its date, amount and payer; the blank last row
    // goes.
    shown.press(SaveRepayments);
    EXPECT_EQ(takeSaid(messages), QStringList{u("请设置还款账户。")});
    // The blank last row is dropped before the check, leaving the header and one row.
    EXPECT_EQ(shown.repayments().Rows(), 2);
    shown.clickRepayment(1, 2);
    shown.choose("现金");
    shown.press(SaveRepayments);
    EXPECT_EQ(takeSaid(messages), QStringList{u("请完整录入还款信息（除备注）。")});
    EXPECT_TRUE(shown.isOpen(SaveRepayments));
    // A refused save writes nothing: 已还款 stays null and the repayments table keeps only its six
    // other rows.
    EXPECT_EQ(readTable(u("select 已还款 from 借出表")).Value(0), QVariant());
    EXPECT_EQ(readTable(u("借出还款表")).RecordCount(), 6);

    shown.typeRepayment(1, 4, "张叔叔");
    shown.press(AddRepayment);
    ASSERT_EQ(shown.repayments().Rows(), 3);
    shown.clickRepayment(2, 1);
    PickFirstDay(shown.form.Picker);
    shown.clickRepayment(2, 2);
    shown.choose("现金");
    // The amount typed with a currency sign is accepted as 100.
    shown.typeRepayment(2, 3, "￥100");
    shown.typeRepayment(2, 4, "张叔叔");
    shown.press(SaveRepayments);
    EXPECT_EQ(takeSaid(messages), QStringList{Saved});
    // Received money comes into its account, an empty total taking the amount itself.
    EXPECT_EQ(loanTotals("现金").second, 35000);
    Recordset stored = readTable(u("select 区别2 from 借出还款表 where 区别 = '1' order by _rowid_"));
    ASSERT_EQ(stored.RecordCount(), 2);
    // Ordinals count on from the six stored rows, so the two new repayments take 7 and 8.
    EXPECT_EQ(stored.Value(0).toInt(), 7);
    stored.MoveNext();
    EXPECT_EQ(stored.Value(0).toInt(), 8);
    Recordset loan = readTable(u("select 已还款, 剩余金额 from 借出表"));
    // The loan repaid 250 + 100 = 350 and still owes 1000 - 350 = 650, shown here in cents.
    EXPECT_EQ(cents(loan.Value(0)), 35000);
    EXPECT_EQ(cents(loan.Value(1)), 65000);
    EXPECT_TRUE(shown.isOpen(DeleteRepayment));
    EXPECT_FALSE(shown.isOpen(SaveRepayments));
    shown.page.ShowPage();
    shown.page.ShowLendingTab();
    render(shown.window, QStringLiteral("lending-filled.png"));
}

TEST(LendingTab, ALabel17CaptionRunsItsPictureCommandOnceAndNothingElseRunsOne) {
    TestProgramFolder folder;
    addLoan(Lent, 1, "现金", 100);
    LoansUnderTest shown(Lent);
    ScriptedMessages messages;
    // None of the indices 25, -1 or 30 maps to a Label17 command, so running them leaves the grid
    // at a header and one loan and raises no message.
    for (const int index : {25, -1, 30}) {
        shown.form.Commands.Run(CommandFamily::Image7, index);
        shown.form.Commands.RunCaption(CaptionFamily::Label17, index);
        EXPECT_FALSE(Label17CommandMap(index).has_value()) << index;
    }
    EXPECT_EQ(shown.loans().Rows(), 2);
    EXPECT_TRUE(messages.texts().isEmpty());
    // A disabled pair takes no click on either of its two controls.
    ASSERT_FALSE(shown.isOpen(SaveLoans));
    QTest::mouseClick(shown.picture(SaveLoans), Qt::LeftButton);
    QTest::mouseClick(shown.caption(SaveLoans), Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{});
    // Caption index 0 adds a loan row, so the grid grows from 2 rows to 3.
    shown.form.Commands.RunCaption(CaptionFamily::Label17, 0);
    EXPECT_EQ(shown.loans().Rows(), 3);
}
