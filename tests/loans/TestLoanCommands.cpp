#include "data/Connection.h"
#include "data/MoneyText.h"
#include "data/ProgramSchema.h"
#include "data/ProgramTables.h"
#include "loans/LoansFixture.h"
#include "services/RecordFingerprint.h"
#include "support/ChartTexts.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

#include <map>
#include <set>

namespace {

QStringList allTables(const Twin& twin) {
    QStringList texts;
    for (const QString& table : {twin.loans, twin.repayments, u("账户表")})
        texts << TableText(table);
    return texts;
}

// Every account's totals agree with the loans and repayments that name it, and every loan's figures with
// its repayments: what it repaid is their sum, what it owes its amount less that, both empty until its
// first repayment is saved; no repayment outlives its loan.
void expectLedgerAgrees(const Twin& twin) {
    std::map<QString, qint64> lent, repaid;
    Recordset loans = readTable(u("select * from ") + twin.loans);
    for (loans.MoveFirst(); !loans.IsEOF(); loans.MoveNext()) {
        const QString loan = ValueText(loans.Value(u("区别")));
        lent[ValueText(loans.Value(u("账户")))] += cents(loans.Value(u("借款金额")));
        Recordset own =
            readTable(u("select 还款金额 from %1 where 区别 = ? and 区别1 = ?").arg(twin.repayments),
                      {loan, ValueText(loans.Value(u("区别1")))});
        qint64 sum = 0;
        for (own.MoveFirst(); !own.IsEOF(); own.MoveNext())
            sum += cents(own.Value(0));
        if (loans.Value(u("已还款")).isNull()) {
            EXPECT_EQ(own.RecordCount(), 0) << qPrintable(loan);
            EXPECT_TRUE(loans.Value(u("剩余金额")).isNull()) << qPrintable(loan);
        } else {
            EXPECT_EQ(cents(loans.Value(u("已还款"))), sum) << qPrintable(loan);
            EXPECT_EQ(cents(loans.Value(u("剩余金额"))), cents(loans.Value(u("借款金额"))) - sum)
                << qPrintable(loan);
        }
    }
    Recordset repayments = readTable(u("select 还款账户, 还款金额, 区别, 区别1 from ") + twin.repayments);
    for (repayments.MoveFirst(); !repayments.IsEOF(); repayments.MoveNext()) {
        repaid[ValueText(repayments.Value(0))] += cents(repayments.Value(1));
        EXPECT_EQ(readTable(u("select 1 from %1 where 区别 = ? and 区别1 = ?").arg(twin.loans),
                            {repayments.Value(2), repayments.Value(3)})
                      .RecordCount(),
                  1)
            << "a repayment without its loan";
    }
    Recordset accounts = readTable(u("select 账户名称, 借款金额, 还款金额 from 账户表"));
    for (accounts.MoveFirst(); !accounts.IsEOF(); accounts.MoveNext()) {
        const QString name = ValueText(accounts.Value(0));
        EXPECT_EQ(cents(accounts.Value(1)), twin.loanSign * lent[name]) << qPrintable(name);
        EXPECT_EQ(cents(accounts.Value(2)), -twin.loanSign * repaid[name]) << qPrintable(name);
    }
}

// Loan 1 of 500 from 现金, 100 of it repaid, and the account's totals that go with them.
void addRepaidLoan(const Twin& twin) {
    addAccount("现金", 500 * twin.loanSign, -100 * twin.loanSign);
    addLoan(twin, 1, "现金", 500, 100, 400);
    addRepayment(twin, 1, "现金", 100);
}

QVariant loanField(const Twin& twin, int ordinal, const char* field) {
    Recordset rs = readTable(u("select %1 from %2 where 区别 = ?").arg(u(field), twin.loans), {ordinal});
    return rs.RecordCount() == 1 ? rs.Value(0) : QVariant();
}

// The trigger's text names the loans table %1 and the repayments table %2.
void failWith(const Twin& twin, const char* trigger) {
    Connection::of(ProgramFolder::file(DatabaseFileName))
        .execute(u("create trigger injected %1 begin select raise(abort, '磁盘出错'); end")
                     .arg(u(trigger).arg(twin.loans, twin.repayments)));
}

} // namespace

