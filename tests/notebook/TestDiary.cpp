#include "data/DataControl.h"
#include "notebook/DiaryFixture.h"
#include "notebook/DiaryFormatBar.h"
#include "services/OpenDataConnection.h"
#include "services/PopupChoiceList.h"
#include "support/LongPaste.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <functional>

namespace {

const QString Diary = QStringLiteral("日记表");
const QString Saved = QStringLiteral("保存完毕。");

constexpr int NewEntry = DiaryTab::NewEntryCommand;
constexpr int Delete = DiaryTab::DeleteEntryCommand;
constexpr int Save = DiaryTab::SaveEntryCommand;

void addEntry(const char* date, const char* title, const char* body, int ordinal) {
    AddRow(Diary, {{"时间", u(date)},
                   {"标题", u(title)},
                   {"内容", *body ? QVariant(u(body)) : QVariant()},
                   {"区别", ordinal}});
}

} // namespace

// Two entries of one title: every row shows and deletes its own entry, and a row whose entry has gone
// says so and leaves the body and the table alone.
TEST_F(DiaryTest, EachRowShowsAndDeletesItsOwnEntryWhateverItsTitle) {
    addEntry("2026-4-1", "周末", "旧的一篇", 1);
    ToolsUnderTest& tools = openOn({2026, 4, 15});
    ScriptedMessages messages;
    EXPECT_TRUE(isOpen(NewEntry));
    EXPECT_FALSE(isOpen(Delete));
    EXPECT_FALSE(isOpen(Save));

    clickDay(9);
    typeTitle(u("周末"));
    typeBody(u("第一篇\n第二行"));
    press(NewEntry);
    EXPECT_TRUE(body().isEmpty());
    EXPECT_TRUE(grid().TextMatrix(1, 1).isEmpty());
    clickDay(9);
    typeTitle(u("周末"));
    typeBody(u("第一篇\n第二行"));
    press(Save);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    EXPECT_FALSE(isOpen(Save));
    EXPECT_TRUE(isOpen(Delete));
    EXPECT_EQ(body(), u("第一篇\n第二行"));

    press(NewEntry);
    clickDay(10);
    typeTitle(u("周末"));
    press(Save);
    EXPECT_EQ(messages.texts(), (QStringList{Saved, Saved}));
    EXPECT_EQ(TableText(Diary), (QStringList{u("2026-4-1|周末|旧的一篇|1"),
                                             u("2026-4-7|周末|第一篇\n第二行|2"), u("2026-4-8|周末||3")}));

    // 删除 right after a save deletes the entry just stored, not the older one of that title.
    messages.clear();
    messages.answerYes();
    press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("是否确定删除？")});
    EXPECT_EQ(messages.shown().front().icon, MessageIcon::None);
    EXPECT_EQ(TableText(Diary),
              (QStringList{u("2026-4-1|周末|旧的一篇|1"), u("2026-4-7|周末|第一篇\n第二行|2")}));
    // The entry row stood for the entry stored, which is gone with its body.
    EXPECT_EQ(ToolsUnderTest::rows(grid()), QStringList{u("|")});
    EXPECT_TRUE(body().isEmpty());
    messages.clear();
    press(Delete);
    EXPECT_TRUE(messages.texts().isEmpty());

    messages.clear();
    browse();
    EXPECT_EQ(ToolsUnderTest::headers(grid()), (QStringList{u("日记日期"), u("日记内容")}));
    EXPECT_EQ(ToolsUnderTest::rows(grid()), (QStringList{u("2026-4-1|周末"), u("2026-4-7|周末")}));
    EXPECT_FALSE(isOpen(NewEntry));
    EXPECT_TRUE(isOpen(Delete));
    clickRow(2);
    EXPECT_EQ(body(), u("第一篇\n第二行"));
    clickRow(1);
    EXPECT_EQ(body(), u("旧的一篇"));

    clickRow(2);
    messages.answerYes();
    press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("是否确定删除？")});
    EXPECT_EQ(TableText(Diary), QStringList{u("2026-4-1|周末|旧的一篇|1")});
    // The list lists what the table holds: the row went with its entry, and the body with it. No row
    // is chosen any more, and 删除 asks nothing.
    EXPECT_EQ(ToolsUnderTest::rows(grid()), QStringList{u("2026-4-1|周末")});
    EXPECT_TRUE(body().isEmpty());
    EXPECT_EQ(grid().Row(), 0);
    render(tools.window, QStringLiteral("diary-browse-after-delete.png"));
    messages.clear();
    press(Delete);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(TableText(Diary), QStringList{u("2026-4-1|周末|旧的一篇|1")});
    clickRow(1);
    EXPECT_EQ(body(), u("旧的一篇"));
    // The last entry deleted leaves the list's one blank row.
    messages.answerYes();
    press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("是否确定删除？")});
    EXPECT_TRUE(TableText(Diary).isEmpty());
    EXPECT_EQ(ToolsUnderTest::rows(grid()), QStringList{u("|")});
    EXPECT_TRUE(body().isEmpty());
    messages.clear();
    press(Delete);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The body shown and the row marked are always of one entry, the one 删除 takes. Opening 查找日志 keeps the
