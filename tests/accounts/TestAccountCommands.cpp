#include "AccountsFixture.h"
#include "data/AdjustAccountTotal.h"
#include "data/Connection.h"
#include "data/NumericValue.h"
#include "data/Recordset.h"
#include "support/PrintQString.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

#include <QDateTime>

namespace {

enum Command { Add, Delete, Save };

const QVariant none;

// Each account as "name|opening|income|expense|transfers|repayments|loans|区别|区别1".
QStringList accounts() {
    return TableText(u("账户表"));
}

void addTwoAccounts() {
    addAccount("现金", {100, 500, 200, -100, -50, 300});
    addAccount("银行", {1000, 20});
}

const QDateTime SaveTime(QDate(2026, 12, 14), QTime(9, 30, 0));

} // namespace

TEST(AccountCommands, AddLaysTheEditorOverTheNewRowsOpeningAmountAndNeverOverTheName) {
    TestProgramFolder folder;
    FrozenClock clock(SaveTime);
    addTwoAccounts();
    AccountsUnderTest shown;
    shown.clickCell(2, 1);
    shown.press(Add);
    EXPECT_EQ(shown.grid().Rows(), 4);
    EXPECT_EQ(shown.grid().Row(), 3);
    // The current column is still the name's; the amount typed goes where the editor stands.
    EXPECT_EQ(shown.grid().Col(), 1);
    QTest::keyClicks(&shown.editor(), u("300"));
    EXPECT_EQ(shown.grid().TextMatrix(3, 2), u("￥300.00"));
    EXPECT_EQ(shown.grid().TextMatrix(3, 1), QString());
    EXPECT_EQ(shown.grid().TextMatrix(2, 1), u("银行"));
    // A second 增加 under a row without a name adds nothing.
    shown.press(Add);
    EXPECT_EQ(shown.grid().Rows(), 4);

    shown.clickCell(3, 1);
    shown.editor().setText(u("钱包"));
    ScriptedMessages messages;
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    EXPECT_EQ(accounts(), (QStringList{u("现金|100|500|200|-100|-50|300|1|2026-12-14 09:30:00"),
                                       u("银行|1000|20|||||2|2026-12-14 09:30:00"),
                                       u("钱包|300||||||3|2026-12-14 09:30:00")}));
}

TEST(AccountCommands, AddClosesOnlyThePictureOfDeleteAndSaveOpensItAgain) {
    TestProgramFolder folder;
    addTwoAccounts();
    AccountsUnderTest shown;
    AccountListTab& list = shown.list();
    shown.press(Add);
    EXPECT_FALSE(list.buttons[Delete]->isEnabled());
    EXPECT_TRUE(list.captions[Delete]->isEnabled());
    EXPECT_TRUE(list.buttons[Save]->isEnabled());
    // The caption still deletes: the unsaved row goes.
    ScriptedMessages messages;
    messages.answerYes();
    shown.press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    EXPECT_EQ(shown.grid().Rows(), 3);
    EXPECT_EQ(accounts().size(), 2);
    messages.clear();
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    EXPECT_TRUE(list.buttons[Delete]->isEnabled());
}

TEST(AccountCommands, TheOpeningAmountIsStoredAsANumberWhateverItsForm) {
    TestProgramFolder folder;
    FrozenClock clock(SaveTime);
    addAccount("现金", {1500});
    addAccount("银行", {20});
    AccountsUnderTest shown;
    // 现金 keeps its plain 1500; 银行 is typed anew and shows it in the money form.
    shown.typeIntoCell(2, 2, "1500");
    EXPECT_EQ(shown.grid().TextMatrix(2, 2), u("￥1,500.00"));
    ScriptedMessages messages;
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    EXPECT_EQ(accounts(), (QStringList{u("现金|1500||||||1|2026-12-14 09:30:00"),
                                       u("银行|1500||||||2|2026-12-14 09:30:00")}));
    const QVariant stored =
        Recordset::Open(folder.databasePath(), u("select 初始金额 from 账户表 where 账户名称 = '银行'"))
            .Value(0);
    EXPECT_TRUE(IsNumericValue(stored));
    EXPECT_EQ(stored.toDouble(), 1500.0);
}

