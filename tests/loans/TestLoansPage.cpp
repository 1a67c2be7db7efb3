#include "loans/LoansFixture.h"
#include "services/DatePickerDialog.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

#include <QFontMetricsF>
#include <QGroupBox>

namespace {

const QStringList LoanHeaders = {u("时间"),     u("账户"),       u("借款人"), u("借款金额"), u("已还款"),
                                 u("剩余金额"), u("预计还款期"), u("放款人"), u("备注")};

bool pickerShown(LoansUnderTest& shown) {
    return shown.form.Picker.IsLoaded() && shown.form.Picker.window()->isVisible();
}

} // namespace

TEST(LoansPage, AnEmptyTableShowsBothGridsBlankAndDisabledAtTheirDesignedWidths) {
    TestProgramFolder folder;
    LoansUnderTest shown;
    const GridControl& loans = shown.loans();
    const GridControl& repayments = shown.repayments();
    EXPECT_EQ(shown.headers(loans), LoanHeaders);
    EXPECT_EQ(shown.headers(repayments),
              (QStringList{u("还款日期"), u("还款账户"), u("还款金额"), u("还款人"), u("备注")}));
    ASSERT_EQ(loans.Rows(), 2);
    EXPECT_TRUE(loans.IsRowBlank(1));
    EXPECT_EQ(repayments.Rows(), 2);
    EXPECT_FALSE(loans.isEnabled());
    EXPECT_FALSE(repayments.isEnabled());
    EXPECT_EQ(loans.ColWidth(0), 200);
    for (int c = 1; c <= 9; ++c)
        EXPECT_EQ(loans.ColWidth(c), 943) << c;
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(repayments.ColWidth(c), 1697) << c;
    EXPECT_EQ(loans.RowHeight(0), 300);
    // Opening the page closes both saves and leaves the deletes as they were.
    EXPECT_FALSE(shown.isOpen(SaveLoans));
    EXPECT_FALSE(shown.isOpen(SaveRepayments));
    EXPECT_TRUE(shown.isOpen(DeleteLoan));
    shown.page.ShowPage();
    render(shown.window, QStringLiteral("loans-empty.png"));
}

// No loan is chosen at the opening, so none has its repayments listed; the loan chosen, by a click on
// any of its cells or its selector column or by a key move, lists its own.
TEST(LoansPage, LoansAreListedByTheirFirstKeyWithTheRepaymentsOfTheOneChosenUnderThem) {
    TestProgramFolder folder;
    addLoan(3, "现金", 300);
    addLoan(1, "银行", 2000, 600, 1400);
    addLoan(2, "现金", 100);
    addRepayment(1, "银行", 100);
    addRepayment(3, "现金", 50);
    addRepayment(1, "现金", 500);
    LoansUnderTest shown;
    EXPECT_EQ(shown.column(shown.loans(), 2), (QStringList{u("银行"), u("现金"), u("现金")}));
    EXPECT_EQ(shown.column(shown.loans(), 4), (QStringList{u("2000"), u("100"), u("300")}));
    EXPECT_EQ(shown.column(shown.loans(), 6), (QStringList{u("1400"), u(""), u("")}));
    EXPECT_EQ(shown.loans().Row(), 0);
    EXPECT_EQ(shown.column(shown.repayments(), 3), QStringList{u("")});
    EXPECT_TRUE(shown.loans().isEnabled());
    EXPECT_FALSE(shown.repayments().isEnabled());

    shown.clickLoan(1, 5);
    EXPECT_EQ(shown.column(shown.repayments(), 3), (QStringList{u("100"), u("500")}));
    EXPECT_TRUE(shown.repayments().isEnabled());
    EXPECT_EQ(shown.repayments().Row(), 0) << "no repayment is chosen";

    // A click on another loan lists its repayments; one without any leaves a blank row.
    shown.clickLoan(3, 5);
    EXPECT_EQ(shown.column(shown.repayments(), 3), QStringList{u("50")});
    shown.clickLoan(2, 5);
    EXPECT_EQ(shown.column(shown.repayments(), 3), QStringList{u("")});
    // So does a move of the current row by the keys.
    shown.loans().setFocus();
    QTest::keyClick(&shown.loans(), Qt::Key_Up);
    EXPECT_EQ(shown.loans().Row(), 1);
    EXPECT_EQ(shown.column(shown.repayments(), 3), (QStringList{u("100"), u("500")}));

    // A click on the selector column chooses the loan and opens none of its cells, not the date picker of
    // the date column clicked before.
    shown.clickLoan(2, 1);
    ASSERT_TRUE(pickerShown(shown));
    shown.form.Picker.Hide();
    shown.clickLoan(3, 0);
    EXPECT_EQ(shown.loans().Row(), 3);
    EXPECT_EQ(shown.column(shown.repayments(), 3), QStringList{u("50")});
    EXPECT_FALSE(pickerShown(shown));
    EXPECT_FALSE(shown.tab->LoanEditor->isVisible());
    shown.page.ShowPage();
    render(shown.window, QStringLiteral("loans-filled.png"));
}