TEST(LoanCommands, EveryStepKeepsTheAccountsAndTheLoansInStep) {
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        TestProgramFolder folder;
        addAccount("现金");
        addAccount("银行");
        LoansUnderTest shown(twin);
        ScriptedMessages messages;

        // Two loans borrowed into two accounts.
        shown.press(AddLoan);
        shown.enterLoan(1, "现金", "2000");
        shown.press(AddLoan);
        shown.enterLoan(2, "银行", "1,000");
        shown.press(SaveLoans);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        EXPECT_EQ(loanTotals("现金"), std::pair(twin.loanSign * qint64(200000), qint64(0)));
        EXPECT_EQ(loanTotals("银行"), std::pair(twin.loanSign * qint64(100000), qint64(0)));
        EXPECT_FALSE(shown.isOpen(SaveLoans));
        EXPECT_TRUE(shown.isOpen(DeleteLoan));
        expectLedgerAgrees(twin);

        // 500 repaid from the bank on the first loan.
        shown.clickLoan(1, 5);
        shown.press(AddRepayment);
        shown.enterRepayment(1, "银行", "500");
        shown.press(SaveRepayments);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        EXPECT_EQ(cents(loanField(twin, 1, "剩余金额")), 150000);
        expectLedgerAgrees(twin);

        // The stored loan moves to the bank with a larger amount: the change is booked, the remainder
        // follows.
        shown.typeLoan(1, 4, "2500");
        shown.clickLoan(1, 2);
        shown.choose("银行");
        shown.press(AddLoan);
        shown.press(SaveLoans);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        EXPECT_EQ(loanTotals("现金").first, 0);
        EXPECT_EQ(loanTotals("银行").first, twin.loanSign * 350000);
        EXPECT_EQ(cents(loanField(twin, 1, "剩余金额")), 200000);
        expectLedgerAgrees(twin);

        // A second repayment, then the first deleted: the loan's figures are counted again.
        shown.clickLoan(1, 5);
        shown.press(AddRepayment);
        shown.enterRepayment(2, "现金", "300");
        shown.press(SaveRepayments);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        shown.clickRepayment(1, 5);
        messages.answerYes();
        shown.press(DeleteRepayment);
        EXPECT_EQ(takeSaid(messages), QStringList{u("确定要删除当前记录吗？")});
        EXPECT_EQ(cents(loanField(twin, 1, "已还款")), 30000);
        EXPECT_EQ(loanTotals("银行").second, 0);
        expectLedgerAgrees(twin);

        // The second loan repaid whole is hidden while the box is ticked; a save there keeps it as it is.
        shown.clickLoan(2, 5);
        shown.press(AddRepayment);
        shown.enterRepayment(1, "银行", "1000");
        shown.press(SaveRepayments);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        const QVariant hiddenStamp = loanField(twin, 2, "区别1");
        shown.tab->UnpaidOnly->click();
        ASSERT_EQ(shown.loans().Rows(), 2);
        shown.typeLoan(1, 9, "借给装修");
        shown.press(AddLoan);
        shown.enterLoan(2, "现金", "50");
        shown.press(SaveLoans);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        EXPECT_EQ(ValueText(loanField(twin, 1, "备注")), u("借给装修"));
        EXPECT_EQ(cents(loanField(twin, 2, "借款金额")), 100000);
        EXPECT_EQ(loanField(twin, 2, "区别1"), hiddenStamp);
        EXPECT_EQ(cents(loanField(twin, 3, "借款金额")), 5000);
        expectLedgerAgrees(twin);

        // The first loan deleted in the filtered view takes its repayments with it.
        shown.clickLoan(1, 5);
        messages.answerYes();
        shown.press(DeleteLoan);
        EXPECT_EQ(takeSaid(messages), QStringList{u("确定要删除当前记录吗？")});
        EXPECT_FALSE(loanField(twin, 1, "区别").isValid());
        EXPECT_TRUE(loanField(twin, 2, "区别").isValid());
        EXPECT_EQ(readTable(u("select * from %1 where 区别 = '1'").arg(twin.repayments)).RecordCount(), 0);
        expectLedgerAgrees(twin);
        EXPECT_EQ(shown.column(shown.repayments(), 3), QStringList{u("")});
    }
}

TEST(LoanCommands, ARepaymentSaveStoresTheNewRowsAndCountsTheLoanAgain) {
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        struct Case {
            const char* name;
            QVariant loanAmount;
            // Stored as another program writes them, unrounded.
            std::vector<const char*> stored;
            std::vector<const char*> added;
            qint64 repaid;
            qint64 remainder;
            // Repayments of another loan that once had the same ordinal, under its own stamp.
            std::vector<int> othersOfTheOrdinal = {};
        };
        const Case cases[] = {
            {"one repayment", 2000, {}, {"500"}, 50000, 150000},
            {"two stored and one new", 2000, {"100", "200"}, {"300"}, 60000, 140000},
            {"a loan without an amount", QVariant(), {}, {"300"}, 30000, -30000},
            {"two new rows on one account", 2000, {}, {"100", "200"}, 30000, 170000},
            {"thirds", 100, {}, {"33.333", "33.333", "33.333"}, 9999, 1},
            {"amounts between cents", 100.005, {"1.005"}, {"33.333", "33.333"}, 6767, 3234},
            {"another loan's repayments under its ordinal", 2000, {"100"}, {"300"}, 40000, 160000, {700, 50}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            TestProgramFolder folder;
            qint64 storedCents = 0;
            for (const char* amount : c.stored)
                storedCents += *ParseAmountCents(u(amount));
            addAccount("现金", {}, -twin.loanSign * storedCents / 100.0);
            addLoan(twin, 1, "其他", c.loanAmount,
                    c.stored.empty() ? QVariant() : QVariant(storedCents / 100.0),
                    c.stored.empty() ? QVariant() : QVariant((cents(c.loanAmount) - storedCents) / 100.0));
            for (size_t i = 0; i < c.stored.size(); ++i)
                addRepayment(twin, 1, "现金", 0);
            // The amounts as another program writes them, without the program's rounding.
            Connection& file = Connection::of(ProgramFolder::file(DatabaseFileName));
            for (size_t i = 0; i < c.stored.size(); ++i)
                file.execute(u("update %1 set 还款金额 = ? where _rowid_ = ?").arg(twin.repayments),
                             {u(c.stored[i]).toDouble(), qint64(i + 1)});
            file.execute(u("update %1 set 借款金额 = ?").arg(twin.loans), {c.loanAmount});
            for (int amount : c.othersOfTheOrdinal)
                AddRow(twin.repayments, {{"还款账户", u("其他")},
                                         {"还款金额", amount},
                                         {"保存", true},
                                         {"区别", u("1")},
                                         {"区别1", u("2025-06-01 09:00:00")}});
            LoansUnderTest shown(twin);
            ScriptedMessages messages;
            shown.chooseLoan(1);
            int row = int(c.stored.size());
            for (const char* amount : c.added) {
                shown.press(AddRepayment);
                shown.enterRepayment(++row, "现金", amount);
            }
            shown.press(SaveRepayments);
            EXPECT_EQ(takeSaid(messages), QStringList{Saved});
            EXPECT_EQ(cents(loanField(twin, 1, "已还款")), c.repaid);
            EXPECT_EQ(cents(loanField(twin, 1, "剩余金额")), c.remainder);
            // Stored at the cent, not as a binary difference a hair beside it.
            EXPECT_EQ(loanField(twin, 1, "已还款").toDouble(), c.repaid / 100.0);
            EXPECT_EQ(loanField(twin, 1, "剩余金额").toDouble(), c.remainder / 100.0);
            EXPECT_EQ(loanTotals("现金").second, -twin.loanSign * c.repaid);
            EXPECT_FALSE(shown.tab->RepaymentEditing->HoldsTypedInput());
            EXPECT_TRUE(shown.isOpen(DeleteRepayment));
            EXPECT_FALSE(shown.isOpen(SaveRepayments));
            // Each new repayment carries the loan's keys as text and counts the table's rows.
            Recordset added =
                readTable(u("select 区别, 区别1, 区别2, 保存 from %1 order by _rowid_").arg(twin.repayments));
            ASSERT_EQ(added.RecordCount(),
                      int(c.stored.size() + c.added.size() + c.othersOfTheOrdinal.size()));
            added.setAbsolutePosition(added.RecordCount());
            EXPECT_EQ(added.Value(0), QVariant(u("1")));
            EXPECT_EQ(ValueText(added.Value(1)), u("2026-01-05 10:00:01"));
            EXPECT_EQ(added.Value(2).toInt(), added.RecordCount());
            EXPECT_EQ(added.Value(3).toInt(), 1);
            // The rows now stand for what was stored: a second save stores nothing again, and says
            // nothing.
            shown.press(AddRepayment);
            shown.press(SaveRepayments);
            EXPECT_EQ(takeSaid(messages), QStringList());
            EXPECT_EQ(loanTotals("现金").second, -twin.loanSign * c.repaid);
            EXPECT_EQ(shown.repayments().Rows(), int(c.stored.size() + c.added.size()) + 1);
        }
    }
}

