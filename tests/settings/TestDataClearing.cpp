/*
 * Tests for the clear and initialise commands of the data-processing settings tab. Each case
 * builds a fresh program folder through ClearingUnderTest, which puts two rows in every table,
 * then ticks boxes in Check3. It then takes a snapshot of every table, scripts the answers to the
 * messages and clicks a command image. Afterwards it checks the messages shown and compares each
 * table with the snapshot. failOnDeleteFrom must run before the snapshot and the press, so that a
 * failure partway through can show that nothing changed.
 */
#include "settings/SettingsFixture.h"

#include "accounts/AccountListTab.h"
#include "accounts/AccountsPage.h"

#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/Database.h"
#include "data/EmptyTables.h"
#include "data/ProgramFolder.h"
#include "data/ProgramSchema.h"
#include "data/TransactionScope.h"
#include "platform/ImageControl.h"
#include "settings/DataProcessingTab.h"
#include "shell/MainWindow.h"
#include "shell/SignIn.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

#include <QCheckBox>
#include <map>
#include <vector>

namespace {

// Indexes into the form's Image7 command images, clicked by press.
constexpr int ClearCommand = 23;
constexpr int InitialiseCommand = 24;
// These texts are compared for exact equality, so any change in wording on the tab breaks these
// tests.
const QString ClearQuestion = QStringLiteral("是否确定删除选定记录");
const QString InitialiseQuestion = QStringLiteral("是否确定初始化系统？");
const QString Cleared = QStringLiteral("删除完毕。");
const QString Initialised = QStringLiteral("初始化完毕。");

using Tables = std::map<QString, QStringList>;

// Every table of the database file with its rows.
Tables everyTable() {
    // Keyed by table name in a std::map, so changedTables and emptyTables list names in key order,
    // and the expected lists in the tests must follow that order.
    Tables tables;
    for (const SchemaTable& table : DatabaseTables())
        tables[table.name] = TableText(table.name);
    return tables;
}

// Two rows in every table of the database file, each text field naming its row; the budget's rows lie
// in two months.
void fillEveryTable() {
    // All the inserts run in one transaction, and the rows are written to the file at commit.
    TransactionScope filling;
    for (const SchemaTable& table : DatabaseTables()) {
        for (int row = 1; row <= 2; ++row) {
            QVariantList values;
            for (const SchemaField& field : table.fields) {
                // A type starting with TEXT gets the row-naming text. A DATE field gets month
                // row+2, so row 1 gives 2026-03-05 and row 2 gives 2026-04-05. Any other type gets
                // a null.
                if (field.declaredType.startsWith(QStringLiteral("TEXT")))
                    values << QStringLiteral("%1第%2行").arg(table.name).arg(row);
                else if (field.declaredType == QStringLiteral("DATE"))
                    values << QStringLiteral("2026-0%1-05").arg(row + 2);
                else
                    values << QVariant();
            }
            // One value per field, in the order of table.fields.
            AddRowInFieldOrder(table.name, values);
        }
    }
    filling.commit();
}

// What the tables hold now against what they held: the names of those that differ.
QStringList changedTables(const Tables& before) {
    QStringList changed;
    // before.at throws std::out_of_range if a table is missing from the snapshot.
    for (const auto& [name, rows] : everyTable())
        if (before.at(name) != rows) changed << name;
    return changed;
}

// Names of the tables holding no rows, in key order.
QStringList emptyTables() {
    QStringList empty;
    for (const auto& [name, rows] : everyTable())
        if (rows.isEmpty()) empty << name;
    return empty;
}

// Adds a trigger named injected that aborts every delete on the table, so the command fails after
// any deletions it made earlier in the same run. The name is fixed, so each folder can take only
// one such trigger.
void failOnDeleteFrom(const QString& table) {
    Connection::of(ProgramFolder::file(DatabaseFileName))
        .execute(QStringLiteral("create trigger injected before delete on %1 "
                                "begin select raise(abort, '磁盘出错'); end")
                     .arg(QuotedName(table)));
}

// Members are built in declaration order: the folder first, then the settings, with tab bound
// last. The rows are added in the constructor body, after the settings page exists.
struct ClearingUnderTest {
    TestProgramFolder folder;
    SettingsUnderTest settings;
    DataProcessingTab& tab = *settings.page.DataProcessing;

    ClearingUnderTest() { fillEveryTable(); }

