/*
 * Tests the schedule tab of the tools page through ScheduleUnderTest, which opens the tab on a
 * ToolsUnderTest window and reads its grid MSF9 as row strings and headers. Each test first sets
 * up a TestProgramFolder, then seeds or alters the 日程表 table and drives the date box, the content
 * box and the save caption as a user would. It then checks the messages ScriptedMessages captured,
 * the table's text and the grid's headers, which change after a save.
 */
#include "data/Connection.h"
#include "data/DataControl.h"
#include "notebook/ScheduleTab.h"
#include "notebook/ToolsFixture.h"
#include "platform/CaptionLabel.h"
#include "platform/ImageControl.h"
#include "services/DatePicker.h"
#include "services/OpenDataConnection.h"
#include "support/LongPaste.h"
#include "support/PickFirstDay.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QWindow>

namespace {

// The tools member is built before the constructor body runs, so the tab is shown on a fully built
// page and every accessor below can assume Schedule is open.
struct ScheduleUnderTest {
    ScheduleUnderTest() { tools.page.ShowScheduleTab(); }

    ScheduleTab& tab() const { return *tools.page.Schedule; }
    QStringList list() const { return ToolsUnderTest::rows(*tab().MSF9); }
    QStringList headers() const { return ToolsUnderTest::headers(*tab().MSF9); }
    // Sets the texts directly; the tests use PasteInto instead where a NUL or a very long text
    // must reach a box.
    void type(const char* date, const char* content) {
        tab().Text5[ScheduleTab::DateBox]->setText(u(date));
        tab().Text5[ScheduleTab::ContentBox]->setText(u(content));
    }
    // As the user clicks the caption over the picture.
    void save() { QTest::mouseClick(tab().SaveCaption, Qt::LeftButton); }

    ToolsUnderTest tools;
};

// ListHeaders head a plain listing. SavedHeaders appear once a save has refilled the grid, and
// leaving the tab and coming back restores ListHeaders.
const QStringList ListHeaders = {u("日程日期"), u("日程内容")};
const QStringList SavedHeaders = {u("事项日期"), u("事项内容")};

} // namespace

TEST(ScheduleTab, AnEmptyScheduleShowsOneEmptyRowUnderItsHeaders) {
    TestProgramFolder folder;
    folder.addArtwork();
    ScheduleUnderTest shown;
    ScheduleTab& tab = shown.tab();
    EXPECT_TRUE(shown.tools.page.tabView(2)->isVisible());
    // An empty table still lists one row, whose two empty cells join as "|".
    EXPECT_EQ(shown.list(), QStringList{u("|")});
    EXPECT_EQ(shown.headers(), ListHeaders);
    // A third and two thirds of the grid less 300 twips.
    EXPECT_EQ(tab.MSF9->ColWidth(1), 3945);
    // The grid is 12135 twips wide: less 300 that is 11835, a third of which is 3945 and two
    // thirds 7890.
    EXPECT_EQ(tab.MSF9->ColWidth(2), 7890);
    EXPECT_EQ(tab.Label8->text(), u("时   间"));
    EXPECT_EQ(tab.Label7->text(), u("日程内容"));
    EXPECT_EQ(tab.SaveCaption->text(), u("保存"));
    // Slot 20 of the form's Image7 and the tab's SaveButton are the same control.
    EXPECT_EQ(shown.tools.form.Image7[20], tab.SaveButton);

    // The mouse leaving the picture of 保存 over the frame's bare background puts its face back.
    QWindow* window = shown.tools.window.windowHandle();
    // QTest::mouseMove on a QWindow takes positions in the window, so points inside child controls
    // are mapped there first.
    const auto at = [&](QWidget* control, QPoint point) {
        return control->mapTo(&shown.tools.window, point);
    };
    // Hovering 4 pixels inside the picture gives it the hover face first, so the check that
    // follows tests a real change back.
    QTest::mouseMove(window, at(tab.SaveButton, QPoint(4, 4)));
    EXPECT_EQ(tab.SaveButton->faceName(), u("msmove.dll"));
    QTest::mouseMove(window, at(tab.Frame, QPoint(tab.Frame->width() / 2, 8)));
    EXPECT_EQ(tab.SaveButton->faceName(), u("dq.dll"));
    render(shown.tools.window, QStringLiteral("schedule-empty.png"));
}

