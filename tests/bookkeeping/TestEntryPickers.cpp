/*
 * Drives the entry page's pop-up pickers through PickersUnderTest for each EntrySide: the list
 * arrows, the date arrows, the calculator arrow and clicks in the date box. Each test starts a
 * fresh TestProgramFolder and may reseed 成员表 and 账户表. It then clicks picture indexes and checks
 * which pop-up is visible, where it sits under its box, which open flags are set and what the
 * boxes hold. The open flags carry state from one click to the next: a flag still set makes that
 * arrow's next click a closing one, even after the pop-up went away some other way. Saving and the
 * 编辑 command are also run with a pop-up left open.
 */
#include "BookkeepingFixture.h"
#include "PickersFixture.h"
#include "bookkeeping/BookkeepingPage.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/OpenQuery.h"
#include "data/Recordset.h"
#include "platform/Twips.h"
#include "services/NavigationTables.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"
#include "support/PrintQString.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The new database comes with a member of its own; these tests list only their own.
void emptyMembers() {
    // Each pass deletes the current row and moves back to the first, so the loop runs until the
    // table reads EOF; an empty table is left as it is.
    for (Recordset rs = OpenQuery(Database::ofProgramFolder(), u("成员表")); !rs.IsEOF(); rs.MoveFirst())
        rs.Delete();
}

// Three rows in each table, the middle one with a null name. The cases below expect both payer
// lists and the expense account list to leave the null row out, while the income account list
// keeps it as an empty entry.
void fillMembersAndAccounts() {
    emptyMembers();
    AddRow(u("成员表"), {{"用户名", u("张三")}});
    AddRow(u("成员表"), {{"用户名", QString()}});
    AddRow(u("成员表"), {{"用户名", u("李四")}});
    AddRow(u("账户表"), {{"账户名称", u("现金")}});
    AddRow(u("账户表"), {{"账户名称", QString()}});
    AddRow(u("账户表"), {{"账户名称", u("银行")}});
}

// One arrow under test: the side it belongs to, the picture index clicked, the index into boxes
// and texts() that a pick fills, the single flag expected while the list is open, the ListMode
// code expected, and the entries in the order the list must show them.
struct ListCase {
    const char* name;
    const EntrySide& side;
    int picture;
    int box;
    int flag;
    qint16 mode;
    QStringList entries;
};

} // namespace