// Only the blank row of an empty table closes its grid to clicks: a single stored loan, however
// incomplete, can be chosen.
TEST(LoansPage, AGridWithOneStoredLoanTakesClicksHoweverIncomplete) {
    struct Case {
        const char* name;
        QVariant date;
        QVariant amount;
    };
    const Case cases[] = {
        {"complete", u("2026-1-5"), 300},
        {"no date", QVariant(), 300},
        {"no amount", u("2026-1-5"), QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        addLoan(1, "现金", c.amount, {}, {}, c.date);
        LoansUnderTest shown;
        EXPECT_TRUE(shown.loans().isEnabled());
        shown.chooseLoan(1);
        EXPECT_EQ(shown.loans().Row(), 1);
        // The loan has no repayment: the repayments grid is closed until its 增加.
        EXPECT_FALSE(shown.repayments().isEnabled());
        shown.press(AddRepayment);
        EXPECT_TRUE(shown.repayments().isEnabled());
        // A row that shows a stored loan is never the blank new row, whatever it lacks.
        shown.press(AddLoan);
        EXPECT_EQ(shown.loans().Rows(), 3);
    }
}

TEST(LoansPage, TheCountedAddOpensOneNewRowAtATime) {
    TestProgramFolder folder;
    LoansUnderTest shown;
    GridControl& loans = shown.loans();
    shown.press(AddLoan);
    shown.press(AddLoan);
    EXPECT_TRUE(loans.isEnabled());
    EXPECT_EQ(loans.Rows(), 2);
    EXPECT_TRUE(shown.isOpen(SaveLoans));
    EXPECT_FALSE(shown.isOpen(DeleteLoan));
    // A date in row 1 is enough for a second row; a last row without an account gets none after it.
    shown.clickLoan(1, 1);
    PickFirstDay(shown.form.Picker);
    shown.press(AddLoan);
    EXPECT_EQ(loans.Rows(), 3);
    shown.press(AddLoan);
    EXPECT_EQ(loans.Rows(), 3);
}

TEST(LoansPage, EachColumnOpensItsOwnEditorOnEitherTab) {
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        TestProgramFolder folder;
        addAccount("现金");
        addAccount("中国工商银行信用卡");
        addLoan(twin, 1, "现金", 300);
        addRepayment(twin, 1, "现金", 100);
        LoansUnderTest shown(twin);
        enum class Opens { Picker, List, Box, Nothing };
        const std::pair<int, Opens> loanColumns[] = {
            {1, Opens::Picker},  {2, Opens::List},   {3, Opens::List}, {4, Opens::Box}, {5, Opens::Nothing},
            {6, Opens::Nothing}, {7, Opens::Picker}, {8, Opens::Box},  {9, Opens::Box}};
        for (const auto& [col, opens] : loanColumns) {
            SCOPED_TRACE(col);
            shown.form.Picker.Hide();
            shown.form.List1->HidePopupList();
            shown.clickLoan(1, col);
            EXPECT_EQ(pickerShown(shown), opens == Opens::Picker);
            EXPECT_EQ(shown.form.List1->isVisible(), opens == Opens::List);
            EXPECT_EQ(shown.tab->LoanEditor->isVisible(), opens == Opens::Box);
            // Every click on the loan lists its repayments again.
            EXPECT_EQ(shown.column(shown.repayments(), 3), QStringList{u("100")});
        }
        // A text column keeps an open picker open on the borrowing tab and closes it on the lending one.
        shown.clickLoan(1, 1);
        shown.clickLoan(1, 9);
        EXPECT_EQ(pickerShown(shown), !twin.lending);
        // The account list is wide enough for every name, however narrow the column.
        shown.clickLoan(1, 2);
        EXPECT_GE(shown.form.List1->viewport()->width(), shown.form.List1->sizeHintForColumn(0));
        EXPECT_GT(shown.form.List1->width(), PixelsFromTwips(shown.loans().ColWidth(2)));
        // The member list writes into the member column of the row, whichever cell opened it.
        shown.clickLoan(1, 3);
        shown.choose("测试员");
        EXPECT_EQ(shown.loans().TextMatrix(1, 3), u("测试员"));

        // A stored repayment has booked its amount and opens nothing; a new one opens what its column asks.
        shown.clickRepayment(1, 3);
        EXPECT_FALSE(shown.tab->RepaymentEditor->isVisible());
        shown.clickRepayment(1, 2);
        EXPECT_FALSE(shown.form.List1->isVisible());
        shown.press(AddRepayment);
        // Who repaid money borrowed is a member; who repaid money lent is typed.
        shown.clickRepayment(2, 4);
        EXPECT_EQ(shown.form.List1->isVisible(), !twin.lending);
        EXPECT_EQ(shown.tab->RepaymentEditor->isVisible(), twin.lending);
        if (twin.lending) {
            shown.typeRepayment(2, 4, "张叔叔");
            EXPECT_EQ(shown.repayments().TextMatrix(2, 4), u("张叔叔"));
        } else {
            shown.choose("测试员");
            EXPECT_EQ(shown.repayments().TextMatrix(2, 4), u("测试员"));
        }
        shown.typeRepayment(2, 3, "80");
        EXPECT_EQ(shown.repayments().TextMatrix(2, 3), u("80"));
        EXPECT_EQ(shown.repayments().TextMatrix(1, 3), u("100"));
    }
}