TEST(LoanCommands, AmountsAreStoredAsTheyAreBookedOrRefusedUntouched) {
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        struct Case {
            const char* typed;
            QString refusal; // empty: stored
            qint64 booked;
        };
        const Case cases[] = {
            {"1,000", {}, 100000},
            {"￥500", {}, 50000},
            {"", {}, 0},
            {"12abc", u("第1行的借款金额不是数字，没有保存。"), 0},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            TestProgramFolder folder;
            addAccount("现金");
            LoansUnderTest shown(twin);
            ScriptedMessages messages;
            shown.press(AddLoan);
            shown.enterLoan(1, "现金", c.typed);
            shown.press(SaveLoans);
            EXPECT_EQ(messages.texts(), QStringList{c.refusal.isEmpty() ? Saved : c.refusal});
            EXPECT_EQ(loanTotals("现金").first, twin.loanSign * c.booked);
            EXPECT_EQ(cents(loanField(twin, 1, "借款金额")), c.booked);
            EXPECT_EQ(readTable(twin.loans).RecordCount(), c.refusal.isEmpty() ? 1 : 0);
            // A refused save leaves 保存 open for the save after the mend.
            EXPECT_EQ(shown.isOpen(SaveLoans), !c.refusal.isEmpty());
        }
    }
}

TEST(LoanCommands, ARefusedOrFailedCommandLeavesEveryTableAsItWas) {
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        struct Case {
            const char* name;
            const char* trigger;
            std::function<void(LoansUnderTest&, ScriptedMessages&)> act;
            QString message; // empty: any failure message other than "保存完毕。"
        };
        const auto typeLoan = [](LoansUnderTest& shown, ScriptedMessages&) {
            shown.press(AddLoan);
            shown.enterLoan(2, "现金", "70");
            shown.typeLoan(1, 4, "900");
            shown.press(SaveLoans);
        };
        const auto repay = [](LoansUnderTest& shown, ScriptedMessages&) {
            shown.press(AddRepayment);
            shown.enterRepayment(2, "现金", "30");
            shown.press(SaveRepayments);
        };
        const Case cases[] = {
            {"a loan without an account", nullptr,
             [](LoansUnderTest& shown, ScriptedMessages&) {
                 shown.press(AddLoan);
                 shown.typeLoan(2, 4, "70");
                 shown.press(AddLoan);
                 shown.press(SaveLoans);
             },
             u("第2行的账户没有填写，没有保存。")},
            {"a repayment without an account", nullptr,
             [](LoansUnderTest& shown, ScriptedMessages&) {
                 shown.press(AddRepayment);
                 shown.typeRepayment(2, 3, "30");
                 shown.press(SaveRepayments);
             },
             u("请设置还款账户。")},
            {"the loan save's booking fails", "before insert on 账户表", typeLoan, {}},
            {"the repayment save's booking fails", "before insert on 账户表", repay, {}},
            {"the repayment save's loan rewrite fails", "before insert on %1", repay, {}},
            {"the loan delete's repayments fail",
             "before delete on %2",
             [](LoansUnderTest& shown, ScriptedMessages& messages) {
                 messages.answerYes();
                 shown.press(DeleteLoan);
             },
             {}},
            {"the repayment delete's loan rewrite fails",
             "before insert on %1",
             [](LoansUnderTest& shown, ScriptedMessages& messages) {
                 shown.clickRepayment(1, 5);
                 messages.answerYes();
                 shown.press(DeleteRepayment);
             },
             {}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            TestProgramFolder folder;
            addRepaidLoan(twin);
            if (c.trigger != nullptr) failWith(twin, c.trigger);
            const QStringList before = allTables(twin);
            LoansUnderTest shown(twin);
            ScriptedMessages messages;
            shown.chooseLoan(1);
            c.act(shown, messages);
            EXPECT_EQ(allTables(twin), before);
            QStringList said = messages.texts();
            said.removeAll(u("确定要删除当前记录吗？"));
            ASSERT_EQ(said.size(), 1);
            if (!c.message.isEmpty()) {
                EXPECT_EQ(said[0], c.message);
            }
            EXPECT_NE(said[0], Saved);
        }
    }
}