TEST(AccountCommands, ASaveKeepsTheRunningTotalsTheRecordsHoldNow) {
    TestProgramFolder folder;
    FrozenClock clock(SaveTime);
    addTwoAccounts();
    AccountsUnderTest shown;
    shown.typeIntoCell(1, 2, "150");
    // Another command moves totals of both accounts after the list was read, without rewriting them.
    Connection::of(folder.databasePath())
        .execute(u("update 账户表 set 转账金额 = 45.5, 收入金额 = 600 where 账户名称 = '现金'"));
    Connection::of(folder.databasePath())
        .execute(u("update 账户表 set 借款金额 = 8 where 账户名称 = '银行'"));
    ScriptedMessages messages;
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    EXPECT_EQ(accounts(), (QStringList{u("现金|150|600|200|45.5|-50|300|1|2026-12-14 09:30:00"),
                                       u("银行|1000|20||||8|2|2026-12-14 09:30:00")}));
}

TEST(AccountCommands, AnAccountSavedIntoAnEmptyListKeepsItsTotalsThroughTheNextSave) {
    TestProgramFolder folder;
    FrozenClock clock(SaveTime);
    AccountsUnderTest shown;
    shown.typeIntoCell(1, 1, "钱包");
    shown.typeIntoCell(1, 2, "10");
    {
        ScriptedMessages messages;
        shown.press(Save);
        EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    }
    Connection::of(folder.databasePath()).execute(u("update 账户表 set 收入金额 = 3"));
    shown.typeIntoCell(1, 2, "12");
    ScriptedMessages messages;
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    EXPECT_EQ(accounts(), QStringList{u("钱包|12|3|||||1|2026-12-14 09:30:00")});
}

TEST(AccountCommands, AfterATransferTheTabShowsTheTableAgainAndTheSaveKeepsTheTransfer) {
    TestProgramFolder folder;
    FrozenClock clock(SaveTime);
    addTwoAccounts();
    AccountsUnderTest shown;
    shown.page.ShowTransfersTab();
    AdjustAccountTotal(shown.form.Adodc3, u("现金"), AccountTotal::Transfer, -3000);
    AdjustAccountTotal(shown.form.Adodc3, u("银行"), AccountTotal::Transfer, 3000);
    shown.page.ShowAccountListTab();
    EXPECT_EQ(shown.column(1), (QStringList{u("现金"), u("银行")}));
    EXPECT_EQ(shown.column(5), (QStringList{u("-130"), u("30")}));
    shown.typeIntoCell(2, 2, "999");
    ScriptedMessages messages;
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    EXPECT_EQ(accounts(), (QStringList{u("现金|100|500|200|-130|-50|300|1|2026-12-14 09:30:00"),
                                       u("银行|999|20||30|||2|2026-12-14 09:30:00")}));
}