// body written last and marks no row, so 删除 asks nothing; a key move chooses its row as a click does.
TEST_F(DiaryTest, AKeyMoveInTheBrowseListChoosesItsEntryAsAClickDoes) {
    addEntry("2026-4-1", "一", "第一篇", 1);
    addEntry("2026-4-2", "二", "第二篇", 2);
    addEntry("2026-4-3", "三", "第三篇", 3);
    ToolsUnderTest& tools = openOn({2026, 4, 15});
    typeBody(u("写了一半"));
    browse();
    ScriptedMessages messages;
    EXPECT_EQ(body(), u("写了一半"));
    EXPECT_EQ(grid().Row(), 0);
    press(Delete);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(TableText(Diary).size(), 3);

    QTest::keyClick(&grid(), Qt::Key_Down);
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_EQ(body(), u("第一篇"));
    clickRow(3);
    EXPECT_EQ(body(), u("第三篇"));
    QTest::keyClick(&grid(), Qt::Key_Up);
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(body(), u("第二篇"));
    render(tools.window, QStringLiteral("diary-browse-key-move.png"));
    messages.answerYes();
    press(Delete);
    EXPECT_EQ(messages.texts(), QStringList{u("是否确定删除？")});
    EXPECT_EQ(TableText(Diary), (QStringList{u("2026-4-1|一|第一篇|1"), u("2026-4-3|三|第三篇|3")}));
    EXPECT_EQ(grid().Row(), 0);
}

// SQLite gives the record of a deleted last entry to the next one added: a row read before that must
// neither show nor delete the newcomer.
TEST_F(DiaryTest, ARowWhoseRecordWentToAnotherEntryTouchesNothing) {
    addEntry("2026-4-1", "早", "一", 1);
    addEntry("2026-4-2", "晚", "二", 2);
    openOn({2026, 4, 15});
    browse();
    clickRow(2);
    EXPECT_EQ(body(), u("二"));
    Connection::of(folder.databasePath()).execute(QStringLiteral("delete from 日记表 where 标题 = '晚'"));
    addEntry("2026-4-3", "新", "三", 2);

    // The row chosen before still names the record: 删除 asks, finds another entry there and refuses.
    ScriptedMessages messages;
    messages.answerYes();
    press(Delete);
    EXPECT_EQ(messages.texts(), (QStringList{u("是否确定删除？"), u("这篇日记已被删除或修改，没有删除。")}));
    EXPECT_EQ(TableText(Diary), (QStringList{u("2026-4-1|早|一|1"), u("2026-4-3|新|三|2")}));
    EXPECT_EQ(grid().Row(), 0);
    // A click on it shows nothing of the newcomer and chooses nothing, so 删除 then asks nothing.
    messages.clear();
    clickRow(2);
    EXPECT_EQ(messages.texts(), QStringList{u("这篇日记已被删除或修改。")});
    EXPECT_EQ(body(), u("二"));
    EXPECT_EQ(grid().Row(), 0);
    messages.clear();
    press(Delete);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(TableText(Diary), (QStringList{u("2026-4-1|早|一|1"), u("2026-4-3|新|三|2")}));
}

