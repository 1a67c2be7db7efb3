#include "charts/MemberTotalsChart.h"
#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/Database.h"
#include "data/MemberQueries.h"
#include "data/MemberTotalsSeries.h"
#include "data/PasswordHash.h"
#include "data/ProgramFolder.h"
#include "data/Recordset.h"
#include "data/ValueText.h"
#include "members/MemberColumns.h"
#include "members/MemberListTab.h"
#include "members/MembersPage.h"
#include "platform/CaptionLabel.h"
#include "platform/ChartCanvas.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/Twips.h"
#include "services/OpenDataConnection.h"
#include "support/ChartTexts.h"
#include "support/PageUnderTest.h"
#include "support/Rendering.h"
#include "support/RowInView.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString Members = QStringLiteral("成员表");
const QString Saved = QStringLiteral("保存完毕。");
const QString KeepOne = QStringLiteral("至少要保留一个有密码的成员。");

void addMember(const char* name, const QVariant& password, const char* note = nullptr) {
    AddRow(Members,
           {{"用户名", u(name)}, {"用户密码", password}, {"备注", note ? QVariant(u(note)) : QVariant()}});
}

void addEntry(const char* table, const char* payer, double amount) {
    AddRow(u(table), {{"时间", u("2024-03-05")},
                      {"项目", u("工资")},
                      {"收付款人", u(payer)},
                      {"金额", amount},
                      {"账户", u("现金")}});
}

// What the sign-in checks: some stored password of a member of that name takes the typed one.
bool signsIn(const QString& name, const QString& password) {
    Recordset rows = MemberPasswordRecords(Database::ofProgramFolder(), name);
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
        if (PasswordMatches(password, rows.Value(0))) return true;
    return false;
}

QStringList storedPasswords() {
    QStringList values;
    DataControl query;
    OpenDataConnection(query);
    query.setRecordSource(QStringLiteral("select 用户密码 from 成员表 order by rowid"));
    query.Refresh();
    Recordset& rows = query.Recordset();
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
        values << ValueText(rows.Value(0));
    return values;
}

QStringList memberNames() {
    QStringList names;
    for (const QString& row : TableText(Members))
        names << row.section(QLatin1Char('|'), 0, 0);
    return names;
}

// The page "家庭成员" in a window as the main window builds it, opened on the member list.
struct MembersUnderTest : PageUnderTest<MembersPage> {
    MembersUnderTest() : PageUnderTest(6, &MembersPage::ShowMembersPage) {}
    MemberListTab& tab() const { return *page.List; }
    GridControl& grid() const { return *tab().MSF4; }
    QLineEdit& editor() const { return *tab().Text31; }
    // 14 增加, 15 删除, 16 保存, as the user clicks the caption.
    void press(int command) { QTest::mouseClick(page.Label17[command], Qt::LeftButton); }
    bool isOpen(int command) const {
        return form.Image7[command]->isEnabled() && page.Label17[command]->isEnabled();
    }
    void click(int row, int col) { clickCell(grid(), row, col); }
    // Typed key by key after a click on the cell; an empty text empties the box.
    void type(int row, int col, const QString& text) {
        click(row, col);
        editor().selectAll();
        editor().del();
        // Key by key where the keyboard can; Chinese goes in as an input method would put it.
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 128;
        if (ascii)
            QTest::keyClicks(&editor(), text);
        else
            editor().insert(text);
    }
    QStringList column(int col) const {
        QStringList texts;
        for (int r = 1; r < grid().Rows(); ++r)
            texts << grid().TextMatrix(r, col);
        return texts;
    }
};

class MemberList : public ::testing::Test {
protected:
    TestProgramFolder folder;
};

TEST_F(MemberList, ShowsOneMaskForEveryPasswordAndNoneWithout) {
    addMember("短", u("1"));
    addMember("长", MakePasswordHashText(u("a very long password indeed")));
    addMember("无", QVariant());
    MembersUnderTest members;
    const QString mask = MemberPasswords::Mask;
    EXPECT_EQ(members.column(2), (QStringList{mask, mask, mask, QString()}));
    EXPECT_EQ(members.column(1), (QStringList{TestProgramFolder::MemberName, u("短"), u("长"), u("无")}));
    EXPECT_FALSE(mask.contains(QLatin1Char('$')));
}

