#pragma once

#include "accounts/AccountsPage.h"
#include "platform/CaptionLabel.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/Twips.h"
#include "services/NavigationTables.h"
#include "services/SharedForm.h"
#include "support/ProgramForm.h"
#include "support/TableRows.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

// The page "账户管理" of the navigation bar.
inline const NavigationEntry& accountsEntry() {
    for (const NavigationEntry& entry : NavigationTables::entries())
        if (entry.index == 3) return entry;
    throw std::logic_error("no accounts entry");
}

// An account in the field order of 账户表: name, opening amount and the five running totals; an
// invalid value stays unset.
inline void addAccount(const char* name, const QVariantList& amounts) {
    QVariantList values{u(name)};
    values << amounts;
    AddRowInFieldOrder(u("账户表"), values);
}

// The page in a window as the main window builds and wires it, opened.
struct AccountsUnderTest {
    AccountsUnderTest() : form(&window), page(accountsEntry(), form, &window) {
        window.resize(PixelsFromTwips(15360), PixelsFromTwips(9000));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        page.ShowAccountsPage();
    }

    AccountListTab& list() { return *page.List; }
    GridControl& grid() { return *page.List->MS18; }
    QLineEdit& editor() { return *page.List->Text24; }

    QStringList column(int col) {
        QStringList texts;
        for (int r = 1; r < grid().Rows(); ++r)
            texts << grid().TextMatrix(r, col);
        return texts;
    }
    QStringList totals() {
        QStringList texts;
        for (int c = 1; c <= 8; ++c)
            texts << list().totalsRow->TextMatrix(0, c);
        return texts;
    }
    void clickCell(int row, int col) {
        GridControl& g = grid();
        const QPoint at(PixelsFromTwips(g.ColPos(col) + g.ColWidth(col) / 2),
                        PixelsFromTwips(g.RowPos(row) + g.RowHeight(row) / 2));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at);
    }
    // Typed key by key, as a user does.
    void typeIntoCell(int row, int col, const char* text) {
        clickCell(row, col);
        editor().selectAll();
        editor().del();
        // The test's keyboard knows no Chinese: those characters come as an input method gives them.
        for (const QChar c : u(text)) {
            if (c.unicode() < 128)
                QTest::keyClick(&editor(), char(c.unicode()));
            else
                editor().insert(QString(c));
        }
    }
    // A click on the caption of 增加, 删除 or 保存.
    void press(int command) { QTest::mouseClick(list().captions[size_t(command)], Qt::LeftButton); }

    QWidget window;
    ProgramForm form;
    AccountsPage page;
};
