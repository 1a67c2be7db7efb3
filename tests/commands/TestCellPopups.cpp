#include "GridMoves.h"
#include "KeyboardReach.h"
#include "accounts/AccountsPage.h"
#include "accounts/TransfersTab.h"
#include "loans/LoanSide.h"
#include "loans/LoanTab.h"
#include "loans/LoansPage.h"
#include "plans/PlanSide.h"
#include "plans/PlanTab.h"
#include "plans/PlansPage.h"
#include "platform/GridControl.h"
#include "services/DatePickerDialog.h"
#include "services/PopupChoiceList.h"
#include "shell/MainWindow.h"
#include "support/PageUnderTest.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QListWidgetItem>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Every pop-up the pages open over a grid cell, the pop-up list and the date picker, in the program's
// main window: it stands under its cell as the grid now draws it or has closed, a choice lands in that
// cell alone, and closing hands the keyboard back to the grid.

namespace {

enum class Popup { List, Picker };

struct CellPopup {
    const char* what;
    // The navigation entry of the page and the Image3 index of the tab.
    int page;
    int tab;
    std::function<GridControl&(MainWindow&)> grid;
    int column;
    Popup popup;
    // The entry the list's click chooses.
    const char* choice = nullptr;
};

std::vector<CellPopup> everyCellPopup() {
    const auto borrowed = [](MainWindow& w) -> GridControl& { return *w.Loans->Borrowing->Loans; };
    const auto lent = [](MainWindow& w) -> GridControl& { return *w.Loans->Lending->Loans; };
    const auto repaid = [](MainWindow& w) -> GridControl& { return *w.Loans->Borrowing->Repayments; };
    const auto received = [](MainWindow& w) -> GridControl& { return *w.Loans->Lending->Repayments; };
    const auto transfers = [](MainWindow& w) -> GridControl& { return *w.Accounts->Transfers->MS20; };
    const auto incomePlans = [](MainWindow& w) -> GridControl& { return *w.Plans->IncomePlans->Grid; };
    const auto expensePlans = [](MainWindow& w) -> GridControl& { return *w.Plans->ExpensePlans->Grid; };
    constexpr int borrowing = 9, lending = 10, transferTab = 7, incomePlanTab = 13, expensePlanTab = 14;
    constexpr int transferDate = 4;
    return {
        {"借入管理 借款人", 4, borrowing, borrowed, LoanMemberColumn, Popup::List, "妈妈"},
        {"借入管理 账户", 4, borrowing, borrowed, LoanAccountColumn, Popup::List, "银行"},
        {"借出管理 放款人", 4, lending, lent, LoanMemberColumn, Popup::List, "妈妈"},
        {"借出管理 账户", 4, lending, lent, LoanAccountColumn, Popup::List, "银行"},
        {"借入还款 还款账户", 4, borrowing, repaid, RepaymentAccountColumn, Popup::List, "银行"},
        {"借入还款 还款人", 4, borrowing, repaid, RepaymentPayerColumn, Popup::List, "妈妈"},
        {"借出还款 还款账户", 4, lending, received, RepaymentAccountColumn, Popup::List, "银行"},
        {"账户转账 转出账户", 3, transferTab, transfers, 1, Popup::List, "银行"},
        {"账户转账 转入账户", 3, transferTab, transfers, 2, Popup::List, "银行"},
        {"借入管理 时间", 4, borrowing, borrowed, LoanDateColumn, Popup::Picker},
        {"借入管理 预计还款期", 4, borrowing, borrowed, LoanDueColumn, Popup::Picker},
        {"借出管理 时间", 4, lending, lent, LoanDateColumn, Popup::Picker},
        {"借出管理 预计还款期", 4, lending, lent, LoanDueColumn, Popup::Picker},
        {"借入还款 还款日期", 4, borrowing, repaid, RepaymentDateColumn, Popup::Picker},
        {"借出还款 还款日期", 4, lending, received, RepaymentDateColumn, Popup::Picker},
        {"账户转账 转账时间", 3, transferTab, transfers, transferDate, Popup::Picker},
        {"收入计划 开始时间", 5, incomePlanTab, incomePlans, PlanStartColumn, Popup::Picker},
        {"收入计划 结束时间", 5, incomePlanTab, incomePlans, PlanEndColumn, Popup::Picker},
        {"支出计划 开始时间", 5, expensePlanTab, expensePlans, PlanStartColumn, Popup::Picker},
        {"支出计划 结束时间", 5, expensePlanTab, expensePlans, PlanEndColumn, Popup::Picker},
    };
}

// Thirty loans on either side, as a household that borrows and lends often has them, the accounts and the
// member the lists offer.
void addRecords() {
    AddRow(u("账户表"), {{"账户名称", u("现金")}});
    AddRow(u("账户表"), {{"账户名称", u("银行")}});
    AddRow(u("成员表"), {{"用户名", u("妈妈")}});
    for (const char* table : {"借入表", "借出表"})
        for (int loan = 1; loan <= 30; ++loan)
            AddRow(u(table), {{"时间", u("2026-1-5")},
                              {"账户", u("现金")},
                              {"借款人", u("爸爸")},
                              {"放款人", u("李四")},
                              {"借款金额", 100 * loan},
                              {"区别", loan},
                              {"区别1", u("2026-01-05 10:%1:00").arg(loan, 2, 10, QLatin1Char('0'))}});
}

// Every data row, its cells joined by "|", as a page's test reads them.
QStringList gridRows(const GridControl& grid) {
    return PageUnderTest<LoansPage>::rows(grid);
}

// The main window on the pop-up's tab, the pop-up opened by a click on its cell in the middle of a long
// list. Rows the list has beyond its records are rows the user added and has not saved: the transfers
// and the repayments open their pop-ups on those alone.
struct OpenedPopup {
    explicit OpenedPopup(const CellPopup& c) : popup(c) {
        addRecords();
        window = new MainWindow;
        window->LoadMainWindow();
        activate(*window);
        window->ShowMainPageByIndex(c.page);
        window->ShowTabByIndex(c.tab);
        GridControl& shown = grid();
        shown.setEnabled(true);
        row = rowInTheMiddle(shown);
        ClickGridCell(shown, row, c.column);
    }
    ~OpenedPopup() { delete window.data(); }

