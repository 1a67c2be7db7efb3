/*
 * Drives the account list tab of AccountsPage through AccountsUnderTest, clicking and typing as a
 * user does, and checks what the grid shows and what 账户表 and the records' tables hold afterwards.
 * Each test starts from its own TestProgramFolder, so the database begins with no accounts.
 * ScriptedMessages collects every message box and answers its questions. FrozenClock fixes the
 * moment each save stamps into the last field of every account row. Renames that carry records
 * along, duplicate and blank names, and refusals that must leave file and list untouched are laid
 * out as tables of cases run in a loop.
 */
#include "AccountsFixture.h"
#include "data/AdjustAccountTotal.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/NumericValue.h"
#include "data/ProgramFolder.h"
#include "data/Recordset.h"
#include "support/PrintQString.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

#include <QDateTime>

namespace {

// These values index list.buttons and list.captions, and press casts them to size_t, so their
// order must stay that of 增加, 删除 and 保存.
enum Command { Add, Delete, Save };

const QVariant none;

// Each account as "name|opening|income|expense|transfers|repayments|loans|区别|区别1".
QStringList accounts() {
    return TableText(u("账户表"));
}

// 现金 gets its opening 100 and all five running totals. 银行 gets only its opening 1000 and income
// 20, so its other totals stay unset and show as empty fields in TableText.
void addTwoAccounts() {
    addAccount("现金", {100, 500, 200, -100, -50, 300});
    addAccount("银行", {1000, 20});
}

// Every save stamps this moment into each account row it writes, which lets the expected rows
// below be spelled out whole.
const QDateTime SaveTime(QDate(2026, 12, 14), QTime(9, 30, 0));

} // namespace

TEST(AccountCommands, AddLaysTheEditorOverTheNewRowsOpeningAmountAndNeverOverTheName) {
    TestProgramFolder folder;
    FrozenClock clock(SaveTime);
    addTwoAccounts();
    AccountsUnderTest shown;
    shown.clickCell(2, 1);
    shown.press(Add);
    // Row 0 of the grid is its header: two accounts plus the added row make four rows, and the
    // added row 3 becomes current.
    EXPECT_EQ(shown.grid().Rows(), 4);
    EXPECT_EQ(shown.grid().Row(), 3);
    // The box stands over the current cell: the amount typed goes where the user looks.
    EXPECT_EQ(shown.grid().Col(), 2);
    QTest::keyClicks(&shown.editor(), u("300"));
    // The digits typed into the editor reach the cell at once and are shown in the money form.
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
    // The save rewrites every row: 区别 numbers the accounts 1 to 3 in the list's order and each row
    // gets the frozen stamp. 钱包, being new, has only its opening amount.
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
    // Only the 删除 picture is disabled; its caption stays enabled, which the steps below rely on.
    EXPECT_FALSE(list.buttons[Delete]->isEnabled());
    EXPECT_TRUE(list.captions[Delete]->isEnabled());
    EXPECT_TRUE(list.buttons[Save]->isEnabled());
    // The caption still deletes: the unsaved row goes.
    ScriptedMessages messages;
    messages.answerYes();
    shown.press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    // The row was never stored, so the grid shrinks back to three rows and the file keeps its two
    // accounts.
    EXPECT_EQ(shown.grid().Rows(), 3);
    EXPECT_EQ(accounts().size(), 2);
    messages.clear();
    // Nothing is left to store, and nothing is said.
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList());
    // The 删除 picture is enabled again even though this save stored nothing.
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
    // The field is read directly because TableText shows 1500 alike for a number and for text. The
    // shown ￥1,500.00 must not reach the file.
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
    // Only 现金's opening amount was typed (100 to 150). Its income and transfers, and 银行's loans,
    // come from the file as changed after the list was read, not from the grid.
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
    // The file's income is changed behind the list after the first save stored 钱包. The second save
    // must keep that 3 while writing the new opening 12.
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
    AdjustAccountTotal(Database::ofProgramFolder(), u("现金"), AccountTotal::Transfer, -3000);
    AdjustAccountTotal(Database::ofProgramFolder(), u("银行"), AccountTotal::Transfer, 3000);
    shown.page.ShowAccountListTab();
    EXPECT_EQ(shown.column(1), (QStringList{u("现金"), u("银行")}));
    // Each adjustment of 3000 moves the shown transfers total by 30: 现金 goes from -100 to -130 and
    // 银行 from empty to 30, as column 5 shows once the tab reads the table again.
    EXPECT_EQ(shown.column(5), (QStringList{u("-130"), u("30")}));
    shown.typeIntoCell(2, 2, "999");
    ScriptedMessages messages;
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    // Saving a typed opening amount for 银行 keeps both moved transfer totals in the file.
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
    // Each case empties the opening amount of one row: the added row 3, the stored 银行, or the
    // stored 现金 with its name retyped unchanged. The message names that row, and the file and the
    // grid's size stay as before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        addTwoAccounts();
        const QStringList before = accounts();
        AccountsUnderTest shown;
        if (c.row == 3) shown.press(Add);
        // In the second case the name is emptied as well, yet the message still speaks of the
        // opening amount.
        shown.typeIntoCell(c.row, 1, c.nameTyped);
        // An empty text clears the cell: the editor's content is selected and deleted, and no key
        // follows.
        shown.typeIntoCell(c.row, 2, "");
        ScriptedMessages messages;
        shown.press(Save);
        EXPECT_EQ(messages.texts(), QStringList{u(c.message)});
        EXPECT_EQ(accounts(), before);
        // One header row plus the account rows: three with the added row, two otherwise. The
        // refused save keeps the added row in the grid.
        EXPECT_EQ(shown.grid().Rows(), 1 + (c.row == 3 ? 3 : 2));
    }
}

