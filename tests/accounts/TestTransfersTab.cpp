#include "accounts/AccountsPage.h"
#include "accounts/TransfersTab.h"
#include "data/AccountBalance.h"
#include "data/ProgramFolder.h"
#include "data/Recordset.h"
#include "data/ValueText.h"
#include "platform/CaptionLabel.h"
#include "platform/ChartCanvas.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/Twips.h"
#include "services/DatePickerDialog.h"
#include "services/MonthLayout.h"
#include "services/NavigationTables.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"
#include "services/TabbedPage.h"
#include "support/ChartTexts.h"
#include "support/PickFirstDay.h"
#include "support/PrintQString.h"
#include "support/ProgramForm.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

const QString Incomplete = QStringLiteral("转账信息不完整,无法保存。");
const QString Saved = QStringLiteral("保存完毕。");
const QString Transfers = QStringLiteral("转账表");

enum Button { Add, Delete, Save };

const NavigationEntry& accountsEntry() {
    for (const NavigationEntry& entry : NavigationTables::entries())
        if (entry.index == 3) return entry;
    throw std::logic_error("no accounts entry");
}

void addAccount(const char* name, QVariant transfers = {}, QVariant opening = {}) {
    AddRow(u("账户表"), {{"账户名称", u(name)}, {"初始金额", opening}, {"转账金额", transfers}});
}

void addTransfer(const char* from, const char* to, QVariant amount, QVariant date, QVariant note = {}) {
    AddRow(Transfers, {{"转出账户", u(from)},
                       {"转入账户", u(to)},
                       {"转账金额", amount},
                       {"转账时间", date},
                       {"备注", note},
                       {"区别", 1}});
}

// Two stored transfers of 10 and 20 from 现金 to 银行, and the totals they moved.
void addTwoTransfers() {
    addAccount("现金", -30);
    addAccount("银行", 30);
    addTransfer("现金", "银行", 10, u("2024-01-02"));
    addTransfer("现金", "银行", 20, u("2024-01-03"));
}

// The tab of the accounts page, in a window with the shared pop-up list and date picker as the main
// window builds them, over the program's command families.
struct TransfersUnderTest {
    TransfersUnderTest() : form(&window), page(accountsEntry(), form, &window) {
        list = form.List1;
        tab = page.Transfers;
        window.resize(PixelsFromTwips(15360), PixelsFromTwips(9000));
        PlaceInTwips(&page, 330, 1710, 14160, 6825);
        list->raise();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        open();
    }

    void open() {
        tab->ShowTransfersTab();
        page.show();
        page.ShowTabView(2);
    }
    void press(Button button) { QTest::mouseClick(tab->captions[button], Qt::LeftButton); }
    bool isOpen(Button button) const {
        return tab->buttons[button]->isEnabled() && tab->captions[button]->isEnabled();
    }
    GridControl& grid() const { return *tab->MS20; }
    void clickCell(int row, int col) {
        const GridControl& g = grid();
        const QPoint at(PixelsFromTwips(g.ColPos(col) + g.ColWidth(col) / 2),
                        PixelsFromTwips(g.RowPos(row) + g.RowHeight(row) / 2));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at);
    }
    // A click on the entry of the account list that reads `name`.
    void chooseAccount(int row, int col, const char* name) {
        clickCell(row, col);
        const QList<QListWidgetItem*> found = list->findItems(u(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    }
    void type(int row, int col, const char* text) {
        clickCell(row, col);
        tab->Text36->setText(u(text));
    }
    QString pickFirstDay() { return PickFirstDay(form.Picker); }
    QString pickDate(int row) {
        clickCell(row, 4);
        return pickFirstDay();
    }
    // A whole transfer typed into a row as the user enters it.
    void enter(int row, const char* from, const char* to, const char* amount) {
        chooseAccount(row, 1, from);
        chooseAccount(row, 2, to);
        type(row, 3, amount);
        pickDate(row);
    }
    QStringList rowTexts(int row) const {
        QStringList texts;
        for (int c = 1; c < grid().Cols(); ++c)
            texts << grid().TextMatrix(row, c);
        return texts;
    }
    bool pickerShown() const { return form.Picker.IsLoaded() && form.Picker.window()->isVisible(); }
    // The account's 转账金额 as the table holds it now.
    QVariant transferTotal(const char* account) const {
        Recordset rs = Recordset::Open(ProgramFolder::file(DatabaseFileName),
                                       u("select 转账金额 from 账户表 where 账户名称 = ?"), {u(account)});
        return rs.RecordCount() == 1 ? rs.Value(0) : QVariant();
    }
    std::pair<double, double> totals(const char* from, const char* to) const {
        return {AmountValue(transferTotal(from)), AmountValue(transferTotal(to))};
    }

    QWidget window;
    ProgramForm form;
    AccountsPage page;
    PopupChoiceList* list = nullptr;
    TransfersTab* tab = nullptr;
};

} // namespace