// An entry whose date or title another program stored as a blob, or as a text that is not UTF-8, is
// recognised by what it stores: a row still showing it deletes it, and a row whose entry came to hold
// something else that merely reads the same touches nothing.
TEST_F(DiaryTest, AnEntryIsRecognisedByWhatItStoresNotByTheTextItReadsAs) {
    const struct {
        const char* what;
        const char* stored;     // 时间 and 标题, as SQL
        const char* replacedBy; // the same, reading as before
    } cases[] = {
        {"a blob title", "'2026-4-2', x'E6999A'", "'2026-4-2', '晚'"},
        {"a title that is not UTF-8", "'2026-4-2', cast(x'E699FF' as text)",
         "'2026-4-2', cast(x'E699FE' as text)"},
        {"a blob date", "x'323032362D342D32', '晚'", "'2026-4-2', '晚'"},
        // The first entry's date and title as text, read just before: a blob of the same bytes is still
        // a blob.
        {"a blob of the bytes another entry holds as text", "'2026-4-1', x'E697A9'", "'2026-4-1', '早'"},
    };
    for (const auto& c : cases)
        for (const bool replaced : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (replaced ? ", replaced" : ""));
            Connection& file = Connection::of(folder.databasePath());
            file.execute(QStringLiteral("delete from 日记表"));
            addEntry("2026-4-1", "早", "一", 1);
            file.execute(QStringLiteral("insert into 日记表 (时间, 标题, 内容, 区别) values (%1, '二', 2)")
                             .arg(u(c.stored)));
            openOn({2026, 4, 15});
            browse();
            clickRow(2);
            EXPECT_EQ(body(), u("二"));
            if (replaced)
                file.execute(QStringLiteral("update 日记表 set (时间, 标题) = (%1) where 区别 = 2")
                                 .arg(u(c.replacedBy)));
            ScriptedMessages messages;
            messages.answerYes();
            press(Delete);
            const QStringList told =
                replaced ? QStringList{u("是否确定删除？"), u("这篇日记已被删除或修改，没有删除。")}
                         : QStringList{u("是否确定删除？")};
            EXPECT_EQ(messages.texts(), told);
            EXPECT_EQ(TableText(Diary).size(), replaced ? 2 : 1);
        }
}

TEST_F(DiaryTest, AnEntryWithoutABodySaysSoWhenClicked) {
    addEntry("2026-4-1", "空白", "", 1);
    openOn({2026, 4, 15});
    typeBody(u("写了一半"));
    browse();
    EXPECT_EQ(body(), u("写了一半"));
    clickRow(1);
    EXPECT_EQ(body(), u("对不起，没有今天的日记。"));
    // An empty list shows its blank row, and a click on it changes nothing.
    Connection::of(folder.databasePath()).execute(QStringLiteral("delete from 日记表"));
    write();
    browse();
    EXPECT_EQ(ToolsUnderTest::rows(grid()), QStringList{u("|")});
    typeBody(u("留着"));
    clickRow(1);
    EXPECT_EQ(body(), u("留着"));
}

// An entry being written is asked about before anything drops it: each 新日志, the entry begun after one let
// go as much as the first, and the switch to 查找日志, which called off leaves the entry in write mode.
TEST_F(DiaryTest, EveryEntryBeingWrittenIsAskedAboutBeforeItIsDropped) {
    const QString asked = u("“记事本”中输入的内容还没有保存，是否保存？");
    openOn({2026, 4, 15});
    ScriptedMessages messages;
    press(NewEntry);
    clickDay(9);
    typeTitle(u("第一篇"));
    for (const char* next : {"第二篇", "第三篇"}) {
        SCOPED_TRACE(next);
        messages.answerNo();
        press(NewEntry);
        EXPECT_EQ(messages.texts(), QStringList{asked});
        messages.clear();
        typeTitle(u(next));
    }

    messages.answerCancel();
    browse();
    EXPECT_EQ(messages.texts(), QStringList{asked});
    messages.clear();
    EXPECT_TRUE(diary().Option7[0]->isChecked());
    EXPECT_EQ(grid().TextMatrix(1, 2), u("第三篇"));
    messages.answerNo();
    browse();
    EXPECT_EQ(messages.texts(), QStringList{asked});
    EXPECT_TRUE(diary().Option7[1]->isChecked());
    EXPECT_TRUE(TableText(Diary).isEmpty());
}