    GridControl& grid() { return popup.grid(*window); }
    PopupChoiceList& list() { return *window->Form.List1; }
    DatePickerDialog* picker() { return window->Form.Picker.window(); }
    bool isOpen() {
        if (popup.popup == Popup::List) return list().isVisible();
        return picker() != nullptr && picker()->isVisible();
    }
    // Right under the cell as the grid draws it now: the list in the window, above the cell where the
    // window has no room under it; the picker on the screen, moved left as far as it must to end inside
    // the screen, which the test windows run past.
    void expectUnderItsCell() {
        GridControl& shown = grid();
        const QRect cell = drawnCell(shown, row, popup.column) & dataArea(shown);
        if (popup.popup == Popup::Picker) {
            const QPoint under = shown.viewport()->mapToGlobal(QPoint(cell.left(), cell.bottom() + 1));
            const QRect screen = shown.screen()->availableGeometry();
            EXPECT_EQ(picker()->pos(),
                      QPoint(std::min(under.x(), screen.right() + 1 - picker()->width()), under.y()));
            return;
        }
        QWidget& parent = *list().parentWidget();
        const QRect inWindow = cell.translated(shown.viewport()->mapTo(&parent, QPoint(0, 0)));
        EXPECT_EQ(list().x(), inWindow.left());
        EXPECT_GE(list().width(), inWindow.width());
        if (inWindow.bottom() + 1 + list().height() <= parent.height()) {
            EXPECT_EQ(list().y(), inWindow.bottom() + 1);
        } else {
            EXPECT_EQ(list().geometry().bottom() + 1, inWindow.top());
        }
    }
    // The user's choice, by a click on the list's entry or on a day of the picker; what it writes.
    QString choose() {
        if (popup.popup == Popup::List) {
            const QList<QListWidgetItem*> found = list().findItems(u(popup.choice), Qt::MatchExactly);
            if (found.size() != 1) {
                ADD_FAILURE() << "the list does not offer " << popup.choice;
                return {};
            }
            list().scrollToItem(found.front());
            QTest::mouseClick(list().viewport(), Qt::LeftButton, {},
                              list().visualItemRect(found.front()).center());
            return u(popup.choice);
        }
        // A day in the middle of the month, away from the days of the months around it.
        const int day = 17;
        const QString picked = picker()->layout().PickedDate(day);
        QTest::mouseClick(picker()->Label3[day], Qt::LeftButton);
        return picked;
    }