    // Each index is a position in Check3, and each click toggles its box, so ticking the same box
    // twice leaves it unticked.
    void tick(std::initializer_list<int> boxes) {
        for (int box : boxes)
            QTest::mouseClick(tab.Check3[size_t(box)], Qt::LeftButton);
    }
    void press(int command) { QTest::mouseClick(settings.form.Image7[command], Qt::LeftButton); }
    // Captions of the checked boxes in Check3 order, used to show that the ticks survive the
    // command.
    QStringList ticked() const {
        QStringList names;
        for (QCheckBox* box : tab.Check3)
            if (box->isChecked()) names << box->text();
        return names;
    }
};

// The command's question, which Enter answers 否, then its closing notice.
void expectAskedThenTold(const ScriptedMessages& messages, const QString& question, const QString& notice) {
    // Stops the test unless exactly two messages were shown, so the reads at [0] and [1] stay in
    // range.
    ASSERT_EQ(messages.shown().size(), 2u);
    const ScriptedMessages::Shown& asked = messages.shown()[0];
    EXPECT_EQ(asked.kind, ScriptedMessages::Kind::Question);
    EXPECT_EQ(asked.text, question);
    EXPECT_EQ(asked.title, u("提示"));
    EXPECT_EQ(asked.defaultAnswer, DefaultAnswer::No);
    EXPECT_EQ(asked.icon, MessageIcon::None);
    const ScriptedMessages::Shown& told = messages.shown()[1];
    EXPECT_EQ(told.kind, ScriptedMessages::Kind::Message);
    EXPECT_EQ(told.text, notice);
    EXPECT_EQ(told.title, MessageService::DefaultTitle);
}

} // namespace

// Boxes 0 and 2 belong to 日记表 and 预算表, as the next test's cases list. Only those two change, both
// end empty, and both boxes stay ticked.
TEST(DataClearing, ClearingEmptiesTheTickedTablesOnly) {
    ClearingUnderTest clearing;
    clearing.tick({0, 2});
    const Tables before = everyTable();
    ScriptedMessages messages;
    messages.answerYes();
    clearing.press(ClearCommand);

    expectAskedThenTold(messages, ClearQuestion, Cleared);
    EXPECT_EQ(changedTables(before), QStringList({u("日记表"), u("预算表")}));
    EXPECT_EQ(emptyTables(), QStringList({u("日记表"), u("预算表")}));
    EXPECT_EQ(clearing.ticked(), QStringList({u("日记记录"), u("支出预算")}));
}