TEST(LoanCommands, KeysAreGivenOnceAndANewLoanIsAboveEveryStoredOne) {
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        TestProgramFolder folder;
        addAccount("现金");
        addLoan(twin, 1, "现金", 100);
        addLoan(twin, 2, "现金", 200);
        LoansUnderTest shown(twin);
        ScriptedMessages messages;
        // 保存 is closed as the tab opens; an edit of a stored loan opens it, as 增加 does.
        ASSERT_FALSE(shown.isOpen(SaveLoans));
        shown.typeLoan(1, 4, "150");
        EXPECT_TRUE(shown.isOpen(SaveLoans));
        shown.press(SaveLoans);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        EXPECT_EQ(ValueText(loanField(twin, 1, "区别1")), u("2026-01-05 10:00:01"));
        EXPECT_EQ(cents(loanField(twin, 1, "借款金额")), 15000);
        // The edited loan keeps its place in the table's own order.
        EXPECT_EQ(ValueText(readTable(u("select 区别 from %1 order by _rowid_").arg(twin.loans)).Value(0)),
                  u("1"));

        shown.clickLoan(2, 5);
        messages.answerYes();
        shown.press(DeleteLoan);
        EXPECT_EQ(takeSaid(messages), QStringList{u("确定要删除当前记录吗？")});
        shown.press(AddLoan);
        shown.enterLoan(2, "现金", "60");
        shown.press(SaveLoans);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        Recordset keys = readTable(u("select 区别 from %1 where 借款金额 = 60").arg(twin.loans));
        ASSERT_EQ(keys.RecordCount(), 1);
        EXPECT_GT(keys.Value(0).toInt(), 1);
    }
}

TEST(LoanCommands, TheRepaymentCommandsActOnTheLoanTheirGridWasFilledFor) {
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        TestProgramFolder folder;
        addAccount("现金", 900 * twin.loanSign, -100 * twin.loanSign);
        addLoan(twin, 1, "现金", 100, 100, 0);
        addLoan(twin, 2, "现金", 300);
        addLoan(twin, 3, "现金", 500);
        addRepayment(twin, 1, "现金", 100);
        LoansUnderTest shown(twin);
        ScriptedMessages messages;

        // No loan is chosen, so no repayment is listed: 删除 and 保存 of repayments act on none.
        EXPECT_EQ(shown.column(shown.repayments(), 3), QStringList{u("")});
        shown.press(DeleteRepayment);
        EXPECT_EQ(readTable(twin.repayments).RecordCount(), 1);
        shown.chooseLoan(1);
        ASSERT_EQ(shown.column(shown.repayments(), 3), QStringList{u("100")});
        shown.press(DeleteRepayment);
        EXPECT_EQ(readTable(twin.repayments).RecordCount(), 1) << "a repayment listed but never chosen";

        // The second loan chosen stays chosen as the filter leaves it in row 1: a repayment saved is its.
        shown.chooseLoan(2);
        shown.tab->UnpaidOnly->click();
        ASSERT_EQ(shown.loans().Row(), 1);
        shown.press(AddRepayment);
        shown.enterRepayment(1, "现金", "10");
        shown.press(SaveRepayments);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        EXPECT_EQ(cents(loanField(twin, 2, "已还款")), 1000);
        EXPECT_TRUE(loanField(twin, 1, "剩余金额").isValid());
        EXPECT_EQ(cents(loanField(twin, 1, "已还款")), 10000);

        // Moved by the keys to the third loan, the repayments grid follows.
        shown.clickLoan(1, 5);
        shown.loans().setFocus();
        QTest::keyClick(&shown.loans(), Qt::Key_Down);
        shown.press(AddRepayment);
        shown.enterRepayment(1, "现金", "20");
        shown.press(SaveRepayments);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        EXPECT_EQ(cents(loanField(twin, 3, "已还款")), 2000);

        // The selected loan deleted: nothing is left to repay.
        messages.answerYes();
        shown.press(DeleteLoan);
        EXPECT_EQ(takeSaid(messages), QStringList{u("确定要删除当前记录吗？")});
        shown.press(AddRepayment);
        shown.enterRepayment(1, "现金", "5");
        shown.press(SaveRepayments);
        EXPECT_EQ(takeSaid(messages), QStringList{u("请选择需要还款的借款记录。")});
        expectLedgerAgrees(twin);
    }
}