    TestProgramFolder folder;
    ScriptedMessages messages;
    QPointer<MainWindow> window;
    const CellPopup& popup;
    // The row the pop-up was opened for.
    int row = 0;
};

} // namespace

// Whatever moves the grid, the pop-up stands under its cell or has closed; a choice made then lands in
// that cell alone, never in a row out of view or in another row, and the keyboard is back in the grid.
TEST(CellPopups, EveryPopupStaysUnderItsCellOrClosesWhateverMovesTheGrid) {
    for (const CellPopup& c : everyCellPopup()) {
        for (const GridMove& move : everyGridMove()) {
            SCOPED_TRACE(std::string(c.what) + ", " + move.what);
            OpenedPopup opened(c);
            ASSERT_TRUE(opened.isOpen());
            GridControl& grid = opened.grid();

            move.apply(grid, opened.row);

            const bool open = opened.isOpen();
            if (move.over == Over::Stays) {
                EXPECT_TRUE(open);
            }
            if (move.over == Over::Closes) {
                EXPECT_FALSE(open);
            }
            QStringList expected = gridRows(grid);
            if (open) {
                opened.expectUnderItsCell();
                if (c.popup == Popup::List && std::string(move.what) == "scrolled by a whole row")
                    render(*opened.window, u("list-after-a-scroll-%1.png")
                                               .arg(u(c.what).replace(QLatin1Char(' '), QLatin1Char('-'))));
                QStringList cells = expected[opened.row - 1].split(QLatin1Char('|'));
                cells[c.column - 1] = opened.choose();
                expected[opened.row - 1] = cells.join(QLatin1Char('|'));
                EXPECT_FALSE(opened.isOpen());
            }
            EXPECT_EQ(gridRows(grid), expected);
            // Closed by the move or by the choice, the pop-up left the keyboard with the grid, where a
            // Space or a letter changes no other control.
            EXPECT_EQ(opened.window->focusWidget(), &grid);
            const QStringList before = controlStates(*opened.window);
            pressSpaceAndALetter(*opened.window);
            EXPECT_EQ(controlStates(*opened.window), before);
            EXPECT_EQ(opened.messages.texts(), QStringList());
        }
    }
}

// Nothing stays open over a grid that a switch hides or refills, the picker above the desktop page
// included; Esc closes the pop-up where the user is, and the keyboard goes back to the grid.
TEST(CellPopups, EveryPopupClosesOnATabOrPageSwitchAndOnEsc) {
    struct Closer {
        const char* what;
        std::function<void(MainWindow&, const CellPopup&)> close;
        bool keyboardToGrid;
    };
    const std::vector<Closer> closers = {
        {"another tab of the page",
         [](MainWindow& w, const CellPopup& c) {
             const int first = NavigationTables::tabsOf(c.page).front().index;
             w.ShowTabByIndex(c.tab == first ? first + 1 : first);
         },
         false},
        {"another page",
         [](MainWindow& w, const CellPopup& c) { w.ShowMainPageByIndex(c.page == 6 ? 1 : 6); }, false},
        {"桌面", [](MainWindow& w, const CellPopup&) { w.ShowMainPageByIndex(0); }, false},
        {"Esc", [](MainWindow& w, const CellPopup&) { QTest::keyClick(w.windowHandle(), Qt::Key_Escape); },
         true},
    };
    for (const CellPopup& c : everyCellPopup()) {
        for (const Closer& closer : closers) {
            SCOPED_TRACE(std::string(c.what) + ", " + closer.what);
            OpenedPopup opened(c);
            ASSERT_TRUE(opened.isOpen());
            const QStringList rows = gridRows(opened.grid());

            closer.close(*opened.window, c);

            EXPECT_FALSE(opened.isOpen());
            EXPECT_EQ(opened.messages.texts(), QStringList());
            if (!closer.keyboardToGrid) continue;
            EXPECT_EQ(gridRows(opened.grid()), rows);
            EXPECT_EQ(opened.window->focusWidget(), &opened.grid());
        }
    }
}