const QString PickNotWritten = u("这一行已经改变，所选的内容没有写入，请重新选择。");

TEST(LoansPage, APickerOverAGridRefilledSinceClosesAndWritesNothing) {
    TestProgramFolder folder;
    addLoan(1, "现金", 300);
    LoansUnderTest shown;
    shown.clickLoan(1, 7);
    ASSERT_TRUE(pickerShown(shown));
    shown.tab->UnpaidOnly->click();
    EXPECT_FALSE(pickerShown(shown));
    // A pick that reaches the grid all the same lands nowhere, and says so.
    ScriptedMessages messages;
    EXPECT_FALSE(shown.form.DatePickerTarget.WritePickedDate(u("2024-3-5")));
    EXPECT_EQ(messages.texts(), QStringList{PickNotWritten});
    EXPECT_EQ(shown.loans().TextMatrix(1, 7), u(""));
}

TEST(LoansPage, APickOrChoiceOpenedForARowASaveHasStoredSinceWritesNothing) {
    enum class Opens { Picker, Accounts, Members };
    struct Case {
        const char* name;
        bool repayment; // a new repayment's row, else a new loan's
        int column;
        Opens opens;
    };
    const Case cases[] = {
        {"a repayment's date", true, 1, Opens::Picker},
        {"a repayment's account", true, 2, Opens::Accounts},
        {"a repayment's payer", true, 4, Opens::Members},
        {"a loan's date", false, 1, Opens::Picker},
        {"a loan's expected date", false, 7, Opens::Picker},
        {"a loan's account", false, 2, Opens::Accounts},
        {"a loan's member", false, 3, Opens::Members},
    };
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        for (const Case& c : cases) {
            // Who repaid money lent is typed, not chosen.
            if (twin.lending && c.repayment && c.opens == Opens::Members) continue;
            SCOPED_TRACE(c.name);
            TestProgramFolder folder;
            addAccount("现金");
            addAccount("银行");
            AddRow(u("成员表"), {{"用户名", u("妈妈")}});
            addLoan(twin, 1, "现金", 300);
            LoansUnderTest shown(twin);
            ScriptedMessages messages;
            GridControl& grid = c.repayment ? shown.repayments() : shown.loans();
            const QString table = c.repayment ? twin.repayments : twin.loans;
            const auto open = [&](int row) {
                if (c.repayment)
                    shown.clickRepayment(row, c.column);
                else
                    shown.clickLoan(row, c.column);
            };
            const char* choice = c.opens == Opens::Accounts ? "银行" : "妈妈";
            int row = 1;
            if (c.repayment) {
                shown.clickLoan(1, 5);
                shown.press(AddRepayment);
                shown.enterRepayment(row, "现金", "100");
            } else {
                shown.press(AddLoan);
                shown.enterLoan(++row, "现金", "80");
            }
            open(row);
            shown.press(c.repayment ? SaveRepayments : SaveLoans);
            EXPECT_EQ(takeSaid(messages), QStringList{Saved});
            const QStringList rowsSaved = shown.rows(grid);
            const QStringList tableSaved = TableText(table);

            if (c.opens == Opens::Picker) {
                // The save closes what stood open over its grid: no day is picked for a row it stored.
                EXPECT_FALSE(pickerShown(shown));
            } else {
                // The click on 保存 ends the list; a choice that reaches its mode all the same goes nowhere.
                EXPECT_FALSE(shown.form.List1->isVisible());
                EXPECT_FALSE(shown.form.ListMode.WriteChoice(u(choice)));
                EXPECT_EQ(takeSaid(messages), QStringList{PickNotWritten});
            }
            EXPECT_EQ(shown.rows(grid), rowsSaved);
            EXPECT_EQ(TableText(table), tableSaved);

            // A stored loan is edited where it stands: opened again after the save, the pick lands.
            if (!c.repayment) {
                open(row);
                if (c.opens == Opens::Picker)
                    PickLastDay(shown.form.Picker);
                else
                    shown.choose(choice);
                EXPECT_NE(shown.rows(grid), rowsSaved);
            }
        }
    }
}