TEST(AccountCommands, ARowWithoutItsOpeningAmountRefusesTheWholeSave) {
    const struct {
        const char* name;
        int row;
        const char* nameTyped;
        const char* message;
    } cases[] = {
        {"a new account", 3, "钱包", "第3行的初始金额没有填写，没有保存。"},
        {"a stored account emptied", 2, "", "第2行的初始金额没有填写，没有保存。"},
        {"a stored account without its amount", 1, "现金", "第1行的初始金额没有填写，没有保存。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        addTwoAccounts();
        const QStringList before = accounts();
        AccountsUnderTest shown;
        if (c.row == 3) shown.press(Add);
        shown.typeIntoCell(c.row, 1, c.nameTyped);
        shown.typeIntoCell(c.row, 2, "");
        ScriptedMessages messages;
        shown.press(Save);
        EXPECT_EQ(messages.texts(), QStringList{u(c.message)});
        EXPECT_EQ(accounts(), before);
        EXPECT_EQ(shown.grid().Rows(), 1 + (c.row == 3 ? 3 : 2));
    }
}

TEST(AccountCommands, DeletingAnAccountDeletesTheOneItsRowShows) {
    TestProgramFolder folder;
    addTwoAccounts();
    addAccount("钱包", {5});
    AccountsUnderTest shown;
    // The records move after the list was read; the tab reads them again, and the row deletes its own.
    shown.page.ShowTransfersTab();
    AdjustAccountTotal(shown.form.Adodc3, u("现金"), AccountTotal::Income, 100);
    shown.page.ShowAccountListTab();
    shown.clickCell(2, 1);
    ASSERT_EQ(shown.grid().TextMatrix(2, 1), u("钱包"));
    {
        ScriptedMessages messages;
        messages.answerNo();
        shown.press(Delete);
        EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
        EXPECT_EQ(accounts().size(), 3);
    }
    ScriptedMessages messages;
    messages.answerYes();
    shown.press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    EXPECT_EQ(shown.column(1), (QStringList{u("银行"), u("现金")}));
    const QStringList left = accounts();
    ASSERT_EQ(left.size(), 2);
    EXPECT_TRUE(left[0].startsWith(u("银行|")));
    EXPECT_TRUE(left[1].startsWith(u("现金|")));
}

TEST(AccountCommands, DeletingTheOnlyAccountLeavesOneBlankRow) {
    TestProgramFolder folder;
    addAccount("现金", {100});
    AccountsUnderTest shown;
    shown.clickCell(1, 1);
    ScriptedMessages messages;
    messages.answerYes();
    shown.press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    EXPECT_TRUE(accounts().isEmpty());
    EXPECT_EQ(shown.grid().Rows(), 2);
    EXPECT_TRUE(shown.grid().IsRowBlank(1));
}

TEST(AccountCommands, EachPictureAndCaptionRunsItsCommand) {
    TestProgramFolder folder;
    addTwoAccounts();
    AccountsUnderTest shown;
    AccountListTab& list = shown.list();
    EXPECT_EQ(list.buttons[Add]->index(), 13);
    EXPECT_EQ(list.captions[Save]->index(), 30);
    EXPECT_EQ(shown.page.Label24[29], list.captions[Delete]);
    EXPECT_EQ(shown.form.Image6[15], list.buttons[Save]);
    QTest::mouseClick(list.buttons[Add], Qt::LeftButton);
    EXPECT_EQ(shown.grid().Rows(), 4);
    ScriptedMessages messages;
    messages.answerYes();
    RunLabel24Command(shown.page, 29);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    EXPECT_EQ(shown.grid().Rows(), 3);
}

TEST(AccountsPage, ATransferSavedThroughEitherButtonIsStoredOnceAndTheListShowsItsBalances) {
    TestProgramFolder folder;
    addAccount("现金", {500});
    addAccount("银行", {100});
    AccountsUnderTest shown;
    shown.page.ShowTransfersTab();
    TransfersTab& transfers = *shown.page.Transfers;
    // 增加 by its caption, then the row as the editor and the pickers leave it.
    QTest::mouseClick(transfers.captions[0], Qt::LeftButton);
    GridControl& grid = *transfers.MS20;
    const int row = grid.Rows() - 1;
    grid.setTextMatrix(row, 1, u("现金"));
    grid.setTextMatrix(row, 2, u("银行"));
    grid.setTextMatrix(row, 3, u("100"));
    grid.setTextMatrix(row, 4, u("2026-12-14"));
    ScriptedMessages messages;
    QTest::mouseClick(transfers.buttons[2], Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    // Its caption runs the same save, which finds nothing new to store.
    transfers.captions[2]->setEnabled(true);
    QTest::mouseClick(transfers.captions[2], Qt::LeftButton);
    EXPECT_EQ(TableText(u("转账表")).size(), 1);

    // The list, shown again, reads the moved totals; a save of it keeps them.
    shown.page.ShowAccountListTab();
    EXPECT_EQ(shown.column(8), (QStringList{u("400"), u("200")}));
    shown.list().SaveAccounts();
    EXPECT_EQ(messages.texts(), (QStringList{u("保存完毕。"), u("保存完毕。")}));
    QStringList accounts = TableText(u("账户表"));
    ASSERT_EQ(accounts.size(), 2);
    EXPECT_TRUE(accounts[0].startsWith(u("现金|500|||-100|"))) << accounts[0].toStdString();
    EXPECT_TRUE(accounts[1].startsWith(u("银行|100|||100|"))) << accounts[1].toStdString();
}