// A refused save keeps 保存 open and the body as typed, so the entry is mended and saved.
TEST_F(DiaryTest, ARefusedSaveLeavesTheEntryToMend) {
    openOn({2026, 4, 15});
    ScriptedMessages messages;
    press(NewEntry);
    typeTitle(u("没有日期"));
    typeBody(u("正文"));
    press(Save);
    EXPECT_EQ(messages.texts(), QStringList{u("日期和标题不能为空。")});
    EXPECT_TRUE(isOpen(Save));
    EXPECT_FALSE(isOpen(Delete));
    EXPECT_EQ(body(), u("正文"));
    EXPECT_TRUE(TableText(Diary).isEmpty());

    messages.clear();
    clickDay(20);
    press(Save);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    EXPECT_EQ(TableText(Diary), QStringList{u("2026-4-18|没有日期|正文|1")});
}

// A NUL character pasted into the title box or the body can't be stored: the save is refused naming the
// box, stores nothing and stays open, and the body keeps what was pasted.
TEST_F(DiaryTest, ATextThatCannotBeStoredRefusesTheSaveNamingItsBox) {
    struct Case {
        const char* name;
        QString title;
        QString body;
        QString told;
    };
    const Case cases[] = {
        {"in the title", QStringLiteral("周\0末"), u("正文"),
         u("“标题”中有空字符（NUL）。\n没有保存，日记表保持原样。")},
        {"in the body", u("周末"), QStringLiteral("第一行\0第二行"),
         u("“正文”中有空字符（NUL）。\n没有保存，日记表保持原样。")},
    };
    openOn({2026, 4, 15});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages messages;
        // The entry the case before left typed and refused is asked about, and let go.
        const bool entryLeft = &c != &cases[0];
        if (entryLeft) messages.answerNo();
        press(NewEntry);
        clickDay(9);
        clickRow(1, 2);
        PasteInto(*diary().TitleBox, c.title);
        QApplication::clipboard()->setText(c.body);
        diary().Text3->paste();
        press(Save);
        QStringList told{c.told};
        if (entryLeft) told.prepend(u("“记事本”中输入的内容还没有保存，是否保存？"));
        EXPECT_EQ(messages.texts(), told);
        EXPECT_TRUE(isOpen(Save));
        EXPECT_FALSE(isOpen(Delete));
        EXPECT_EQ(body(), c.body);
        EXPECT_TRUE(TableText(Diary).isEmpty());
    }
}

// A click on the entry row's selector column opens no cell: the title box stays hidden, where a click on
// the title cell of an entry 新日志 began lays it over that cell. An entry stored takes no title typed.
TEST_F(DiaryTest, AClickOnTheSelectorColumnOpensNoTitleBox) {
    openOn({2026, 4, 15});
    ScriptedMessages messages;
    press(NewEntry);
    clickDay(9);
    typeTitle(u("周末"));
    typeBody(u("晴"));
    press(Save);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    ASSERT_FALSE(diary().TitleBox->isVisible());
    clickRow(1, 2);
    EXPECT_FALSE(diary().TitleBox->isVisible());
    press(NewEntry);
    clickRow(1, 0);
    EXPECT_FALSE(diary().TitleBox->isVisible());
    clickRow(1, 2);
    EXPECT_TRUE(diary().TitleBox->isVisible());
}

// What the pictures of both modes show: in write mode the title box standing over the entry row's title
// cell, and only over it; in browse mode the box gone from over the list.
TEST_F(DiaryTest, RendersTheDiaryInBothModes) {
    folder.addArtwork();
    addEntry("2026-4-1", "春游", "去公园。", 1);
    addEntry("2026-4-2", "一个很长很长的日记标题", "", 2);
    ToolsUnderTest& tools = openOn({2026, 4, 15});
    press(NewEntry);
    typeTitle(u("今天"));
    typeBody(u("晴，去了图书馆。"));
    render(tools.window, QStringLiteral("tools-diary-write.png"));
    const QLineEdit& title = *diary().TitleBox;
    const auto cellCentre = [this](int row, int column) {
        return grid().viewport()->mapTo(
            diary().TitleBox->parentWidget(),
            QPoint(PixelsFromTwips(grid().ColPos(column) + grid().ColWidth(column) / 2),
                   PixelsFromTwips(grid().RowPos(row) + grid().RowHeight(row) / 2)));
    };
    EXPECT_TRUE(title.isVisible());
    EXPECT_EQ(title.text(), u("今天"));
    EXPECT_TRUE(title.geometry().contains(cellCentre(1, 2)));
    EXPECT_FALSE(title.geometry().contains(cellCentre(1, 1)));
    EXPECT_FALSE(title.geometry().contains(cellCentre(0, 2)));

    ScriptedMessages messages;
    messages.answerNo();
    browse();
    EXPECT_EQ(messages.texts(), QStringList{u("“记事本”中输入的内容还没有保存，是否保存？")});
    clickRow(1);
    render(tools.window, QStringLiteral("tools-diary-browse.png"));
    EXPECT_FALSE(title.isVisible());
    EXPECT_EQ(body(), u("去公园。"));
}

