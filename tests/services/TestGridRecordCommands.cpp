/*
 * Tests three grid commands against a real program database: AddGridInputRow, which opens a row to
 * type into; DeleteRecordAtGridRow, which deletes the record a row shows; and
 * RewriteTableFromGrid, which stores the grid back into its table. Each test fills the fixture's
 * grid from stored rows, edits cells or changes the table behind the grid, then runs a command. It
 * checks the outcome the command returns, the texts the scripted message box was shown, the stored
 * rows, and the grid's rows and record identities. Looped cases open their own TestProgramFolder
 * and call connect() so that one case's records do not carry into the next.
 */
#include "EditableGridFixture.h"
#include "data/AccountTotal.h"
#include "data/AdjustAccountTotal.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/ProgramSchema.h"
#include "services/AddGridInputRow.h"
#include "services/DeleteRecordAtGridRow.h"
#include "services/RewriteTableFromGrid.h"
#include "support/OtherProgram.h"
#include "support/TableRows.h"

namespace {

// Table names and the exact texts the commands show. The expectations compare messages against
// these strings, so a change of wording in a command must also be made here.
const QString Categories = QStringLiteral("收入大类");
const QString Subcategories = QStringLiteral("收入分类表");
const QString Accounts = QStringLiteral("账户表");
const QString Transfers = QStringLiteral("转账表");
const QString Loans = QStringLiteral("借入表");
// Every delete that reaches a chosen row asks this first; refusals such as Changed are shown only
// after it has been answered.
const QString Question = QStringLiteral("确定要删除当前记录吗？");
const QString Saved = QStringLiteral("保存完毕。");
const QString Changed = QStringLiteral("这条记录已被修改或删除。\n没有删除，记录保持原样。");

// Stores one big category with only its 类目 field set.
void category(const char* name) {
    AddRow(Categories, {{"类目", u(name)}});
}

// The quick code defaults to an empty string, so a subcategory without one still stores a 快速代码
// value rather than leaving the field out.
void subcategory(const QString& major, const char* item, const char* code = "") {
    AddRow(Subcategories, {{"项目大类", major}, {"项目小类", u(item)}, {"快速代码", u(code)}});
}

// The ordinal defaults to an empty QVariant; callers that give one pass it as 区别, which the
// account saves treat as the row's ordinal.
void account(const char* name, const QVariant& opening, const QVariant& ordinal = {}) {
    AddRow(Accounts, {{"账户名称", u(name)}, {"初始金额", opening}, {"区别", ordinal}});
}

// Writes grid column 1 into 类目 and leaves every other GridSave setting at its default; tests copy
// it and change single settings such as dropTrailingBlankRow or alsoInTransaction.
const GridSave CategorySave{.table = Categories, .columns = {{1, u("类目")}}};

// Grid column c shows AccountHeaders[c - 1], so column 2 is 初始金额 and column 4 is 支出金额; the message
// texts in ARowThatCantBeStoredRefusesTheWholeSave name the field this way.
const QStringList AccountHeaders = {u("账户名称"), u("初始金额"), u("收入金额"), u("支出金额"),
                                    u("转账金额"), u("还款金额"), u("借款金额")};

// The whole-table account save: column 2 must be filled, each row is numbered by its position into
// 区别, and the save time is written into 区别1.
// AWholeRewriteNumbersTheRowsAndStampsThemWithTheSaveTime shows the ordinals 7 and 3 becoming 1, 2
// and 3.
GridSave accountSave() {
    GridSave save{.table = Accounts,
                  .required = {{.columns = {2}}},
                  .keys = GridSave::Keys::RowOrdinal,
                  .ordinalField = u("区别"),
                  .stampField = u("区别1")};
    // Maps grid columns 1 to 7 onto the header fields of the same position, one entry per column.
    for (int c = 1; c <= 7; ++c)
        save.columns.push_back({c, AccountHeaders[c - 1]});
    return save;
}

// Wraps the fixture's grid, editor, row helper and database in short calls, so each test reads as
// the steps a user takes on the tab.
class GridRecordCommands : public EditableGridTest {
protected:
    // Stores the big categories, then fills the grid with them as the tab does.
    void fillCategories(std::initializer_list<const char*> names) {
        for (const char* name : names)
            category(name);
        // The grid's single column is headed 项目大类 but is filled from the Categories table, so row
        // r shows the r-th stored category.
        fill({u("项目大类")}, Categories);
    }
    // Two stored accounts, whose ordinals the next whole save replaces, and a new one typed below them.
    void fillAccountsAndAddOne(const char* opening) {
        account("现金", 100, 7);
        account("银行", 2000, 3);
        // Row 1 shows 现金 and row 2 shows 银行; the input row opened next is therefore row 3.
        fill(AccountHeaders, Accounts, {}, 2);
        // The editor is laid over column 2, the opening amount, rather than the name column that
        // the other tests use.
        AddGridInputRow(rows, editor, 2);
        grid.setTextMatrix(3, 1, u("支付宝"));
        grid.setTextMatrix(3, 2, u(opening));
    }

    // The Yes answer is scripted before the call, so a delete that asks always gets past its
    // question; the returned outcome tells which branch the command then took.
    GridDeleteOutcome deleteRow(int row, const GridDelete& options = {}) {
        grid.setRow(row);
        messages.answerYes();
        return DeleteRecordAtGridRow(rows, *database, options);
    }
    // The editor is passed so that the save can close it; SaveDropsOrKeepsTheTrailingBlankRow
    // checks that the box is hidden afterwards.
    GridSaveOutcome saveGrid(const GridSave& save) {
        return RewriteTableFromGrid(grid, &editor, *database, save);
    }
};

} // namespace

TEST_F(GridRecordCommands, AddOpensARowOnlyBelowAFilledFirstCellAndLaysTheEditorOverIt) {
    fillCategories({"工资", "奖金"});
    grid.setRow(1);
    box.show();

    // With rows 1 and 2 filled, the command appends row 3 at height 300, makes it current and lays
    // the editor over its column 1 with empty text. It returns true because a row was added.
    EXPECT_TRUE(AddGridInputRow(rows, editor, 1));
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.RowHeight(3), 300);
    EXPECT_EQ(editor.row(), 3);
    EXPECT_EQ(editor.column(), 1);
    EXPECT_EQ(box.text(), QString());
    EXPECT_TRUE(box.isVisibleTo(&page)) << "the editor's visibility is the command's";
    // The box has to sit exactly over cell (3, 1) as the fixture's cellPlace computes it.
    EXPECT_EQ(box.geometry(), cellPlace(3, 1));

    // Pressed again without typing: the blank row is the input row; the current row stays where the
    // user has moved it, and laying the editor over it changes no cell.
    grid.setRow(2);
    box.hide();
    // No row is added, so the call returns false; the editor is laid over the user's current row 2
    // and takes that cell's text without showing itself or writing into any cell.
    EXPECT_FALSE(AddGridInputRow(rows, editor, 1));
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(editor.row(), 2);
    EXPECT_EQ(box.text(), u("奖金"));
    EXPECT_FALSE(box.isVisibleTo(&page));
    EXPECT_EQ(column(1), (QStringList{u("工资"), u("奖金"), QString()}));
    EXPECT_EQ(TableText(Categories), (QStringList{u("工资"), u("奖金")})) << "nothing is stored";

    // Where no row is chosen, the blank row is the one it opens: current, under the editor, never the
    // header row.
    grid.setRow(0);
    // With the header row current, the existing blank row 3 becomes current and the editor sits
    // over it, so the header row never receives the editor.
    EXPECT_FALSE(AddGridInputRow(rows, editor, 1));
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(editor.row(), 3);
    EXPECT_EQ(box.geometry(), cellPlace(3, 1));
    EXPECT_EQ(box.text(), QString());
}