namespace {

// Where records name an account, each with its amount field: income and expense entries, both sides
// of a transfer, loans borrowed and lent, repayments made and received.
struct NamingPlace {
    const char* table;
    const char* field;
    const char* amount;
};
// The order of these entries sets the order of namesInRecords, which RecordsAsStored and each
// expected record list follow. 转账表 comes twice, once for each side of a transfer.
const NamingPlace NamingPlaces[] = {
    {"收入表", "账户", "金额"},
    {"支出表", "账户", "金额"},
    {"转账表", "转出账户", "转账金额"},
    {"转账表", "转入账户", "转账金额"},
    {"借入表", "账户", "借款金额"},
    {"借出表", "账户", "借款金额"},
    {"借入还款表", "还款账户", "还款金额"},
    {"借出还款表", "还款账户", "还款金额"},
};

// The records of every kind, naming 现金 and 银行, and 钱包 and "bank", which no account is called yet.
void addRecordsOfEveryKind() {
    AddRow(u("收入表"), {{"时间", u("2024-1-1")}, {"金额", 100}, {"账户", u("现金")}});
    AddRow(u("收入表"), {{"时间", u("2024-1-2")}, {"金额", 40}, {"账户", u("银行")}});
    AddRow(u("收入表"), {{"时间", u("2024-1-3")}, {"金额", 9}, {"账户", u("钱包")}});
    // The cases below expect an account named "Bank" that is renamed "BANK" to keep this 7 as its
    // income, while the record itself stays "bank".
    AddRow(u("收入表"), {{"时间", u("2024-1-4")}, {"金额", 7}, {"账户", u("bank")}});
    AddRow(u("支出表"), {{"时间", u("2024-1-5")}, {"金额", 30}, {"账户", u("现金")}});
    AddRow(u("转账表"), {{"转出账户", u("现金")},
                         {"转入账户", u("银行")},
                         {"转账金额", 20},
                         {"转账时间", u("2024-1-6")},
                         {"区别", 1}});
    AddRow(u("转账表"), {{"转出账户", u("银行")},
                         {"转入账户", u("钱包")},
                         {"转账金额", 5},
                         {"转账时间", u("2024-1-7")},
                         {"区别", 2}});
    AddRow(u("借入表"), {{"时间", u("2024-1-8")}, {"账户", u("现金")}, {"借款金额", 500}});
    AddRow(u("借出表"), {{"时间", u("2024-1-9")}, {"账户", u("银行")}, {"借款金额", 70}});
    AddRow(u("借入还款表"), {{"还款日期", u("2024-2-1")}, {"还款账户", u("现金")}, {"还款金额", 50}});
    AddRow(u("借出还款表"), {{"还款日期", u("2024-2-2")}, {"还款账户", u("银行")}, {"还款金额", 10}});
}

// The accounts whose totals agree with those records, as name|opening|five totals.
const QString CashAgreeing = u("现金|1000|100|30|-20|-50|500");
// These agree with addRecordsOfEveryKind. 银行's transfers are 15, being 20 received from 现金 less 5
// sent to 钱包; it has 10 in repayments received and -70 lent. 现金 has -20 sent, -50 repaid and 500
// borrowed.
const QString BankAgreeing = u("银行|2000|40||15|10|-70");

// Each field goes in as text and an empty one as null, so "钱包|0|9||5||" leaves expense, repayments
// and loans unset.
void addAccountRows(const QStringList& rows) {
    for (const QString& row : rows) {
        QVariantList values;
        for (const QString& text : row.split(QLatin1Char('|')))
            values << (text.isEmpty() ? QVariant() : QVariant(text));
        AddRowInFieldOrder(u("账户表"), values);
    }
}

// The accounts as name|opening|five totals, in natural order.
QStringList accountTotals() {
    // Keeps the first seven fields, leaving out 区别 and the save stamp, which these tests compare
    // elsewhere or not at all.
    QStringList rows;
    for (const QString& row : accounts())
        rows << row.section(QLatin1Char('|'), 0, 6);
    return rows;
}

// For each naming place, the accounts its records name in natural order, joined by ",".
QStringList namesInRecords() {
    QStringList places;
    for (const NamingPlace& place : NamingPlaces) {
        QStringList names;
        // Reads each table straight from the database file in rowid order, so each place lists its
        // names in the same order from one call to the next.
        Recordset rs =
            Recordset::Open(ProgramFolder::file(DatabaseFileName),
                            u("select %1 from %2 order by rowid").arg(u(place.field), u(place.table)));
        for (; !rs.IsEOF(); rs.MoveNext())
            names << rs.Value(0).toString();
        places << names.join(QLatin1Char(','));
    }
    return places;
}

// One entry per NamingPlace, as addRecordsOfEveryKind wrote them. A case that must leave the
// records alone expects exactly this.
const QStringList RecordsAsStored = {u("现金,银行,钱包,bank"),
                                     u("现金"),
                                     u("现金,银行"),
                                     u("银行,钱包"),
                                     u("现金"),
                                     u("银行"),
                                     u("现金"),
                                     u("银行")};

} // namespace

