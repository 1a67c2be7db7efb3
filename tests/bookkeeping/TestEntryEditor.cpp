/*
 * Tests the income-side EntryEditor against the database in a fresh test program folder. The
 * helpers at the top write account, income and subcategory rows. Each test then drives Open, Add
 * or Edit, setBox, and Save, Delete or Drop, and checks the stored rows, the account's income
 * total and the editor's command mode. The fixture freezes the clock at 09:30:05 on 2024-03-15 and
 * binds the editor to a DataControl whose record set is compared with the table after saves and
 * deletes. Tests that loop over cases build a new TestProgramFolder per case and call connect
 * again, so the DataControl follows that folder.
 */
#include "BookkeepingFixture.h"
#include "bookkeeping/EntryEditor.h"
#include "data/Clock.h"
#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/MoneyText.h"
#include "data/ProgramFolder.h"
#include "services/OpenDataConnection.h"
#include "support/StatementLog.h"
#include "support/TableRows.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// These table names are used both to write the test rows and to read them back through TableText.
const QString Income = QStringLiteral("收入表");
const QString Accounts = QStringLiteral("账户表");

// Writes one account row holding only its name and income total. A null QVariant leaves the total
// with no value, and the first add case expects 80 booked onto it to read as 80.
void account(const char* name, const QVariant& incomeTotal) {
    AddRow(Accounts, {{"账户名称", u(name)}, {"收入金额", incomeTotal}});
}

// Writes one income record. The major category defaults to the empty text, not to no value.
void entry(const char* day, const char* item, const QVariant& amount, const char* account,
           const char* major = "") {
    AddRow(Income, {{"时间", u(day)},
                    {"项目", u(item)},
                    {"金额", amount},
                    {"账户", u(account)},
                    {"项目大类", u(major)}});
}

// Files one subcategory under a major category in the income subcategory table, where the
// major-category tests look the typed item up.
void subcategory(const char* major, const char* item) {
    AddRow(QStringLiteral("收入分类表"), {{"项目大类", u(major)}, {"项目小类", u(item)}});
}