TEST(TransfersTab, AnEmptyTableShowsOneBlankRowAndBothChartsEmpty) {
    TestProgramFolder folder;
    TransfersUnderTest shown;
    EXPECT_EQ(shown.grid().Rows(), 2);
    EXPECT_TRUE(shown.grid().IsRowBlank(1));
    EXPECT_EQ(PrintedNames(*shown.tab->OutflowChart), QStringList{u("账户")});
    EXPECT_EQ(PrintedNames(*shown.tab->InflowChart), QStringList{u("账户")});
    // Before 增加 the blank row holds nothing to edit or choose.
    for (int column = 1; column <= 5; ++column) {
        SCOPED_TRACE(column);
        shown.clickCell(1, column);
        EXPECT_FALSE(shown.tab->Text36->isVisible());
        EXPECT_FALSE(shown.list->isVisible());
        EXPECT_FALSE(shown.pickerShown());
        EXPECT_FALSE(shown.isOpen(Delete));
    }
    // 增加 counts the blank row once, however often it is pressed.
    shown.press(Add);
    shown.press(Add);
    EXPECT_EQ(shown.grid().Rows(), 2);
}

TEST(TransfersTab, TheGridListsEveryTransferWithItsAmountAsMoneyWhetherOrNotItHasADate) {
    TestProgramFolder folder;
    addAccount("现金");
    addTransfer("银行", "现金", 1234.5, {});
    addTransfer("现金", "信用卡", {}, u("2024-04-01"));
    addTransfer("现金", "银行", 12.5, u("2024-03-05"), u("存钱"));
    TransfersUnderTest shown;
    const GridControl& grid = shown.grid();

    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(shown.rowTexts(0),
              (QStringList{u("转出账户"), u("转入账户"), u("转账金额"), u("转账时间"), u("备注")}));
    EXPECT_EQ(shown.rowTexts(1), (QStringList{u("银行"), u("现金"), u("￥1,234.50"), u(""), u("")}));
    EXPECT_EQ(shown.rowTexts(2), (QStringList{u("现金"), u("信用卡"), u(""), u("2024-04-01"), u("")}));
    EXPECT_EQ(shown.rowTexts(3),
              (QStringList{u("现金"), u("银行"), u("￥12.50"), u("2024-03-05"), u("存钱")}));
    const std::vector<int> widths{200, 1459, 1459, 1459, 1459, 3118};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(grid.ColWidth(c), widths[size_t(c)]) << c;
    EXPECT_EQ(grid.RowHeight(1), 300);
    EXPECT_EQ(grid.RowHeight(2), GridControl::DefaultRowHeight);
    // Opened with no row chosen: a click chooses a stored transfer, nothing can be saved or deleted yet,
    // nothing counts as new.
    EXPECT_TRUE(grid.isEnabled());
    EXPECT_FALSE(shown.isOpen(Save));
    EXPECT_FALSE(shown.isOpen(Delete));
    EXPECT_FALSE(shown.tab->Text36->isVisible());
    // The charts name the accounts money left and reached, in the order the database groups them.
    EXPECT_EQ(PrintedNames(*shown.tab->OutflowChart), (QStringList{u("现金"), u("银行")}));
    EXPECT_EQ(PrintedNames(*shown.tab->InflowChart), (QStringList{u("信用卡"), u("现金"), u("银行")}));

    // Rows added and not saved are gone when the tab opens again.
    shown.press(Add);
    shown.chooseAccount(4, 1, "现金");
    EXPECT_TRUE(shown.tab->Text36Editing->HoldsTypedInput());
    {
        ScriptedMessages messages;
        messages.answerNo();
        shown.page.ShowTransfersTab();
        EXPECT_EQ(messages.texts(), QStringList{u("“账户转账”中输入的内容还没有保存，是否保存？")});
    }
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_FALSE(shown.tab->Text36Editing->HoldsTypedInput());
    EXPECT_FALSE(shown.isOpen(Save));
    EXPECT_FALSE(shown.isOpen(Delete));
}