TEST(DataClearing, EachBoxEmptiesItsOwnTableAndNoOther) {
    struct Case {
        int box;
        const char* caption;
        const char* table;
    };
    // Box index, caption and table. Each case gets its own fixture, so no case sees tables emptied
    // by an earlier one.
    const Case cases[] = {
        {0, "日记记录", "日记表"},     {1, "日程安排", "日程表"},     {2, "支出预算", "预算表"},
        {3, "支出计划", "支出计划表"}, {4, "收入计划", "收入计划表"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ClearingUnderTest clearing;
        clearing.tick({c.box});
        ASSERT_EQ(clearing.ticked(), QStringList{u(c.caption)});
        const Tables before = everyTable();
        // Confirms the table starts with two rows, so emptying it is a visible change.
        ASSERT_EQ(before.at(u(c.table)).size(), 2);
        ScriptedMessages messages;
        messages.answerYes();
        clearing.press(ClearCommand);

        expectAskedThenTold(messages, ClearQuestion, Cleared);
        EXPECT_EQ(changedTables(before), QStringList{u(c.table)});
        EXPECT_EQ(emptyTables(), QStringList{u(c.table)});
        EXPECT_EQ(clearing.ticked(), QStringList{u(c.caption)});
    }
}

TEST(DataClearing, NothingTickedOrNoAtTheQuestionChangesNothing) {
    struct Case {
        const char* what;
        int command;
        std::vector<int> ticks;
        // The tables of the boxes ticked hold nothing.
        bool emptied;
        // The answer to the question, where it is asked.
        bool asked;
        bool yes;
        QStringList texts;
    };
    // With nothing to delete, nothing is asked and no deletion is reported.
    const Case cases[] = {
        {"nothing ticked", ClearCommand, {}, false, false, false, {}},
        {"the tables ticked already empty", ClearCommand, {0, 3}, true, false, false, {}},
        {"no to clearing", ClearCommand, {0, 1, 2, 3, 4}, false, true, false, {ClearQuestion}},
        {"no to initialising", InitialiseCommand, {}, false, true, false, {InitialiseQuestion}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearingUnderTest clearing;
        for (int box : c.ticks)
            clearing.tick({box});
        // Empties the tables of boxes 0 and 3 before the snapshot, so the command finds nothing to
        // delete.
        if (c.emptied) EmptyTables(Database::ofProgramFolder(), {u("日记表"), u("支出计划表")});
        const Tables before = everyTable();
        ScriptedMessages messages;
        // An answer is scripted only where a question is expected.
        if (c.asked) c.yes ? messages.answerYes() : messages.answerNo();
        clearing.press(c.command);
        // The texts of all messages shown, in order. The empty lists mean no question and no
        // notice appeared.
        EXPECT_EQ(messages.texts(), c.texts);
        EXPECT_EQ(changedTables(before), QStringList());
    }
}

// Initialising empties every table except 成员表 and 登录表, whose rows must equal the snapshot. A
// sign-in with the folder's member name and password then still succeeds.
TEST(DataClearing, InitialisingKeepsTheMembersWhoStillSignIn) {
    ClearingUnderTest clearing;
    const Tables before = everyTable();
    ScriptedMessages messages;
    messages.answerYes();
    clearing.press(InitialiseCommand);

    expectAskedThenTold(messages, InitialiseQuestion, Initialised);
    QStringList kept;
    for (const auto& [name, rows] : everyTable()) {
        // Empty tables are skipped, and every table that still holds rows must match its snapshot.
        if (rows.isEmpty()) continue;
        EXPECT_EQ(rows, before.at(name)) << qPrintable(name);
        kept << name;
    }
    EXPECT_EQ(kept, QStringList({u("成员表"), u("登录表")}));

    DataControl adodc1;
    const SignIn::LoginCheck check =
        SignIn::CheckLogin(adodc1, TestProgramFolder::MemberName, TestProgramFolder::MemberPassword);
    EXPECT_EQ(check.outcome, SignIn::LoginOutcome::SignedIn);
}

TEST(DataClearing, AFailurePartOfTheWayLeavesEveryTableAsItWas) {
    struct Case {
        const char* what;
        int command;
        std::vector<int> ticks;
        QString failingTable;
        QString question;
        QString failure;
    };
    // The clearing case fails on the table of box 2. The initialising case fails on the last table
    // of InitialisedTables, so the earlier deletions have run before the abort.
    const Case cases[] = {
        {"clearing", ClearCommand, {0, 2}, u("预算表"), ClearQuestion, u("删除没有完成，所有记录保持原样：")},
        {"initialising",
         InitialiseCommand,
         {},
         InitialisedTables().last(),
         InitialiseQuestion,
         u("初始化没有完成，所有记录保持原样：")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearingUnderTest clearing;
        for (int box : c.ticks)
            clearing.tick({box});
        failOnDeleteFrom(c.failingTable);
        const Tables before = everyTable();
        ScriptedMessages messages;
        messages.answerYes();
        clearing.press(c.command);

        ASSERT_EQ(messages.shown().size(), 2u);
        EXPECT_EQ(messages.shown()[0].text, c.question);
        // Only the start of the failure notice is fixed, so only the start is compared, and the
        // full text is printed on mismatch.
        EXPECT_TRUE(messages.shown()[1].text.startsWith(c.failure)) << qPrintable(messages.shown()[1].text);
        EXPECT_EQ(messages.shown()[1].icon, MessageIcon::Warning);
        // Every table still matching its snapshot shows that the deletions before the abort were
        // undone.
        EXPECT_EQ(changedTables(before), QStringList());
    }
}

// Builds the main window without the settings fixture. One account row is added before loading, so
// the accounts grid shows 现金 in cell (1,1).
TEST(DataClearing, APageOpenedAfterInitialisingShowsItsEmptiedTable) {
    TestProgramFolder folder;
    AddRow(u("账户表"), {{"账户名称", u("现金")}, {"初始金额", 100}});
    auto* main = new MainWindow;
    main->LoadMainWindow();
    main->ShowAccountsPage();
    // The same grid object is read again after initialising, so the empty cell shows that
    // reopening the page reloads its table.
    const GridControl& accounts = *main->Accounts->List->MS18;
    EXPECT_EQ(accounts.TextMatrix(1, 1), u("现金"));

    main->ShowSettingsPage();
    ScriptedMessages messages;
    messages.answerYes();
    // Initialising is clicked through the main window's own form while the settings page is shown.
    QTest::mouseClick(main->Form.Image7[InitialiseCommand], Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList({InitialiseQuestion, Initialised}));
    main->ShowAccountsPage();
    EXPECT_EQ(accounts.TextMatrix(1, 1), QString());
    delete main;
}
