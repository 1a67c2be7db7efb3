#include "data/Connection.h"
#include "data/MoneyText.h"
#include "data/ProgramFolder.h"
#include "members/MemberReportTab.h"
#include "members/MembersFixture.h"
#include "services/DatePickerDialog.h"
#include "services/PopupChoiceList.h"
#include "support/AwkwardAmounts.h"
#include "support/PickFirstDay.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <functional>

namespace {

const QStringList EntryHeaders = {u("项目"), u("收款人"), u("金额"), u("账户"), u("备注")};

// Two members' entries around December 2026: the first member's income on the range's first and last day
// and twice on one day, a day outside on either side, and the other member's on the first day.
void addEntries() {
    addMember("张三");
    addEntry("收入表", "2026-11-30", "测试员", 999, "工资");
    addEntry("收入表", "2026-12-01", "测试员", 100, "工资", "十二月");
    addEntry("收入表", "2026-12-01", "张三", 7, "奖金");
    addEntry("收入表", "2026-12-01", "测试员", 50.5, "奖金");
    addEntry("收入表", "2026-12-05", "测试员", 1234.5, "理财");
    addEntry("收入表", "2026-12-14", "测试员", 10, "红包");
    addEntry("收入表", "2026-12-15", "测试员", 888, "工资");
    addEntry("支出表", "2026-12-03", "张三", 30, "餐饮");
    addEntry("支出表", "2026-12-03", "测试员", 20.25, "交通");
    addEntry("支出表", "2026-12-09", "测试员", 3000, "房租");
}

struct ReportUnderTest {
    ReportUnderTest() { members.page.ShowMemberReportTab(); }

    MemberReportTab& tab() const { return *members.page.Report; }
    QStringList income() const { return MembersUnderTest::rows(*tab().MSF7); }
    QStringList expense() const { return MembersUnderTest::rows(*tab().MSF8); }
    QStringList incomeEntries() const { return MembersUnderTest::rows(*tab().MSF5); }
    QStringList expenseEntries() const { return MembersUnderTest::rows(*tab().MSF6); }
    QList<QStringList> all() const { return {income(), expense(), incomeEntries(), expenseEntries()}; }
    void boxes(const char* member, const char* from, const char* to) {
        tab().Text32[2]->setText(u(member));
        tab().Text32[0]->setText(u(from));
        tab().Text32[1]->setText(u(to));
    }
    void refresh() { QTest::mouseClick(tab().RefreshCaption, Qt::LeftButton); }

    FrozenClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
    MembersUnderTest members;
};

const QStringList BlankDays = {u("|")};
const QStringList BlankEntries = {u("||||")};

} // namespace