// The password box, step by step over one member: what the box shows, what the cell shows, and whether
// the member then signs in with the password typed.
TEST_F(MemberList, PasswordEditorKeepsPasswordsOutOfTheGrid) {
    MembersUnderTest members;
    ScriptedMessages messages;
    struct Step {
        const char* action;
        // Typed one after another into the box, each after a click on the cell; none: only a click.
        std::vector<const char*> typed;
        // Then every typed character taken back with the backspace key.
        bool erased;
        const char* boxAfter;
        const char* savedPassword; // what signs in after 增加 and 保存
        // Whether that save stores anything, and so says so.
        bool stores;
    };
    const Step steps[] = {
        {"click loads an empty box", {}, false, "", "secret", false},
        {"typing sets the new password", {"neu"}, false, "neu", "neu", true},
        {"emptying puts the stored one back", {"temp"}, true, "", "neu", false},
        {"typing again", {"zweites"}, false, "zweites", "zweites", true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        members.page.ShowMembersPage();
        members.click(1, 2);
        for (const char* text : step.typed)
            members.type(1, 2, u(text));
        while (step.erased && !members.editor().text().isEmpty())
            QTest::keyClick(&members.editor(), Qt::Key_Backspace);
        EXPECT_EQ(members.editor().text(), u(step.boxAfter));
        EXPECT_EQ(members.editor().echoMode(), QLineEdit::Password);
        EXPECT_EQ(members.grid().TextMatrix(1, 2), MemberPasswords::Mask);
        // Back over the name and then the password again: the box starts empty, the new one stays.
        members.click(1, 1);
        EXPECT_EQ(members.editor().text(), TestProgramFolder::MemberName);
        EXPECT_EQ(members.editor().echoMode(), QLineEdit::Normal);
        members.click(1, 2);
        EXPECT_EQ(members.editor().text(), QString());
        members.press(14);
        members.press(16);
        EXPECT_EQ(messages.texts(), step.stores ? QStringList{Saved} : QStringList());
        messages.clear();
        EXPECT_TRUE(signsIn(TestProgramFolder::MemberName, u(step.savedPassword)));
        EXPECT_TRUE(IsPasswordHashText(storedPasswords().value(0)));
    }
}

TEST_F(MemberList, TypingAfterTheKeyboardMovedStaysInTheCoveredCell) {
    MembersUnderTest members;
    members.click(1, 2);
    QTest::keyClick(&members.grid(), Qt::Key_Left);
    QTest::keyClicks(&members.editor(), QStringLiteral("hidden"));
    EXPECT_EQ(members.column(1), QStringList{TestProgramFolder::MemberName});
    EXPECT_EQ(members.grid().TextMatrix(1, 2), MemberPasswords::Mask);
    EXPECT_EQ(members.column(3), QStringList{QString()});
}

TEST_F(MemberList, ARowWithoutPasswordRefusesTheSaveAndChangesNothing) {
    MembersUnderTest members;
    ScriptedMessages messages;
    const QStringList before = TableText(Members);
    members.press(14);
    members.type(2, 1, QStringLiteral("B"));
    members.press(14);
    members.type(3, 1, QStringLiteral("C"));
    members.type(3, 2, QStringLiteral("pw"));
    members.press(16);
    EXPECT_EQ(messages.texts(), QStringList{u("第2行没有登陆密码，没有保存。")});
    EXPECT_EQ(TableText(Members), before);
    EXPECT_TRUE(members.isOpen(16));

    // A password without a name is refused the same way.
    messages.clear();
    members.type(2, 1, QString());
    members.type(2, 2, QStringLiteral("x"));
    members.press(16);
    EXPECT_EQ(messages.texts(), QStringList{u("第2行没有登陆用户名，没有保存。")});
    EXPECT_EQ(TableText(Members), before);
}

TEST_F(MemberList, SavesCompleteRowsInOrderAndTheyCanSignIn) {
    MembersUnderTest members;
    ScriptedMessages messages;
    members.press(14);
    members.type(2, 1, QStringLiteral("A"));
    members.type(2, 2, QStringLiteral("apw"));
    members.type(2, 3, u("备注A"));
    members.press(16);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    EXPECT_EQ(memberNames(), (QStringList{TestProgramFolder::MemberName, QStringLiteral("A")}));
    EXPECT_TRUE(signsIn(QStringLiteral("A"), QStringLiteral("apw")));
    EXPECT_FALSE(signsIn(QStringLiteral("A"), QStringLiteral("secret")));
    EXPECT_TRUE(signsIn(TestProgramFolder::MemberName, TestProgramFolder::MemberPassword));
    EXPECT_FALSE(members.isOpen(16));
    EXPECT_TRUE(members.isOpen(15));
    for (const QString& row : TableText(Members))
        EXPECT_FALSE(row.contains(QStringLiteral("apw")));
}

TEST_F(MemberList, APlainStoredPasswordIsHashedByTheNextSave) {
    addMember("旧", u("plain1"));
    ASSERT_TRUE(signsIn(u("旧"), u("plain1")));
    MembersUnderTest members;
    ScriptedMessages messages;
    const QString heldHash = storedPasswords().value(0);
    // A save of another member's row stores the untouched row's password hashed, never plain.
    members.type(1, MemberNoteColumn, u("管理"));
    members.press(16);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    const QStringList stored = storedPasswords();
    EXPECT_EQ(stored.value(0), heldHash);
    EXPECT_TRUE(IsPasswordHashText(stored.value(1)));
    EXPECT_TRUE(signsIn(u("旧"), u("plain1")));
}

// The password cell shows only a mask: each row stores the password the page holds for it. A row whose
// password was typed stores the hash of what was typed, an untouched one the stored hash exactly, renamed
// or not; and once saved, a row holds what it stored, so the next save stores the same again.
TEST_F(MemberList, EachRowStoresThePasswordHeldForItAndAnUntouchedOneKeepsItsHash) {
    struct Member {
        const char* name;
        QString password;
        // Typed over the name and over the password cell before the save; none leaves the cell as it is.
        const char* renamed;
        const char* typed;
    };
    const std::vector<Member> rows = {
        {"甲", u("pa"), nullptr, "new-a"},
        {"乙", u("pb"), "乙乙", nullptr},
        {"丙", u("pc"), nullptr, nullptr},
        {"丁", u("pd"), "丁丁", "new-d"},
    };
    QStringList heldBefore{storedPasswords().value(0)};
    for (const Member& row : rows) {
        addMember(row.name, MakePasswordHashText(row.password));
        heldBefore << storedPasswords().constLast();
    }
    MembersUnderTest members;
    ScriptedMessages messages;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = int(i) + 2;
        if (rows[i].renamed != nullptr) members.type(row, 1, u(rows[i].renamed));
        if (rows[i].typed != nullptr) members.type(row, 2, QString::fromLatin1(rows[i].typed));
    }
    members.press(16);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    messages.clear();

    const QStringList stored = storedPasswords();
    ASSERT_EQ(stored.size(), qsizetype(rows.size() + 1));
    EXPECT_EQ(stored[0], heldBefore[0]) << "the member no one touched";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Member& row = rows[i];
        SCOPED_TRACE(row.name);
        const QString name = u(row.renamed != nullptr ? row.renamed : row.name);
        if (row.typed == nullptr) {
            EXPECT_EQ(stored[qsizetype(i) + 1], heldBefore[qsizetype(i) + 1]);
        } else {
            EXPECT_TRUE(IsPasswordHashText(stored[qsizetype(i) + 1]));
            EXPECT_TRUE(signsIn(name, QString::fromLatin1(row.typed)));
            EXPECT_FALSE(signsIn(name, row.password));
        }
    }
    EXPECT_EQ(members.column(2), QStringList(qsizetype(rows.size() + 1), MemberPasswords::Mask));

    // Saved again, the rows hold just what the members hold: nothing is stored or said.
    members.press(14);
    members.press(16);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(storedPasswords(), stored);
}