// The rows a record set holds, written as TableText writes the stored ones.
QStringList heldRows(Recordset& held) {
    // Walks the set from its first row until IsEOF, so the set is left past its end. Each cell
    // goes through ValueText so these rows compare as the same text TableText gives.
    QStringList rows;
    for (held.MoveFirst(); !held.IsEOF(); held.MoveNext()) {
        QStringList cells;
        for (int f = 0; f < held.FieldCount(); ++f)
            cells << ValueText(held.Value(f));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Runs the command and checks that it reads the income table only one record at a time, by the
// record's identity, to count its records, or to sum the amounts of one month within stretches of
// dates, which the date index finds without reading the rest.
void expectReadsOfOneRecord(const QString& databasePath, const std::function<void()>& command) {
    // The log is made before the command runs, so it holds every statement the command issues.
    // Only selects that name the income table are checked, so writes and reads of other tables
    // always pass.
    const StatementLog log(databasePath);
    command();
    for (const QString& sql : log.statements()) {
        if (!sql.startsWith(u("select")) || !sql.contains(Income)) continue;
        EXPECT_TRUE(sql.contains(u("where _rowid_ = ?")) || sql.startsWith(u("select count(*)")) ||
                    sql.contains(u("where (时间 >= ? and 时间 < ? or 时间 >= ? and 时间 < ?)")))
            << sql.toStdString();
    }
}

// Each test gets its own folder, frozen clock, DataControl and editor. Members are built in
// declaration order with the folder first, and the editor is built over adodc1 before the
// constructor body runs connect.
class EntryEditorTest : public ::testing::Test {
protected:
    EntryEditorTest() { connect(); }

    // Points the page's controls at the program folder of the moment.
    void connect() { OpenDataConnection(adodc1); }

    // Sets every box by its index, 0 through 5, from the array in the same order.
    void type(const std::array<const char*, 6>& texts) {
        for (int box = 0; box < 6; ++box)
            editor.setBox(box, u(texts[box]));
    }

    // Opens the page's table and shows the record at that position.
    void showRecord(int position) {
        // The page is opened first so the editor has its record set. Positions are 1-based:
        // position 2 is the second entry written.
        editor.Open();
        // A separate query over the same table finds the record id at that position, and
        // ShowRecord takes the id together with the position.
        Recordset entries = OpenQuery(Database::ofProgramFolder(), Income);
        entries.setAbsolutePosition(position);
        ASSERT_TRUE(editor.ShowRecord(entries.RecordId(), position));
    }

    TestProgramFolder folder;
    FrozenClock clock{QDateTime(QDate(2024, 3, 15), QTime(9, 30, 5))};
    DataControl adodc1;
    EntryEditor editor{IncomeSide(), adodc1};
};

TEST_F(EntryEditorTest, AddStoresTheEntryWithItsStampsAndBooksTheAmount) {
    struct Case {
        QVariant totalBefore;
        const char* amount;
        const char* account;
        const char* totalAfter;
    };
    // Each case adds to the account's total before the save. No value plus 80 gives 80, and 0.1
    // plus 12.34 gives 12.44 with no floating tail. "￥1,000.5" is read as 1000.5, an empty amount
    // books nothing, and an account with no row leaves 现金 at 500.
    const std::vector<Case> cases = {
        {QVariant(), "80", "现金", "80"}, {500, "12.34", "现金", "512.34"},
        {0.1, "12.34", "现金", "12.44"},  {500, "￥1,000.5", "现金", "1500.5"},
        {500, "", "现金", "500"},         {500, "80", "没有的账户", "500"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh folder, and connect repoints adodc1 at it before any rows are
        // written.
        TestProgramFolder caseFolder;
        connect();
        account("现金", c.totalBefore);
        // A record already in the table makes the new entry the second row, which the
        // IncomeField(2, ...) checks read.
        entry("2024-3-1", "工资", 1, "银行");
        editor.Open();
        editor.Add();
        type({"2024-3-5", "奖金", "测试员", c.amount, c.account, "备注"});
        const SaveOutcome outcome = editor.Save();
        ASSERT_EQ(outcome.kind, SaveOutcome::Kind::Saved) << c.amount << outcome.message.toStdString();
        EXPECT_EQ(IncomeTotal(u("现金")), u(c.totalAfter)) << c.amount << " " << c.account;
        EXPECT_EQ(IncomeField(2, "时间"), u("2024-03-05"));
        EXPECT_EQ(IncomeField(2, "账户"), u(c.account));
        EXPECT_EQ(IncomeField(2, "区别"), u("09:30:05"));
        EXPECT_EQ(IncomeField(2, "区别1"), u("2"));
        EXPECT_EQ(editor.State.mode(), EntryCommandState::Mode::Browse);
        EXPECT_EQ(editor.boxes()[AccountBox], u(c.account));
    }
}

TEST_F(EntryEditorTest, EditBooksTheChangeToTheAccountsTheRecordNamesBeforeAndAfter) {
    struct Case {
        const char* amount;
        const char* account;
        const char* totalA;
        const char* totalB;
    };
    // The record holds 100 on A; A's total is 1000 and B's 200.
    const std::vector<Case> cases = {
        {"150", "A", "1050", "200"},         {"60", "A", "960", "200"},  {"100", "A", "1000", "200"},
        {"100", "B", "900", "300"},          {"150", "B", "900", "350"}, {"", "B", "900", "200"},
        {"150", "没有的账户", "900", "200"},
    };
    for (const Case& c : cases) {
        TestProgramFolder caseFolder;
        connect();
        account("A", 1000);
        account("B", 200);
        entry("2024-3-1", "工资", 7, "B");
        entry("2024-3-2", "奖金", 100, "A");
        // The second record holds 100 on A, and the edit books only the change. Saving 150 on A
        // adds 50 (1050). Moving the 100 to B takes it off A and puts it on B (900 and 300). An
        // empty amount on B, or an account with no row, only takes the 100 off A.
        showRecord(2);
        ASSERT_TRUE(editor.Edit());
        EXPECT_EQ(editor.State.AmountBeforeEdit, 100);
        editor.setBox(AmountBox, u(c.amount));
        editor.setBox(AccountBox, u(c.account));
        ASSERT_EQ(editor.Save().kind, SaveOutcome::Kind::Saved);
        EXPECT_EQ(IncomeTotal(u("A")), u(c.totalA)) << c.amount << " " << c.account;
        EXPECT_EQ(IncomeTotal(u("B")), u(c.totalB)) << c.amount << " " << c.account;
        EXPECT_EQ(IncomeField(2, "金额"), u(c.amount));
        EXPECT_EQ(IncomeField(1, "金额"), u("7")) << "the other record is untouched";
        EXPECT_EQ(editor.State.mode(), EntryCommandState::Mode::Browse);
    }
}

TEST_F(EntryEditorTest, ANoteTypedOnAnEntryWhoseAmountCantBeBookedIsStoredAndBooksNothing) {
    // Amounts another program stored: the user changes only the note, and the amount goes back as stored.
    const std::vector<std::pair<const char*, const char*>> amounts = {
        {"9e999", "real:inf"}, {"-9e999", "real:-inf"}, {"9007199254740993", "integer:9007199254740993"}};
    for (const auto& [amount, stored] : amounts) {
        SCOPED_TRACE(amount);
        TestProgramFolder caseFolder;
        connect();
        account("A", 1000);
        entry("2024-3-2", "奖金", 100, "A");
        // A second connection writes the amount as a SQL literal, so it is stored as a real
        // infinity or as the integer 2^53+1, which no double holds exactly. The note must still
        // save while the amount and A's total stay as they were.
        Connection::of(ProgramFolder::file(DatabaseFileName))
            .execute(u("update 收入表 set 金额 = %1").arg(u(amount)));
        showRecord(1);
        ASSERT_TRUE(editor.Edit());
        editor.setBox(NoteBox, u("年终"));
        const SaveOutcome saved = editor.Save();
        EXPECT_EQ(saved.kind, SaveOutcome::Kind::Saved) << saved.message.toStdString();
        EXPECT_EQ(IncomeField(1, "备注"), u("年终"));
        // typeof and lower show the stored type and value, so a rewrite of the amount as text or
        // as a rounded real would fail the check.
        Recordset kept = OpenQuery(Database::ofProgramFolder(),
                                   u("select typeof(金额) || ':' || lower(金额) from 收入表 order by rowid"));
        EXPECT_EQ(ValueText(kept.Value(0)), u(stored));
        EXPECT_EQ(IncomeTotal(u("A")), u("1000"));
    }
}

TEST_F(EntryEditorTest, EditPressedAgainKeepsTheAmountTheRecordHadWhenTheEditBegan) {
    account("A", 1000);
    entry("2024-3-2", "奖金", 100, "A");
    editor.Open();
    ASSERT_TRUE(editor.Edit());
    editor.setBox(AmountBox, u("150"));
    // A second Edit while editing must not take the 150 in the box as the amount before the edit.
    // It stays 100, so saving 170 adds 70 to A's 1000, giving 1070.
    ASSERT_TRUE(editor.Edit());
    EXPECT_EQ(editor.State.AmountBeforeEdit, 100);
    editor.setBox(AmountBox, u("170"));
    ASSERT_EQ(editor.Save().kind, SaveOutcome::Kind::Saved);
    EXPECT_EQ(IncomeTotal(u("A")), u("1070"));
}

TEST_F(EntryEditorTest, EditWithAnEmptyDateBoxDoesNothing) {
    // No rows exist, so the opened page shows no record and its date box is empty.
    editor.Open();
    EXPECT_FALSE(editor.Edit());
    EXPECT_EQ(editor.State.mode(), EntryCommandState::Mode::Browse);
    EXPECT_EQ(editor.State.enabled(), (EntryCommandState::Enabled{true, true, true, false, false, false}));
}

TEST_F(EntryEditorTest, ARefusedSaveChangesNoTableAndKeepsWhatWasTyped) {
    struct Case {
        bool editing;
        std::array<const char*, 6> boxes;
    };
    // Each case breaks one check: an amount in words, month 13, a date in words, a unit after the
    // amount, and 30 February. The last two run while editing, so both modes must keep what was
    // typed and stay in their mode.
    const std::vector<Case> cases = {
        {false, {"2024-3-5", "奖金", "", "十元", "A", ""}},
        {false, {"2024-13-45", "奖金", "", "10", "A", ""}},
        {false, {"明天", "奖金", "", "10", "A", ""}},
        {true, {"2024-3-2", "奖金", "", "12.5元", "A", ""}},
        {true, {"2024-2-30", "奖金", "", "10", "B", ""}},
    };
    for (const Case& c : cases) {
        TestProgramFolder caseFolder;
        connect();
        account("A", 1000);
        account("B", 200);
        entry("2024-3-2", "奖金", 100, "A");
        const QStringList incomeBefore = TableText(Income);
        const QStringList accountsBefore = TableText(Accounts);
        editor.Open();
        if (c.editing)
            ASSERT_TRUE(editor.Edit());
        else
            editor.Add();
        type(c.boxes);
        const SaveOutcome outcome = editor.Save();
        EXPECT_EQ(outcome.kind, SaveOutcome::Kind::Refused) << c.boxes[0] << " " << c.boxes[3];
        EXPECT_TRUE(outcome.message.contains(u("没有保存"))) << outcome.message.toStdString();
        EXPECT_EQ(TableText(Income), incomeBefore);
        EXPECT_EQ(TableText(Accounts), accountsBefore);
        EXPECT_EQ(editor.State.mode(),
                  c.editing ? EntryCommandState::Mode::Editing : EntryCommandState::Mode::Adding);
        EXPECT_EQ(editor.boxes()[AmountBox], u(c.boxes[3]));
    }
}

TEST_F(EntryEditorTest, ARefusalNamesTheBoxAsThePanelShowsItAndQuotesAtMostFortyCharacters) {
    // 20000 nines followed by a character that makes the amount invalid. The message quotes the
    // first 40 characters and an ellipsis.
    const QString longAmount = QString(20000, QLatin1Char('9')) + u("元");
    struct Case {
        const char* what;
        const EntrySide& side;
        int box;
        QString typed;
        QString told;
    };
    const QString notSaved = u("\n这一笔没有保存，记录和账户金额都保持原样。");
    // The message names the box by the label its side shows: 日期 on income and 时间 on expense. Every
    // message ends with the same not-saved line.
    const std::vector<Case> cases = {
        {"income date", IncomeSide(), DateBox, u("2024-13-45"),
         u("“日期”的值“2024-13-45”不是有效的日期。") + notSaved},
        {"expense date", ExpenseSide(), DateBox, u("明天"), u("“时间”的值“明天”不是有效的日期。") + notSaved},
        {"an amount that names no number", IncomeSide(), AmountBox, u("十元"),
         u("“金额”的值“十元”不是有效的金额。") + notSaved},
        {"a whole page of text", IncomeSide(), AmountBox, longAmount,
         u("“金额”的值“%1…”不是有效的金额。").arg(QString(40, QLatin1Char('9'))) + notSaved},
        // Other programs would read the text only up to the NUL character.
        {"a NUL character in the note", IncomeSide(), NoteBox, QStringLiteral("备\0注"),
         u("“备注”中有空字符（NUL）。") + notSaved},
        {"a NUL character in the account", ExpenseSide(), AccountBox, QStringLiteral("A\0B"),
         u("“账户”中有空字符（NUL）。") + notSaved},
    };
    account("A", 1000);
    entry("2024-3-2", "奖金", 100, "A");
    const QStringList incomeBefore = TableText(Income);
    const QStringList accountsBefore = TableText(Accounts);
    // The tables are written once. Each case builds its own DataControl and editor for the side it
    // names, and checks that the income, expense and account tables all stay as they were.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataControl bound;
        OpenDataConnection(bound);
        EntryEditor panel{c.side, bound};
        panel.Open();
        panel.Add();
        const std::array<const char*, 6> valid = {"2024-3-5", "奖金", "", "10", "A", ""};
        for (int box = 0; box < 6; ++box)
            panel.setBox(box, box == c.box ? c.typed : u(valid[size_t(box)]));
        const SaveOutcome outcome = panel.Save();
        EXPECT_EQ(outcome.kind, SaveOutcome::Kind::Refused);
        EXPECT_EQ(outcome.message, c.told);
        EXPECT_EQ(TableText(Income), incomeBefore);
        EXPECT_TRUE(TableText(u("支出表")).isEmpty());
        EXPECT_EQ(TableText(Accounts), accountsBefore);
    }
}

TEST_F(EntryEditorTest, ATotalPushedPastTheLargestAmountNamesTheAccountAndSaysNotSavedOnce) {
    // The account already holds the largest amount, so 0.01 more pushes its total over.
    account("A", CentsToAmount(LargestAmountCents));
    const QStringList accountsBefore = TableText(Accounts);
    editor.Open();
    editor.Add();
    type({"2024-3-5", "奖金", "", "0.01", "A", ""});
    const SaveOutcome outcome = editor.Save();
    EXPECT_EQ(outcome.kind, SaveOutcome::Kind::Refused);
    EXPECT_TRUE(outcome.message.startsWith(u("账户“A”的收入金额"))) << outcome.message.toStdString();
    EXPECT_EQ(outcome.message.count(u("没有保存")), 1) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(u("保持原样"))) << outcome.message.toStdString();
    EXPECT_TRUE(TableText(Income).isEmpty());
    EXPECT_EQ(TableText(Accounts), accountsBefore);
}

TEST_F(EntryEditorTest, AnEmptyDateBoxEndsTheSaveWithNothingChanged) {
    account("A", 1000);
    const QStringList accountsBefore = TableText(Accounts);
    editor.Open();
    editor.Add();
    type({"", "奖金", "", "10", "A", ""});
    // An empty date is its own outcome rather than a refusal. Nothing is written and the editor
    // stays in Adding.
    EXPECT_EQ(editor.Save().kind, SaveOutcome::Kind::EmptyDate);
    EXPECT_TRUE(TableText(Income).isEmpty());
    EXPECT_EQ(TableText(Accounts), accountsBefore);
    EXPECT_EQ(editor.State.mode(), EntryCommandState::Mode::Adding);
}

// A save reads the record it changes and reads it back, never the whole table; the records the list
// is filled from keep every other row and take the stored one.
TEST_F(EntryEditorTest, ASaveReadsOnlyTheRecordItChanges) {
    account("A", 1000);
    entry("2024-3-1", "工资", 7, "A");
    entry("2024-3-2", "奖金", 100, "A");
    entry("2024-3-3", "利息", 2, "A");
    // The same shown record is saved once as an edit and once as a new entry. Only the edit keeps
    // the shown record id; after an add the editor shows the newly stored record.
    for (bool editing : {true, false}) {
        SCOPED_TRACE(editing ? "edit" : "add");
        showRecord(2);
        const qint64 edited = editor.shownRecord();
        editing ? (void)editor.Edit() : editor.Add();
        type({"2024-3-5", "奖金", "", "80.5", "A", "改过"});
        expectReadsOfOneRecord(folder.databasePath(),
                               [&] { ASSERT_EQ(editor.Save().kind, SaveOutcome::Kind::Saved); });

        // The DataControl's held rows must match the table row for row, so the save updated them
        // without reading the whole table.
        EXPECT_EQ(heldRows(adodc1.Recordset()), TableText(Income));
        EXPECT_EQ(editor.shownRecord() == edited, editing);
        EXPECT_EQ(editor.boxes()[NoteBox], u("改过"));
        EXPECT_EQ(editor.boxes()[AmountBox], u("80.5"));
    }
}

// A delete reads the record it deletes, never the whole table; the records the list is filled from
// lose that one and keep every other row as the table holds it.
TEST_F(EntryEditorTest, ADeleteReadsOnlyTheRecordItDeletes) {
    account("A", 1000);
    entry("2024-3-1", "工资", 7, "A");
    entry("2024-3-2", "奖金", 100, "A");
    entry("2024-3-3", "利息", 2, "A");
    editor.Open();
    // Deleting position 2 removes 奖金. Deleting position 2 again removes 利息, which had moved up,
    // and position 1 then removes 工资. A ends at 1000 − 7 − 100 − 2 = 891.
    for (int position : {2, 2, 1}) {
        SCOPED_TRACE(position);
        const QStringList before = TableText(Income);
        Recordset entries = OpenQuery(Database::ofProgramFolder(), Income);
        entries.setAbsolutePosition(position);
        ASSERT_TRUE(editor.ShowRecord(entries.RecordId(), position));
        expectReadsOfOneRecord(folder.databasePath(),
                               [&] { ASSERT_EQ(editor.Delete().kind, DeleteOutcome::Kind::Deleted); });

        QStringList expected = before;
        expected.removeAt(position - 1);
        ASSERT_EQ(TableText(Income), expected);
        EXPECT_EQ(heldRows(adodc1.Recordset()), expected);
        // After a delete no record is shown, so shownRecord reads 0.
        EXPECT_EQ(editor.shownRecord(), 0);
    }
    EXPECT_EQ(IncomeTotal(u("A")), u("891"));
}

// Another program deleted the shown last entry and stored one of its own, which SQLite gives the same
// identity: the delete must not take the newcomer the user never saw.
TEST_F(EntryEditorTest, ADeleteTakesNoRecordThatCameToHoldTheShownOnesIdentity) {
    account("A", 1000);
    entry("2024-3-1", "工资", 7, "A");
    entry("2024-3-2", "奖金", 100, "A");
    editor.Open();
    Recordset entries = OpenQuery(Database::ofProgramFolder(), Income);
    entries.setAbsolutePosition(2);
    const qint64 shown = entries.RecordId();
    ASSERT_TRUE(editor.ShowRecord(shown, 2));
    // The shown row held the largest rowid, so SQLite gives the row inserted after its deletion
    // that same rowid. The two asserts below confirm the newcomer now sits at that id.
    Connection& elsewhere = Connection::of(folder.databasePath());
    elsewhere.execute(QStringLiteral("delete from 收入表 where 项目 = '奖金'"));
    elsewhere.execute(
        QStringLiteral("insert into 收入表 (时间, 项目, 金额, 账户) values ('2024-03-09', '利息', 2, 'A')"));
    Recordset now = OpenQuery(Database::ofProgramFolder(), Income);
    now.setAbsolutePosition(2);
    ASSERT_EQ(now.RecordId(), shown);
    ASSERT_EQ(now.Value(u("项目")).toString(), u("利息"));
    const QStringList before = TableText(Income);
    // Delete must see that the row at that id is not the one shown and refuse, leaving the table,
    // A's total and the held rows unchanged.
    const DeleteOutcome outcome = editor.Delete();
    EXPECT_EQ(outcome.kind, DeleteOutcome::Kind::Refused);
    EXPECT_EQ(outcome.message, u("这条记录已被修改或删除。\n这一笔没有删除，记录和账户金额都保持原样。"));
    EXPECT_EQ(TableText(Income), before);
    EXPECT_EQ(IncomeTotal(u("A")), u("1000"));
    EXPECT_EQ(heldRows(adodc1.Recordset()), before);
}

TEST_F(EntryEditorTest, AWriteThatFailsLeavesEveryTableAsItWasAndSaysSo) {
    account("A", 1000);
    entry("2024-3-2", "奖金", 100, "A");
    const QStringList incomeBefore = TableText(Income);
    const QStringList accountsBefore = TableText(Accounts);
    // The entry is stored first; the account's rewrite then fails, inside the same save.
    Connection::of(folder.databasePath())
        .execute(QStringLiteral("create trigger refuse before insert on 账户表 begin "
                                "select raise(abort, 'refused'); end"));
    // The trigger aborts every insert into the account table, so both an add and an edit fail.
    // Both tables must stay as they were, and the editor must stay out of Browse so the typed
    // entry can be saved again.
    for (bool editing : {false, true}) {
        editor.Open();
        if (editing)
            ASSERT_TRUE(editor.Edit());
        else
            editor.Add();
        type({"2024-3-5", "奖金", "", "80", "A", ""});
        const SaveOutcome outcome = editor.Save();
        EXPECT_EQ(outcome.kind, SaveOutcome::Kind::Refused) << editing;
        EXPECT_TRUE(outcome.message.contains(u("保持原样"))) << outcome.message.toStdString();
        EXPECT_EQ(TableText(Income), incomeBefore) << editing;
        EXPECT_EQ(TableText(Accounts), accountsBefore) << editing;
        EXPECT_NE(editor.State.mode(), EntryCommandState::Mode::Browse);
    }
}

TEST_F(EntryEditorTest, WhileAddingOrEditingARowClickIsIgnoredAndLeavingDropsTheChange) {
    account("A", 1000);
    entry("2024-3-1", "工资", 7, "A");
    entry("2024-3-2", "奖金", 100, "A");
    for (bool editing : {false, true}) {
        showRecord(1);
        const qint64 first = editor.shownRecord();
        editing ? (void)editor.Edit() : editor.Add();
        editor.setBox(AmountBox, u("55"));
        editor.setBox(DateBox, u("2024-3-9"));
        Recordset entries = OpenQuery(Database::ofProgramFolder(), Income);
        entries.setAbsolutePosition(2);
        // While adding or editing, ShowRecord for another row returns false and leaves the shown
        // record, the selected row and the typed boxes alone.
        EXPECT_FALSE(editor.ShowRecord(entries.RecordId(), 2));
        EXPECT_EQ(editor.shownRecord(), first);
        EXPECT_EQ(editor.State.SelectedRow, 1);
        EXPECT_EQ(editor.boxes()[AmountBox], u("55"));

        // Drop returns to Browse and shows the record again from the table (amount 7), writing
        // nothing.
        editor.Drop();
        EXPECT_EQ(editor.State.mode(), EntryCommandState::Mode::Browse);
        EXPECT_EQ(editor.boxes()[AmountBox], u("7")) << "the shown record again";
        EXPECT_EQ(TableText(Income).size(), 2);
        EXPECT_EQ(IncomeField(1, "金额"), u("7"));
        EXPECT_EQ(IncomeTotal(u("A")), u("1000"));
    }
}

TEST_F(EntryEditorTest, TheMajorCategoryIsOneThatHoldsTheItem) {
    struct Case {
        const char* picked;
        const char* item;
        const char* stored;
    };
    // The picked category is kept only when it holds the item: 兼职 does not hold 基本工资, so 工资 is
    // stored. With nothing picked, 奖金, held by both, is stored under 工资. An item held by no major
    // category, or an empty item, stores the empty text.
    const std::vector<Case> cases = {
        {"工资", "基本工资", "工资"}, {"兼职", "基本工资", "工资"}, {"兼职", "奖金", "兼职"},
        {"", "奖金", "工资"},         {"工资", "彩票", ""},         {"工资", "", ""},
    };
    subcategory("工资", "奖金");
    subcategory("兼职", "奖金");
    subcategory("工资", "基本工资");
    editor.Open();
    int position = 0;
    for (const Case& c : cases) {
        editor.PickedCategory = u(c.picked);
        editor.Add();
        type({"2024-3-5", c.item, "", "1", "", ""});
        ASSERT_EQ(editor.Save().kind, SaveOutcome::Kind::Saved);
        EXPECT_EQ(IncomeField(++position, "项目大类"), u(c.stored)) << c.picked << " " << c.item;
    }
}

TEST_F(EntryEditorTest, AnEditKeepsTheMajorCategoryUnlessTheItemChanges) {
    subcategory("工资", "奖金");
    subcategory("兼职", "稿费");
    entry("2024-3-2", "奖金", 100, "A", "旧类");
    // The same record is edited three times. Leaving the item as 奖金 keeps 旧类 even with 工资 picked.
    // A changed item is looked up: 稿费 is stored under 兼职, and 彩票, held by none, gives the empty
    // text.
    for (const auto& [item, stored] : {std::pair{"奖金", "旧类"}, {"稿费", "兼职"}, {"彩票", ""}}) {
        editor.Open();
        editor.PickedCategory = u("工资");
        ASSERT_TRUE(editor.Edit());
        editor.setBox(ItemBox, u(item));
        ASSERT_EQ(editor.Save().kind, SaveOutcome::Kind::Saved);
        EXPECT_EQ(IncomeField(1, "项目大类"), u(stored)) << item;
    }
}

} // namespace