TEST(LoanCommands, EachButtonAndCaptionRunsItsCommandOnce) {
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        for (const bool byCaption : {false, true}) {
            SCOPED_TRACE(byCaption);
            TestProgramFolder folder;
            addAccount("现金", 100 * twin.loanSign, {});
            addLoan(twin, 1, "现金", 100);
            LoansUnderTest shown(twin);
            ScriptedMessages messages;
            const auto click = [&](LoanButton button) {
                QWidget* target = byCaption ? static_cast<QWidget*>(shown.caption(button))
                                            : static_cast<QWidget*>(shown.picture(button));
                QTest::mouseClick(target, Qt::LeftButton);
            };
            click(AddLoan);
            EXPECT_EQ(shown.loans().Rows(), 3);
            shown.enterLoan(2, "现金", "5");
            click(SaveLoans);
            EXPECT_EQ(takeSaid(messages), QStringList{Saved});
            click(AddRepayment);
            shown.enterRepayment(1, "现金", "1");
            click(AddRepayment);
            EXPECT_EQ(shown.repayments().Rows(), 3);
            // 删除 is closed while rows are being added: a click on it runs nothing.
            shown.clickRepayment(2, 5);
            click(DeleteRepayment);
            EXPECT_EQ(shown.repayments().Rows(), 3);
            click(SaveRepayments);
            EXPECT_EQ(takeSaid(messages), QStringList{Saved});
            EXPECT_EQ(shown.repayments().Rows(), 2);
            shown.clickRepayment(1, 5);
            messages.answerNo();
            click(DeleteRepayment);
            EXPECT_EQ(takeSaid(messages), QStringList{u("确定要删除当前记录吗？")});
            shown.clickLoan(2, 5);
            messages.answerNo();
            click(DeleteLoan);
            EXPECT_EQ(takeSaid(messages), QStringList{u("确定要删除当前记录吗？")});
            expectLedgerAgrees(twin);
        }
    }
}

TEST(LoanCommands, AnEditedStoredLoanBooksWhatChangedAndNothingElse) {
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        struct Case {
            const char* name;
            const char* amount;  // typed over the stored 2000, or nullptr
            const char* account; // chosen in place of 现金, or nullptr
            qint64 cash;         // 借款金额 of each account afterwards, before the sign
            qint64 bank;
        };
        const Case cases[] = {
            {"the amount alone", "2500.5", nullptr, 250050, 0},
            {"the account alone", nullptr, "银行", 0, 200000},
            {"both", "1800", "银行", 0, 180000},
            {"neither, only the note", nullptr, nullptr, 200000, 0},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            TestProgramFolder folder;
            addAccount("现金", 2000 * twin.loanSign, -500 * twin.loanSign);
            addAccount("银行");
            addLoan(twin, 1, "现金", 2000, 500, 1500);
            addRepayment(twin, 1, "现金", 500);
            LoansUnderTest shown(twin);
            ScriptedMessages messages;
            if (c.amount != nullptr) shown.typeLoan(1, 4, c.amount);
            if (c.account != nullptr) {
                shown.clickLoan(1, 2);
                shown.choose(c.account);
            }
            shown.typeLoan(1, 9, "改过");
            shown.press(AddLoan);
            shown.press(SaveLoans);
            EXPECT_EQ(takeSaid(messages), QStringList{Saved});
            EXPECT_EQ(loanTotals("现金").first, twin.loanSign * c.cash);
            EXPECT_EQ(loanTotals("银行").first, twin.loanSign * c.bank);
            // The repayment stays booked where it was paid.
            EXPECT_EQ(loanTotals("现金").second, -twin.loanSign * 50000);
            EXPECT_EQ(ValueText(loanField(twin, 1, "备注")), u("改过"));
            expectLedgerAgrees(twin);
        }
    }
}

TEST(LoanCommands, TheRepaymentsOfALoanChosenAfterTheTabOpenedCanBeDeleted) {
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        TestProgramFolder folder;
        addAccount("现金", 600 * twin.loanSign, -300 * twin.loanSign);
        // The first loan has no repayment, so the tab opens with the repayments grid closed.
        addLoan(twin, 1, "现金", 100);
        addLoan(twin, 2, "现金", 500, 300, 200);
        addRepayment(twin, 2, "现金", 100);
        addRepayment(twin, 2, "现金", 200);
        LoansUnderTest shown(twin);
        ScriptedMessages messages;
        ASSERT_FALSE(shown.repayments().isEnabled());

        shown.clickLoan(2, 5);
        EXPECT_EQ(shown.column(shown.repayments(), 3), (QStringList{u("100"), u("200")}));
        EXPECT_TRUE(shown.repayments().isEnabled());
        shown.clickRepayment(1, 5);
        messages.answerYes();
        shown.press(DeleteRepayment);
        EXPECT_EQ(takeSaid(messages), QStringList{u("确定要删除当前记录吗？")});
        Recordset left = readTable(u("select 还款金额 from %1").arg(twin.repayments));
        ASSERT_EQ(left.RecordCount(), 1);
        EXPECT_EQ(cents(left.Value(0)), 20000);
        EXPECT_EQ(cents(loanField(twin, 2, "已还款")), 20000);
        EXPECT_EQ(shown.column(shown.repayments(), 3), QStringList{u("200")});
        expectLedgerAgrees(twin);

        // Back on the loan without repayments, the grid lists none.
        shown.clickLoan(1, 5);
        EXPECT_EQ(shown.column(shown.repayments(), 3), QStringList{u("")});
    }
}