TEST(EntryPickers, EachListFillsItsOwnBoxAndNothingElse) {
    // The income account case is the only one whose expected entries include the null account, as
    // an empty string between 现金 and 银行.
    const ListCase cases[] = {
        {"income payer", IncomeSide(), 12, PayerBox, 2, 3, {u("张三"), u("李四")}},
        {"income account", IncomeSide(), 14, AccountBox, 3, 4, {u("现金"), QString(), u("银行")}},
        {"expense account", ExpenseSide(), 16, AccountBox, 7, 11, {u("现金"), u("银行")}},
        {"expense payer", ExpenseSide(), 18, PayerBox, 6, 12, {u("张三"), u("李四")}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        fillMembersAndAccounts();
        PickersUnderTest shown(c.side);
        // Snapshot of every box, so the pick can be shown to change only the one box.
        const QStringList before = shown.texts();
        shown.click(c.picture);
        ASSERT_TRUE(shown.list->isVisible());
        EXPECT_EQ(shown.list->Entries(), c.entries);
        EXPECT_EQ(shown.form.ListMode.Mode(), c.mode);
        EXPECT_EQ(shown.openFlags(), QStringList{QString::number(c.flag)});
        // The list must sit at its box's bottom-left corner in the window's coordinates: the point
        // (0, box height) mapped up to shown.window.
        const QPoint under =
            shown.boxes[c.box]->mapTo(&shown.window, QPoint(0, shown.boxes[c.box]->height()));
        EXPECT_EQ(shown.list->pos(), under);

        // Picks the last entry. For the income account case that is index 3 - 1 = 2, 银行, past the
        // empty middle entry.
        shown.list->ApplyPopupChoice(static_cast<int>(c.entries.size()) - 1);
        // Only the box at c.box may differ from the snapshot. The pick must also hide the list and
        // clear every open flag.
        QStringList expected = before;
        expected[c.box] = c.entries.last();
        EXPECT_EQ(shown.texts(), expected);
        EXPECT_FALSE(shown.list->isVisible());
        EXPECT_TRUE(shown.openFlags().isEmpty());
    }
}

TEST(EntryPickers, AnArrowOpensOnceAndItsNextClickOnlyCloses) {
    TestProgramFolder folder;
    emptyMembers();
    PickersUnderTest shown(IncomeSide());
    // No members: the list is shown empty all the same.
    shown.click(12);
    EXPECT_TRUE(shown.list->isVisible());
    EXPECT_TRUE(shown.list->Entries().isEmpty());
    // The second click on the same arrow only closes the list. It hides the list and clears the
    // flag, and the list does not open again.
    shown.click(12);
    EXPECT_FALSE(shown.list->isVisible());
    EXPECT_TRUE(shown.openFlags().isEmpty());

    // The list went on its own: the flag still set makes the next click a closing one.
    shown.click(14);
    // Hidden without a click, the list leaves picture 14's flag set. The next click therefore only
    // clears that flag, and it takes a third click to show the list again.
    shown.list->HidePopupList();
    shown.click(14);
    EXPECT_FALSE(shown.list->isVisible());
    EXPECT_TRUE(shown.openFlags().isEmpty());
    shown.click(14);
    EXPECT_TRUE(shown.list->isVisible());
}

TEST(EntryPickers, EachOpenerHidesWhatItHidesFirst) {
    TestProgramFolder folder;
    PickersUnderTest shown(IncomeSide());
    // With a search path that holds no calculator, picture 13 ends in the not-found message, which
    // ScriptedMessages collects for the check below.
    shown.page.Pickers.CalculatorSearchPath = {QStringLiteral("/nonexistent-folder")};
    ScriptedMessages messages;

    // The date arrow hides the list and the chooser.
    shown.click(12);
    // The chooser is shown by hand so the test can check that the date arrow hides it.
    shown.chooser->show();
    shown.click(10);
    EXPECT_TRUE(shown.pickerShown());
    EXPECT_FALSE(shown.list->isVisible());
    EXPECT_FALSE(shown.chooser->isVisible());

    // A list arrow hides the date picker and the chooser; the date's flag stays for its own next click.
    shown.chooser->show();
    shown.click(14);
    EXPECT_TRUE(shown.list->isVisible());
    EXPECT_FALSE(shown.pickerShown());
    EXPECT_FALSE(shown.chooser->isVisible());
    // Flag 0 from the date arrow and flag 2 from the payer arrow are still set when picture 14
    // adds 3. Opening one pop-up does not clear the flags of the pop-ups it hides.
    EXPECT_EQ(shown.openFlags(), (QStringList{u("0"), u("2"), u("3")}));

    // The calculator hides the date picker and the chooser but leaves the list.
    shown.form.Picker.ShowUnder(shown.boxes[DateBox]);
    shown.chooser->show();
    shown.list->show();
    shown.click(13);
    EXPECT_EQ(messages.texts(), QStringList{u("没有找到计算器程序。")});
    EXPECT_FALSE(shown.pickerShown());
    EXPECT_FALSE(shown.chooser->isVisible());
    EXPECT_TRUE(shown.list->isVisible());
}

TEST(EntryPickers, TheDateArrowTogglesAndAPickedDayGoesIntoItsDateBox) {
    struct Case {
        const char* name;
        const EntrySide& side;
        int picture;
        int flag;
    };
    // The date arrow is picture 10 on the income side and picture 15 on the expense side, each
    // with its own flag.
    const Case cases[] = {{"income", IncomeSide(), 10, 0}, {"expense", ExpenseSide(), 15, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        // The frozen clock makes the first day in the picker fall in 2024, which the startsWith
        // check relies on.
        FrozenClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
        PickersUnderTest shown(c.side);
        const QStringList before = shown.texts();
        shown.click(c.picture);
        ASSERT_TRUE(shown.pickerShown());
        // The target must be the side's dateTarget; the picked day is later expected to land in
        // that side's date box.
        EXPECT_EQ(shown.form.DatePickerTarget.Code(), c.side.dateTarget);
        EXPECT_EQ(shown.openFlags(), QStringList{QString::number(c.flag)});
        DatePickerDialog* window = shown.form.Picker.window();
        // The picker window is placed in global screen coordinates under the date box, whereas the
        // list is placed in window coordinates.
        EXPECT_EQ(window->pos(),
                  shown.boxes[DateBox]->mapToGlobal(QPoint(0, shown.boxes[DateBox]->height())));

        // The closing click hides the window and keeps it.
        shown.click(c.picture);
        // Closed by its arrow, the window is hidden but stays loaded; only the pick further down
        // is expected to unload it.
        EXPECT_TRUE(shown.form.Picker.IsLoaded());
        EXPECT_FALSE(shown.pickerShown());
        EXPECT_TRUE(shown.openFlags().isEmpty());

        // Opening the payer list and then the date arrow leaves two flags set, and picking a day
        // must clear both.
        shown.click(c.side.pickers[PayerBox]);
        shown.click(c.picture);
        EXPECT_EQ(shown.openFlags().size(), 2);
        const QString picked = shown.pickFirstDay();
        EXPECT_TRUE(picked.startsWith(u("2024-"))) << picked.toStdString();
        QStringList expected = before;
        expected[DateBox] = picked;
        EXPECT_EQ(shown.texts(), expected);
        EXPECT_FALSE(shown.form.Picker.IsLoaded());
        EXPECT_TRUE(shown.openFlags().isEmpty());
    }
}

// 保存 closes the boxes to typing, and with them the pop-up the user left open over one: a day or an
// entry picked there would go nowhere without a word.
TEST(EntryPickers, TheSaveClosesThePopupLeftOpenOverItsBoxes) {
    struct Case {
        const char* name;
        const EntrySide& side;
        int picture;
    };
    const Case cases[] = {
        {"income date", IncomeSide(), 10},      {"expense date", ExpenseSide(), 15},
        {"income payer", IncomeSide(), 12},     {"income account", IncomeSide(), 14},
        {"expense account", ExpenseSide(), 16}, {"expense payer", ExpenseSide(), 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        fillMembersAndAccounts();
        PickersUnderTest shown(c.side);
        // A date and an amount are filled in before the save; afterwards the side's table must
        // hold exactly one row and the date box must keep this date.
        shown.boxes[DateBox]->setText(u("2024-03-05"));
        shown.boxes[AmountBox]->setText(u("100"));
        shown.click(c.picture);
        ASSERT_TRUE(shown.list->isVisible() || shown.pickerShown());
        // 保存, the pop-up still open: the command itself, as a click on its button closes the list first.
        if (&c.side == &IncomeSide())
            shown.page.SaveIncomeEntry();
        else
            shown.page.SaveExpenseEntry();
        // Reads back the side's own table by name to count the stored rows.
        const QStringList stored = TableText(c.side.table.name);
        ASSERT_EQ(stored.size(), 1);
        const QStringList saved = shown.texts();
        EXPECT_EQ(saved[DateBox], u("2024-03-05"));
        // Pending deferred deletions are delivered first, so the visibility checks see the state
        // after any deleteLater the save posted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(shown.list->isVisible());
        EXPECT_FALSE(shown.form.Picker.IsLoaded());
        // 编辑 opens the record as it is stored, and saving it again changes nothing.
        QTest::mouseClick(shown.page.Label24[c.side.firstCommand + 7], Qt::LeftButton);
        EXPECT_EQ(shown.texts(), saved);
        QTest::mouseClick(shown.page.Label24[c.side.firstCommand + 9], Qt::LeftButton);
        EXPECT_EQ(TableText(c.side.table.name), stored);
    }
}

TEST(EntryPickers, AClickInTheIncomeDateBoxShowsThePickerAndKeepsTheArrowsFlag) {
    TestProgramFolder folder;
    PickersUnderTest shown(IncomeSide());
    QLineEdit* date = shown.boxes[DateBox];
    QTest::mouseClick(date, Qt::LeftButton);
    ASSERT_TRUE(shown.pickerShown());
    // A click in the box sets target code 1 but no flag, so no arrow is marked as open.
    EXPECT_EQ(shown.form.DatePickerTarget.Code(), 1);
    EXPECT_TRUE(shown.openFlags().isEmpty());

    // Open by the arrow, a click in the box leaves it open, and the arrow's next click closes it.
    shown.click(10);
    // Opened by the arrow, the picker stays open after a click in the box, and the arrow's flag
    // still makes its next click a closing one.
    QTest::mouseClick(date, Qt::LeftButton);
    EXPECT_TRUE(shown.pickerShown());
    shown.click(10);
    EXPECT_FALSE(shown.pickerShown());
}

TEST(EntryPickers, AClickInTheExpenseDateBoxOpensNothing) {
    TestProgramFolder folder;
    PickersUnderTest shown(ExpenseSide());
    // On the expense side a click in the date box is expected to show no picker and set no flag.
    QTest::mouseClick(shown.boxes[DateBox], Qt::LeftButton);
    EXPECT_FALSE(shown.pickerShown());
    EXPECT_TRUE(shown.openFlags().isEmpty());
    // Its arrow opens it all the same.
    shown.click(15);
    EXPECT_TRUE(shown.pickerShown());
}

TEST(EntryPickers, TheFirstCalculatorFoundIsStartedAndTheAmountKept) {
    TestProgramFolder folder;
    QTemporaryDir programs;
    ASSERT_TRUE(programs.isValid());
    // Each marks that it ran next to itself.
    for (const char* name : {"galculator", "xcalc"}) {
        QFile script(programs.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Each script touches "$0.ran", its own path plus .ran, so the test can tell which program
        // was started.
        script.write("#!/bin/sh\ntouch \"$0.ran\"\n");
        script.close();
        // Owner-only execute permission is enough for the shell to run the script.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    PickersUnderTest shown(ExpenseSide());
    shown.page.Pickers.CalculatorSearchPath = {programs.path()};
    shown.boxes[AmountBox]->setText(u("12.5"));
    shown.click(17);
    // qWaitFor polls because a separate process writes the marker. galculator must run and xcalc
    // must not, and the amount box keeps 12.5.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(programs.filePath(u("galculator.ran"))); }));
    EXPECT_FALSE(QFile::exists(programs.filePath(u("xcalc.ran"))));
    EXPECT_EQ(shown.boxes[AmountBox]->text(), u("12.5"));
}

TEST(EntryPickers, ArrowsThePageDoesNotOwnRunNothing) {
    TestProgramFolder folder;
    PickersUnderTest shown(IncomeSide());
    // Image1 indexes 0, 9, 21, 23 and 24 are run straight through the form's command registry.
    // None may change a box, show a pop-up or set a flag.
    for (int index : {0, 9, 21, 23, 24}) {
        SCOPED_TRACE(index);
        const QStringList before = shown.texts();
        // An arrow no page registered is no command.
        shown.form.Commands.Run(CommandFamily::Image1, index);
        EXPECT_EQ(shown.texts(), before);
        EXPECT_FALSE(shown.list->isVisible());
        EXPECT_FALSE(shown.pickerShown());
        EXPECT_TRUE(shown.openFlags().isEmpty());
    }
}

TEST(EntryPickers, ThePayerAndAccountListsKeepTheOrderTheRecordsWereAddedIn) {
    TestProgramFolder folder;
    emptyMembers();
    for (const char* name : {"王五", "张三", "李四"})
        AddRow(u("成员表"), {{"用户名", u(name)}});
    for (const char* name : {"银行", "现金", "工商"})
        AddRow(u("账户表"), {{"账户名称", u(name)}});
    // Another tool's indexes, which a read that names no order may follow instead.
    Connection& database = Connection::of(folder.databasePath());
    // These indexes are on the very columns the lists read. The lists must still come back in
    // insertion order, 王五 first and 银行 first.
    database.execute(u("create index 成员表_用户名 on 成员表 (用户名)"));
    database.execute(u("create index 账户表_账户名称 on 账户表 (账户名称)"));
    const struct {
        const EntrySide& side;
        int picture;
        QStringList entries;
    } cases[] = {
        {IncomeSide(), 12, {u("王五"), u("张三"), u("李四")}},
        {IncomeSide(), 14, {u("银行"), u("现金"), u("工商")}},
        {ExpenseSide(), 16, {u("银行"), u("现金"), u("工商")}},
        {ExpenseSide(), 18, {u("王五"), u("张三"), u("李四")}},
    };
    // A new PickersUnderTest for each arrow, all over the same database and its indexes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        PickersUnderTest shown(c.side);
        shown.click(c.picture);
        EXPECT_EQ(shown.list->Entries(), c.entries);
    }
}