TEST(MemberReport, OpeningShowsTheFirstMembersMonthToDateAndTheEntriesOfEachListsFirstDay) {
    TestProgramFolder folder;
    folder.addArtwork();
    addEntries();
    ReportUnderTest shown;
    MemberReportTab& tab = shown.tab();
    EXPECT_TRUE(shown.members.page.tabView(2)->isVisible());
    EXPECT_EQ(tab.Text32[0]->text(), u("2026-12-1"));
    EXPECT_EQ(tab.Text32[1]->text(), u("2026-12-14"));
    EXPECT_EQ(tab.Text32[2]->text(), u("测试员"));
    EXPECT_EQ(shown.members.form.List1->Entries(), (QStringList{u("测试员"), u("张三")}));
    EXPECT_EQ(tab.Captions[0]->text(), u("从"));
    EXPECT_EQ(tab.Captions[1]->text(), u("到"));
    for (ImageControl* arrow : tab.Image2)
        EXPECT_EQ(arrow->faceName(), u("arrow.dll"));

    EXPECT_EQ(MembersUnderTest::headers(*tab.MSF7), (QStringList{u("日期"), u("收入")}));
    EXPECT_EQ(MembersUnderTest::headers(*tab.MSF8), (QStringList{u("日期"), u("支出")}));
    EXPECT_EQ(MembersUnderTest::headers(*tab.MSF5), EntryHeaders);
    EXPECT_EQ(MembersUnderTest::headers(*tab.MSF6), EntryHeaders);
    EXPECT_EQ(tab.MSF7->ColWidth(1), 2028);
    EXPECT_EQ(tab.MSF8->ColWidth(2), 2028);
    EXPECT_EQ(tab.MSF5->ColWidth(5), 1583);
    EXPECT_EQ(tab.MSF6->ColWidth(1), 1583);

    // Both ends of the range count, two entries of one day are one row, the other member's don't count.
    EXPECT_EQ(shown.income(),
              (QStringList{u("2026-12-01|￥150.50"), u("2026-12-05|￥1,234.50"), u("2026-12-14|￥10.00")}));
    EXPECT_EQ(shown.expense(), (QStringList{u("2026-12-03|￥20.25"), u("2026-12-09|￥3,000.00")}));
    // The day lists hold every member's entries of the first day of their list, the two lists' days apart.
    EXPECT_EQ(shown.incomeEntries(),
              (QStringList{u("工资|测试员|￥100.00|现金|十二月"), u("奖金|张三|￥7.00|现金|"),
                           u("奖金|测试员|￥50.50|现金|")}));
    EXPECT_EQ(shown.expenseEntries(),
              (QStringList{u("餐饮|张三|￥30.00|现金|"), u("交通|测试员|￥20.25|现金|")}));
    // The days whose entries are listed are the ones marked, and no entry is.
    EXPECT_EQ((std::vector<int>{tab.MSF7->Row(), tab.MSF8->Row(), tab.MSF5->Row(), tab.MSF6->Row()}),
              (std::vector<int>{1, 1, 0, 0}));
    render(shown.members.window, QStringLiteral("member-report.png"));
}

TEST(MemberReport, AClickOnADayListsThatDaysEntriesAndTheBlankRowListsNothing) {
    TestProgramFolder folder;
    addEntries();
    ReportUnderTest shown;
    MemberReportTab& tab = shown.tab();
    const QStringList firstExpenseDay = shown.expenseEntries();
    MembersUnderTest::clickRow(*tab.MSF7, 2);
    EXPECT_EQ(shown.incomeEntries(), QStringList{u("理财|测试员|￥1,234.50|现金|")});
    MembersUnderTest::clickRow(*tab.MSF7, 3);
    EXPECT_EQ(shown.incomeEntries(), QStringList{u("红包|测试员|￥10.00|现金|")});
    MembersUnderTest::clickRow(*tab.MSF8, 2);
    EXPECT_EQ(shown.expenseEntries(), QStringList{u("房租|测试员|￥3,000.00|现金|")});
    // A key move in either day list chooses its day as a click does.
    QTest::keyClick(tab.MSF7, Qt::Key_Up);
    EXPECT_EQ(shown.incomeEntries(), QStringList{u("理财|测试员|￥1,234.50|现金|")});
    QTest::keyClick(tab.MSF8, Qt::Key_Up);
    EXPECT_EQ(shown.expenseEntries(), firstExpenseDay);

    // A member without entries leaves each grid its blank row, and a click on it queries nothing.
    shown.boxes("张四", "2026-12-1", "2026-12-14");
    shown.refresh();
    EXPECT_EQ(shown.all(), (QList<QStringList>{BlankDays, BlankDays, BlankEntries, BlankEntries}));
    MembersUnderTest::clickRow(*tab.MSF7, 1);
    EXPECT_EQ(shown.incomeEntries(), BlankEntries);
}