TEST(TransfersTab, TheAccountListAndTheDatePickerWriteIntoTheClickedCell) {
    TestProgramFolder folder;
    for (const char* name : {"现金", "银行", "信用卡"})
        addAccount(name);
    TransfersUnderTest shown;
    shown.press(Add);
    EXPECT_TRUE(shown.grid().isEnabled());

    shown.clickCell(1, 2);
    EXPECT_TRUE(shown.list->isVisible());
    EXPECT_EQ(shown.list->Entries(), (QStringList{u("现金"), u("银行"), u("信用卡")}));
    EXPECT_EQ(shown.form.ListMode.Mode(), 5);
    // The list opens under the clicked cell, as wide as its column.
    const GridControl& grid = shown.grid();
    EXPECT_EQ(shown.list->pos(),
              grid.mapTo(&shown.window, QPoint(PixelsFromTwips(grid.ColPos(2)),
                                               PixelsFromTwips(grid.RowPos(1) + grid.RowHeight(1)))));
    const QList<QListWidgetItem*> bank = shown.list->findItems(u("信用卡"), Qt::MatchExactly);
    ASSERT_EQ(bank.size(), 1);
    QTest::mouseClick(shown.list->viewport(), Qt::LeftButton, {},
                      shown.list->visualItemRect(bank[0]).center());
    EXPECT_EQ(shown.rowTexts(1), (QStringList{u(""), u("信用卡"), u(""), u(""), u("")}));
    EXPECT_FALSE(shown.list->isVisible());

    // The date column opens the picker and hides the other two; an amount clicked meanwhile leaves it
    // open, and the day still goes into the date cell that opened it.
    shown.clickCell(1, 1);
    shown.clickCell(1, 4);
    EXPECT_TRUE(shown.pickerShown());
    EXPECT_FALSE(shown.list->isVisible());
    EXPECT_FALSE(shown.tab->Text36->isVisible());
    shown.clickCell(1, 3);
    EXPECT_TRUE(shown.tab->Text36->isVisible());
    EXPECT_TRUE(shown.pickerShown());
    EXPECT_EQ(shown.form.ListMode.Mode(), 5);
    shown.tab->Text36->setText(u("1,000"));
    const QString day = shown.pickFirstDay();
    EXPECT_EQ(shown.rowTexts(1), (QStringList{u(""), u("信用卡"), u("1,000"), day, u("")}));
    shown.type(1, 5, "房租");
    EXPECT_EQ(shown.grid().TextMatrix(1, 5), u("房租"));
}