// A loan changed elsewhere after its grid was filled: each command on it is refused, says so once and
// leaves every table as it was; the repayment delete tells only of the delete.
TEST(LoanCommands, ACommandOnALoanChangedElsewhereIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        // What the user does before the loan changes, then the command.
        std::function<void(LoansUnderTest&)> prepare;
        std::function<void(LoansUnderTest&, ScriptedMessages&)> command;
        // "%1" stands for the twin's loans table.
        QStringList said;
        QStringList repaymentAmounts;
    };
    const Case cases[] = {
        {"the loans save",
         [](LoansUnderTest& shown) {
             shown.press(AddLoan);
             shown.typeLoan(1, 4, "600");
         },
         [](LoansUnderTest& shown, ScriptedMessages&) { shown.press(SaveLoans); },
         {u("表格显示的不是“%1”现在的记录，没有保存；请重新打开后再保存。")},
         {u("100")}},
        {"the repayments save",
         [](LoansUnderTest& shown) {
             shown.press(AddRepayment);
             shown.enterRepayment(2, "现金", "30");
         },
         [](LoansUnderTest& shown, ScriptedMessages&) { shown.press(SaveRepayments); },
         {u("这笔借款已被修改或删除，没有保存；请重新打开后再操作。")},
         {u("100"), u("30")}},
        {"the repayment delete",
         [](LoansUnderTest& shown) { shown.clickRepayment(1, 5); },
         [](LoansUnderTest& shown, ScriptedMessages& messages) {
             messages.answerYes();
             shown.press(DeleteRepayment);
         },
         {u("确定要删除当前记录吗？"),
          u("这笔借款已被修改或删除，请重新打开后再操作。\n没有删除，记录保持原样。")},
         {u("100")}},
    };
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            TestProgramFolder folder;
            addRepaidLoan(twin);
            LoansUnderTest shown(twin);
            ScriptedMessages messages;
            shown.chooseLoan(1);
            c.prepare(shown);
            Connection::of(ProgramFolder::file(DatabaseFileName))
                .execute(u("update %1 set 备注 = '另一处改的'").arg(twin.loans));
            const QStringList before = allTables(twin);
            c.command(shown, messages);
            QStringList said = c.said;
            said.replaceInStrings(u("%1"), twin.loans);
            EXPECT_EQ(takeSaid(messages), said);
            EXPECT_EQ(allTables(twin), before);
            EXPECT_EQ(shown.column(shown.repayments(), 3), c.repaymentAmounts);
        }
    }
}

// A loan whose note another program stored as a blob, or as a text that is not UTF-8 or that holds a NUL
// character, is still the loan the grid shows: a repayment saved and one deleted each write it anew with
// what it has repaid, and a save of another of its cells changes that cell; its note kept byte for byte.
TEST(LoanCommands, ALoanHoldingWhatOnlyAnotherProgramStoresTakesItsRepayments) {
    const struct {
        const char* what;
        const char* note; // as SQL
        QString hex;      // its type and bytes
    } cases[] = {
        {"a blob note", "x'E5A487E6B3A8'", u("blob:E5A487E6B3A8")},
        {"a note that is not UTF-8", "cast(x'E5A4FF' as text)", u("text:E5A4FF")},
        {"a blob note holding a NUL", "x'00FF'", u("blob:00FF")},
        {"a note holding a NUL", "cast(x'E5A4870041' as text)", u("text:E5A4870041")},
    };
    for (const Twin& twin : Twins)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(twin.name) + ", " + c.what);
            TestProgramFolder folder;
            addRepaidLoan(twin);
            Connection::of(ProgramFolder::file(DatabaseFileName))
                .execute(u("update %1 set 备注 = %2").arg(twin.loans, u(c.note)));
            LoansUnderTest shown(twin);
            ScriptedMessages messages;
            shown.chooseLoan(1);
            shown.press(AddRepayment);
            shown.enterRepayment(2, "现金", "30");
            shown.press(SaveRepayments);
            const char* const note = "typeof(备注) || ':' || hex(备注)";
            EXPECT_EQ(takeSaid(messages), QStringList{Saved});
            EXPECT_EQ(ValueText(loanField(twin, 1, "已还款")), u("130"));
            EXPECT_EQ(loanField(twin, 1, note).toString(), c.hex);

            shown.clickRepayment(1, 5);
            messages.answerYes();
            shown.press(DeleteRepayment);
            EXPECT_EQ(takeSaid(messages), QStringList{u("确定要删除当前记录吗？")});
            EXPECT_EQ(ValueText(loanField(twin, 1, "已还款")), u("30"));
            EXPECT_EQ(loanField(twin, 1, note).toString(), c.hex);

            shown.typeLoan(1, 4, "600");
            shown.press(AddLoan);
            shown.press(SaveLoans);
            EXPECT_EQ(takeSaid(messages), QStringList{Saved});
            EXPECT_EQ(ValueText(loanField(twin, 1, "借款金额")), u("600"));
            EXPECT_EQ(loanField(twin, 1, note).toString(), c.hex);
            expectLedgerAgrees(twin);
        }
}