TEST(MemberReport, ABoxThatNamesNoDayIsRefusedAndAReversedRangeShowsNothing) {
    TestProgramFolder folder;
    addEntries();
    ReportUnderTest shown;
    const QList<QStringList> opened = shown.all();
    ScriptedMessages messages;
    const struct {
        const char* from;
        const char* to;
    } bad[] = {{"某天", "2026-12-14"}, {"2026-12-1", ""}, {"2026-13-1", "2026-12-14"}};
    for (const auto& c : bad) {
        shown.boxes("张三", c.from, c.to);
        shown.refresh();
        EXPECT_EQ(messages.texts().size(), 1) << c.from << " " << c.to;
        EXPECT_EQ(shown.all(), opened) << c.from << " " << c.to;
        messages.clear();
    }

    shown.boxes("测试员", "2026-12-14", "2026-12-1");
    shown.refresh();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(shown.all(), (QList<QStringList>{BlankDays, BlankDays, BlankEntries, BlankEntries}));

    // The other member, over the boxes' new range; the day lists stay those of every member.
    shown.boxes("张三", "2026-12-1", "2026-12-3");
    shown.refresh();
    EXPECT_EQ(shown.income(), QStringList{u("2026-12-01|￥7.00")});
    EXPECT_EQ(shown.expense(), QStringList{u("2026-12-03|￥30.00")});
    EXPECT_EQ(shown.incomeEntries().size(), 3);
}

TEST(MemberReport, TheRefreshPictureAndItsCaptionEachRefreshOnce) {
    TestProgramFolder folder;
    addEntries();
    ReportUnderTest shown;
    MemberReportTab& tab = shown.tab();
    ProgramForm& form = shown.members.form;
    ASSERT_EQ(form.Image7[13], tab.RefreshButton);
    ASSERT_EQ(shown.members.page.Label17[13], tab.RefreshCaption);
    EXPECT_EQ(tab.RefreshCaption->text(), u("刷新"));

    ScriptedMessages messages;
    tab.Text32[0]->setText(u("某天"));
    for (QWidget* clicked :
         {static_cast<QWidget*>(tab.RefreshButton), static_cast<QWidget*>(tab.RefreshCaption)}) {
        QTest::mouseClick(clicked, Qt::LeftButton);
        EXPECT_EQ(messages.texts().size(), 1) << clicked->objectName().toStdString();
        messages.clear();
    }
    shown.boxes("张三", "2026-12-1", "2026-12-14");
    form.Commands.Run(CommandFamily::Image7, 13);
    EXPECT_EQ(shown.income(), QStringList{u("2026-12-01|￥7.00")});
}

TEST(MemberReport, TheArrowsOpenAndCloseTheMemberListAndTheDatePicker) {
    TestProgramFolder folder;
    addEntries();
    ReportUnderTest shown;
    MemberReportTab& tab = shown.tab();
    ProgramForm& form = shown.members.form;
    PopupChoiceList* list = form.List1;
    const auto release = [](ImageControl* arrow) {
        QTest::mouseRelease(arrow, Qt::RightButton, {}, QPoint(3, 3));
    };

    release(tab.Image2[0]);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->width(), tab.Text32[2]->width());
    const QPoint under = tab.Text32[2]->mapTo(&shown.members.window, QPoint(0, tab.Text32[2]->height()));
    EXPECT_EQ(list->pos(), under);
    EXPECT_EQ(list->Entries(), (QStringList{u("测试员"), u("张三")}));
    EXPECT_EQ(tab.Image2[0]->faceName(), u("arrow1.dll"));
    release(tab.Image2[0]);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(tab.Image2[0]->faceName(), u("arrow.dll"));
    release(tab.Image2[0]);
    list->ApplyPopupChoice(1);
    EXPECT_EQ(tab.Text32[2]->text(), u("张三"));
    EXPECT_FALSE(list->isVisible());
    // The grids wait for 刷新.
    EXPECT_EQ(shown.income().size(), 3);

    release(tab.Image2[2]);
    ASSERT_TRUE(form.Picker.IsLoaded());
    EXPECT_TRUE(form.Picker.window()->isVisible());
    EXPECT_EQ(tab.Image2[2]->faceName(), u("arrow1.dll"));
    const QString picked = PickFirstDay(form.Picker);
    EXPECT_EQ(tab.Text32[1]->text(), picked);

    release(tab.Image2[1]);
    release(tab.Image2[1]);
    EXPECT_FALSE(form.Picker.window()->isVisible());
    EXPECT_EQ(tab.Image2[1]->faceName(), u("arrow.dll"));

    // A click into the from box opens the picker for it; into the member box it does nothing.
    QTest::mouseClick(tab.Text32[2], Qt::LeftButton);
    EXPECT_FALSE(form.Picker.window()->isVisible());
    QTest::mouseClick(tab.Text32[0], Qt::LeftButton);
    EXPECT_TRUE(form.Picker.window()->isVisible());
    const QString pickedFrom = PickFirstDay(form.Picker);
    EXPECT_EQ(tab.Text32[0]->text(), pickedFrom);
}