TEST(TransfersTab, ATransferMovesTheAmountItStoresOutOfOneAccountAndIntoTheOther) {
    const struct {
        const char* typed;
        double amount;
    } cases[] = {{"100", 100}, {"1,000", 1000}, {"￥1,200.50", 1200.5}, {"-30", -30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TestProgramFolder folder;
        addAccount("甲");
        addAccount("乙", 20, 500);
        TransfersUnderTest shown;
        shown.press(Add);
        shown.enter(1, "甲", "乙", c.typed);
        ScriptedMessages messages;
        shown.press(Save);
        EXPECT_EQ(messages.texts(), QStringList{Saved});

        Recordset stored = Recordset::Open(ProgramFolder::file(DatabaseFileName), Transfers);
        ASSERT_EQ(stored.RecordCount(), 1);
        EXPECT_DOUBLE_EQ(AmountValue(stored.Value(u("转账金额"))), c.amount);
        EXPECT_EQ(stored.Value(u("区别")).toInt(), 1);
        EXPECT_EQ(shown.totals("甲", "乙"), std::make_pair(-c.amount, 20 + c.amount));
        // The other fields of the accounts keep their values, an empty one staying empty.
        EXPECT_EQ(TableText(u("账户表")).size(), 2);
        Recordset second = Recordset::Open(ProgramFolder::file(DatabaseFileName),
                                           u("select * from 账户表 where 账户名称 = ?"), {u("乙")});
        EXPECT_DOUBLE_EQ(AccountBalance(second.Value(u("初始金额")), second.Value(u("收入金额")),
                                        second.Value(u("支出金额")), second.Value(u("转账金额")),
                                        second.Value(u("还款金额")), second.Value(u("借款金额")))
                             .value(),
                         520 + c.amount);
        EXPECT_TRUE(second.Value(u("收入金额")).isNull());
        EXPECT_FALSE(shown.isOpen(Save));
        EXPECT_TRUE(shown.isOpen(Delete));
        EXPECT_FALSE(shown.tab->Text36Editing->HoldsTypedInput());
    }
}

TEST(TransfersTab, ARefusedSaveStoresNothingAndTheNextSaveStoresEachRowOnce) {
    // Row 2 as the user left it when 保存 was pressed the first time; row 1 is complete.
    const struct {
        const char* name;
        int column;
        const char* text;
        QString message;
    } cases[] = {
        {"no destination", 2, "", Incomplete},
        {"no date", 4, "", Incomplete},
        // Every cell is filled: the row and the cell are named, as every grid save names them.
        {"an amount that names no number", 3, "abc", u("第2行的转账金额不是数字，没有保存。")},
        {"an amount in an exponent", 3, "1e308", u("第2行的转账金额不是数字，没有保存。")},
        {"an amount in full-width digits", 3, "１２３", u("第2行的转账金额不是数字，没有保存。")},
        {"an amount that reads NaN", 3, "NaN", u("第2行的转账金额不是数字，没有保存。")},
        {"a date that names no day", 4, "2024-2-30", u("第2行的转账时间不是日期，没有保存。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        addAccount("现金");
        addAccount("银行");
        TransfersUnderTest shown;
        shown.press(Add);
        shown.enter(1, "现金", "银行", "100");
        shown.press(Add);
        shown.enter(2, "银行", "现金", "30");
        shown.grid().setTextMatrix(2, c.column, u(c.text));
        const QString kept = shown.grid().TextMatrix(2, c.column);

        ScriptedMessages messages;
        shown.press(Save);
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        messages.clear();
        EXPECT_TRUE(TableText(Transfers).isEmpty());
        EXPECT_EQ(shown.totals("现金", "银行"), std::make_pair(0.0, 0.0));
        EXPECT_TRUE(shown.tab->Text36Editing->HoldsTypedInput());
        // 保存 stays open for the save once the row is mended.
        EXPECT_TRUE(shown.isOpen(Save));
        EXPECT_EQ(shown.grid().TextMatrix(2, c.column), kept);

        if (c.column == 4)
            shown.pickDate(2);
        else if (c.column == 2)
            shown.chooseAccount(2, 2, "现金");
        else
            shown.type(2, 3, "30");
        shown.press(Save);
        EXPECT_EQ(messages.texts(), QStringList{Saved});
        messages.clear();
        EXPECT_EQ(TableText(Transfers).size(), 2);
        EXPECT_EQ(shown.totals("现金", "银行"), std::make_pair(-70.0, 70.0));

        // Saved rows are not stored again, nor moved again; only the row added since is.
        shown.press(Add);
        shown.enter(3, "现金", "银行", "5");
        shown.press(Save);
        EXPECT_EQ(messages.texts(), QStringList{Saved});
        messages.clear();
        EXPECT_EQ(TableText(Transfers).size(), 3);
        EXPECT_EQ(shown.totals("现金", "银行"), std::make_pair(-75.0, 75.0));
        // With nothing new, 保存 stores and says nothing.
        shown.tab->SaveNewTransfers();
        EXPECT_EQ(TableText(Transfers).size(), 3);
        EXPECT_EQ(shown.totals("现金", "银行"), std::make_pair(-75.0, 75.0));
    }
}

TEST(TransfersTab, OnlyRowsAddedSinceTheLastSaveTakeAnEditAnAccountOrADate) {
    TestProgramFolder folder;
    for (const char* name : {"现金", "银行"})
        addAccount(name);
    addTransfer("现金", "银行", 1694.96, u("2024-01-02"), u("旧的"));
    TransfersUnderTest shown;
    shown.press(Add);
    shown.enter(2, "银行", "现金", "40");
    ScriptedMessages messages;
    shown.press(Save);
    ASSERT_EQ(messages.texts(), QStringList{Saved});
    shown.press(Add);
    const QStringList stored[] = {shown.rowTexts(1), shown.rowTexts(2)};

    // The transfer stored before the tab opened, and the one its save has just stored.
    for (int row : {1, 2}) {
        for (int col = 1; col <= 5; ++col) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", column " << col);
            shown.clickCell(row, col);
            EXPECT_FALSE(shown.tab->Text36->isVisible());
            EXPECT_FALSE(shown.list->isVisible());
            EXPECT_FALSE(shown.pickerShown());
        }
        EXPECT_EQ(shown.rowTexts(row), stored[row - 1]);
    }
    render(shown.window, QStringLiteral("transfers-stored-row-clicked.png"));
    // The row added since takes all three.
    shown.clickCell(3, 1);
    EXPECT_TRUE(shown.list->isVisible());
    shown.clickCell(3, 3);
    EXPECT_TRUE(shown.tab->Text36->isVisible());
    shown.clickCell(3, 4);
    EXPECT_TRUE(shown.pickerShown());
}

TEST(TransfersTab, AWhollyBlankNewRowIsDroppedWithoutAWord) {
    TestProgramFolder folder;
    addAccount("现金");
    addAccount("银行");
    addTransfer("现金", "银行", 10, u("2024-01-02"));
    TransfersUnderTest shown;
    shown.press(Add);
    shown.enter(2, "现金", "银行", "100");
    shown.press(Add);
    EXPECT_EQ(shown.grid().Rows(), 4);
    ScriptedMessages messages;
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    EXPECT_EQ(shown.grid().Rows(), 3);
    EXPECT_EQ(TableText(Transfers).size(), 2);
    EXPECT_EQ(shown.totals("现金", "银行"), std::make_pair(-100.0, 100.0));
}

TEST(TransfersTab, DeletingAStoredTransferMovesItsAmountBackAndAnUnsavedRowStays) {
    TestProgramFolder folder;
    addAccount("现金", -100);
    addAccount("银行", 100);
    addTransfer("现金", "银行", 100, u("2024-01-02"), u("旧的"));
    TransfersUnderTest shown;

    // One stored before the tab opened and one stored by the tab's own save.
    shown.press(Add);
    shown.enter(2, "银行", "现金", "40");
    ScriptedMessages messages;
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    messages.clear();
    EXPECT_EQ(shown.totals("现金", "银行"), std::make_pair(-60.0, 60.0));

    shown.clickCell(2, 1);
    messages.answerYes();
    shown.press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    messages.clear();
    EXPECT_EQ(TableText(Transfers).size(), 1);
    EXPECT_EQ(shown.totals("现金", "银行"), std::make_pair(-100.0, 100.0));
    EXPECT_EQ(shown.grid().Rows(), 2);

    shown.clickCell(1, 5);
    messages.answerYes();
    shown.press(Delete);
    EXPECT_EQ(messages.texts().size(), 1);
    messages.clear();
    EXPECT_TRUE(TableText(Transfers).isEmpty());
    EXPECT_EQ(shown.totals("现金", "银行"), std::make_pair(0.0, 0.0));
    EXPECT_EQ(shown.rowTexts(1), (QStringList{u(""), u(""), u(""), u(""), u("")}));
    EXPECT_FALSE(shown.tab->Text36->isVisible());

    // A row 增加 opened holds no stored transfer: it stays, and nothing moves.
    shown.press(Add);
    shown.chooseAccount(1, 1, "现金");
    shown.type(1, 3, "5");
    messages.answerYes();
    shown.tab->DeleteTransfer();
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    EXPECT_EQ(shown.rowTexts(1), (QStringList{u("现金"), u(""), u("5"), u(""), u("")}));
    EXPECT_EQ(shown.totals("现金", "银行"), std::make_pair(0.0, 0.0));
}

// The last stored transfer deleted while a row 增加 opened holds what was typed: the grid stays open to the
// user, who goes on typing into that row.
TEST(TransfersTab, DeletingTheLastStoredTransferKeepsARowTypedInReach) {
    TestProgramFolder folder;
    addAccount("现金", -100);
    addAccount("银行", 100);
    addTransfer("现金", "银行", 100, u("2024-01-02"));
    TransfersUnderTest shown;
    shown.press(Add);
    shown.chooseAccount(2, 1, "银行");
    shown.type(2, 3, "40");
    shown.clickCell(1, 5);
    ScriptedMessages messages;
    messages.answerYes();
    shown.press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    EXPECT_TRUE(TableText(Transfers).isEmpty());
    EXPECT_TRUE(shown.grid().isEnabled());
    ASSERT_EQ(shown.grid().Rows(), 2);
    EXPECT_EQ(shown.rowTexts(1), (QStringList{u("银行"), u(""), u("40"), u(""), u("")}));
    shown.chooseAccount(1, 2, "现金");
    EXPECT_EQ(shown.rowTexts(1), (QStringList{u("银行"), u("现金"), u("40"), u(""), u("")}));
}

TEST(TransfersTab, DeleteDoesNothingUntilTheUserHasChosenARow) {
    TestProgramFolder folder;
    addTwoTransfers();
    TransfersUnderTest shown;
    ScriptedMessages messages;

    // Its current row is the fill's, not the user's: 删除 is closed, and does nothing.
    EXPECT_FALSE(shown.isOpen(Delete));
    shown.tab->DeleteTransfer();
    EXPECT_EQ(TableText(Transfers).size(), 2);

    // 增加 and a save with nothing new (which stores nothing and says nothing) choose no row either.
    EXPECT_TRUE(messages.texts().isEmpty());
    shown.press(Add);
    shown.press(Save);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_FALSE(shown.isOpen(Delete));
    shown.tab->DeleteTransfer();
    EXPECT_EQ(TableText(Transfers).size(), 2);
    EXPECT_TRUE(messages.texts().isEmpty());

    shown.clickCell(2, 3);
    messages.answerYes();
    shown.press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    EXPECT_EQ(TableText(Transfers).size(), 1);
    EXPECT_EQ(shown.totals("现金", "银行"), std::make_pair(-10.0, 10.0));
    EXPECT_EQ(shown.rowTexts(1).first(), u("现金"));
    EXPECT_EQ(shown.grid().TextMatrix(1, 3), u("￥10.00"));
}

TEST(TransfersTab, WhenTheChosenRowGoesNoOtherRowIsTakenForIt) {
    TestProgramFolder folder;
    addAccount("现金", -60);
    addAccount("银行", 60);
    addTransfer("现金", "银行", 10, u("2024-01-02"));
    addTransfer("现金", "银行", 20, u("2024-01-03"));
    addTransfer("现金", "银行", 30, u("2024-01-04"));
    TransfersUnderTest shown;
    ScriptedMessages messages;

    // The blank row 增加 opened is the chosen one when 保存 takes it out: the row above it is not.
    shown.press(Add);
    shown.clickCell(4, 5);
    shown.press(Save);
    EXPECT_EQ(shown.grid().Rows(), 4);
    EXPECT_EQ(shown.grid().Row(), 0);
    shown.press(Delete);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(TableText(Transfers).size(), 3);

    // A deleted row's place is taken by the next one, which the user has not chosen either.
    shown.clickCell(1, 1);
    messages.answerYes();
    shown.press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    messages.clear();
    EXPECT_EQ(TableText(Transfers).size(), 2);
    shown.press(Delete);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(TableText(Transfers).size(), 2);
    EXPECT_EQ(shown.totals("现金", "银行"), std::make_pair(-50.0, 50.0));

    // A click chooses a row again.
    shown.clickCell(2, 2);
    messages.answerYes();
    shown.press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    EXPECT_EQ(TableText(Transfers).size(), 1);
    EXPECT_EQ(shown.totals("现金", "银行"), std::make_pair(-20.0, 20.0));
}

TEST(TransfersTab, ASaveThatStoresNothingSaysNothing) {
    const struct {
        const char* what;
        std::function<void(TransfersUnderTest&)> before;
    } cases[] = {
        {"only the blank row 增加 opened", [](TransfersUnderTest& shown) { shown.press(Add); }},
        {"a save over stored transfers only", [](TransfersUnderTest&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        addAccount("现金", -10);
        addAccount("银行", 10);
        addTransfer("现金", "银行", 10, u("2024-01-02"));
        TransfersUnderTest shown;
        const QStringList before = TableText(Transfers);
        c.before(shown);
        ScriptedMessages messages;
        shown.tab->SaveNewTransfers();
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u("|")).toStdString();
        EXPECT_EQ(TableText(Transfers), before);
        EXPECT_EQ(shown.totals("现金", "银行"), std::make_pair(-10.0, 10.0));
    }
}

// After a save the rows stored show their amounts as the table stores them, and after a save or a
// delete both charts count the transfers the table holds: as the tab opened afresh shows them.
TEST(TransfersTab, AfterASaveOrADeleteTheAmountsAndChartsReadTheTable) {
    TestProgramFolder folder;
    for (const char* name : {"现金", "银行", "信用卡"})
        addAccount(name);
    addTransfer("现金", "银行", 100, u("2024-01-02"));
    TransfersUnderTest shown;
    const auto amountsAndCharts = [&shown] {
        QStringList texts;
        for (int row = 1; row < shown.grid().Rows(); ++row)
            texts << shown.grid().TextMatrix(row, 3);
        return texts << u("|") << PrintedNames(*shown.tab->OutflowChart) << u("|")
                     << PrintedNames(*shown.tab->InflowChart);
    };

    shown.press(Add);
    shown.enter(2, "银行", "信用卡", "12.345");
    ScriptedMessages messages;
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    messages.clear();
    EXPECT_EQ(amountsAndCharts(), (QStringList{u("￥100.00"), u("￥12.35"), u("|"), u("现金"), u("银行"),
                                               u("|"), u("信用卡"), u("银行")}));

    shown.clickCell(1, 1);
    messages.answerYes();
    shown.press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    const QStringList deleted = amountsAndCharts();
    EXPECT_EQ(deleted, (QStringList{u("￥12.35"), u("|"), u("银行"), u("|"), u("信用卡")}));
    render(*shown.page.tabView(2), QStringLiteral("transfers-after-delete.png"));
    shown.open();
    EXPECT_EQ(amountsAndCharts(), deleted);
}

TEST(TransfersTab, TheTabAsTheUserSeesIt) {
    TestProgramFolder folder;
    folder.addArtwork();
    for (const char* name : {"现金", "银行", "信用卡"})
        addAccount(name);
    addTransfer("银行", "现金", 200, {});
    addTransfer("现金", "银行", 1500, u("2024-03-05"), u("存工资"));
    addTransfer("银行", "信用卡", 820.3, u("2024-03-20"), u("还信用卡"));
    TransfersUnderTest shown;
    shown.press(Add);
    shown.chooseAccount(4, 1, "银行");
    shown.type(4, 3, "66");
    shown.clickCell(4, 2);
    EXPECT_TRUE(shown.list->isVisible());
    EXPECT_EQ(shown.tab->OutflowCaption->text(), u("流出分布"));
    EXPECT_EQ(shown.tab->ChartFrame->title(), u("资金流向分布图"));
    render(shown.window, QStringLiteral("transfers-tab.png"));
}

// On a tab just opened a click on a stored transfer chooses it, opening no editor, list or picker, and
// 删除 deletes it; 删除 is open exactly while a row showing a stored transfer is chosen.
TEST(TransfersTab, AClickOnAStoredTransferChoosesItForDeleteAndNothingElse) {
    TestProgramFolder folder;
    addTwoTransfers();
    TransfersUnderTest shown;
    ScriptedMessages messages;
    EXPECT_FALSE(shown.isOpen(Delete));

    for (int column = 1; column <= 5; ++column) {
        SCOPED_TRACE(column);
        shown.clickCell(2, column);
        EXPECT_TRUE(shown.isOpen(Delete));
        EXPECT_FALSE(shown.tab->Text36->isVisible());
        EXPECT_FALSE(shown.list->isVisible());
        EXPECT_FALSE(shown.pickerShown());
    }
    messages.answerYes();
    shown.press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    messages.clear();
    EXPECT_EQ(TableText(Transfers).size(), 1);
    EXPECT_EQ(shown.totals("现金", "银行"), std::make_pair(-10.0, 10.0));
    EXPECT_EQ(shown.grid().Rows(), 2);
    EXPECT_EQ(shown.grid().TextMatrix(1, 3), u("￥10.00"));
    // Its place taken by no chosen row, 删除 closes.
    EXPECT_FALSE(shown.isOpen(Delete));

    // 增加 closes it and opens a row that holds no stored transfer; a click on the stored one opens it.
    shown.press(Add);
    EXPECT_FALSE(shown.isOpen(Delete));
    shown.clickCell(2, 1);
    EXPECT_FALSE(shown.isOpen(Delete));
    shown.clickCell(1, 4);
    EXPECT_TRUE(shown.isOpen(Delete));
    EXPECT_FALSE(shown.pickerShown());

    // The last stored transfer deleted, the grid holds nothing to choose until 增加 again.
    shown.open();
    shown.clickCell(1, 2);
    messages.answerYes();
    shown.press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    EXPECT_TRUE(TableText(Transfers).isEmpty());
    EXPECT_EQ(shown.totals("现金", "银行"), std::make_pair(0.0, 0.0));
    EXPECT_FALSE(shown.isOpen(Delete));
    EXPECT_FALSE(shown.grid().isEnabled());
}

// The date cell of the row 增加 adds under a long list stands low on the screen: the picker opens above
// it, wholly on the screen, where every day of a six-week month can be clicked. It once opened under
// the cell and ran off the bottom of the screen, days 30 and 31 with it.
TEST(TransfersTab, TheDatePickerOfALowCellOpensAboveItWhollyOnTheScreen) {
    TestProgramFolder folder;
    // March 2024 begins on a Friday: its 30th and 31st stand on the sixth row of the calendar.
    const FrozenClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    addAccount("现金");
    addAccount("银行");
    for (int i = 1; i <= 18; ++i)
        addTransfer("现金", "银行", i, u("2024-02-01"));
    TransfersUnderTest shown;
    // The window stands on the bottom of the screen.
    const QRect screen = shown.window.screen()->availableGeometry();
    shown.window.move(screen.left(), screen.bottom() + 1 - shown.window.frameGeometry().height());
    ASSERT_TRUE(screen.contains(shown.window.frameGeometry().bottomLeft()));
    for (const int day : {31, 30}) {
        SCOPED_TRACE(day);
        shown.press(Add);
        const int row = shown.grid().Rows() - 1;
        shown.clickCell(row, 4);
        ASSERT_TRUE(shown.pickerShown());
        DatePickerDialog& picker = *shown.form.Picker.window();
        const QRect cell = shown.grid().ShownCellPixels(row, 4).translated(
            shown.grid().viewport()->mapToGlobal(QPoint(0, 0)));
        ASSERT_GT(cell.bottom() + picker.height(), screen.bottom()) << "the cell has room below it";
        RenderWithPopup(shown.window, picker, QStringLiteral("transfers-picker-above-a-low-cell.png"));

        EXPECT_TRUE(screen.contains(picker.frameGeometry())) << "runs off the screen";
        EXPECT_LE(picker.frameGeometry().bottom(), cell.top()) << "not above its cell";
        int index = 0;
        while (index < MonthLayout::CellCount && picker.layout().DayCellNumber(index) != day)
            ++index;
        ASSERT_LT(index, MonthLayout::CellCount);
        CaptionLabel* dayCell = picker.Label3[index];
        const QPoint centre = dayCell->mapToGlobal(dayCell->rect().center());
        EXPECT_TRUE(screen.contains(centre));
        EXPECT_EQ(QApplication::widgetAt(centre), dayCell);
        QTest::mouseClick(dayCell, Qt::LeftButton);
        EXPECT_EQ(shown.grid().TextMatrix(row, 4), QStringLiteral("2024-3-%1").arg(day));
    }
}