TEST(LoansPage, EveryButtonsCaptionShowsWholeOnItsPicture) {
    TestProgramFolder folder;
    for (const Twin& twin : Twins) {
        SCOPED_TRACE(twin.name);
        LoansUnderTest shown(twin);
        for (const LoanButton button :
             {AddLoan, DeleteLoan, SaveLoans, AddRepayment, DeleteRepayment, SaveRepayments}) {
            const CaptionLabel* caption = shown.caption(button);
            const ImageControl* picture = shown.picture(button);
            SCOPED_TRACE(caption->text().toStdString());
            EXPECT_LE(QFontMetricsF(caption->font()).horizontalAdvance(caption->text()), caption->width());
            ASSERT_EQ(caption->parentWidget(), picture->parentWidget());
            EXPECT_GE(caption->x(), picture->x());
            EXPECT_LE(caption->geometry().right(), picture->geometry().right());
        }
        if (twin.lending) {
            shown.page.ShowPage();
            shown.page.ShowLendingTab();
            render(*shown.tab->GridFrame, QStringLiteral("lending-repayment-buttons.png"));
        }
    }
}

TEST(LoansPage, TheUnpaidOnlyBoxListsTheLoansStillOwing) {
    TestProgramFolder folder;
    addLoan(1, "现金", 300, 300, 0);
    addLoan(2, "现金", 500); // never repaid: owes it all
    addLoan(3, "现金", 200, 50, 150);
    addLoan(4, "现金", 100, 120, -20); // over-repaid
    addLoan(5, "现金", {});            // no amount: owes nothing
    addRepayment(3, "现金", 50);
    LoansUnderTest shown;
    shown.press(AddLoan);
    shown.tab->UnpaidOnly->click();
    EXPECT_EQ(shown.column(shown.loans(), 4), (QStringList{u("500"), u("200"), u("100")}));
    EXPECT_EQ(shown.loans().TextMatrix(0, 3), u("进款人"));
    EXPECT_FALSE(shown.tab->LoanEditing->HoldsTypedInput());
    // The repayments follow the loan now in row 1.
    shown.clickLoan(2, 5);
    EXPECT_EQ(shown.column(shown.repayments(), 3), QStringList{u("50")});
    shown.page.ShowPage();
    render(shown.window, QStringLiteral("loans-unpaid-only.png"));
    shown.tab->UnpaidOnly->click();
    EXPECT_EQ(shown.loans().Rows(), 6);
    EXPECT_EQ(shown.loans().TextMatrix(0, 3), u("进款人"));
    // Opening the tab lists every loan again whatever the box shows.
    shown.tab->UnpaidOnly->click();
    shown.page.ShowBorrowingTab();
    EXPECT_EQ(shown.loans().Rows(), 6);
    EXPECT_EQ(shown.loans().TextMatrix(0, 3), u("借款人"));
    EXPECT_TRUE(shown.tab->UnpaidOnly->isChecked());
}
