#pragma once

#include "data/ProgramFolder.h"
#include "data/Recordset.h"
#include "data/ValueText.h"
#include "loans/LoanTab.h"
#include "loans/LoansPage.h"
#include "platform/CaptionLabel.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/Twips.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"
#include "support/PageUnderTest.h"
#include "support/PickFirstDay.h"
#include "support/PrintQString.h"
#include "support/ProgramForm.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// The six buttons of the borrowing tab, by their place: the loans' then the repayments'.
enum LoanButton { AddLoan, DeleteLoan, SaveLoans, AddRepayment, DeleteRepayment, SaveRepayments };

// What a test does the same on both tabs, told apart here: the tables, the signs the totals move by, and
// where the tab's controls are found.
struct Twin {
    const char* name;
    bool lending;
    QString loans;
    QString repayments;
    // +1 when storing a loan raises its account's 借款金额; a repayment moves 还款金额 the other way.
    int loanSign;
};
inline const Twin Borrowed{"borrowed", false, QStringLiteral("借入表"), QStringLiteral("借入还款表"), +1};
inline const Twin Lent{"lent", true, QStringLiteral("借出表"), QStringLiteral("借出还款表"), -1};
inline const Twin Twins[] = {Borrowed, Lent};

inline void addAccount(const char* name) {
    AddRow(u("账户表"), {{"账户名称", u(name)}});
}

// A stored loan borrowed with its keys; an invalid value stays unset.
inline void addLoan(int ordinal, const char* account, QVariant amount, QVariant repaid = {},
                    QVariant remainder = {}, QVariant date = u("2026-1-5"), const Twin& twin = Borrowed) {
    // The household member is the third field of either table.
    AddRowInFieldOrder(twin.loans, {date, u(account), u("爸爸"), amount, repaid, remainder, QVariant(),
                                    QVariant(), QVariant(), ordinal, u("2026-01-05 10:00:0%1").arg(ordinal)});
}

inline void addLoan(const Twin& twin, int ordinal, const char* account, QVariant amount, QVariant repaid = {},
                    QVariant remainder = {}) {
    addLoan(ordinal, account, amount, repaid, remainder, u("2026-1-5"), twin);
}

// A stored repayment of the loan with that ordinal, as addLoan keys it.
inline void addRepayment(int loan, const char* account, QVariant amount, const Twin& twin = Borrowed) {
    AddRow(twin.repayments, {{"还款日期", u("2026-2-1")},
                             {"还款账户", u(account)},
                             {"还款金额", amount},
                             {"还款人", u("张叔叔")},
                             {"保存", true},
                             {"区别", QString::number(loan)},
                             {"区别1", u("2026-01-05 10:00:0%1").arg(loan)}});
}

inline qint64 cents(const QVariant& value) {
    return value.isNull() ? 0 : qRound64(AmountValue(value) * 100);
}

// What a save that stored everything says.
inline const QString Saved = QStringLiteral("保存完毕。");

// The boxes shown since the last look, forgotten once read.
inline QStringList takeSaid(ScriptedMessages& messages) {
    const QStringList texts = messages.texts();
    messages.clear();
    return texts;
}

inline Recordset readTable(const QString& sql, const QVariantList& values = {}) {
    return Recordset::Open(ProgramFolder::file(DatabaseFileName), sql, values);
}

// An account's 借款金额 and 还款金额 as the table holds them, in cents.
inline std::pair<qint64, qint64> loanTotals(const char* account) {
    Recordset rs = readTable(u("select 借款金额, 还款金额 from 账户表 where 账户名称 = ?"), {u(account)});
    if (rs.RecordCount() != 1) return {-1, -1};
    return {qRound64(AmountValue(rs.Value(0)) * 100), qRound64(AmountValue(rs.Value(1)) * 100)};
}

// The loans page in a window as the main window builds and wires it, opened on the twin's tab.
struct LoansUnderTest : PageUnderTest<LoansPage> {
    explicit LoansUnderTest(const Twin& twin = Borrowed)
        : PageUnderTest(4, &LoansPage::ShowLoansPage), lending(twin.lending),
          tab(lending ? page.Lending : page.Borrowing) {
        if (lending) page.ShowLendingTab();
    }

    GridControl& loans() const { return *tab->Loans; }
    GridControl& repayments() const { return *tab->Repayments; }
    CaptionLabel* caption(LoanButton button) const {
        return lending ? page.Label17[int(button)] : page.Label24[35 + int(button)];
    }
    ImageControl* picture(LoanButton button) const {
        return lending ? form.Image7[int(button)] : form.Image6[20 + int(button)];
    }
    void press(LoanButton button) { QTest::mouseClick(caption(button), Qt::LeftButton); }
    bool isOpen(LoanButton button) const {
        return picture(button)->isEnabled() && caption(button)->isEnabled();
    }
    void clickLoan(int row, int col) { clickCell(loans(), row, col); }
    // By its selector column, which opens none of its cells: its repayments are listed.
    void chooseLoan(int row) { clickLoan(row, 0); }
    void clickRepayment(int row, int col) { clickCell(repayments(), row, col); }
    // A click on the entry of the open pop-up list that reads `name`.
    void choose(const char* name) {
        PopupChoiceList* list = form.List1;
        ASSERT_TRUE(list->isVisible()) << name;
        const QList<QListWidgetItem*> found = list->findItems(u(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    }
    // Typed over the cell, as a user does after a click on it.
    static void typeInto(QLineEdit& box, const char* text) {
        box.selectAll();
        box.del();
        for (const QChar c : u(text)) {
            if (c.unicode() < 128)
                QTest::keyClick(&box, char(c.unicode()));
            else
                box.insert(QString(c));
        }
    }
    void typeLoan(int row, int col, const char* text) {
        clickLoan(row, col);
        typeInto(*tab->LoanEditor, text);
    }
    void typeRepayment(int row, int col, const char* text) {
        clickRepayment(row, col);
        typeInto(*tab->RepaymentEditor, text);
    }
    // A loan typed into a row as the user enters it: the day from the picker, the account and the member
    // from their lists, the amount typed.
    void enterLoan(int row, const char* account, const char* amount, const char* member = "测试员") {
        clickLoan(row, 1);
        PickFirstDay(form.Picker);
        clickLoan(row, 2);
        choose(account);
        clickLoan(row, 3);
        choose(member);
        typeLoan(row, 4, amount);
    }
    void enterRepayment(int row, const char* account, const char* amount) {
        clickRepayment(row, 1);
        PickFirstDay(form.Picker);
        clickRepayment(row, 2);
        choose(account);
        typeRepayment(row, 3, amount);
        // Who repaid is chosen from the members on the borrowing tab and typed on the lending one.
        if (lending) {
            typeRepayment(row, 4, "张叔叔");
        } else {
            clickRepayment(row, 4);
            choose("测试员");
        }
    }

    bool lending;
    LoanTab* tab;
};

inline void addRepayment(const Twin& twin, int loan, const char* account, QVariant amount) {
    addRepayment(loan, account, amount, twin);
}

// An account with its loan totals as they stand before the test.
inline void addAccount(const char* name, QVariant loans, QVariant repayments) {
    AddRow(u("账户表"), {{"账户名称", u(name)}, {"借款金额", loans}, {"还款金额", repayments}});
}