// After a repayment save every row of both grids stands for the record it was stored as, so that the
// next command on any of them acts on exactly that record.
TEST(LoanCommands, AfterARepaymentSaveEachRowStandsForTheRecordItWasStoredAs) {
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        TestProgramFolder folder;
        addAccount("现金", 1000 * twin.loanSign, -100 * twin.loanSign);
        addLoan(twin, 1, "现金", 1000, 100, 900);
        addRepayment(twin, 1, "现金", 100);
        LoansUnderTest shown(twin);
        ScriptedMessages messages;
        shown.chooseLoan(1);
        shown.press(AddRepayment);
        shown.enterRepayment(2, "现金", "30");
        shown.press(AddRepayment);
        shown.enterRepayment(3, "现金", "70");
        shown.press(SaveRepayments);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});

        // The loan was written anew with what it repaid: its row follows it to its new record.
        const qint64 loan = shown.loans().RowRecord(1);
        Recordset loanRecord = readTable(u("select * from %1 where _rowid_ = ?").arg(twin.loans), {loan});
        ASSERT_EQ(loanRecord.RecordCount(), 1);
        EXPECT_TRUE(RowShowsRecord(shown.loans(), 1, loanRecord));
        EXPECT_EQ(cents(loanRecord.Value(u("已还款"))), 20000);
        std::set<qint64> records;
        for (int row = 1; row <= 3; ++row) {
            SCOPED_TRACE(row);
            const qint64 record = shown.repayments().RowRecord(row);
            records.insert(record);
            Recordset repayment =
                readTable(u("select * from %1 where _rowid_ = ?").arg(twin.repayments), {record});
            ASSERT_EQ(repayment.RecordCount(), 1);
            EXPECT_TRUE(RowShowsRecord(shown.repayments(), row, repayment));
            EXPECT_NE(shown.repayments().RowFingerprint(row), 0u) << "a row checked by its identity alone";
            EXPECT_EQ(ValueText(repayment.Value(u("还款金额"))), shown.repayments().TextMatrix(row, 3));
        }
        EXPECT_EQ(records.size(), 3u);

        // So a new repayment is deleted as it was stored, the loan's row then standing for the loan.
        shown.clickRepayment(2, 5);
        messages.answerYes();
        shown.press(DeleteRepayment);
        EXPECT_EQ(takeSaid(messages), QStringList{u("确定要删除当前记录吗？")});
        EXPECT_EQ(shown.column(shown.repayments(), 3), (QStringList{u("100"), u("70")}));
        EXPECT_EQ(cents(loanField(twin, 1, "已还款")), 17000);
        expectLedgerAgrees(twin);
    }
}

// A stored repayment holds each value as its field stores it, so that every program reading the table
// reads the same: the date as text, the amount as a number, the flag and the ordinal as whole numbers, the
// loan's keys as text, an empty note as no value.
TEST(LoanCommands, ARepaymentIsStoredWithTheKindsItsFieldsTake) {
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        TestProgramFolder folder;
        addAccount("现金");
        addLoan(twin, 1, "现金", 1000);
        LoansUnderTest shown(twin);
        ScriptedMessages messages;
        shown.chooseLoan(1);
        shown.press(AddRepayment);
        shown.enterRepayment(1, "现金", "12.5");
        shown.press(SaveRepayments);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        Recordset stored =
            readTable(u("select typeof(还款日期), length(还款日期), typeof(还款账户), typeof(还款金额), "
                        "还款金额, typeof(还款人), 备注 is null, typeof(保存), 保存, typeof(区别), "
                        "typeof(区别1), typeof(区别2), 区别2 from %1")
                          .arg(twin.repayments));
        ASSERT_EQ(stored.RecordCount(), 1);
        QStringList values;
        for (int i = 0; i < stored.FieldCount(); ++i)
            values << ValueText(stored.Value(i));
        EXPECT_EQ(values.join(u("|")), u("text|10|text|real|12.5|text|1|integer|1|text|text|integer|1"));
    }
}

namespace {

// The loan with that ordinal as its row shows it: its nine fields as text, in the table's order.
QStringList loanAsStored(const Twin& twin, int ordinal) {
    Recordset loan =
        readTable(u("select %1 from %2 where 区别 = ?").arg(ProgramTable(twin.loans).allFields(), twin.loans),
                  {ordinal});
    if (loan.RecordCount() != 1) return {u("no loan %1").arg(ordinal)};
    QStringList fields;
    for (int field = 0; field < 9; ++field)
        fields << loan.Text(field);
    return fields;
}

QStringList rowShown(const GridControl& grid, int row) {
    QStringList cells;
    for (int col = 1; col <= 9; ++col)
        cells << grid.TextMatrix(row, col);
    return cells;
}

} // namespace

// After every repayment save and delete, and after a loan save that moves what a repaid loan owes, the
// loan's row shows what the file holds: 已还款 and 剩余金额 as the command wrote them.
TEST(LoanCommands, AfterEveryRepaymentSaveAndDeleteTheLoansRowShowsWhatTheFileHolds) {
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        TestProgramFolder folder;
        addAccount("现金", 5300 * twin.loanSign, 0);
        addLoan(twin, 1, "现金", 5000);
        addLoan(twin, 2, "现金", 300);
        LoansUnderTest shown(twin);
        ScriptedMessages messages;
        const auto expectRowsAsStored = [&](const char* step, const char* repaid, const char* owing) {
            SCOPED_TRACE(step);
            EXPECT_EQ(rowShown(shown.loans(), 1), loanAsStored(twin, 1));
            EXPECT_EQ(shown.loans().TextMatrix(1, 5), u(repaid));
            EXPECT_EQ(shown.loans().TextMatrix(1, 6), u(owing));
            EXPECT_EQ(rowShown(shown.loans(), 2), loanAsStored(twin, 2));
        };

        shown.chooseLoan(1);
        shown.press(AddRepayment);
        shown.enterRepayment(1, "现金", "1000");
        shown.press(SaveRepayments);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        expectRowsAsStored("the first repayment", "1000", "4000");

        shown.press(AddRepayment);
        shown.enterRepayment(2, "现金", "4,000");
        shown.press(SaveRepayments);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        expectRowsAsStored("paid off", "5000", "0");

        shown.clickRepayment(2, 5);
        messages.answerYes();
        shown.press(DeleteRepayment);
        EXPECT_EQ(takeSaid(messages), QStringList{u("确定要删除当前记录吗？")});
        expectRowsAsStored("the 4,000 deleted", "1000", "4000");

        // A larger amount typed over the repaid loan: it owes the new amount less what it repaid.
        shown.typeLoan(1, 4, "6000");
        shown.press(AddLoan);
        shown.press(SaveLoans);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        expectRowsAsStored("the amount raised", "1000", "5000");

        shown.clickLoan(1, 5);
        shown.clickRepayment(1, 5);
        messages.answerYes();
        shown.press(DeleteRepayment);
        EXPECT_EQ(takeSaid(messages), QStringList{u("确定要删除当前记录吗？")});
        expectRowsAsStored("every repayment deleted", "0", "6000");
        expectLedgerAgrees(twin);
    }
}