// Neither the picker nor the member list takes the focus from the other, so the opening of either has
// to hide the other itself, whichever way the picker is opened; the one hidden opens again on its next
// click, and a day picked leaves the member box as it was; so do the two date arrows with each other.
TEST(MemberReport, OpeningTheDatePickerOrTheMemberListHidesTheOther) {
    TestProgramFolder folder;
    folder.addArtwork();
    addEntries();
    ReportUnderTest shown;
    MemberReportTab& tab = shown.tab();
    ProgramForm& form = shown.members.form;
    PopupChoiceList* list = form.List1;
    struct Opener {
        const char* what;
        std::function<void()> open;
        int box;
    };
    const Opener openers[] = {
        {"the from arrow", [&] { QTest::mouseRelease(tab.Image2[1], Qt::LeftButton, {}, QPoint(3, 3)); }, 0},
        {"the to arrow", [&] { QTest::mouseRelease(tab.Image2[2], Qt::LeftButton, {}, QPoint(3, 3)); }, 1},
        {"a click in the from box", [&] { QTest::mouseClick(tab.Text32[0], Qt::LeftButton); }, 0},
        {"a click in the to box", [&] { QTest::mouseClick(tab.Text32[1], Qt::LeftButton); }, 1},
    };
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.what);
        shown.members.page.ShowMemberReportTab();
        QTest::mouseRelease(tab.Image2[0], Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_TRUE(list->isVisible());
        ASSERT_TRUE(list->hasFocus());

        opener.open();
        ASSERT_TRUE(form.Picker.IsLoaded());
        EXPECT_TRUE(form.Picker.window()->isVisible());
        EXPECT_FALSE(list->isVisible());
        if (opener.box == 0) render(shown.members.window, QStringLiteral("member-report-picker-open.png"));

        QTest::mouseRelease(tab.Image2[0], Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_TRUE(list->isVisible());
        EXPECT_FALSE(form.Picker.window()->isVisible());
        if (opener.box == 0) render(shown.members.window, QStringLiteral("member-report-list-open.png"));
        opener.open();
        EXPECT_TRUE(form.Picker.window()->isVisible());
        EXPECT_FALSE(list->isVisible());

        const QString picked = PickFirstDay(form.Picker);
        EXPECT_EQ(tab.Text32[size_t(opener.box)]->text(), picked);
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(tab.Text32[2]->text(), u("测试员"));
    }

    // The picker opened by one date arrow closes the other date arrow, whose first click opens it again.
    for (int arrow : {2, 1, 2, 1}) {
        SCOPED_TRACE(arrow);
        QTest::mouseRelease(tab.Image2[size_t(arrow)], Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_TRUE(form.Picker.IsLoaded());
        EXPECT_TRUE(form.Picker.window()->isVisible());
        EXPECT_EQ(tab.Image2[size_t(arrow)]->faceName(), u("arrow1.dll"));
        EXPECT_EQ(tab.Image2[size_t(3 - arrow)]->faceName(), u("arrow.dll"));
    }
    const QString picked = PickFirstDay(form.Picker);
    EXPECT_EQ(tab.Text32[0]->text(), picked);
}

TEST(MemberReport, AHouseholdOfOneMemberWithoutEntries) {
    TestProgramFolder folder;
    folder.addArtwork();
    ReportUnderTest shown;
    EXPECT_EQ(shown.tab().Text32[2]->text(), u("测试员"));
    EXPECT_EQ(shown.all(), (QList<QStringList>{BlankDays, BlankDays, BlankEntries, BlankEntries}));
    render(shown.members.window, QStringLiteral("member-report-one-member.png"));
}

// The button and the arrows take their hover faces and get them back when the mouse moves on over the bar
// or the tab, and reopening the tab puts back the range and the first member whatever the boxes held.
TEST(MemberReport, FacesAreResetOverTheBarAndReopeningResetsTheBoxes) {
    TestProgramFolder folder;
    folder.addArtwork();
    addEntries();
    ReportUnderTest shown;
    MemberReportTab& tab = shown.tab();
    MembersPage& page = shown.members.page;
    EXPECT_EQ(page.tabPicture(2)->faceName(), u("ce.dll"));
    EXPECT_EQ(tab.DateRangeBar->objectName(), u("Frame1(41)"));
    EXPECT_EQ(page.tabView(2)->objectName(), u("Picture1(43)"));
    const auto moveOverBackground = [](QWidget* container) {
        const QPointF at(container->width() - 3, container->height() - 3);
        QMouseEvent move(QEvent::MouseMove, at, container->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(container, &move);
    };
    int x = 5;
    for (QWidget* container :
         {static_cast<QWidget*>(tab.DateRangeBar), static_cast<QWidget*>(page.tabView(2))}) {
        SCOPED_TRACE(container->objectName().toStdString());
        QTest::mouseMove(tab.RefreshButton, QPoint(x++, 5));
        ASSERT_EQ(tab.RefreshButton->faceName(), u("msmove.dll"));
        moveOverBackground(container);
        EXPECT_EQ(tab.RefreshButton->faceName(), u("dq.dll"));
        QTest::mouseMove(tab.Image2[1], QPoint(x++, 5));
        ASSERT_EQ(tab.Image2[1]->faceName(), u("arrow2.dll"));
        moveOverBackground(container);
        EXPECT_EQ(tab.Image2[1]->faceName(), u("arrow.dll"));
    }
    QTest::mousePress(tab.Image2[0], Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(tab.Image2[0]->faceName(), u("arrow1.dll"));
    QTest::mouseRelease(tab.Image2[0], Qt::LeftButton, {}, QPoint(3, 3));

    shown.boxes("张三", "2026-12-3", "2026-12-3");
    shown.refresh();
    page.ShowMemberReportTab();
    EXPECT_EQ(tab.Text32[0]->text(), u("2026-12-1"));
    EXPECT_EQ(tab.Text32[1]->text(), u("2026-12-14"));
    EXPECT_EQ(tab.Text32[2]->text(), u("测试员"));
    EXPECT_EQ(shown.income().size(), 3);
}

// A busy month: every day of the range a row, however many, with sums in the millions.
TEST(MemberReport, EveryDayOfABusyMonthIsOneRow) {
    TestProgramFolder folder;
    folder.addArtwork();
    for (int day = 1; day <= 14; ++day) {
        const QByteArray date = QStringLiteral("2026-12-%1").arg(day, 2, 10, QLatin1Char('0')).toUtf8();
        addEntry("收入表", date.constData(), "测试员", 1234567.89, "工资", "每月的工资");
        addEntry("收入表", date.constData(), "测试员", 0.11, "利息");
        addEntry("支出表", date.constData(), "测试员", 98765.4, "房租");
    }
    ReportUnderTest shown;
    ASSERT_EQ(shown.income().size(), 14);
    EXPECT_EQ(shown.income().last(), u("2026-12-14|￥1,234,568.00"));
    EXPECT_EQ(shown.expense().first(), u("2026-12-01|￥98,765.40"));
    EXPECT_EQ(shown.incomeEntries(),
              (QStringList{u("工资|测试员|￥1,234,567.89|现金|每月的工资"), u("利息|测试员|￥0.11|现金|")}));
    // The scroll bars come with the next turn of the event loop.
    QTest::qWait(50);
    render(shown.members.window, QStringLiteral("member-report-busy.png"));
}

// Amounts between two cents that another program stored: each day's sum is the sum of that day's
// entries as the list beside it shows them.
TEST(MemberReport, ADaysSumIsTheSumOfItsEntriesAsListed) {
    TestProgramFolder folder;
    AddHalfCentRecords();
    ReportUnderTest shown;
    shown.boxes("妈妈", "2026-12-1", "2026-12-14");
    shown.refresh();
    MemberReportTab& tab = shown.tab();
    const auto cents = [](const QString& shown) {
        const std::optional<qint64> parsed = ParseAmountCents(shown);
        EXPECT_TRUE(parsed.has_value()) << shown.toStdString();
        return parsed.value_or(0);
    };
    for (const auto& [days, entries] : {std::pair{tab.MSF7, tab.MSF5}, std::pair{tab.MSF8, tab.MSF6}}) {
        const QStringList sums = MembersUnderTest::rows(*days);
        ASSERT_EQ(sums.size(), 2);
        for (int row = 1; row <= 2; ++row) {
            SCOPED_TRACE(sums[row - 1].toStdString());
            MembersUnderTest::clickRow(*days, row);
            qint64 listed = 0;
            for (const QString& entry : MembersUnderTest::rows(*entries))
                if (const QString amount = entry.split(QLatin1Char('|'))[2]; !amount.isEmpty())
                    listed += cents(amount);
            EXPECT_EQ(cents(sums[row - 1].split(QLatin1Char('|'))[1]), listed);
        }
    }
}

// Dates other programs wrote ("2026-12-5", with a time of day, one digit for the month) lie on the day
// they name: each day is one row of its list, and a click on it lists every entry of that day, however
// its date is written.
TEST(MemberReport, ADayListsEveryEntryOfTheDayItsDateNamesHoweverWritten) {
    TestProgramFolder folder;
    addMember("张三");
    addEntry("收入表", "2026-12-05", "测试员", 100, "工资");
    addEntry("收入表", "2026-12-05", "张三", 7, "奖金");
    addEntry("收入表", "2026-12-05", "测试员", 50.5, "理财");
    addEntry("收入表", "2026-12-06", "测试员", 3, "红包");
    addEntry("支出表", "2026-12-09", "测试员", 30, "餐饮");
    addEntry("支出表", "2026-12-09", "张三", 20.25, "交通");
    // As the other programs stored them, past the program's own way of writing a date.
    const auto dated = [](const char* table, const char* item, const char* date) {
        Connection::of(ProgramFolder::file(DatabaseFileName))
            .execute(u("update %1 set 时间 = '%2' where 项目 = '%3'").arg(u(table), u(date), u(item)));
    };
    dated("收入表", "奖金", "2026-12-5");
    dated("收入表", "理财", "2026-12-05 08:30:00");
    dated("收入表", "红包", "2026-12-6");
    dated("支出表", "餐饮", "2026-12-9 20:15");
    ASSERT_EQ(TableFields(u("收入表"), u("时间")),
              (QStringList{u("2026-12-05"), u("2026-12-5"), u("2026-12-05 08:30:00"), u("2026-12-6")}));
    ReportUnderTest shown;
    MemberReportTab& tab = shown.tab();
    EXPECT_EQ(shown.income(), (QStringList{u("2026-12-05|￥150.50"), u("2026-12-06|￥3.00")}));
    EXPECT_EQ(shown.expense(), QStringList{u("2026-12-09|￥30.00")});
    const QStringList fifth{u("工资|测试员|￥100.00|现金|"), u("奖金|张三|￥7.00|现金|"),
                            u("理财|测试员|￥50.50|现金|")};
    const QStringList ninth{u("餐饮|测试员|￥30.00|现金|"), u("交通|张三|￥20.25|现金|")};
    EXPECT_EQ(shown.incomeEntries(), fifth);
    EXPECT_EQ(shown.expenseEntries(), ninth);
    MembersUnderTest::clickRow(*tab.MSF7, 2);
    EXPECT_EQ(shown.incomeEntries(), QStringList{u("红包|测试员|￥3.00|现金|")});
    MembersUnderTest::clickRow(*tab.MSF7, 1);
    EXPECT_EQ(shown.incomeEntries(), fifth);
}