// Entries whose ordinals run apart from their records: 删除 on a row removes that row's entry and no
// other, whichever record or ordinal the others hold.
TEST_F(DiaryTest, DeleteRemovesOnlyTheRowsEntryWhenOrdinalsAndRecordsDiffer) {
    struct Case {
        int row;
        QStringList left;
    };
    const QString first = u("2026-4-1|同题|一|3");
    const QString second = u("2026-4-2|同题|二|1");
    const QString third = u("2026-4-3|同题|三|2");
    const Case cases[] = {
        {1, {second, third}},
        {2, {first, third}},
        {3, {first, second}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Connection::of(folder.databasePath()).execute(QStringLiteral("delete from 日记表"));
        // Records 1, 2 and 3, numbered 3, 1 and 2.
        addEntry("2026-4-1", "同题", "一", 3);
        addEntry("2026-4-2", "同题", "二", 1);
        addEntry("2026-4-3", "同题", "三", 2);
        openOn({2026, 4, 15});
        browse();
        clickRow(c.row);
        ScriptedMessages messages;
        messages.answerYes();
        press(Delete);
        EXPECT_EQ(messages.texts(), QStringList{u("是否确定删除？")});
        EXPECT_EQ(TableText(Diary), c.left);
    }
}

// What the title box and the body hold is what is stored: a title of any length, the body's no-break
// spaces, and its line and paragraph breaks as "\n", however the text came in.
TEST_F(DiaryTest, AnEntryIsStoredAsTypedOrPasted) {
    const QString nbsp(QChar(0x00A0));
    struct Case {
        const char* name;
        QString title;
        std::function<void(QTextEdit&)> enter;
        QString stored;
    };
    const Case cases[] = {
        {"no-break spaces", u("空格"),
         [&](QTextEdit& body) { body.setPlainText(u("甲") + nbsp + u("乙\n") + nbsp + nbsp + u("丙")); },
         u("甲") + nbsp + u("乙\n") + nbsp + nbsp + u("丙")},
        {"typed line and paragraph breaks", u("换行"),
         [](QTextEdit& body) {
             QTest::keyClicks(&body, "ab");
             QTest::keyClick(&body, Qt::Key_Return, Qt::ShiftModifier);
             QTest::keyClicks(&body, "c");
             QTest::keyClick(&body, Qt::Key_Return);
             QTest::keyClick(&body, Qt::Key_Return);
             QTest::keyClicks(&body, "d");
         },
         u("ab\nc\n\nd")},
        {"pasted, under a long pasted title", LongText(),
         [&](QTextEdit& body) {
             QApplication::clipboard()->setText(nbsp + u("首行\n次行") + nbsp);
             body.paste();
         },
         nbsp + u("首行\n次行") + nbsp},
    };
    openOn({2026, 4, 15});
    ScriptedMessages messages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        press(NewEntry);
        clickDay(9);
        clickRow(1, 2);
        PasteInto(*diary().TitleBox, c.title);
        c.enter(*diary().Text3);
        press(Save);
        EXPECT_EQ(messages.texts(), QStringList{Saved});
        DataControl control;
        OpenDataConnection(control);
        control.setRecordSource(u("select 标题, 内容 from 日记表 order by rowid desc"));
        control.Refresh();
        const QString title = control.Recordset().Value(0).toString();
        EXPECT_EQ(title.size(), c.title.size());
        EXPECT_TRUE(title == c.title);
        EXPECT_EQ(control.Recordset().Value(1).toString(), c.stored);
    }
}