// A saved row shows what the file holds, not the text as typed: an amount typed with a thousands
// separator shows as the number stored, on a repayment as on a loan.
TEST(LoanCommands, AfterASaveEverySavedRowShowsWhatTheFileHolds) {
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        TestProgramFolder folder;
        addAccount("现金", 5000 * twin.loanSign, 0);
        addLoan(twin, 1, "现金", 5000);
        LoansUnderTest shown(twin);
        ScriptedMessages messages;
        shown.chooseLoan(1);

        shown.press(AddRepayment);
        shown.enterRepayment(1, "现金", "4,000");
        shown.press(SaveRepayments);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        Recordset repayment =
            readTable(u("select %1 from %2").arg(ProgramTable(twin.repayments).allFields(), twin.repayments));
        ASSERT_EQ(repayment.RecordCount(), 1);
        QStringList stored;
        for (int field = 0; field < 5; ++field)
            stored << repayment.Text(field);
        EXPECT_EQ(LoansUnderTest::rows(shown.repayments()), QStringList{stored.join(u("|"))});
        EXPECT_EQ(shown.repayments().TextMatrix(1, 3), u("4000"));

        shown.press(AddLoan);
        shown.enterLoan(2, "现金", "1,500");
        shown.press(SaveLoans);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        EXPECT_EQ(rowShown(shown.loans(), 2), loanAsStored(twin, 2));
        EXPECT_EQ(shown.loans().TextMatrix(2, 4), u("1500"));
    }
}

// The charts of the amounts per person count the loans as stored after a loan save and a loan delete.
TEST(LoanCommands, TheChartsFollowALoanSaveAndADelete) {
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        TestProgramFolder folder;
        addAccount("现金", 500 * twin.loanSign, 0);
        addLoan(twin, 1, "现金", 500);
        LoansUnderTest shown(twin);
        const auto charted = [&shown] {
            return PrintedNames(*shown.tab->Charts[0]) + PrintedNames(*shown.tab->Charts[1]);
        };
        ASSERT_TRUE(charted().contains(u("爸爸")));
        ASSERT_FALSE(charted().contains(u("测试员")));
        ScriptedMessages messages;

        shown.press(AddLoan);
        shown.enterLoan(2, "现金", "300");
        shown.press(SaveLoans);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        EXPECT_TRUE(charted().contains(u("测试员")));

        shown.clickLoan(1, 9);
        messages.answerYes();
        shown.press(DeleteLoan);
        EXPECT_EQ(takeSaid(messages), QStringList{u("确定要删除当前记录吗？")});
        EXPECT_FALSE(charted().contains(u("爸爸")));
        EXPECT_TRUE(charted().contains(u("测试员")));
    }
}

// Only another program stores a repayment of 2^53 + 1 yuan, an INTEGER no double holds. What the loan
// repaid adds each repayment exactly, and its figures of whole yuan past the cents are stored as the whole
// numbers they are; a save of the loan's own row stores its remainder as it counts, never refused. A
// figure with a fraction that far out is stored as the number it is.
TEST(LoanCommands, ALoansFiguresPastTheCentsAreStoredExactlyAsTheyCount) {
    const auto stored = [](const Twin& twin, const char* field) {
        return loanField(twin, 1, (std::string("typeof(") + field + ") || ':' || " + field).c_str())
            .toString();
    };
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        TestProgramFolder folder;
        addRepaidLoan(twin);
        Connection& file = Connection::of(ProgramFolder::file(DatabaseFileName));
        file.execute(u("update %1 set 还款金额 = 9007199254740993").arg(twin.repayments));
        file.execute(
            u("update %1 set 已还款 = 9007199254740993, 剩余金额 = -9007199254740493").arg(twin.loans));
        LoansUnderTest shown(twin);
        ScriptedMessages messages;
        shown.chooseLoan(1);
        shown.press(AddRepayment);
        shown.enterRepayment(2, "现金", "30");
        shown.press(SaveRepayments);
        EXPECT_EQ(takeSaid(messages), QStringList{Saved});
        EXPECT_EQ(stored(twin, "已还款"), u("integer:9007199254741023"));
        EXPECT_EQ(stored(twin, "剩余金额"), u("integer:-9007199254740523"));

        // The loan's amount typed and saved: what it repaid stays as stored.
        const auto saveAmount = [&](const char* amount) {
            shown.typeLoan(1, 4, amount);
            shown.press(AddLoan);
            shown.press(SaveLoans);
            EXPECT_EQ(takeSaid(messages), QStringList{Saved});
            EXPECT_EQ(stored(twin, "已还款"), u("integer:9007199254741023"));
        };
        saveAmount("600");
        EXPECT_EQ(ValueText(loanField(twin, 1, "借款金额")), u("600"));
        EXPECT_EQ(stored(twin, "剩余金额"), u("integer:-9007199254740423"));
        saveAmount("600.5");
        // No double holds it to the half yuan: the nearest ones are 2 apart.
        EXPECT_NEAR(loanField(twin, 1, "剩余金额").toDouble(), -9007199254740422.5, 2);
    }
}