TEST(ScheduleTab, ListsEveryItemInStoredOrderAsStored) {
    TestProgramFolder folder;
    // Rows go in with 区别 1 to 3. The list shows date and content as stored, unparsed, and a row
    // without 日期 shows an empty first cell.
    AddRow(u("日程表"), {{"日期", u("2026-3-5")}, {"日程内容", u("交电费")}, {"区别", 1}});
    AddRow(u("日程表"), {{"日期", u("下周一")}, {"日程内容", u("体检")}, {"区别", 2}});
    AddRow(u("日程表"), {{"日程内容", u("没有日期的事")}, {"区别", 3}});
    ScheduleUnderTest shown;
    EXPECT_EQ(shown.list(), (QStringList{u("2026-3-5|交电费"), u("下周一|体检"), u("|没有日期的事")}));
    render(shown.tools.window, QStringLiteral("schedule-items.png"));
}

// A box left empty, or holding a NUL character pasted into it, which no field can store whole.
TEST(ScheduleTab, ASaveWithAnEmptyOrUnstorableBoxNamesItAndStoresNothing) {
    TestProgramFolder folder;
    ScheduleUnderTest shown;
    struct Case {
        QString date;
        QString content;
        QString message;
    };
    // The date box is checked before the content box, so with both empty only the time is named. A
    // NUL names its box and adds that the table is unchanged.
    const Case cases[] = {
        {u(""), u("买菜"), u("请填写时间，日程没有保存。")},
        {u("2026-3-5"), u(""), u("请填写日程内容，日程没有保存。")},
        {u(""), u(""), u("请填写时间，日程没有保存。")},
        {u("2026-3-5"), QStringLiteral("买\0菜"),
         u("“日程内容”中有空字符（NUL）。\n没有保存，日程表保持原样。")},
        {QStringLiteral("下周\0一"), u("买菜"), u("“时间”中有空字符（NUL）。\n没有保存，日程表保持原样。")},
    };
    // One tab serves every case, and each case gets its own ScriptedMessages, so exactly one
    // message per case is expected.
    for (const Case& c : cases) {
        ScriptedMessages messages;
        PasteInto(*shown.tab().Text5[ScheduleTab::DateBox], c.date);
        PasteInto(*shown.tab().Text5[ScheduleTab::ContentBox], c.content);
        shown.save();
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.message.toStdString();
        // A refused save writes nothing and never refills the grid, so the listing headers stay.
        EXPECT_TRUE(TableText(u("日程表")).isEmpty());
        EXPECT_EQ(shown.headers(), ListHeaders);
    }
}

TEST(ScheduleTab, ASaveAddsTheItemAsTypedAndListsItUnderTheSavesHeaders) {
    TestProgramFolder folder;
    ScheduleUnderTest shown;
    ScheduleTab& tab = shown.tab();
    ScriptedMessages messages;
    shown.type("下周一", "体检");
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    // A stored row reads date|content|ordinal, and the first save into an empty table gets ordinal
    // 1.
    EXPECT_EQ(TableText(u("日程表")), QStringList{u("下周一|体检|1")});
    EXPECT_EQ(shown.list(), QStringList{u("下周一|体检")});
    EXPECT_EQ(shown.headers(), SavedHeaders);
    messages.clear();

    // The boxes keep their texts, so a second save stores the item again, counted on.
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    // An identical second save is not merged: it adds a row with ordinal 2.
    EXPECT_EQ(TableText(u("日程表")), (QStringList{u("下周一|体检|1"), u("下周一|体检|2")}));
    EXPECT_EQ(shown.list().size(), 2);
    EXPECT_EQ(tab.Text5[ScheduleTab::DateBox]->text(), u("下周一"));
    EXPECT_TRUE(tab.SaveButton->isEnabled());
    render(shown.tools.window, QStringLiteral("schedule-saved.png"));

    // Leaving and reopening the tab relists the items under ListHeaders, while the boxes keep what
    // was typed.
    shown.tools.page.ShowDiaryTab();
    shown.tools.page.ShowScheduleTab();
    EXPECT_EQ(shown.headers(), ListHeaders);
    EXPECT_EQ(shown.list().size(), 2);
    EXPECT_EQ(tab.Text5[ScheduleTab::ContentBox]->text(), u("体检"));
}