TEST(AccountCommands, ARenameTakesItsRecordsAlongAndAnAccountNamedByRecordsTakesItsTotalsFromThem) {
    struct Typed {
        int row;
        const char* name;
    };
    struct Case {
        const char* what;
        QStringList accounts;
        std::vector<Typed> typed;
        // A new account typed below them, with its opening amount.
        const char* added;
        QStringList expectedAccounts;
        QStringList expectedRecords;
    };
    // Worked numbers for the expected accounts. 钱包, added with opening 0, takes income 9 and
    // transfers 5 from the records naming it. 银行 renamed 钱包 adds those to its own: income 40 + 9 =
    // 49 and transfers 15 + 5 = 20. Where two 现金 accounts shared income 60 and 40, the one still
    // named 现金 ends with all 100 and the renamed one with none.
    const std::vector<Case> cases = {
        {"a rename",
         {CashAgreeing, BankAgreeing},
         {{1, "零钱"}},
         nullptr,
         {u("零钱|1000|100|30|-20|-50|500"), BankAgreeing},
         {u("零钱,银行,钱包,bank"), u("零钱"), u("零钱,银行"), u("银行,钱包"), u("零钱"), u("银行"),
          u("零钱"), u("银行")}},
        {"an account added under a name records already carry",
         {CashAgreeing, BankAgreeing},
         {},
         "钱包",
         {CashAgreeing, BankAgreeing, u("钱包|0|9||5||")},
         RecordsAsStored},
        {"a rename to a name records already carry",
         {CashAgreeing, BankAgreeing},
         {{2, "钱包"}},
         nullptr,
         {CashAgreeing, u("钱包|2000|49||20|10|-70")},
         {u("现金,钱包,钱包,bank"), u("现金"), u("现金,钱包"), u("钱包,钱包"), u("现金"), u("钱包"),
          u("现金"), u("钱包")}},
        {"two accounts that swap their names",
         {CashAgreeing, BankAgreeing},
         {{1, "银行"}, {2, "现金"}},
         nullptr,
         {u("银行|1000|100|30|-20|-50|500"), u("现金|2000|40||15|10|-70")},
         {u("银行,现金,钱包,bank"), u("银行"), u("银行,现金"), u("现金,钱包"), u("银行"), u("现金"),
          u("银行"), u("现金")}},
        // The records can't tell which of the two they meant.
        {"a rename of one of two accounts of one name",
         {CashAgreeing, u("现金|5|||||"), BankAgreeing},
         {{2, "零钱"}},
         nullptr,
         {CashAgreeing, u("零钱|5|||||"), BankAgreeing},
         RecordsAsStored},
        // The records stay with the name the other keeps, and so do all their totals.
        {"a rename of one of two accounts of one name that shared the totals",
         {u("现金|1000|60|30|-20|-50|500"), u("现金|5|40||||"), BankAgreeing},
         {{2, "零钱"}},
         nullptr,
         {CashAgreeing, u("零钱|5|||||"), BankAgreeing},
         RecordsAsStored},
        // Only Latin letters compare without regard to case.
        {"an account added beside one whose name differs in the case of a letter beyond Latin",
         {CashAgreeing, BankAgreeing, u("Ä|3|||||")},
         {},
         "ä",
         {CashAgreeing, BankAgreeing, u("Ä|3|||||"), u("ä|0|||||")},
         RecordsAsStored},
        // Names are compared as the stored fields compare them.
        {"a change of case alone",
         {CashAgreeing, u("Bank|3|7||||")},
         {{2, "BANK"}},
         nullptr,
         {CashAgreeing, u("BANK|3|7||||")},
         RecordsAsStored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        FrozenClock clock(SaveTime);
        addRecordsOfEveryKind();
        addAccountRows(c.accounts);
        AccountsUnderTest shown;
        for (const Typed& typed : c.typed)
            shown.typeIntoCell(typed.row, 1, typed.name);
        if (c.added != nullptr) {
            shown.press(Add);
            // The row 增加 has just appended is the grid's last.
            const int row = shown.grid().Rows() - 1;
            shown.typeIntoCell(row, 1, c.added);
            // A new account needs an opening amount or the whole save is refused, as an earlier
            // test shows. 0 leaves its totals as the records make them.
            shown.typeIntoCell(row, 2, "0");
        }
        ScriptedMessages messages;
        shown.press(Save);
        EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
        EXPECT_EQ(accountTotals(), c.expectedAccounts);
        EXPECT_EQ(namesInRecords(), c.expectedRecords);
        // The list shows the running totals the save took from the records, as the file holds them.
        QStringList shownTotals;
        // Columns 3 to 7 hold the five running totals, in the order of the stored fields.
        for (int row = 1; row < shown.grid().Rows(); ++row) {
            QStringList cells{shown.grid().TextMatrix(row, 1)};
            for (int column = 3; column <= 7; ++column)
                cells << shown.grid().TextMatrix(row, column);
            shownTotals << cells.join(QLatin1Char('|'));
        }
        QStringList storedTotals;
        // Keeps the name and the five totals and drops the opening amount, so each stored row
        // lines up with a shown one.
        for (const QString& account : accountTotals())
            storedTotals << account.section(QLatin1Char('|'), 0, 0) + QLatin1Char('|') +
                                account.section(QLatin1Char('|'), 2, 6);
        EXPECT_EQ(shownTotals, storedTotals);
    }
}

TEST(AccountCommands, ASaveThatWouldLeaveTwoAccountsOfOneNameOrANamelessOneIsRefusedAndChangesNothing) {
    struct Typed {
        int row;
        int column;
        const char* text;
    };
    struct Case {
        const char* what;
        QStringList accounts;
        std::vector<Typed> typed;
        // A new account typed below them, with its opening amount 0.
        const char* added;
        const char* message;
    };
    // Within a name, the cases expect no difference from blanks at either end (ideographic ones
    // too), from zero-width spaces, word joiners and variation selectors, or from a no-break space
    // for a space. Another composition of an accented letter or a change of Latin case does not
    // set a name apart either. A name with nothing else left counts as not filled in. The message
    // names the later row first and quotes the name as typed.
    const std::vector<Case> cases = {
        {"an account added under a name an earlier one has",
         {CashAgreeing, BankAgreeing},
         {},
         "现金",
         "第3行的账户名称“现金”与第1行的相同，没有保存；请给其中一个账户改名。"},
        {"an account added under a name an earlier one has in another case",
         {CashAgreeing, BankAgreeing, u("Cash|3|7||||")},
         {},
         "cash",
         "第4行的账户名称“cash”与第3行的相同，没有保存；请给其中一个账户改名。"},
        {"a later account renamed onto an earlier one's name",
         {CashAgreeing, BankAgreeing},
         {{2, 1, "现金"}},
         nullptr,
         "第2行的账户名称“现金”与第1行的相同，没有保存；请给其中一个账户改名。"},
        {"the first account renamed onto a later one's name",
         {CashAgreeing, BankAgreeing},
         {{1, 1, "银行"}},
         nullptr,
         "第2行的账户名称“银行”与第1行的相同，没有保存；请给其中一个账户改名。"},
        {"two accounts of one name the file held, one of them changed",
         {CashAgreeing, BankAgreeing, u("现金|5|||||")},
         {{3, 2, "9"}},
         nullptr,
         "第3行的账户名称“现金”与第1行的相同，没有保存；请给其中一个账户改名。"},
        {"an account added under an earlier one's name with a blank at its end",
         {CashAgreeing, BankAgreeing},
         {},
         "现金 ",
         "第3行的账户名称“现金 ”与第1行的相同，没有保存；请给其中一个账户改名。"},
        {"an account added under an earlier one's name with wide blanks before it",
         {CashAgreeing, BankAgreeing},
         {},
         "\u3000\u3000银行",
         "第3行的账户名称“\u3000\u3000银行”与第2行的相同，没有保存；请给其中一个账户改名。"},
        {"an account added under an earlier one's name with a zero-width space inside",
         {CashAgreeing, BankAgreeing},
         {},
         "现\u200b金",
         "第3行的账户名称“现\u200b金”与第1行的相同，没有保存；请给其中一个账户改名。"},
        {"a stored account renamed onto another's name with a joiner inside",
         {CashAgreeing, BankAgreeing},
         {{2, 1, "现\u2060金"}},
         nullptr,
         "第2行的账户名称“现\u2060金”与第1行的相同，没有保存；请给其中一个账户改名。"},
        {"an account added under an earlier one's name composed otherwise",
         {CashAgreeing, BankAgreeing, u("Café|3|||||")},
         {},
         "Cafe\u0301",
         "第4行的账户名称“Cafe\u0301”与第3行的相同，没有保存；请给其中一个账户改名。"},
        {"an account added under an earlier one's name with a variation selector after it",
         {CashAgreeing, BankAgreeing},
         {},
         "现金\ufe0f",
         "第3行的账户名称“现金\ufe0f”与第1行的相同，没有保存；请给其中一个账户改名。"},
        {"an account added under an earlier one's name with a no-break space for its space",
         {CashAgreeing, BankAgreeing, u("现 金|3|||||")},
         {},
         "现\u00a0金",
         "第4行的账户名称“现\u00a0金”与第3行的相同，没有保存；请给其中一个账户改名。"},
        // A name is quoted whole, whatever placeholders of a message it holds.
        {"an account added under an earlier one's name that holds %1",
         {CashAgreeing, BankAgreeing, u("A%1|3|||||")},
         {},
         "a%1",
         "第4行的账户名称“a%1”与第3行的相同，没有保存；请给其中一个账户改名。"},
        {"an account added under an earlier one's name that holds %3",
         {u("%3x|3|||||"), BankAgreeing},
         {},
         "%3X",
         "第3行的账户名称“%3X”与第1行的相同，没有保存；请给其中一个账户改名。"},
        {"an account added with a name of blanks only",
         {CashAgreeing, BankAgreeing},
         {},
         "   ",
         "第3行的账户名称没有填写，没有保存。"},
        {"a stored account's name made blanks and a zero-width space",
         {CashAgreeing, BankAgreeing},
         {{1, 1, " \u200b "}},
         nullptr,
         "第1行的账户名称没有填写，没有保存。"},
        // Its records would go on naming 现金, whose totals it would keep.
        {"a stored account's name emptied",
         {CashAgreeing, BankAgreeing},
         {{1, 1, ""}},
         nullptr,
         "第1行的账户名称没有填写，没有保存。"},
        {"an account added with an opening amount alone",
         {CashAgreeing, BankAgreeing},
         {},
         "",
         "第3行的账户名称没有填写，没有保存。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        FrozenClock clock(SaveTime);
        addRecordsOfEveryKind();
        addAccountRows(c.accounts);
        const QStringList accountsBefore = accounts();
        AccountsUnderTest shown;
        for (const Typed& typed : c.typed)
            shown.typeIntoCell(typed.row, typed.column, typed.text);
        if (c.added != nullptr) {
            shown.press(Add);
            const int row = shown.grid().Rows() - 1;
            shown.typeIntoCell(row, 1, c.added);
            shown.typeIntoCell(row, 2, "0");
        }
        // Taken after all the typing, so the check below shows that the refused save changed none
        // of the grid's names.
        const QStringList shownBefore = shown.column(1);
        ScriptedMessages messages;
        shown.press(Save);
        EXPECT_EQ(messages.texts(), QStringList{u(c.message)});
        EXPECT_EQ(accounts(), accountsBefore);
        // Not one record was renamed either: the file as a whole is as it was before the save.
        EXPECT_EQ(namesInRecords(), RecordsAsStored);
        // The list stays as typed, for the user to mend and save again.
        EXPECT_EQ(shown.column(1), shownBefore);
        // Both the 保存 picture and its caption stay enabled, so the user can mend the name and save
        // again.
        EXPECT_TRUE(shown.list().buttons[Save]->isEnabled());
        EXPECT_TRUE(shown.list().captions[Save]->isEnabled());
    }
}

TEST(AccountCommands, ARowRefusedForItsNameSavesOnceRenamed) {
    TestProgramFolder folder;
    FrozenClock clock(SaveTime);
    addRecordsOfEveryKind();
    addAccountRows({CashAgreeing, BankAgreeing});
    AccountsUnderTest shown;
    shown.press(Add);
    shown.typeIntoCell(3, 1, "现金");
    shown.typeIntoCell(3, 2, "0");
    ScriptedMessages messages;
    shown.press(Save);
    EXPECT_EQ(messages.texts(),
              QStringList{u("第3行的账户名称“现金”与第1行的相同，没有保存；请给其中一个账户改名。")});
    ASSERT_EQ(accountTotals(), (QStringList{CashAgreeing, BankAgreeing}));
    messages.clear();
    // The same added row, renamed 钱包 after the refusal, now saves. 钱包 takes income 9 and transfers
    // 5 from the records already naming it.
    shown.typeIntoCell(3, 1, "钱包");
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    EXPECT_EQ(accountTotals(), (QStringList{CashAgreeing, BankAgreeing, u("钱包|0|9||5||")}));
}

// Two accounts of one name a file holds stay until the user renames one: a save of another account's
// change neither refuses them nor changes them.
TEST(AccountCommands, TwoAccountsOfOneNameTheFileHoldsStayWhileAnotherAccountIsSaved) {
    TestProgramFolder folder;
    FrozenClock clock(SaveTime);
    addRecordsOfEveryKind();
    addAccountRows({CashAgreeing, BankAgreeing, u("现金|5|||||")});
    AccountsUnderTest shown;
    // Row 2 is 银行; only its opening amount changes, to 9, while rows 1 and 3 both stay named 现金.
    shown.typeIntoCell(2, 2, "9");
    ScriptedMessages messages;
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    EXPECT_EQ(accountTotals(), (QStringList{CashAgreeing, u("银行|9|40||15|10|-70"), u("现金|5|||||")}));
}

// Only Latin letters compare without regard to case, as in the stored fields: "ä" is another name than
// "Ä", and a change from one to the other is a rename that takes the records along.
TEST(AccountCommands, NamesThatDifferBeyondLatinCaseAreTwoAccounts) {
    TestProgramFolder folder;
    FrozenClock clock(SaveTime);
    AddRow(u("收入表"), {{"时间", u("2024-1-1")}, {"金额", 9}, {"账户", u("Ä")}});
    AddRow(u("收入表"), {{"时间", u("2024-1-2")}, {"金额", 4}, {"账户", u("ö")}});
    addAccountRows({u("Ä|0|9||||")});
    AccountsUnderTest shown;
    shown.press(Add);
    shown.typeIntoCell(2, 1, "Ö");
    shown.typeIntoCell(2, 2, "0");
    shown.typeIntoCell(1, 1, "ä");
    ScriptedMessages messages;
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    // The record naming "Ä" follows the rename to "ä" and brings its income 9. The new account "Ö"
    // does not take the 4 of the record naming "ö", and that record keeps its name.
    EXPECT_EQ(accountTotals(), (QStringList{u("ä|0|9||||"), u("Ö|0|||||")}));
    QStringList named;
    for (Recordset rs = Recordset::Open(folder.databasePath(), u("select 账户 from 收入表 order by rowid"));
         !rs.IsEOF(); rs.MoveNext())
        named << rs.Value(0).toString();
    EXPECT_EQ(named, (QStringList{u("ä"), u("ö")}));
}

TEST(AccountCommands, AfterARenameADeleteOfAnOlderTransferMovesTheRenamedAccountBack) {
    TestProgramFolder folder;
    FrozenClock clock(SaveTime);
    addRecordsOfEveryKind();
    addAccountRows({CashAgreeing, BankAgreeing});
    AccountsUnderTest shown;
    shown.typeIntoCell(1, 1, "零钱");
    ScriptedMessages messages;
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    messages.clear();

    shown.page.ShowTransfersTab();
    GridControl& transfers = *shown.page.Transfers->MS20;
    ASSERT_EQ(transfers.TextMatrix(1, 1), u("零钱"));
    // The grid takes clicks once 增加 has opened it; the note of the older transfer is clicked.
    QTest::mouseClick(shown.page.Transfers->captions[0], Qt::LeftButton);
    const QPoint cell(PixelsFromTwips(transfers.ColPos(5) + transfers.ColWidth(5) / 2),
                      PixelsFromTwips(transfers.RowPos(1) + transfers.RowHeight(1) / 2));
    QTest::mouseClick(transfers.viewport(), Qt::LeftButton, {}, cell);
    messages.answerYes();
    // Runs that picture's command through the form. It asks the delete question, as the expected
    // message shows.
    shown.form.Commands.Run(CommandFamily::Image6, 17);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    // The deleted transfer is row 1, 20 from the renamed 零钱 to 银行. Undoing it moves 零钱's transfers
    // from -20 to 0 and 银行's from 15 to -5.
    EXPECT_EQ(accountTotals(), (QStringList{u("零钱|1000|100|30|0|-50|500"), u("银行|2000|40||-5|10|-70")}));
}

TEST(AccountCommands, ASaveAfterAnotherProgramDeletedAnAccountIsRefusedAndStoresNothing) {
    TestProgramFolder folder;
    FrozenClock clock(SaveTime);
    addTwoAccounts();
    AccountsUnderTest shown;
    shown.typeIntoCell(1, 2, "150");
    // 银行 is deleted behind the list, so the grid no longer shows the table's records. The save is
    // refused and stores nothing, not even 现金's new amount.
    Connection::of(folder.databasePath()).execute(u("delete from 账户表 where 账户名称 = '银行'"));
    const QStringList before = accounts();
    ScriptedMessages messages;
    shown.press(Save);
    EXPECT_EQ(messages.texts(),
              QStringList{u("表格显示的不是“账户表”现在的记录，没有保存；请重新打开后再保存。")});
    EXPECT_EQ(accounts(), before);
}

TEST(AccountCommands, DeletingAnAccountDeletesTheOneItsRowShows) {
    TestProgramFolder folder;
    addTwoAccounts();
    addAccount("钱包", {5});
    AccountsUnderTest shown;
    // The records move after the list was read; the tab reads them again, and the row deletes its own.
    shown.page.ShowTransfersTab();
    AdjustAccountTotal(Database::ofProgramFolder(), u("现金"), AccountTotal::Income, 100);
    shown.page.ShowAccountListTab();
    shown.clickCell(2, 1);
    // Read again, the list stands in another order, with 现金 last, so row 2 now shows 钱包; the
    // delete must take that account.
    ASSERT_EQ(shown.grid().TextMatrix(2, 1), u("钱包"));
    {
        ScriptedMessages messages;
        // Answered with No, the delete keeps all three accounts.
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
    // The header and one blank row 1 remain.
    EXPECT_EQ(shown.grid().Rows(), 2);
    EXPECT_TRUE(shown.grid().IsRowBlank(1));
}

// The list read again after a save keeps the account the user chose chosen, and where a delete left none
// chosen, none: 删除 then takes exactly that account, or asks nothing.
TEST(AccountCommands, ASaveKeepsTheChosenAccountAndNoneWhereNoneWasChosen) {
    TestProgramFolder folder;
    addTwoAccounts();
    addAccount("钱包", {5});
    AccountsUnderTest shown;
    shown.typeIntoCell(2, 1, "银行卡");
    ScriptedMessages messages;
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    messages.clear();
    // After the list is read again, the renamed 银行卡 is still chosen on row 2, so 删除 takes it.
    EXPECT_EQ(shown.grid().Row(), 2);
    messages.answerYes();
    shown.press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    messages.clear();
    EXPECT_EQ(shown.column(1), (QStringList{u("现金"), u("钱包")}));

    shown.typeIntoCell(1, 1, "现钞");
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    messages.clear();
    EXPECT_EQ(shown.grid().Row(), 1);
    // The delete leaves no account chosen, and the save after it, which finds nothing to store, chooses
    // none.
    messages.answerYes();
    shown.press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    messages.clear();
    shown.press(Save);
    EXPECT_EQ(messages.texts(), QStringList());
    messages.clear();
    // Row 0 is the header, so no account is chosen; the 删除 below asks nothing and deletes nothing.
    EXPECT_EQ(shown.grid().Row(), 0);
    shown.press(Delete);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(shown.column(1), QStringList{u("钱包")});
    EXPECT_EQ(accounts().size(), 1);
}

TEST(AccountCommands, EachPictureAndCaptionRunsItsCommand) {
    TestProgramFolder folder;
    addTwoAccounts();
    AccountsUnderTest shown;
    AccountListTab& list = shown.list();
    // The tab's pictures and captions are members of the form's Image6 array and the page's
    // Label24 array, at these indices.
    EXPECT_EQ(list.buttons[Add]->index(), 13);
    EXPECT_EQ(list.captions[Save]->index(), 30);
    EXPECT_EQ(shown.page.Label24[29], list.captions[Delete]);
    EXPECT_EQ(shown.form.Image6[15], list.buttons[Save]);
    QTest::mouseClick(list.buttons[Add], Qt::LeftButton);
    EXPECT_EQ(shown.grid().Rows(), 4);
    ScriptedMessages messages;
    messages.answerYes();
    // Running caption 29 of Label24 through the form's commands acts as a click on the 删除 caption.
    shown.form.Commands.RunCaption(CaptionFamily::Label24, 29);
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

    // The list, shown again, reads the moved totals; a save of it that renames an account keeps them.
    shown.page.ShowAccountListTab();
    // Column 8 shows the balances: 现金 500 - 100 = 400, 银行 100 + 100 = 200.
    EXPECT_EQ(shown.column(8), (QStringList{u("400"), u("200")}));
    shown.grid().setTextMatrix(2, 1, u("银行卡"));
    // The name is set straight into the grid and SaveAccounts is called directly, bypassing the
    // editor and the caption.
    shown.list().SaveAccounts();
    // Two messages in all, one from the transfer's first save and one from this save; the
    // caption's repeated save said nothing.
    EXPECT_EQ(messages.texts(), (QStringList{u("保存完毕。"), u("保存完毕。")}));
    QStringList accounts = TableText(u("账户表"));
    ASSERT_EQ(accounts.size(), 2);
    EXPECT_TRUE(accounts[0].startsWith(u("现金|500|||-100|"))) << accounts[0].toStdString();
    // After the rename, 银行卡 keeps transfers of 100 and 现金 keeps -100.
    EXPECT_TRUE(accounts[1].startsWith(u("银行卡|100|||100|"))) << accounts[1].toStdString();
}