TEST_F(MemberList, NeverLeavesTheTableWithoutAMemberWhoCanSignIn) {
    MembersUnderTest members;
    ScriptedMessages messages;
    members.click(1, 1);
    members.press(15);
    EXPECT_EQ(messages.texts(), QStringList{KeepOne});
    EXPECT_EQ(memberNames(), QStringList{TestProgramFolder::MemberName});

    messages.clear();
    members.type(1, 1, QString());
    members.type(1, 2, QString());
    members.press(14);
    members.press(16);
    EXPECT_EQ(messages.texts(), QStringList{u("第1行没有登陆用户名，没有保存。")});
    EXPECT_EQ(memberNames(), QStringList{TestProgramFolder::MemberName});
}

// Whether the member of row 1 may go depends on whether another member can sign in: one with a name and
// a password. A name alone, an empty password or a password without a name is no such member.
TEST_F(MemberList, DeletingTheLastMemberWhoCanSignInIsRefused) {
    struct Case {
        const char* what;
        QVariant otherName, otherPassword;
        bool refused;
    };
    const Case cases[] = {
        {"beside a name without a password", u("无密码"), QVariant(), true},
        {"beside a name with an empty password", u("空密码"), u(""), true},
        {"beside a password without a name", QVariant(), MakePasswordHashText(u("pw")), true},
        {"beside a member who can sign in", u("有密码"), MakePasswordHashText(u("pw")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder own;
        // Stored as given: an empty text is not the same as no value.
        Connection::of(own.databasePath())
            .execute(QStringLiteral("insert into 成员表 (用户名, 用户密码) values (?, ?)"),
                     {c.otherName, c.otherPassword});
        const QStringList before = TableText(Members);
        MembersUnderTest members;
        ScriptedMessages messages;
        if (!c.refused) messages.answerYes();
        members.click(1, 1);
        members.press(15);
        if (c.refused) {
            EXPECT_EQ(messages.texts(), QStringList{KeepOne});
            EXPECT_EQ(TableText(Members), before);
            EXPECT_EQ(members.column(1).value(0), TestProgramFolder::MemberName);
            EXPECT_TRUE(signsIn(TestProgramFolder::MemberName, TestProgramFolder::MemberPassword));
        } else {
            EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
            EXPECT_EQ(memberNames(), QStringList{c.otherName.toString()});
        }
    }
}

// Deleting a member wherever it stands leaves every other member with their own password, also once the
// list is saved again and each row's password is written from what the page holds for it.
TEST_F(MemberList, DeletingAMemberLeavesEveryOtherWithTheirOwnPassword) {
    const char* names[] = {"甲", "乙", "丙", "丁"};
    const QString passwords[] = {u("pa"), u("pb"), u("pc"), u("pd")};
    for (int deleted = 1; deleted <= 5; ++deleted) {
        SCOPED_TRACE(deleted);
        TestProgramFolder own;
        QStringList everyName{TestProgramFolder::MemberName};
        QStringList everyPassword{TestProgramFolder::MemberPassword};
        for (size_t k = 0; k < std::size(names); ++k) {
            addMember(names[k], MakePasswordHashText(passwords[k]));
            everyName << u(names[k]);
            everyPassword << passwords[k];
        }
        MembersUnderTest members;
        ScriptedMessages messages;
        members.click(deleted, 1);
        messages.answerYes();
        members.press(15);
        EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
        messages.clear();
        everyName.removeAt(deleted - 1);
        everyPassword.removeAt(deleted - 1);
        EXPECT_EQ(memberNames(), everyName);
        EXPECT_EQ(members.column(1), everyName);

        // The delete stored the list: the save after it finds nothing to store and says nothing.
        members.press(14);
        members.press(16);
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(memberNames(), everyName);
        for (qsizetype k = 0; k < everyName.size(); ++k) {
            SCOPED_TRACE(everyName[k].toStdString());
            EXPECT_TRUE(signsIn(everyName[k], everyPassword[k]));
            // Nor does a neighbour's password open it.
            const qsizetype other = (k + 1) % everyName.size();
            EXPECT_FALSE(signsIn(everyName[k], everyPassword[other]));
        }
    }
}

TEST_F(MemberList, DeleteAfterARefusedSaveRemovesTheMemberTheRowShows) {
    addMember("二", u("pw2"));
    MembersUnderTest members;
    ScriptedMessages messages;
    // Row 3 is left without a name: the save is refused and nothing is stored.
    members.press(14);
    members.type(3, 3, u("只有备注"));
    members.type(3, 2, QStringLiteral("pw3"));
    members.press(16);
    EXPECT_EQ(messages.texts(), QStringList{u("第3行没有登陆用户名，没有保存。")});
    // Mended and saved: the rows now stand for the records they were stored as.
    messages.clear();
    members.type(3, 1, u("三"));
    members.press(16);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    messages.clear();
    EXPECT_EQ(memberNames(), (QStringList{TestProgramFolder::MemberName, u("二"), u("三")}));

    members.click(2, 1);
    messages.answerYes();
    members.press(15);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    EXPECT_EQ(memberNames(), (QStringList{TestProgramFolder::MemberName, u("三")}));
    EXPECT_EQ(members.column(1), (QStringList{TestProgramFolder::MemberName, u("三")}));
    EXPECT_EQ(members.column(2), (QStringList{MemberPasswords::Mask, MemberPasswords::Mask}));
    EXPECT_TRUE(signsIn(u("三"), QStringLiteral("pw3")));
}

std::vector<ChartCanvas::Drawn> filledBoxes(const ChartCanvas& chart) {
    std::vector<ChartCanvas::Drawn> found;
    for (const ChartCanvas::Drawn& item : chart.drawn())
        if (item.kind == ChartCanvas::Drawn::Kind::FilledBox) found.push_back(item);
    return found;
}

TEST_F(MemberList, ChartPairsEachMembersIncomeAndExpensesOnOneScale) {
    folder.addArtwork();
    addMember("无账", u("x"));
    addEntry("收入表", "测试员", 300);
    addEntry("收入表", "测试员", 100.5);
    addEntry("支出表", "测试员", 500);
    addEntry("支出表", "别人", 9000);
    MembersUnderTest members;
    const ChartCanvas& chart = *members.tab().Chart;
    EXPECT_EQ(PrintedNames(chart), (QStringList{TestProgramFolder::MemberName, u("无账")}));
    const auto boxes = filledBoxes(chart);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].colour, QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(boxes[0].to.y(), 400.5);
    EXPECT_EQ(boxes[1].colour, QColor(0, 0, 255));
    EXPECT_DOUBLE_EQ(boxes[1].to.y(), 500);
    EXPECT_DOUBLE_EQ(boxes[2].to.y(), 0);
    EXPECT_DOUBLE_EQ(boxes[3].to.y(), 0);
    // The pairs share the range from w to M = 500: w = 125.
    EXPECT_DOUBLE_EQ(boxes[0].from.x(), 125);
    EXPECT_DOUBLE_EQ(boxes[3].to.x(), 500);
    render(members.window, QStringLiteral("member-list.png"));
}

// A delete takes the member out of the chart, and a save charts the members as it stored them, as the
// tab opened afresh charts them; a name typed and not saved is not charted.
TEST_F(MemberList, AfterADeleteOrASaveTheChartPairsTheMembersAsStored) {
    addMember("甲", u("pa"));
    addMember("乙", u("pb"));
    addEntry("收入表", "甲", 30);
    addEntry("支出表", "乙", 20);
    addEntry("收入表", "丙", 50);
    MembersUnderTest members;
    const ChartCanvas& chart = *members.tab().Chart;
    EXPECT_EQ(PrintedNames(chart), (QStringList{TestProgramFolder::MemberName, u("甲"), u("乙")}));
    ScriptedMessages messages;

    members.type(3, 1, u("丙"));
    members.click(2, 1);
    messages.answerYes();
    members.press(15);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    messages.clear();
    EXPECT_EQ(members.column(1), (QStringList{TestProgramFolder::MemberName, u("丙")}));
    EXPECT_EQ(PrintedNames(chart), (QStringList{TestProgramFolder::MemberName, u("乙")}));
    EXPECT_EQ(filledBoxes(chart).size(), 4u);

    members.press(16);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    const QStringList saved = PrintedNames(chart);
    EXPECT_EQ(saved, (QStringList{TestProgramFolder::MemberName, u("丙")}));
    std::vector<double> heights;
    for (const ChartCanvas::Drawn& bar : filledBoxes(chart))
        heights.push_back(bar.to.y());
    EXPECT_EQ(heights, (std::vector<double>{0, 0, 50, 0}));
    render(members.window, QStringLiteral("member-list-after-save.png"));
    members.page.ShowMembersPage();
    EXPECT_EQ(PrintedNames(chart), saved);
}

// Each name's bars take every entry whose payer the payer field takes for that name, Latin letters in
// either case, to the cent; a name twice in the list has its sums twice.
TEST_F(MemberList, ChartSumsTakeEveryEntryThePayerFieldTakesForTheName) {
    addEntry("收入表", "Bob", 10.1);
    addEntry("收入表", "bob", 5.2);
    addEntry("收入表", "Bob ", 1000);
    addEntry("支出表", "BOB", 3);
    addEntry("支出表", "Ä", 7);
    const PairedBarSeries series =
        MemberTotalsSeries(Database::ofProgramFolder(), {u("bOB"), u("无账"), u("ä"), u("Ä"), u("Bob")});
    EXPECT_EQ(series.first, (std::vector<double>{15.3, 0, 0, 0, 15.3}));
    EXPECT_EQ(series.second, (std::vector<double>{3, 0, 0, 7, 3}));
}

TEST_F(MemberList, ChartWithoutAnyEntriesShowsTheEmptyFrame) {
    folder.addArtwork();
    MembersUnderTest members;
    const ChartCanvas& chart = *members.tab().Chart;
    EXPECT_EQ(PrintedNames(chart), QStringList{u("成员")});
    bool captionAt = false;
    for (const ChartCanvas::Drawn& item : chart.drawn())
        if (item.kind == ChartCanvas::Drawn::Kind::Text)
            captionAt = qFuzzyCompare(item.from.x(), 5.5) && qFuzzyCompare(item.from.y(), -0.2);
    EXPECT_TRUE(captionAt);
    EXPECT_TRUE(filledBoxes(chart).empty());
    render(members.window, QStringLiteral("member-list-one-member.png"));
}

// The tab's own switch asks about a row typed: let go, the row goes and 保存 closes; called off, the row
// stays as typed, with 保存 open to store it.
TEST_F(MemberList, TheTabsOwnSwitchAsksThenDropsUnsavedRowsAndClosesSave) {
    for (const Answer answer : {Answer::No, Answer::Cancel}) {
        SCOPED_TRACE(int(answer));
        MembersUnderTest members;
        members.press(14);
        members.type(2, 1, QStringLiteral("unsaved"));
        EXPECT_TRUE(members.isOpen(16));
        ScriptedMessages messages;
        messages.answer(answer);
        members.page.ShowMemberListTab();
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("“家庭成员”中输入的内容还没有保存，是否保存？")});
        if (answer == Answer::Cancel) {
            EXPECT_EQ(members.column(1), (QStringList{TestProgramFolder::MemberName, u("unsaved")}));
            EXPECT_TRUE(members.isOpen(16));
            continue;
        }
        EXPECT_EQ(members.column(1), QStringList{TestProgramFolder::MemberName});
        EXPECT_FALSE(members.isOpen(16));
        EXPECT_FALSE(members.editor().isVisible());
        EXPECT_EQ(members.page.geometry(), QRect(PixelsFromTwips(360), PixelsFromTwips(1680),
                                                 PixelsFromTwips(14160), PixelsFromTwips(6870)));
    }
}

} // namespace