// The font list is as wide as its longest name needs, so that every name stands whole, and it goes when
// the tab switches to 事务安排 rather than float over it.
TEST_F(DiaryTest, TheFontListShowsEveryNameWholeAndTheScheduleTabHidesIt) {
    folder.addArtwork();
    ToolsUnderTest& tools = openOn({2026, 4, 15});
    PopupChoiceList& list = *tools.form.List1;
    DiaryFormatBar& bar = *diary().FormatBar;
    const auto clickArrow = [&] { QTest::mouseClick(bar.Image1[7], Qt::LeftButton); };
    const QStringList names[] = {
        list.Entries(),
        {u("宋体"), u("DejaVu Sans Mono Bold Oblique Condensed"), u("Noto Serif CJK SC ExtraLight Italic")},
    };
    for (int shown = 0; shown < int(std::size(names)); ++shown) {
        const QStringList& fonts = names[shown];
        list.Fill(fonts);
        clickArrow();
        ASSERT_TRUE(list.isVisible());
        QCoreApplication::processEvents();
        EXPECT_GE(list.width(), bar.FontNameBox->width());
        for (const QString& font : fonts)
            EXPECT_LE(list.fontMetrics().horizontalAdvance(font), list.viewport()->width())
                << font.toStdString();
        render(tools.window, QStringLiteral("tools-diary-font-list-%1.png").arg(shown + 1));
        clickArrow();
        EXPECT_FALSE(list.isVisible());
    }

    clickArrow();
    ASSERT_TRUE(list.isVisible());
    tools.page.ShowScheduleTab();
    EXPECT_FALSE(list.isVisible());
    render(tools.window, QStringLiteral("tools-schedule-after-font-list.png"));
}

// The tab's own switch keeps the mode and the body but empties the entry row; opening the page starts a
// new entry dated today.
TEST_F(DiaryTest, TheTabSwitchAsksThenKeepsTheBodyAndThePageOpeningStartsAfresh) {
    ToolsUnderTest& tools = openOn({2026, 4, 15});
    press(NewEntry);
    clickDay(9);
    typeTitle(u("标题"));
    typeBody(u("正文"));
    // The entry typed is asked about once, and let go.
    ScriptedMessages messages;
    messages.answerNo();
    tools.page.ShowScheduleTab();
    tools.page.ShowDiaryTab();
    EXPECT_EQ(messages.texts(), QStringList{u("“记事本”中输入的内容还没有保存，是否保存？")});
    EXPECT_TRUE(diary().Option7[0]->isChecked());
    EXPECT_EQ(ToolsUnderTest::headers(grid()), (QStringList{u("日记日期"), u("日记标题")}));
    EXPECT_EQ(ToolsUnderTest::rows(grid()), QStringList{u("|")});
    EXPECT_EQ(body(), u("正文"));
    EXPECT_FALSE(isOpen(Save));

    browse();
    tools.page.ShowDiaryTab();
    EXPECT_TRUE(diary().Option7[1]->isChecked());
    EXPECT_TRUE(isOpen(Delete));

    openOn({2026, 4, 16});
    EXPECT_TRUE(diary().Option7[0]->isChecked());
    EXPECT_EQ(ToolsUnderTest::headers(grid()), (QStringList{u("日记日期"), u("日记内容")}));
    EXPECT_EQ(ToolsUnderTest::rows(grid()), QStringList{u("2026-4-16|")});
    EXPECT_TRUE(body().isEmpty());
    EXPECT_TRUE(isOpen(NewEntry));
    EXPECT_FALSE(isOpen(Delete));
}

// The mouse leaving a button for the frame's bare background or the body puts its face back.
TEST_F(DiaryTest, TheFrameAndTheBodyPutTheButtonFacesBack) {
    folder.addArtwork();
    ToolsUnderTest& tools = openOn({2026, 4, 15});
    int x = 5;
    for (int command : {NewEntry, Delete, Save}) {
        ImageControl* picture = tools.form.Image7[command];
        ASSERT_NE(picture, nullptr);
        picture->setEnabled(true);
        for (QWidget* surface : {static_cast<QWidget*>(tools.page.tabView(1)), diary().Text3->viewport()}) {
            SCOPED_TRACE(surface->objectName().toStdString());
            QTest::mouseMove(picture, QPoint(x++, 5));
            ASSERT_EQ(picture->faceName(), u("msmove.dll"));
            const QPointF at(surface->width() - 3, surface->height() - 3);
            QMouseEvent move(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(surface, &move);
            EXPECT_EQ(picture->faceName(), u("dq.dll"));
        }
    }
}