// Both boxes hold what is pasted into them whole, however long, and the save stores all of it.
TEST(ScheduleTab, ALongPasteIntoEitherBoxIsStoredWhole) {
    TestProgramFolder folder;
    ScheduleUnderTest shown;
    ScheduleTab& tab = shown.tab();
    const QString text = LongText();
    // The content box is tried first, then the date box. Each round empties the table, so exactly
    // one record is expected.
    for (const int box : {ScheduleTab::ContentBox, ScheduleTab::DateBox}) {
        SCOPED_TRACE(box);
        Connection::of(folder.databasePath()).execute(u("delete from 日程表"));
        shown.type("2026-3-5", "体检");
        ScriptedMessages messages;
        PasteInto(*tab.Text5[size_t(box)], text);
        // Equal length shows the box cut nothing from the pasted text.
        EXPECT_EQ(tab.Text5[size_t(box)]->text().size(), text.size());
        shown.save();
        EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
        DataControl control;
        OpenDataConnection(control);
        control.setRecordSource(u("select 日期, 日程内容 from 日程表"));
        control.Refresh();
        ASSERT_EQ(control.Recordset().RecordCount(), 1);
        // Index 0 is 日期 and 1 is 日程内容, in the order of the select above.
        const QString stored = control.Recordset().Value(box == ScheduleTab::DateBox ? 0 : 1).toString();
        EXPECT_EQ(stored.size(), text.size());
        // Comparing whole strings also catches characters changed without a change in length.
        EXPECT_TRUE(stored == text);
    }
}

// A save the database refuses says what went wrong and that nothing was stored, and leaves the table,
// the list and the boxes as they were.
TEST(ScheduleTab, AFailedSaveSaysTheScheduleStaysAsItWas) {
    TestProgramFolder folder;
    AddRow(u("日程表"), {{"日期", u("2026-3-5")}, {"日程内容", u("交电费")}, {"区别", 1}});
    ScheduleUnderTest shown;
    // The trigger aborts every insert into 日程表 with its own message, after the tab has already
    // listed the seeded row.
    Connection::of(folder.databasePath())
        .execute(
            u("create trigger injected before insert on 日程表 begin select raise(abort, '磁盘已满'); end"));
    ScriptedMessages messages;
    shown.type("下周一", "体检");
    shown.save();
    ASSERT_EQ(messages.texts().size(), 1);
    // Why, then what became of the save.
    const QStringList told = messages.texts().front().split(QLatin1Char('\n'));
    ASSERT_EQ(told.size(), 2);
    EXPECT_FALSE(told[0].isEmpty());
    EXPECT_EQ(told[1], u("没有保存，日程表保持原样。"));
    EXPECT_EQ(TableText(u("日程表")), QStringList{u("2026-3-5|交电费|1")});
    EXPECT_EQ(shown.list(), QStringList{u("2026-3-5|交电费")});
    EXPECT_EQ(shown.headers(), ListHeaders);
    // The typed content survives the failure, so the user can retry without retyping.
    EXPECT_EQ(shown.tab().Text5[ScheduleTab::ContentBox]->text(), u("体检"));
}

TEST(ScheduleTab, TheDateBoxOpensThePickerAndThePickedDateLandsInIt) {
    TestProgramFolder folder;
    ScheduleUnderTest shown;
    ScheduleTab& tab = shown.tab();
    DatePicker& picker = shown.tools.form.Picker;
    // A click on the content box must not load the picker; only the date box opens it.
    QTest::mouseClick(tab.Text5[ScheduleTab::ContentBox], Qt::LeftButton);
    EXPECT_FALSE(picker.IsLoaded());

    QTest::mouseClick(tab.Text5[ScheduleTab::DateBox], Qt::LeftButton);
    ASSERT_TRUE(picker.IsLoaded());
    // Kept to check that a second click reuses this window rather than creating another.
    const DatePickerDialog* first = picker.window();
    EXPECT_TRUE(first->isVisible());
    // A further click shows the same window again, under the box.
    QTest::mouseClick(tab.Text5[ScheduleTab::DateBox], Qt::LeftButton);
    EXPECT_EQ(picker.window(), first);
    EXPECT_TRUE(first->isVisible());

    const QString picked = PickFirstDay(picker);
    // The date box receives exactly the text PickFirstDay reports, and the content box is left
    // alone.
    EXPECT_EQ(tab.Text5[ScheduleTab::DateBox]->text(), picked);
    EXPECT_TRUE(tab.Text5[ScheduleTab::ContentBox]->text().isEmpty());

    ScriptedMessages messages;
    tab.Text5[ScheduleTab::ContentBox]->setText(u("交房租"));
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    // The stored row is the picked date, the content and ordinal 1, the table being empty before.
    EXPECT_EQ(TableText(u("日程表")), QStringList{picked + u("|交房租|1")});
}