// 增加 under a list that only then outgrows its room: the row it adds, chosen with the box over it,
// stays in view as the scroll bars come (the one across too, which the one down narrows the list for).
TEST_F(MemberList, TheRowAddedAsTheListOutgrowsItsRoomStaysInView) {
    // With the folder's own member, as many as the list shows without scrolling.
    for (int i = 1; i <= 17; ++i)
        addMember(QStringLiteral("成员%1").arg(i).toUtf8().constData(), QStringLiteral("pw%1").arg(i));
    MembersUnderTest members;
    GridControl& grid = members.grid();
    QCoreApplication::processEvents();
    ASSERT_FALSE(grid.verticalScrollBar()->isVisible()) << "the stored members fit";

    members.press(14);
    QCoreApplication::processEvents();
    render(members.page, QStringLiteral("members-added-row-in-view.png"));
    ASSERT_TRUE(grid.horizontalScrollBar()->isVisible()) << "the added row brings the scroll bars";
    const int added = grid.Rows() - 1;
    EXPECT_EQ(grid.Row(), added);
    EXPECT_TRUE(RowInView(grid, added));
    QTest::keyClicks(&members.editor(), QStringLiteral("N"));
    EXPECT_EQ(grid.TextMatrix(added, 1), QStringLiteral("N"));
}