// The second overload takes the grid columns a row must have filled, here 1 to 4, before another
// row may be opened below it.
TEST_F(GridRecordCommands, AddOfNewRowsKeepsOneBlankFirstRowAndAppendsOnlyBelowACompleteRow) {
    struct Case {
        const char* name;
        std::vector<QStringList> rows;
        bool added;
        // The record row 1 shows.
        qint64 rowOneRecord = GridCells::NoRecord;
    };
    const QStringList complete = {u("现金"), u("银行"), u("100"), u("2024-3-1")};
    const QStringList lacksDate = {u("现金"), u("银行"), u("100"), QString()};
    const QStringList sourceOnly = {u("现金"), QString(), QString(), QString()};
    const QStringList lacksSource = {QString(), u("银行"), u("100"), u("2024-3-1")};
    // Traced through the cases: a lone row lets a new row be opened unless it is wholly blank,
    // even when it lacks required cells or shows a stored record with an empty first cell. From a
    // second row on, the last row must fill all of columns 1 to 4, so a row that lacks only its
    // date blocks the add.
    const std::vector<Case> cases = {
        {"empty grid", {{}}, false},
        {"one row with its first cell only", {sourceOnly}, true},
        {"one stored record with an empty first cell", {lacksSource}, true, 12},
        {"last row lacks a required cell", {complete, lacksDate}, false},
        {"last row complete", {complete, complete}, true},
        {"a long list, its last row complete", std::vector<QStringList>(40, complete), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetupGrid(grid, GridLayout{{u("转出账户"), u("转入账户"), u("转账金额"), u("转账时间"), u("备注")}});
        editor.Refill([] {});
        // The extra row is the header row 0, so case row r lands in grid row r + 1.
        grid.setRows(int(c.rows.size()) + 1);
        for (int r = 0; r < int(c.rows.size()); ++r)
            for (int k = 0; k < c.rows[r].size(); ++k)
                grid.setTextMatrix(r + 1, k + 1, c.rows[r][k]);
        grid.setRowRecord(1, c.rowOneRecord);
        grid.setRow(1);
        grid.setCol(2);
        // The grid starts disabled and the box starts shown over (1, 2). The expectations below
        // check that the command enables the grid and hides the box whether or not it adds a row.
        grid.setEnabled(false);
        box.show();
        editor.LayBox(1, 2);

        EXPECT_EQ(AddGridInputRow(editor, {1, 2, 3, 4}), c.added);
        // Exactly one row is added when c.added is true, and none otherwise.
        EXPECT_EQ(grid.Rows(), int(c.rows.size()) + 1 + (c.added ? 1 : 0));
        if (c.added) {
            EXPECT_EQ(grid.RowHeight(grid.Rows() - 1), 300);
        }
        EXPECT_TRUE(grid.isEnabled());
        EXPECT_FALSE(box.isVisibleTo(&page));
        // The current cell stays, and the row to type into shows whole.
        EXPECT_EQ(grid.Row(), 1);
        EXPECT_EQ(grid.Col(), 2);
        // A non-empty shown area for the last row means the grid has scrolled it into view; the
        // 40-row case is the one that needs the scroll.
        EXPECT_FALSE(grid.ShownCellPixels(grid.Rows() - 1, 1).isEmpty());
    }
}

TEST_F(GridRecordCommands, DeleteRemovesTheRecordTheRowShowsAndThenTheRow) {
    struct Case {
        const char* name;
        int row;
        QStringList left;
        // What the user typed over the row's name and did not save.
        const char* typed = nullptr;
    };
    const std::vector<Case> cases = {
        {"a middle record", 2, {u("工资"), u("利息")}},
        {"the last stored record", 3, {u("工资"), u("奖金")}},
        {"a record whose row was retyped", 2, {u("工资"), u("利息")}, "薪水"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder caseFolder;
        connect();
        fillCategories({"工资", "奖金", "利息"});
        // The retyped text is never saved, yet the delete still removes the record the row was
        // filled from, because the row is tied to its record and not to its text.
        if (c.typed != nullptr) grid.setTextMatrix(c.row, 1, u(c.typed));

        EXPECT_EQ(deleteRow(c.row), GridDeleteOutcome::Deleted);
        EXPECT_EQ(messages.texts(), QStringList{Question});
        EXPECT_EQ(messages.shown().front().kind, ScriptedMessages::Kind::Question);
        messages.clear();
        EXPECT_EQ(TableText(Categories), c.left);
        // The grid drops the deleted row, so the remaining rows shift up and match the stored
        // records.
        EXPECT_EQ(column(1), c.left);

        // The row that took the deleted one's place was never chosen: a second 删除 asks nothing and
        // deletes nothing until a row is chosen again.
        EXPECT_EQ(grid.Row(), 0);
        // Row 0 is current after the delete, so this call returns NoRow without asking the
        // question and without touching the table.
        EXPECT_EQ(DeleteRecordAtGridRow(rows, *database), GridDeleteOutcome::NoRow);
        EXPECT_TRUE(messages.texts().isEmpty());
        EXPECT_EQ(TableText(Categories), c.left);
        EXPECT_EQ(column(1), c.left);
    }
}

TEST_F(GridRecordCommands, DeleteOfTheOnlyRowBlanksItAndOfAnUnsavedRowTouchesNoRecord) {
    fillCategories({"工资"});
    EXPECT_TRUE(AddGridInputRow(rows, editor, 1));
    grid.setTextMatrix(2, 1, u("新的"));

    // Row 2 was opened by the add and has no record. The delete still asks, then removes the row
    // from the grid without touching the table.
    EXPECT_EQ(deleteRow(2), GridDeleteOutcome::UnsavedRow);
    EXPECT_EQ(column(1), QStringList{u("工资")});
    EXPECT_EQ(TableText(Categories), QStringList{u("工资")});

    // Deleting the only stored row leaves a single blank row in its place, so the grid keeps 2
    // rows: the header and the blank row.
    EXPECT_EQ(deleteRow(1), GridDeleteOutcome::Deleted);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(column(1), QStringList{QString()});
    EXPECT_EQ(grid.RowRecord(1), GridCells::NoRecord) << "the blank row stands for no record";
    EXPECT_TRUE(TableText(Categories).isEmpty());
    EXPECT_EQ(messages.texts(), (QStringList{Question, Question}));
    // The blank row left was never chosen: a second 删除 asks nothing.
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(DeleteRecordAtGridRow(rows, *database), GridDeleteOutcome::NoRow);
    EXPECT_EQ(messages.texts(), (QStringList{Question, Question}));

    // A grid whose delete leaves a new row in place.
    grid.setTextMatrix(1, 1, u("未保存"));
    // With removeUnsavedRow false the same kind of unsaved row stays in the grid with its text,
    // and the outcome is still UnsavedRow after the question.
    EXPECT_EQ(deleteRow(1, {.removeUnsavedRow = false}), GridDeleteOutcome::UnsavedRow);
    EXPECT_EQ(column(1), QStringList{u("未保存")});
    EXPECT_EQ(messages.texts(), (QStringList{Question, Question, Question}));
}

TEST_F(GridRecordCommands, DeleteAnsweredNoChangesNothing) {
    fillCategories({"工资", "奖金"});
    const QStringList before = StoredRows(Categories);
    grid.setRow(2);
    messages.answerNo();

    // A No answer gives Declined; the question is the only message shown, and the stored rows and
    // the grid stay the same.
    EXPECT_EQ(DeleteRecordAtGridRow(rows, *database), GridDeleteOutcome::Declined);
    EXPECT_EQ(messages.texts(), QStringList{Question});
    EXPECT_EQ(StoredRows(Categories), before);
    EXPECT_EQ(column(1), (QStringList{u("工资"), u("奖金")}));
}

TEST_F(GridRecordCommands, DeleteOfARecordChangedOrReplacedSinceTheGridWasFilledDoesNothing) {
    struct Case {
        const char* name;
        std::function<void()> elsewhere;
    };
    const std::vector<Case> cases = {
        {"renamed", [] { RunSql(u("update 收入大类 set 类目 = '薪水' where 类目 = '奖金'")); }},
        {"deleted", [] { RunSql(u("delete from 收入大类 where 类目 = '奖金'")); }},
        // SQLite gives the deleted last record's identity to the next one added.
        {"deleted and its identity reused",
         [] {
             RunSql(u("delete from 收入大类 where 类目 = '奖金'"));
             category("利息");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder caseFolder;
        connect();
        fillCategories({"工资", "奖金"});
        // The table is changed after the fill, so the grid still shows 工资 and 奖金 while the stored
        // rows differ.
        c.elsewhere();
        const QStringList before = StoredRows(Categories);

        // The question comes first and the check comes after it, so the outcome is Refused with
        // Question followed by Changed, and nothing is deleted.
        EXPECT_EQ(deleteRow(2), GridDeleteOutcome::Refused);
        EXPECT_EQ(messages.texts(), (QStringList{Question, Changed}));
        messages.clear();
        EXPECT_EQ(StoredRows(Categories), before);
        EXPECT_EQ(column(1), (QStringList{u("工资"), u("奖金")}));
    }
}

// Values only another program stores are compared as the type and the bytes they were read as: a row
// whose record still holds its value is deleted and saved, and one whose record came to hold another
// value that merely reads the same (a text for a blob of its bytes, other bytes that decode alike, a
// number differing past the digits shown) is neither. A cell showing such a value keeps its bytes only
// while it shows them: retyped, it stores what was typed, and typed text that keeps a NUL character
// refuses the save.
TEST_F(GridRecordCommands, ARecordIsActedOnWhileItStoresWhatWasReadNotWhatReadsTheSame) {
    const struct {
        const char* what;
        const char* stored;     // 账户名称 and 初始金额, as SQL
        const char* replacedBy; // the same, reading as before
        // The name as a save keeps it: its type and its bytes.
        const char* kept;
    } cases[] = {
        {"a blob name", "x'42616E6B', 2000", "'Bank', 2000", "blob:42616E6B"},
        {"a name that is not UTF-8", "cast(x'42616E6BFF' as text), 2000", "cast(x'42616E6BFE' as text), 2000",
         "text:42616E6BFF"},
        {"a blob name holding a NUL", "x'00FF', 2000", "cast(x'00FF' as text), 2000", "blob:00FF"},
        {"a name holding a NUL", "cast(x'410042' as text), 2000", "x'410042', 2000", "text:410042"},
        {"an amount with more digits than it shows", "'Bank', 0.1000000000000001", "'Bank', 0.1",
         "text:42616E6B"},
    };
    // Delete and Save act on an untouched record; DeleteReplaced and SaveReplaced act after the
    // record was overwritten with a value that reads the same; Retype types over the name and
    // saves.
    enum class Step { Delete, Save, DeleteReplaced, SaveReplaced, Retype };
    for (const auto& c : cases)
        for (Step step : {Step::Delete, Step::Save, Step::DeleteReplaced, Step::SaveReplaced, Step::Retype}) {
            // The step's enum index is added to the trace so that a failure names both the value
            // and the step.
            SCOPED_TRACE(std::string(c.what) + ", step " + std::to_string(int(step)));
            TestProgramFolder caseFolder;
            connect();
            account("现金", 100, 1);
            // The tested account is stored with ordinal 2 and shows in grid row 2, under 现金, which
            // has ordinal 1.
            RunSql(u("insert into 账户表 (账户名称, 初始金额, 区别) values (%1, 2)").arg(u(c.stored)));
            fill(AccountHeaders, Accounts, {}, 2);
            // Only the replaced steps rewrite the record after the fill, so only they must end in
            // a refusal.
            const bool replaced = step == Step::DeleteReplaced || step == Step::SaveReplaced;
            if (replaced)
                RunSql(
                    u("update 账户表 set (账户名称, 初始金额) = (%1) where 区别 = 2").arg(u(c.replacedBy)));
            const QStringList before = StoredRows(Accounts);
            // The name of the grid's second row, numbered 2 by a save, as its type and its bytes.
            const auto storedName = [] {
                const Recordset name = Recordset::Open(
                    ProgramFolder::file(DatabaseFileName),
                    u("select typeof(账户名称) || ':' || hex(账户名称) from 账户表 where 区别 = 2"));
                return name.RecordCount() == 1 ? name.Value(0).toString() : QString();
            };
            // In the replaced steps the table must stay as it was; Retype decides below whether it
            // is refused.
            bool refused = replaced;
            if (step == Step::Retype) {
                // The name as shown with a letter typed after it.
                const QString typed = grid.TextMatrix(2, 1) + u("C");
                grid.setTextMatrix(2, 1, typed);
                // The save is refused only when the shown text kept a NUL character; the cases
                // holding a NUL are the ones expected to end with the NUL message.
                refused = typed.contains(QChar(u'\0'));
                EXPECT_EQ(saveGrid(accountSave()).kind,
                          refused ? GridSaveOutcome::Kind::Refused : GridSaveOutcome::Kind::Saved);
                EXPECT_EQ(messages.texts(),
                          QStringList{refused ? u("第2行的账户名称中有空字符（NUL），没有保存。") : Saved});
                if (!refused) {
                    // Once retyped, the name is stored as text in the UTF-8 of what was typed; the
                    // upper-case hex matches what SQLite's hex() returns.
                    EXPECT_EQ(storedName(),
                              u("text:") + QString::fromLatin1(typed.toUtf8().toHex().toUpper()));
                }
            } else if (step == Step::Delete || step == Step::DeleteReplaced) {
                EXPECT_EQ(deleteRow(2), replaced ? GridDeleteOutcome::Refused : GridDeleteOutcome::Deleted);
                EXPECT_EQ(messages.texts(),
                          replaced ? (QStringList{Question, Changed}) : QStringList{Question});
                // A refused delete leaves both accounts in the table, and a carried-out delete
                // leaves only 现金.
                EXPECT_EQ(TableText(Accounts).size(), replaced ? 2 : 1);
            } else {
                // Another account's change, so that the save has something to store.
                grid.setTextMatrix(1, 2, u("150"));
                EXPECT_EQ(saveGrid(accountSave()).kind,
                          replaced ? GridSaveOutcome::Kind::Refused : GridSaveOutcome::Kind::Saved);
                // Either way exactly one message is shown: the Saved text, or the refusal.
                EXPECT_EQ(messages.texts().size(), 1);
                if (!replaced) {
                    EXPECT_EQ(messages.texts(), QStringList{Saved});
                    // A save keeps a row's unchanged name with the type and the bytes it was read
                    // as; for the amount case the name was stored as text, so it stays text.
                    EXPECT_EQ(storedName(), u(c.kept));
                }
            }
            messages.clear();
            // Only the refused steps can promise an unchanged table; a carried-out delete or save
            // changes it by design.
            if (refused) {
                EXPECT_EQ(StoredRows(Accounts), before);
            }
        }
}

// Another program changes the record a row shows after the fill: by a cent of an amount, by the case
// of a name's letters, which the name's own comparison does not tell, or by filling an empty amount.
// Neither a delete nor a save acts on it.
TEST_F(GridRecordCommands, ARecordChangedByAnotherProgramAfterTheFillIsNeverActedOn) {
    const struct {
        const char* name;
        const char* elsewhere;
    } cases[] = {
        {"an amount by a cent", "update 账户表 set 收入金额 = 100.01 where 账户名称 = 'Bank'"},
        {"the case of a name", "update 账户表 set 账户名称 = 'bank' where 账户名称 = 'Bank'"},
        {"an empty amount filled", "update 账户表 set 借款金额 = 0 where 账户名称 = 'Bank'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder caseFolder;
        connect();
        account("现金", 100, 1);
        account("Bank", 2000, 2);
        // The income amount is set before the fill, so the grid shows 100 and the cent case then
        // moves it to 100.01.
        RunSql(u("update 账户表 set 收入金额 = 100 where 账户名称 = 'Bank'"));
        fill(AccountHeaders, Accounts, {}, 2);
        {
            const OtherProgram other(caseFolder.databasePath(), c.elsewhere);
            ASSERT_TRUE(other.ready());
        }
        const QStringList before = StoredRows(Accounts);

        // The record changed after the fill, so the delete is refused after the question.
        EXPECT_EQ(deleteRow(2), GridDeleteOutcome::Refused);
        EXPECT_EQ(messages.texts(), (QStringList{Question, Changed}));
        messages.clear();
        // A save with something to store finds the records moved away from what the grid shows.
        grid.setTextMatrix(1, 2, u("150"));
        // The same changed record also refuses the whole save with the text that asks the user to
        // reopen the grid.
        EXPECT_EQ(saveGrid(accountSave()).kind, GridSaveOutcome::Kind::Refused);
        EXPECT_EQ(messages.texts(),
                  QStringList{u("表格显示的不是“账户表”现在的记录，没有保存；请重新打开后再保存。")});
        messages.clear();
        EXPECT_EQ(StoredRows(Accounts), before);
    }
}

TEST_F(GridRecordCommands, WhatGoesWithADeleteShareItsTransaction) {
    account("现金", 0);
    AddRow(Transfers, {{"转出账户", u("现金")}, {"转入账户", u("银行")}, {"转账金额", 80}});
    fill({u("转出账户"), u("转入账户"), u("转账金额"), u("转账时间"), u("备注")}, Transfers, {}, 2);
    const QStringList accountsBefore = StoredRows(Accounts);

    // The account total moves back, then the delete fails: both are undone.
    GridDelete failing{.alsoInTransaction = [&](Recordset& transfer) {
        AdjustAccountTotal(Database::ofProgramFolder(), transfer.Value(u("转出账户")).toString(),
                           AccountTotal::Transfer, qint64(transfer.Value(u("转账金额")).toDouble() * 100));
        throw DatabaseError(u("磁盘已满。"));
    }};
    EXPECT_EQ(deleteRow(1, failing), GridDeleteOutcome::Refused);
    // The error text is followed by the undone-delete suffix, after the question.
    EXPECT_EQ(messages.texts(), (QStringList{Question, u("磁盘已满。\n没有删除，记录保持原样。")}));
    messages.clear();
    // The adjustment made inside the failed transaction leaves no trace in the accounts.
    EXPECT_EQ(StoredRows(Accounts), accountsBefore);
    EXPECT_EQ(TableText(Transfers).size(), 1);

    GridDelete movingBack{.alsoInTransaction = [&](Recordset& transfer) {
        AdjustAccountTotal(Database::ofProgramFolder(), transfer.Value(u("转出账户")).toString(),
                           AccountTotal::Transfer, qint64(transfer.Value(u("转账金额")).toDouble() * 100));
    }};
    EXPECT_EQ(deleteRow(1, movingBack), GridDeleteOutcome::Deleted);
    EXPECT_EQ(messages.texts(), QStringList{Question});
    EXPECT_TRUE(TableText(Transfers).isEmpty());
    // Accounts' fields run name, opening, income, expense, transfer and so on: an adjustment of
    // 8000 hundredths shows as 80 in the transfer total.
    EXPECT_EQ(TableText(Accounts), QStringList{u("现金|0|||80||||")});
}

TEST_F(GridRecordCommands, DeleteKeepsTheEditorOnItsOwnCell) {
    fillCategories({"工资", "奖金", "利息"});
    box.show();
    editor.LayBox(3, 1);
    // Given the editor, the delete keeps the editor tied to its cell as rows move.
    const GridDelete options{.editor = &editor};

    // Row 2 is deleted while the editor sits over row 3. The box is hidden, and the editor follows
    // its row up to row 2.
    deleteRow(2, options);
    EXPECT_FALSE(box.isVisibleTo(&page)) << "choosing another row to delete closed the box over its row";
    EXPECT_EQ(editor.row(), 2) << "the cell it writes into moves up with its row";
    EXPECT_EQ(box.geometry(), cellPlace(2, 1));
    box.setText(u("利息收入"));
    // Text put into the box after the delete goes into the shifted row, now row 2, which held 利息.
    EXPECT_EQ(column(1), (QStringList{u("工资"), u("利息收入")}));

    // This time the editor's own row is deleted, so later text in the box is written nowhere.
    deleteRow(2, options);
    EXPECT_FALSE(box.isVisibleTo(&page)) << "its row is gone";
    box.setText(u("不写"));
    EXPECT_EQ(column(1), QStringList{u("工资")});
    EXPECT_EQ(messages.texts(), (QStringList{Question, Question}));
}

TEST_F(GridRecordCommands, SaveDropsOrKeepsTheTrailingBlankRowAndNeverStoresABlankRow) {
    struct Case {
        const char* name;
        bool drop;
        QStringList grid;
    };
    const std::vector<Case> cases = {
        {"dropped", true, {u("工资"), QString(), u("利息")}},
        {"kept", false, {u("工资"), QString(), u("利息"), QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder caseFolder;
        connect();
        // A new row left blank between two filled ones, and the blank row 增加 opened last.
        fillCategories({"工资"});
        AddGridInputRow(rows, editor, 1);
        grid.setTextMatrix(2, 1, u("奖金"));
        AddGridInputRow(rows, editor, 1);
        grid.setTextMatrix(3, 1, u("利息"));
        AddGridInputRow(rows, editor, 1);
        // Row 2 is blanked only after row 3 was filled, so the blank row sits between two filled
        // ones.
        grid.setTextMatrix(2, 1, QString());
        box.show();
        GridSave save = CategorySave;
        save.dropTrailingBlankRow = c.drop;

        const GridSaveOutcome outcome = saveGrid(save);
        EXPECT_EQ(outcome.kind, GridSaveOutcome::Kind::Saved);
        EXPECT_EQ(messages.texts(), QStringList{Saved});
        messages.clear();
        EXPECT_FALSE(box.isVisibleTo(&page));
        // A blank row in the middle stays in the grid in both cases; only the trailing one is
        // dropped.
        EXPECT_EQ(column(1), c.grid);
        // Neither blank row is stored, so the table holds only 工资 and 利息.
        EXPECT_EQ(TableText(Categories), (QStringList{u("工资"), u("利息")}));
        // The blank row was the current one: once it is gone, no other row is taken for it.
        EXPECT_EQ(grid.Row(), c.drop ? 0 : 4);
    }
}

TEST_F(GridRecordCommands, AWholeRewriteNumbersTheRowsAndStampsThemWithTheSaveTime) {
    // The typed opening "￥1,500.00" is stored as 1500, as the third expected row shows.
    fillAccountsAndAddOne("￥1,500.00");
    grid.setTextMatrix(1, 1, u("钱包"));

    EXPECT_EQ(saveGrid(accountSave()).kind, GridSaveOutcome::Kind::Saved);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    // Whatever ordinals the records had before, the rows are numbered 1, 2 and 3 by their
    // position, and all three get the same save time in 区别1.
    EXPECT_EQ(TableText(Accounts), (QStringList{u("钱包|100||||||1|2024-03-15 09:30:05"),
                                                u("银行|2000||||||2|2024-03-15 09:30:05"),
                                                u("支付宝|1500||||||3|2024-03-15 09:30:05")}));
}

// A file may give the table a column of its own, which the grid never shows: a row that showed a record
// keeps what that record held in it, byte for byte, and a new row leaves it empty. A group rewrite
// leaves the other groups' records as they are.
TEST_F(GridRecordCommands, AWholeRewriteKeepsWhatTheShownRecordsHeldInAColumnOfTheFilesOwn) {
    // 备注2 exists only after AddExtraColumns and is never shown; one record holds a blob there and
    // the other a text.
    const QString accounts = u("insert into 账户表 (账户名称, 初始金额, 区别, 备注2) values "
                               "('现金', 100, 7, x'00FF'), ('银行', 2000, 3, cast(x'C328' as text))");
    const QString subcategories =
        u("insert into 收入分类表 (项目大类, 项目小类, 备注2) values "
          "('工资', '基本', '甲'), ('奖金', '年终', x'01'), ('工资', '加班', '乙')");
    const struct {
        const char* save;
        QString rows;
        QString table;
        GridSave gridSave;
        QString source;
        QStringList headers;
        int hidden;
        QStringList kept;
    } cases[] = {
        {"the whole table",
         accounts,
         Accounts,
         accountSave(),
         Accounts,
         AccountHeaders,
         2,
         {u("blob:00FF"), u("text:C328"), u("null:")}},
        {"a group",
         subcategories,
         Subcategories,
         GridSave{
             .table = Subcategories, .columns = {{1, u("项目小类")}}, .group = {{u("项目大类"), u("工资")}}},
         u("select 项目小类 from 收入分类表 where 项目大类 = '工资'"),
         {u("项目小类")},
         0,
         {u("blob:01"), u("text:E794B2"), u("text:E4B999"), u("null:")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save);
        TestProgramFolder caseFolder;
        AddExtraColumns(caseFolder.path());
        connect();
        RunSql(c.rows);
        fill(c.headers, c.source, {}, c.hidden);
        // Row 1's first cell is changed so that its record is rewritten, not merely left in place.
        grid.setTextMatrix(1, 1, grid.TextMatrix(1, 1) + u("包"));
        AddGridInputRow(rows, editor, 1);
        grid.setTextMatrix(3, 1, u("支付宝"));
        // The account grid requires column 2, so the new row is given an opening amount; the
        // subcategory grid has no such column.
        if (c.hidden != 0) grid.setTextMatrix(3, 2, u("5"));

        EXPECT_EQ(saveGrid(c.gridSave).kind, GridSaveOutcome::Kind::Saved);
        EXPECT_EQ(messages.texts(), QStringList{Saved});
        messages.clear();
        // Each row that showed a record keeps its 备注2 with the same type and bytes, and the new
        // row ends with null. In the group case the 奖金 record, outside the group, keeps its own
        // value as well.
        EXPECT_EQ(ExtraColumnOfRows(c.table), c.kept);
    }
}

TEST_F(GridRecordCommands, ARowThatCantBeStoredRefusesTheWholeSave) {
    struct Case {
        const char* name;
        int row;
        int column;
        QString text;
        const char* message;
    };
    // Row 3 is the account added by fillAccountsAndAddOne, and rows 1 and 2 are the stored ones;
    // the message names the first row and field that cannot be stored.
    const std::vector<Case> cases = {
        {"required cell missing", 3, 2, u(""), "第3行的初始金额没有填写，没有保存。"},
        {"not a number half-way", 2, 2, u("一百"), "第2行的初始金额不是数字，没有保存。"},
        {"a total not a number", 3, 4, u("12abc"), "第3行的支出金额不是数字，没有保存。"},
        {"too large an amount", 1, 3, u("99999999999999999"), "第1行的收入金额太大，没有保存。"},
        // Other programs would read the name only up to the NUL character.
        {"a NUL character in a text", 3, 1, QStringLiteral("支付\0宝"),
         "第3行的账户名称中有空字符（NUL），没有保存。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder caseFolder;
        connect();
        fillAccountsAndAddOne("0");
        grid.setTextMatrix(c.row, c.column, c.text);
        const QStringList before = StoredRows(Accounts);
        // A refused save must leave the rows tied to their old records; RowRecord(1) is compared
        // after the save.
        const qint64 firstRecord = grid.RowRecord(1);

        const GridSaveOutcome outcome = saveGrid(accountSave());
        EXPECT_EQ(outcome.kind, GridSaveOutcome::Kind::Refused);
        EXPECT_EQ(messages.texts(), QStringList{u(c.message)});
        messages.clear();
        EXPECT_EQ(StoredRows(Accounts), before);
        // The grid keeps the header and all three rows.
        EXPECT_EQ(grid.Rows(), 4);
        EXPECT_EQ(grid.RowRecord(1), firstRecord);
    }
}

TEST_F(GridRecordCommands, AFailureWhileWritingLeavesTheTableAsItWas) {
    fillCategories({"工资", "奖金"});
    grid.setTextMatrix(1, 1, u("薪水"));
    const QStringList before = StoredRows(Categories);
    GridSave save = CategorySave;
    // The callback throws inside the save's transaction, so the rewrite that had begun is undone.
    save.alsoInTransaction = [](const std::vector<SavedGridRow>&) { throw DatabaseError(u("磁盘已满。")); };

    EXPECT_EQ(saveGrid(save).kind, GridSaveOutcome::Kind::Refused);
    // The error text is followed by the undone-save suffix.
    EXPECT_EQ(messages.texts(), QStringList{u("磁盘已满。\n没有保存，表中的记录保持原样。")});
    EXPECT_EQ(StoredRows(Categories), before);
}

TEST_F(GridRecordCommands, ASaveRefusesAGridTheTableHasMovedAwayFrom) {
    struct Case {
        const char* name;
        std::function<void()> elsewhere;
    };
    const std::vector<Case> cases = {
        // The newer total is never written over.
        {"a transfer saved meanwhile has rewritten an account's total",
         [] { AdjustAccountTotal(Database::ofProgramFolder(), u("现金"), AccountTotal::Transfer, -5000); }},
        {"another program has added an account", [] { account("信用卡", 0); }},
        // Stored again, it would come back without the totals only its record held.
        {"another program has deleted an account the grid shows",
         [] { RunSql(u("delete from 账户表 where 账户名称 = '银行'")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder caseFolder;
        connect();
        fillAccountsAndAddOne("0");
        c.elsewhere();
        const QStringList before = StoredRows(Accounts);

        // In each case the save is refused with the reopen text and the table stays as the other
        // change left it.
        EXPECT_EQ(saveGrid(accountSave()).kind, GridSaveOutcome::Kind::Refused);
        EXPECT_EQ(messages.texts(),
                  QStringList{u("表格显示的不是“账户表”现在的记录，没有保存；请重新打开后再保存。")});
        messages.clear();
        EXPECT_EQ(StoredRows(Accounts), before);
    }
}

TEST_F(GridRecordCommands, RowsCarryTheirNewRecordsAfterASave) {
    fillCategories({"工资"});
    AddGridInputRow(rows, editor, 1);
    grid.setTextMatrix(2, 1, u("奖金"));
    // The first save stores 奖金 as a new record, and the second save rewrites the table again after
    // 工资 is renamed.
    saveGrid(CategorySave);
    grid.setTextMatrix(1, 1, u("薪水"));
    saveGrid(CategorySave);
    EXPECT_EQ(messages.texts(), (QStringList{Saved, Saved}));
    messages.clear();

    // Row 2 can be deleted only if each save re-identified the rows with their new records;
    // otherwise the delete would find no matching record.
    EXPECT_EQ(deleteRow(2), GridDeleteOutcome::Deleted);
    EXPECT_EQ(messages.texts(), QStringList{Question});
    EXPECT_EQ(TableText(Categories), QStringList{u("薪水")});
}

TEST_F(GridRecordCommands, AGroupRewriteTouchesOnlyItsGroup) {
    // A group value holding a single quote must still pick and rewrite only its own records.
    for (const QString& major : {u("工资"), u("妈妈's")}) {
        SCOPED_TRACE(major.toStdString());
        TestProgramFolder caseFolder;
        connect();
        const QString other = u("奖金");
        subcategory(major, "基本", "jb");
        subcategory(other, "年终", "nz");
        subcategory(major, "加班", "jiab");
        subcategory(other, "季度");
        fill({u("项目小类"), u("快速代码")},
             u("select 项目小类, 快速代码 from 收入分类表 where 项目大类 = ?"), {major});
        ASSERT_EQ(column(1), (QStringList{u("基本"), u("加班")}));
        // 加班's quick code is cleared, so it is stored as an empty code.
        grid.setTextMatrix(2, 2, QString());
        AddGridInputRow(rows, editor, 1);
        grid.setTextMatrix(3, 1, u("补贴"));
        // A trailing blank row is opened and kept, since dropTrailingBlankRow is false: the header
        // plus four rows makes five.
        AddGridInputRow(rows, editor, 1);
        const GridSave save{.table = Subcategories,
                            .columns = {{1, u("项目小类")}, {2, u("快速代码")}},
                            .group = {{u("项目大类"), major}},
                            .dropTrailingBlankRow = false};

        EXPECT_EQ(saveGrid(save).kind, GridSaveOutcome::Kind::Saved);
        EXPECT_EQ(messages.texts(), QStringList{Saved});
        messages.clear();
        EXPECT_EQ(grid.Rows(), 5) << "the blank row stays in the grid";
        // The other group's two records stay as they were and come first in the listing; the
        // group's three rows, including the new 补贴, follow them.
        EXPECT_EQ(TableText(Subcategories),
                  (QStringList{other + u("|年终|nz"), other + u("|季度|"), major + u("|基本|jb"),
                               major + u("|加班|"), major + u("|补贴|")}));
    }
}

TEST_F(GridRecordCommands, AGroupWithoutANameStoresNothingAndSaysNothing) {
    subcategory(u("工资"), "基本");
    fill({u("项目小类"), u("快速代码")}, u("select 项目小类, 快速代码 from 收入分类表 where 项目大类 = ?"),
         {u("工资")});
    const GridSave save{
        .table = Subcategories, .columns = {{1, u("项目小类")}}, .group = {{u("项目大类"), QString()}}};

    // An empty group value gives NoGroup, with no message and nothing stored.
    EXPECT_EQ(saveGrid(save).kind, GridSaveOutcome::Kind::NoGroup);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(TableText(Subcategories), QStringList{u("工资|基本|")});
}

TEST_F(GridRecordCommands, ASaveOfNewRowsAppendsThemAndLeavesTheStoredOnes) {
    AddRow(Transfers, {{"转出账户", u("现金")}, {"转入账户", u("银行")}, {"转账金额", 80}, {"区别", 1}});
    fill({u("转出账户"), u("转入账户"), u("转账金额"), u("转账时间"), u("备注")}, Transfers, {}, 2);
    // Under Rows::NewOnly the stored transfer is never rewritten, so this edit to its amount is
    // not stored.
    grid.setTextMatrix(1, 3, u("9999")); // a stored transfer is never rewritten
    AddGridInputRow(editor, {1, 2, 3, 4});
    for (int c = 1; c <= 4; ++c)
        grid.setTextMatrix(2, c, QStringList{u("银行"), u("现金"), u("￥1,200.5"), u("2024-3-5")}[c - 1]);
    AddGridInputRow(editor, {1, 2, 3, 4});
    // Only new rows are written; each must fill columns 1 to 4, and a refusal shows the tab's own
    // text. New rows are numbered after the stored ones in 区别 and stamped in 区别1.
    GridSave save{.table = Transfers,
                  .rows = GridSave::Rows::NewOnly,
                  .required = {{{1, 2, 3, 4}, u("转账信息不完整,无法保存。")}},
                  .keys = GridSave::Keys::RowOrdinal,
                  .ordinalField = u("区别"),
                  .stampField = u("区别1")};
    const QStringList fields = {u("转出账户"), u("转入账户"), u("转账金额"), u("转账时间"), u("备注")};
    for (int c = 1; c <= 5; ++c)
        save.columns.push_back({c, fields[c - 1]});
    std::vector<SavedGridRow> stored;
    save.alsoInTransaction = [&](const std::vector<SavedGridRow>& rows) { stored = rows; };

    // A new row that lacks its date refuses the whole save with the tab's own text.
    grid.setTextMatrix(3, 1, u("现金"));
    EXPECT_EQ(saveGrid(save).kind, GridSaveOutcome::Kind::Refused);
    EXPECT_EQ(messages.texts(), QStringList{u("转账信息不完整,无法保存。")});
    messages.clear();
    EXPECT_EQ(TableText(Transfers).size(), 1);

    // Row 3 is blanked again, so it no longer blocks the save.
    grid.setTextMatrix(3, 1, QString());
    // An amount that names no number is refused, with the tab's own text when it gives one.
    grid.setTextMatrix(2, 3, u("abc"));
    // Without badValueMessage the refusal names the row and the field; with it, the tab's text is
    // shown instead.
    EXPECT_EQ(saveGrid(save).kind, GridSaveOutcome::Kind::Refused);
    EXPECT_EQ(messages.texts(), QStringList{u("第2行的转账金额不是数字，没有保存。")});
    messages.clear();
    save.badValueMessage = u("转账信息不完整,无法保存。");
    EXPECT_EQ(saveGrid(save).kind, GridSaveOutcome::Kind::Refused);
    EXPECT_EQ(messages.texts(), QStringList{u("转账信息不完整,无法保存。")});
    messages.clear();
    EXPECT_EQ(TableText(Transfers).size(), 1);
    grid.setTextMatrix(2, 3, u("￥1,200.5"));

    EXPECT_EQ(saveGrid(save).kind, GridSaveOutcome::Kind::Saved);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    // The new transfer gets ordinal 2 after the stored 1, an amount of 1200.5 parsed from
    // "￥1,200.5", a date rewritten with two-digit month and day, and the save stamp. The stored
    // transfer keeps 80.
    EXPECT_EQ(TableText(Transfers),
              (QStringList{u("现金|银行|80|||1|"), u("银行|现金|1200.5|2024-03-05||2|2024-03-15 09:30:05")}));
    // alsoInTransaction is handed only the stored new row, grid row 2.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].row, 2);
    EXPECT_TRUE(stored[0].isNew);
}

TEST_F(GridRecordCommands, AStoredLoanKeepsItsKeysAndRepaidAmountsAndANewOneGetsTheNext) {
    AddRow(Loans, {{"时间", u("2024-1-5")},
                   {"账户", u("现金")},
                   {"借款金额", 1000},
                   {"已还款", 300},
                   {"剩余金额", 700},
                   {"区别", 4},
                   {"区别1", u("2024-01-05 08:00:00")}});
    fill({u("时间"), u("账户"), u("借款人"), u("借款金额"), u("已还款"), u("剩余金额"), u("预计还款期"),
          u("放款人"), u("备注")},
         u("select %1 from 借入表 order by 区别 ").arg(BorrowingTable().allFields()), {}, 2);
    // The grid shows older repaid amounts than the table: the stored ones stay.
    grid.setTextMatrix(1, 5, QString());
    grid.setTextMatrix(1, 9, u("买车"));
    // The new loan row is row 2, and it is given its account and amount.
    AddGridInputRow(rows, editor, 1);
    grid.setTextMatrix(2, 2, u("银行"));
    grid.setTextMatrix(2, 4, u("500"));
    // Under NextOrdinal a stored record keeps its 区别 and 区别1, and a new record gets the next
    // number after the highest, here 5 after 4.
    GridSave save{.table = Loans,
                  .required = {{.columns = {2}}},
                  .keys = GridSave::Keys::NextOrdinal,
                  .ordinalField = u("区别"),
                  .stampField = u("区别1"),
                  .keptFields = {u("已还款"), u("剩余金额"), u("区别"), u("区别1")}};
    const std::vector<std::pair<int, const char*>> columns = {
        {1, "时间"},         {2, "账户"},   {3, "借款人"}, {4, "借款金额"},
        {7, "预计还款日期"}, {8, "放款人"}, {9, "备注"}};
    for (const auto& [c, field] : columns)
        save.columns.push_back({c, u(field)});
    std::vector<SavedGridRow> stored;
    save.alsoInTransaction = [&](const std::vector<SavedGridRow>& rows) { stored = rows; };

    EXPECT_EQ(saveGrid(save).kind, GridSaveOutcome::Kind::Saved);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    // The stored loan keeps its repaid and remaining amounts, its ordinal 4 and its stamp, and
    // only 备注 changes. The new loan gets ordinal 5 and the save stamp.
    EXPECT_EQ(TableText(Loans), (QStringList{u("2024-01-05|现金||1000|300|700|||买车|4|2024-01-05 08:00:00"),
                                             u("|银行||500||||||5|2024-03-15 09:30:05")}));
    // Both rows are handed to alsoInTransaction in grid order; only the second is new.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_FALSE(stored[0].isNew);
    EXPECT_TRUE(stored[1].isNew);
}

// A page that writes its rows its own way still saves through the one grid save: the rows are checked
// first, the writer is called with them, and what it did is told and shown on the grid as any save's.
TEST_F(GridRecordCommands, APageWritersOutcomeIsToldAndShownAsEverySavesIs) {
    const QString DiskFull = u("磁盘已满。");
    struct Case {
        const char* name;
        // What the save asks of the rows and how the page tells a refusal.
        std::function<void(GridSave&)> page;
        // What the writer does with the checked rows it is given.
        std::function<GridWrite(const std::vector<CheckedGridRow>&)> writes;
        GridSaveOutcome::Kind kind;
        QStringList said;
        MessageIcon icon;
        // Whether the writer was reached, and the records the rows show afterwards.
        bool written;
        std::vector<qint64> records;
    };
    // Builds a writer that reports each checked row as stored under the given record, in order,
    // with a fingerprint of 0.
    const auto storesAs = [](std::vector<qint64> records) {
        return [records](const std::vector<CheckedGridRow>& rows) {
            GridWrite written;
            for (size_t i = 0; i < rows.size(); ++i) {
                written.rows.push_back({rows[i].row, records[i], true});
                written.fingerprints.push_back(0);
            }
            return written;
        };
    };
    const auto untouched = [](GridSave&) {};
    const auto plainBox = [](GridSave& save) { save.refusalIcon = MessageIcon::None; };
    // Where the writer is reached and how the refusal is told depends on each case's page settings
    // and writer.
    const std::vector<Case> cases = {
        {"stored",
         untouched,
         storesAs({41, 42}),
         GridSaveOutcome::Kind::Saved,
         {Saved},
         MessageIcon::None,
         true,
         {41, 42}},
        {"nothing new found",
         [](GridSave& save) { save.rows = GridSave::Rows::NewOnly; },
         [](const std::vector<CheckedGridRow>&) {
             // A writer that found nothing to store still gives Saved, but with no message.
             return GridWrite{.refusal = {}, .foundNothingToStore = true};
         },
         GridSaveOutcome::Kind::Saved,
         {},
         MessageIcon::None,
         true,
         {}},
        {"refused by the writer, in the page's plain box",
         plainBox,
         [](const std::vector<CheckedGridRow>&) { return GridWrite{u("请设置还款账户。")}; },
         GridSaveOutcome::Kind::Refused,
         {u("请设置还款账户。")},
         MessageIcon::None,
         true,
         {}},
        {"a failed write, in the page's box",
         untouched,
         [&](const std::vector<CheckedGridRow>&) -> GridWrite { throw DatabaseError(DiskFull); },
         GridSaveOutcome::Kind::Refused,
         {u("磁盘已满。\n没有保存，表中的记录保持原样。")},
         MessageIcon::Warning,
         true,
         {}},
        {"a row refused before the writer",
         [](GridSave& save) {
             // Row 2's code is blank, so the required check refuses the save before the writer is
             // called.
             save.required = {{{2}, u("请填写代码。")}};
         },
         storesAs({41, 42}),
         GridSaveOutcome::Kind::Refused,
         {u("请填写代码。")},
         MessageIcon::Warning,
         false,
         {}},
        {"a column's rule fails: a fault, whatever the page's box",
         [&](GridSave& save) {
             save.refusalIcon = MessageIcon::None;
             // A column's storedAs that throws is shown as the bare error with the Warning icon,
             // even though the page asked for no icon.
             save.columns[1].storedAs = [&](int) -> QVariant { throw DatabaseError(DiskFull); };
         },
         storesAs({41, 42}),
         GridSaveOutcome::Kind::Refused,
         {DiskFull},
         MessageIcon::Warning,
         false,
         {}},
        {"fields unreadable, told as an undone save",
         [](GridSave& save) { save.columns[1].field = u("没有的字段"); },
         storesAs({41, 42}),
         GridSaveOutcome::Kind::Refused,
         {u("表“收入分类表”中没有字段“没有的字段”。\n没有保存，表中的记录保持原样。")},
         MessageIcon::Warning,
         false,
         {}},
        {"fields unreadable, told as a fault where the page says so",
         [](GridSave& save) {
             // A field the table lacks refuses the save before the writer; fieldFaultShownAsFault
             // drops the undone-save suffix and keeps the Warning icon.
             save.columns[1].field = u("没有的字段");
             save.refusalIcon = MessageIcon::None;
             save.fieldFaultShownAsFault = true;
         },
         storesAs({41, 42}),
         GridSaveOutcome::Kind::Refused,
         {u("表“收入分类表”中没有字段“没有的字段”。")},
         MessageIcon::Warning,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder caseFolder;
        connect();
        subcategory(u("工资"), "基本", "jb");
        fill({u("项目小类"), u("快速代码")}, Subcategories);
        AddGridInputRow(rows, editor, 1);
        grid.setTextMatrix(2, 1, u("加班"));
        // Row 1 shows 基本 with code jb, and the new row 2 shows 加班 with no code.
        grid.setTextMatrix(2, 2, QString());
        const qint64 storedRecord = grid.RowRecord(1);
        GridSave save{.table = Subcategories, .columns = {{1, u("项目小类")}, {2, u("快速代码")}}};
        c.page(save);
        bool written = false;
        const GridSaveOutcome outcome =
            RewriteTableFromGrid(grid, &editor, *database, save,
                                 [&](const GridSnapshot&, const std::vector<CheckedGridRow>& rows) {
                                     written = true;
                                     return c.writes(rows);
                                 });

        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(messages.texts(), c.said);
        if (!c.said.isEmpty()) {
            EXPECT_EQ(messages.shown().back().icon, c.icon);
        }
        messages.clear();
        // Only the stored case gives the rows new records, 41 and 42; every other case leaves row
        // 1 on its old record and row 2 on NoRecord.
        const std::vector<qint64> recordsAfter = {grid.RowRecord(1), grid.RowRecord(2)};
        const std::vector<qint64> unchanged{storedRecord, GridCells::NoRecord};
        EXPECT_EQ(recordsAfter, c.records.empty() ? unchanged : c.records)
            << "only a stored write re-identifies the rows";
        // The writer here stores nothing in the table, so in every case the table still holds only
        // the first subcategory.
        EXPECT_EQ(TableText(Subcategories), QStringList{u("工资|基本|jb")}) << "the writer alone writes";
    }
}
