#include "AccountsFixture.h"
#include "accounts/AccountReportQueries.h"
#include "accounts/AccountReportTab.h"
#include "data/Database.h"
#include "data/FormatNumberText.h"
#include "data/MoneyText.h"
#include "data/Recordset.h"
#include "platform/ChartCanvas.h"
#include "services/DatePickerDialog.h"
#include "services/PopupChoiceList.h"
#include "support/AwkwardAmounts.h"
#include "support/FiguresPastCents.h"
#include "support/ManyEntries.h"
#include "support/OpenPickerFlags.h"
#include "support/OtherProgram.h"
#include "support/PickFirstDay.h"
#include "support/PrintQString.h"
#include "support/ProgramForm.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"
#include "support/WholeTotals.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

const QString Income = QStringLiteral("收入表");
const QString Expense = QStringLiteral("支出表");

void addEntry(const QString& table, const char* day, const char* item, const char* payer,
              const QVariant& amount, const char* account, const char* note = "") {
    AddRow(table, {{"时间", u(day)},
                   {"项目大类", u("其他")},
                   {"项目", u(item)},
                   {"收付款人", u(payer)},
                   {"金额", amount},
                   {"账户", u(account)},
                   {"备注", u(note)}});
}

// The accounts page of a main window with the shared pop-up list, its clicks run as the main window runs
// them, opened on its report tab; "today" is 2026-12-14.
struct ReportUnderTest {
    ReportUnderTest()
        : clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30))), form(&window),
          page(accountsEntry(), form, &window) {
        list = form.List1;
        window.resize(PixelsFromTwips(15360), PixelsFromTwips(9000));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        page.ShowAccountsPage();
        list->raise();
        page.ShowAccountReportTab();
    }

    AccountReportTab& tab() { return *page.Report; }
    GridControl& grid() { return *tab().MS21; }
    // Every data row, its columns from 1 joined by "|".
    QStringList rows() {
        QStringList texts;
        for (int r = 1; r < grid().Rows(); ++r) {
            QStringList cells;
            for (int c = 1; c < grid().Cols(); ++c)
                cells << grid().TextMatrix(r, c);
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }
    QStringList totals() {
        QStringList texts;
        for (int c = 1; c <= 4; ++c)
            texts << tab().totalsRow->TextMatrix(0, c);
        return texts;
    }
    // The account, the amount's caption and the amount.
    QStringList summary() {
        return {tab().AccountLabel->text(), tab().AmountCaption->text(), tab().AmountLabel->text()};
    }
    void query(const char* account, const char* from, const char* to, bool expense = false) {
        tab().Text25[0]->setText(u(account));
        tab().Text25[1]->setText(u(from));
        tab().Text25[2]->setText(u(to));
        (expense ? tab().ExpenseOption : tab().IncomeOption)->setChecked(true);
        QTest::mouseClick(tab().QueryCaption, Qt::LeftButton);
    }
    void click(int arrow) { QTest::mouseClick(form.Image1[arrow], Qt::LeftButton); }
    QStringList openFlags() const { return OpenPickerFlags(form.PickerOpenFlags); }
    bool pickerShown() const { return form.Picker.IsLoaded() && form.Picker.window()->isVisible(); }
    void choose(const QString& entry) {
        const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << entry.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    }

    FrozenClock clock;
    QWidget window;
    ProgramForm form;
    AccountsPage page;
    PopupChoiceList* list = nullptr;
};

// Income of two accounts over three days, one entry without an amount, and an expense.
void addEntries() {
    addEntry(Income, "2026-12-02", "工资", "爸爸", 100, "现金", "十二月");
    addEntry(Income, "2026-11-20", "奖金", "妈妈", 250.5, "银行卡");
    addEntry(Income, "2026-12-02", "工资", "爸爸", 0, "现金");
    addEntry(Income, "2026-12-10", "利息", "爸爸", QVariant(), "银行卡");
    addEntry(Expense, "2026-12-05", "餐饮", "妈妈", 1234.5, "现金");
}

} // namespace

TEST(AccountReport, AnEmptyTableShowsAnEmptyReportLaidOutForItsRows) {
    TestProgramFolder folder;
    folder.addArtwork();
    ReportUnderTest shown;
    AccountReportTab& tab = shown.tab();
    EXPECT_TRUE(shown.page.tabView(3)->isVisible());
    EXPECT_FALSE(shown.page.tabView(1)->isVisible());
    EXPECT_EQ(tab.Text25[0]->text(), u("全部账户"));
    EXPECT_EQ(tab.Text25[1]->text(), u("2026-12-1"));
    EXPECT_EQ(tab.Text25[2]->text(), u("2026-12-14"));
    EXPECT_TRUE(tab.IncomeOption->isChecked());
    EXPECT_EQ(shown.summary(), (QStringList{u("全部账户"), u("收入金额："), u("0.00元")}));

    GridControl& grid = shown.grid();
    ASSERT_EQ(grid.Cols(), 6);
    EXPECT_EQ(grid.Rows(), 2);
    const QStringList headers{u("时间"), u("项目"), u("收付款人"), u("金额"), u("备注")};
    const int widths[] = {200, 1481, 1481, 1481, 1481, 2777};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(grid.ColWidth(c), widths[c]) << c;
        if (c > 0) {
            EXPECT_EQ(grid.TextMatrix(0, c), headers[c - 1]);
        }
    }
    EXPECT_EQ(shown.rows(), QStringList{u("||||")});
    // The blank row is no record.
    EXPECT_EQ(shown.totals(),
              (QStringList{u("总计：0次记录"), u("项目数：0"), u("成员数：0"), u("总额：￥0.0")}));

    GridControl& totals = *tab.totalsRow;
    EXPECT_EQ(totals.Cols(), 6);
    EXPECT_EQ(totals.Rows(), 2);
    const int totalWidths[] = {200, 1466, 1466, 1466, 1466, 2809};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(totals.ColWidth(c), totalWidths[c]) << c;
    EXPECT_EQ(totals.Left(), grid.Left());
    EXPECT_EQ(totals.Height(), 300);
    for (ImageControl* arrow : tab.Arrows)
        EXPECT_EQ(arrow->faceName(), u("arrow.dll"));
    render(shown.window, QStringLiteral("account-report-empty.png"));
}

TEST(AccountReport, OpeningListsTheIncomeOfEveryAccountOverEveryDate) {
    TestProgramFolder folder;
    folder.addArtwork();
    addEntries();
    ReportUnderTest shown;
    EXPECT_EQ(shown.rows(),
              (QStringList{u("2026-11-20|奖金|妈妈|￥250.50|"), u("2026-12-02|工资|爸爸|￥100.00|十二月"),
                           u("2026-12-02|工资|爸爸|￥0.00|"), u("2026-12-10|利息|爸爸||")}));
    EXPECT_EQ(shown.totals(),
              (QStringList{u("总计：4次记录"), u("项目数：3"), u("成员数：2"), u("总额：￥350.5")}));
    EXPECT_EQ(shown.summary(), (QStringList{u("全部账户"), u("收入金额："), u("￥350.50元")}));
    // One point a day in the line chart, the first and last day named under it.
    QStringList points;
    QStringList days;
    for (const ChartCanvas::Drawn& item : shown.page.Report->LineChart->drawn()) {
        if (item.kind == ChartCanvas::Drawn::Kind::Circle) points << QString::number(item.from.y());
        if (item.kind == ChartCanvas::Drawn::Kind::Text && item.text.endsWith(u("日"))) days << item.text;
    }
    EXPECT_EQ(points, (QStringList{u("250.5"), u("100"), u("0")}));
    EXPECT_EQ(days, (QStringList{u("11-20日"), u("12-10日")}));
    render(shown.window, QStringLiteral("account-report.png"));

    // Opening it again shows the same, not twice over.
    shown.page.ShowAccountReportTab();
    EXPECT_EQ(shown.rows().size(), 4);
    EXPECT_EQ(shown.totals()[0], u("总计：4次记录"));
}

// Records another program stored with nothing the list shows fill wholly blank rows; the fill keeps every
// one of them, the last included, and only the blank row of an empty list stands for no record.
TEST(AccountReport, EveryRecordKeepsItsRowHoweverBlankItIs) {
    TestProgramFolder folder;
    for (int i = 0; i < 2; ++i)
        AddRow(Income, {{"账户", u("现金")}});
    ReportUnderTest shown;
    EXPECT_EQ(shown.rows(), (QStringList{u("||||"), u("||||")}));
    EXPECT_EQ(shown.totals().at(0), u("总计：2次记录"));
    // The rows stay for the records, whatever else is read alongside.
    addEntry(Income, "2026-12-02", "工资", "爸爸", 100, "现金");
    shown.page.ShowAccountReportTab();
    EXPECT_EQ(shown.rows(), (QStringList{u("||||"), u("||||"), u("2026-12-02|工资|爸爸|￥100.00|")}));
    EXPECT_EQ(shown.totals().at(0), u("总计：3次记录"));
}

TEST(AccountReport, QueryShowsTheAccountAndKindTheBarNamesTheListKeptToItsDates) {
    TestProgramFolder folder;
    addEntries();
    addEntry(Income, "2026-12-03", "红包", "奶奶", 88, "a'b");
    AddRow(Expense, {{"时间", u("2026-12-12")}, {"项目", u("礼金")}, {"收付款人", u("奶奶")}, {"金额", 20}});
    ReportUnderTest shown;
    struct Case {
        const char* account;
        const char* from;
        const char* to;
        bool expense;
        QStringList rows;
        QStringList totals;
        QStringList summary;
    };
    const Case cases[] = {
        // Every account within the dates, written without leading zeros; the counts and the amount stay
        // over every date.
        {"全部账户",
         "2026-12-1",
         "2026-12-9",
         false,
         {u("2026-12-02|工资|爸爸|￥100.00|十二月"), u("2026-12-02|工资|爸爸|￥0.00|"),
          u("2026-12-03|红包|奶奶|￥88.00|")},
         {u("总计：3次记录"), u("项目数：4"), u("成员数：3"), u("总额：￥188.0")},
         {u("全部账户"), u("收入金额："), u("￥438.50元")}},
        // One account: every figure keeps to it.
        {"银行卡",
         "2026-1-1",
         "2026-12-31",
         false,
         {u("2026-11-20|奖金|妈妈|￥250.50|"), u("2026-12-10|利息|爸爸||")},
         {u("总计：2次记录"), u("项目数：2"), u("成员数：2"), u("总额：￥250.5")},
         {u("银行卡"), u("收入金额："), u("￥250.50元")}},
        // A name with a quote is a name like any other.
        {"a'b",
         "2026-12-1",
         "2026-12-31",
         false,
         {u("2026-12-03|红包|奶奶|￥88.00|")},
         {u("总计：1次记录"), u("项目数：1"), u("成员数：1"), u("总额：￥88.0")},
         {u("a'b"), u("收入金额："), u("￥88.00元")}},
        {"现金",
         "2026-12-1",
         "2026-12-31",
         true,
         {u("2026-12-05|餐饮|妈妈|￥1,234.50|")},
         {u("总计：1次记录"), u("项目数：1"), u("成员数：1"), u("总额：￥1,234.5")},
         {u("现金"), u("支出金额："), u("￥1,234.50元")}},
        // A from-date after the to-date holds no day.
        {"现金",
         "2026-12-31",
         "2026-12-1",
         false,
         {u("||||")},
         {u("总计：0次记录"), u("项目数：1"), u("成员数：1"), u("总额：￥0.0")},
         {u("现金"), u("收入金额："), u("￥100.00元")}},
        // An account without entries, and the empty box, which names the entries without an account.
        {"信用卡",
         "2026-1-1",
         "2026-12-31",
         false,
         {u("||||")},
         {u("总计：0次记录"), u("项目数：0"), u("成员数：0"), u("总额：￥0.0")},
         {u("信用卡"), u("收入金额："), u("0.00元")}},
        {"",
         "2026-1-1",
         "2026-12-31",
         true,
         {u("2026-12-12|礼金|奶奶|￥20.00|")},
         {u("总计：1次记录"), u("项目数：1"), u("成员数：1"), u("总额：￥20.0")},
         {u(""), u("支出金额："), u("￥20.00元")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + " " + c.from + " " + c.to);
        shown.query(c.account, c.from, c.to, c.expense);
        EXPECT_EQ(shown.rows(), c.rows);
        EXPECT_EQ(shown.totals(), c.totals);
        EXPECT_EQ(shown.summary(), c.summary);
    }

    // The picture runs the query as its caption does, and asking again gives the same total.
    shown.query("全部账户", "2026-11-1", "2026-12-31", true);
    QTest::mouseClick(shown.tab().QueryButton, Qt::LeftButton);
    EXPECT_EQ(shown.totals()[3], u("总额：￥1,254.5"));
    render(shown.window, QStringLiteral("account-report-expense.png"));

    // Opening the tab again shows the income of every account, but keeps the account chosen; opening the
    // page puts every account back.
    shown.tab().Text25[0]->setText(u("现金"));
    shown.page.ShowAccountReportTab();
    EXPECT_EQ(shown.summary(), (QStringList{u("全部账户"), u("收入金额："), u("￥438.50元")}));
    EXPECT_TRUE(shown.tab().IncomeOption->isChecked());
    EXPECT_EQ(shown.tab().Text25[1]->text(), u("2026-12-1"));
    EXPECT_EQ(shown.tab().Text25[0]->text(), u("现金"));
    shown.page.ShowAccountsPage();
    EXPECT_EQ(shown.tab().Text25[0]->text(), u("全部账户"));
}

// Names compare as the fields store them, without regard to the case of Latin letters: the report of
// "ICBC" holds the entries under "icbc", as the account's total does, and "Bonus" and "bonus" are one
// item.
TEST(AccountReport, AnAccountNamesItsEntriesWhateverTheCaseOfTheirLatinLetters) {
    TestProgramFolder folder;
    addEntry(Income, "2026-12-02", "Bonus", "爸爸", 100, "ICBC");
    addEntry(Income, "2026-12-03", "bonus", "妈妈", 50.25, "icbc");
    addEntry(Income, "2026-12-03", "工资", "Mum", 9, "ICBC2");
    ReportUnderTest shown;
    // A month, found through the date index, and a long period, read through the table.
    for (const char* from : {"2026-12-1", "2024-1-1"}) {
        SCOPED_TRACE(from);
        shown.query("ICBC", from, "2026-12-31");
        EXPECT_EQ(shown.rows(),
                  (QStringList{u("2026-12-02|Bonus|爸爸|￥100.00|"), u("2026-12-03|bonus|妈妈|￥50.25|")}));
        EXPECT_EQ(shown.totals(),
                  (QStringList{u("总计：2次记录"), u("项目数：1"), u("成员数：2"), u("总额：￥150.3")}));
        EXPECT_EQ(shown.summary(), (QStringList{u("ICBC"), u("收入金额："), u("￥150.25元")}));
        QStringList points;
        for (const ChartCanvas::Drawn& item : shown.tab().LineChart->drawn())
            if (item.kind == ChartCanvas::Drawn::Kind::Circle) points << QString::number(item.from.y());
        EXPECT_EQ(points, (QStringList{u("100"), u("50.25")}));
    }
}

// Other programs write a day in several forms. The list and the chart go by the day each date names:
// "2026-12-1" lies before "2026-12-07", one day written two ways is one point, a date with a time of day
// lies on its day, and a date that names no day comes first in the list and is on no day of the chart;
// over every date and kept to a period alike.
TEST(AccountReport, TheListAndTheChartGoByTheDayEachDateNames) {
    TestProgramFolder folder;
    {
        const OtherProgram other(folder.databasePath(),
                                 "insert into 收入表 (时间, 项目, 金额) values "
                                 "('2026-12-07', '七日', 10), ('2026-12-1', '一日短', 20), "
                                 "('2026-12-01', '一日', 5), ('2026-12-7 08:30:00', '七日早', 1), "
                                 "('abc', '无日', 3);");
        ASSERT_TRUE(other.ready());
    }
    ReportUnderTest shown;
    const auto datesAndItems = [&] {
        QStringList texts;
        for (int r = 1; r < shown.grid().Rows(); ++r)
            texts << shown.grid().TextMatrix(r, 1) + u("|") + shown.grid().TextMatrix(r, 2);
        return texts;
    };
    const auto chart = [&] {
        QStringList drawn;
        for (const ChartCanvas::Drawn& item : shown.tab().LineChart->drawn()) {
            if (item.kind == ChartCanvas::Drawn::Kind::Circle) drawn << QString::number(item.from.y());
            if (item.kind == ChartCanvas::Drawn::Kind::Text && item.text.endsWith(u("日"))) drawn << item.text;
        }
        return drawn;
    };
    EXPECT_EQ(datesAndItems(), (QStringList{u("abc|无日"), u("2026-12-1|一日短"), u("2026-12-01|一日"),
                                            u("2026-12-07|七日"), u("2026-12-7 08:30:00|七日早")}));
    EXPECT_EQ(chart(), (QStringList{u("25"), u("12-01日"), u("11"), u("12-07日")}));
    EXPECT_EQ(shown.summary()[2], u("￥39.00元"));

    shown.query("全部账户", "2026-12-1", "2026-12-31");
    EXPECT_EQ(datesAndItems(), (QStringList{u("2026-12-01|一日"), u("2026-12-1|一日短"), u("2026-12-07|七日"),
                                            u("2026-12-7 08:30:00|七日早")}));
    EXPECT_EQ(chart(), (QStringList{u("25"), u("12-01日"), u("11"), u("12-07日")}));
    EXPECT_EQ(shown.summary()[2], u("￥39.00元"));
}

// The database sums each day and the account's amount in cents; they are the sums of the amounts read
// one by one and rounded to the cent.
TEST(AccountReport, SumsAreThoseOfTheAmountsReadOneByOne) {
    TestProgramFolder folder;
    AddEntriesWithAwkwardAmounts(Income);
    ReportUnderTest shown;
    const std::map<QString, qint64> days = PerEntryCents(Income, u("时间"));
    QStringList expectedPoints;
    qint64 total = 0;
    for (const auto& [day, cents] : days) {
        expectedPoints << QString::number(CentsToAmount(cents));
        total += cents;
    }
    QStringList points;
    for (const ChartCanvas::Drawn& item : shown.tab().LineChart->drawn())
        if (item.kind == ChartCanvas::Drawn::Kind::Circle) points << QString::number(item.from.y());
    EXPECT_EQ(points, expectedPoints);
    EXPECT_EQ(shown.summary()[2], FormatNumberText(CentsToAmount(total), MoneyFormat::Yuan2) + u("元"));
    EXPECT_EQ(shown.totals()[3], u("总额：") + FormatNumberText(CentsToAmount(total), MoneyFormat::Yuan1));

    const std::map<QString, qint64> accounts = PerEntryCents(Income, u("账户"));
    shown.query("ICBC", "2026-12-1", "2026-12-31");
    const qint64 icbc = accounts.at(u("ICBC")) + accounts.at(u("icbc"));
    EXPECT_EQ(shown.summary()[2], FormatNumberText(CentsToAmount(icbc), MoneyFormat::Yuan2) + u("元"));
    EXPECT_EQ(shown.totals()[3], u("总额：") + FormatNumberText(CentsToAmount(icbc), MoneyFormat::Yuan1));
    EXPECT_EQ(shown.totals()[0], u("总计：5次记录"));
}

// Over every date the figures are counted from the listed entries; they are those the database adds
// up: odd dates (none, empty, a number) on no day but in the total, names differing only in the case of
// Latin letters one name, empty and textual amounts as they read.
TEST(AccountReportQueries, FiguresCountedFromTheListAreThoseTheDatabaseAddsUp) {
    TestProgramFolder folder;
    AddEntriesWithAwkwardAmounts(Income);
    {
        const OtherProgram other(
            folder.databasePath(),
            "insert into 收入表 (时间, 项目, 收付款人, 金额, 账户) values "
            "(null, 'Bonus', 'Mum', 5, 'ICBC'), ('', 'bonus', 'mum', '3元', 'ICBC'), "
            "(20261205, null, null, 1.25, 'icbc'), ('2026-12-06', 'x', '', null, 'ICBC');");
        ASSERT_TRUE(other.ready());
    }
    const Database& database = Database::ofProgramFolder();
    for (const std::optional<QString>& account :
         {std::optional<QString>(), std::optional<QString>(u("ICBC"))}) {
        SCOPED_TRACE(account.value_or(u("全部账户")).toStdString());
        const AccountReportScope scope{Income, account, std::nullopt};
        Recordset listed = AccountReportEntries(database, scope);
        const AccountReportFigures counted = FiguresOfListedEntries(listed);
        const AccountReportFigures added = ReadAccountReportFigures(database, scope);
        EXPECT_EQ(counted.items, added.items);
        EXPECT_EQ(counted.members, added.members);
        EXPECT_EQ(counted.total.cents(), added.total.cents());
        EXPECT_TRUE(counted.total.cents().has_value());
        EXPECT_EQ(counted.days.days, added.days.days);
        EXPECT_EQ(counted.days.totals, added.days.totals);
        EXPECT_GE(counted.days.days.size(), 3);
        EXPECT_FALSE(counted.days.days.contains(QString()));
    }
    // No entry at all: nothing counted, no sum.
    const AccountReportScope none{Expense, std::nullopt, std::nullopt};
    Recordset nothing = AccountReportEntries(database, none);
    const AccountReportFigures empty = FiguresOfListedEntries(nothing);
    EXPECT_EQ(empty.items, 0);
    EXPECT_EQ(empty.members, 0);
    EXPECT_TRUE(empty.total.isEmpty());
    EXPECT_TRUE(empty.days.days.isEmpty());
    EXPECT_TRUE(ReadAccountReportFigures(database, none).total.isEmpty());
}

TEST(AccountReport, ADateBoxThatNamesNoDayIsRefusedAndTheReportStays) {
    TestProgramFolder folder;
    addEntries();
    ReportUnderTest shown;
    shown.query("现金", "2026-12-1", "2026-12-31");
    const QStringList rows = shown.rows();
    const QStringList totals = shown.totals();
    const QStringList summary = shown.summary();
    ASSERT_EQ(rows.size(), 2);
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    const Case cases[] = {{"", "2026-12-31", "开始日期不是有效的日期。"},
                          {"2026-2-30", "2026-12-31", "开始日期不是有效的日期。"},
                          {"2026-12-1", "明天", "结束日期不是有效的日期。"},
                          {"2026-12-1", "2026-12-1' or '1'='1", "结束日期不是有效的日期。"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + std::string(" ") + c.to);
        ScriptedMessages messages;
        shown.query("银行卡", c.from, c.to, true);
        EXPECT_EQ(messages.texts(), QStringList{u(c.message)});
        EXPECT_EQ(shown.rows(), rows);
        EXPECT_EQ(shown.totals(), totals);
        EXPECT_EQ(shown.summary(), summary);
    }
}

TEST(AccountReport, TheAccountArrowOpensTheAccountsAndItsNextClickOnlyCloses) {
    TestProgramFolder folder;
    addAccount("现金", {});
    addAccount("", {});
    addAccount("银行卡", {});
    ReportUnderTest shown;
    ImageControl* arrow = shown.form.Image1[21];
    ASSERT_NE(arrow, nullptr);

    shown.click(21);
    ASSERT_TRUE(shown.list->isVisible());
    EXPECT_EQ(shown.list->Entries(), (QStringList{u("全部账户"), u("现金"), u(""), u("银行卡")}));
    EXPECT_EQ(shown.openFlags(), QStringList{u("10")});
    EXPECT_EQ(arrow->faceName(), u("arrow1.dll"));
    // Under the account box, as wide as it.
    const QLineEdit* box = shown.tab().Text25[0];
    EXPECT_EQ(shown.list->width(), box->width());
    EXPECT_EQ(shown.list->mapToGlobal(QPoint(0, 0)).x(), box->mapToGlobal(QPoint(0, 0)).x());

    shown.click(21);
    EXPECT_FALSE(shown.list->isVisible());
    EXPECT_TRUE(shown.openFlags().isEmpty());
    EXPECT_EQ(arrow->faceName(), u("arrow.dll"));

    // The list hides the picker and closes the date arrow; a choice writes the box and clears the flags.
    shown.click(22);
    ASSERT_TRUE(shown.pickerShown());
    shown.click(21);
    EXPECT_FALSE(shown.pickerShown());
    EXPECT_EQ(shown.openFlags(), QStringList{u("10")});
    shown.choose(u("银行卡"));
    EXPECT_EQ(shown.tab().Text25[0]->text(), u("银行卡"));
    EXPECT_FALSE(shown.list->isVisible());
    EXPECT_TRUE(shown.openFlags().isEmpty());
    shown.click(21);
    shown.choose(u("全部账户"));
    EXPECT_EQ(shown.tab().Text25[0]->text(), u("全部账户"));
}

// The account list and the date picker show one at a time, whichever opens first, and the one hidden
// opens again on the first click of its arrow.
TEST(AccountReport, TheListAndThePickerHideEachOtherAndEachOpensOnItsFirstClick) {
    for (int dateArrow : {22, 23}) {
        SCOPED_TRACE(dateArrow);
        TestProgramFolder folder;
        addAccount("现金", {});
        ReportUnderTest shown;
        ImageControl* accountArrow = shown.form.Image1[21];
        for (int round = 0; round < 2; ++round) {
            shown.click(21);
            EXPECT_TRUE(shown.list->isVisible());
            EXPECT_FALSE(shown.pickerShown());
            EXPECT_EQ(accountArrow->faceName(), u("arrow1.dll"));
            shown.click(dateArrow);
            EXPECT_TRUE(shown.pickerShown());
            EXPECT_FALSE(shown.list->isVisible());
            EXPECT_EQ(accountArrow->faceName(), u("arrow.dll"));
        }
        render(shown.window, QStringLiteral("account-report-picker-after-list-%1.png").arg(dateArrow));
        PickFirstDay(shown.form.Picker);
        EXPECT_TRUE(shown.openFlags().isEmpty());
    }
}

TEST(AccountReport, WithoutAccountsTheAccountArrowOffersNothing) {
    TestProgramFolder folder;
    ReportUnderTest shown;
    shown.list->Fill({u("旧的")});
    shown.click(21);
    EXPECT_TRUE(shown.list->Entries().isEmpty());
    EXPECT_EQ(shown.openFlags(), QStringList{u("10")});
}

TEST(AccountReport, TheDateArrowsPickIntoTheirBoxes) {
    TestProgramFolder folder;
    ReportUnderTest shown;
    AccountReportTab& tab = shown.tab();

    // The from-date arrow opens the picker, and its next click only closes it.
    shown.click(22);
    ASSERT_TRUE(shown.pickerShown());
    EXPECT_EQ(shown.openFlags(), QStringList{u("17")});
    const QWidget* window = shown.form.Picker.window();
    EXPECT_EQ(window->pos().x(), tab.Text25[1]->mapToGlobal(QPoint(0, 0)).x());
    shown.click(22);
    EXPECT_FALSE(shown.form.Picker.IsLoaded());
    EXPECT_TRUE(shown.openFlags().isEmpty());

    shown.click(22);
    const QString from = PickFirstDay(shown.form.Picker);
    EXPECT_EQ(tab.Text25[1]->text(), from);
    EXPECT_EQ(tab.Text25[2]->text(), u("2026-12-14"));
    EXPECT_TRUE(shown.openFlags().isEmpty());

    // The to-date arrow opens the picker anew on every click, on the current month.
    shown.click(23);
    shown.form.Picker.window()->ShowPreviousMonth();
    ASSERT_EQ(shown.form.Picker.window()->layout().DisplayedMonth(), 11);
    shown.click(23);
    ASSERT_TRUE(shown.pickerShown());
    EXPECT_TRUE(shown.openFlags().isEmpty());
    EXPECT_EQ(shown.form.Picker.window()->layout().DisplayedMonth(), 12);
    const QString to = PickFirstDay(shown.form.Picker);
    EXPECT_EQ(tab.Text25[2]->text(), to);
    EXPECT_EQ(tab.Text25[1]->text(), from);

    // With the picker loaded for the other box, the from-date arrow's reload clears its own flag: it opens
    // the picker under its box, and its next click opens it again rather than closing it.
    shown.click(23);
    shown.click(22);
    EXPECT_TRUE(shown.pickerShown());
    EXPECT_TRUE(shown.openFlags().isEmpty());
    shown.click(22);
    EXPECT_TRUE(shown.pickerShown());
    PickFirstDay(shown.form.Picker);
    EXPECT_EQ(tab.Text25[1]->text(), from);
}

TEST(AccountReportQueries, ValuesArePassedAsParametersNeverWritten) {
    const AccountReportScope all{Income, std::nullopt, std::nullopt};
    for (const AccountReportQuery& query :
         {AccountReportListQuery(all), AccountReportSummaryQuery(all), AccountReportDailyTotalsQuery(all)}) {
        SCOPED_TRACE(query.sql.toStdString());
        EXPECT_TRUE(query.sql.startsWith(u("select ")));
        EXPECT_TRUE(query.sql.contains(u(" from 收入表")));
        EXPECT_FALSE(query.sql.contains(u(" where ")));
        EXPECT_TRUE(query.parameters.isEmpty());
    }

    const AccountReportScope one{Expense, u("x' or 1=1 --"), ReportPeriod{u("2026-12-01"), u("2026-12-31")}};
    for (const AccountReportQuery& query :
         {AccountReportListQuery(one), AccountReportSummaryQuery(one), AccountReportDailyTotalsQuery(one)}) {
        SCOPED_TRACE(query.sql.toStdString());
        EXPECT_FALSE(query.sql.contains(u("x'")));
        EXPECT_FALSE(query.sql.contains(u("2026")));
        EXPECT_TRUE(query.sql.contains(Expense));
        EXPECT_EQ(query.parameters.first(), u("x' or 1=1 --"));
    }
    // The account, and the period's years and days.
    EXPECT_EQ(AccountReportListQuery(one).parameters.size(), 5);
    EXPECT_EQ(AccountReportDailyTotalsQuery(one).parameters.size(), 1);
    EXPECT_EQ(AccountOfBox(u("全部账户")), std::nullopt);
    EXPECT_EQ(AccountOfBox(QString()), QString());
}

TEST(AccountReport, TheQueryBarPutsBackTheFacesTheMouseHasLeft) {
    TestProgramFolder folder;
    folder.addArtwork();
    ReportUnderTest shown;
    AccountReportTab& tab = shown.tab();
    for (ImageControl* arrow : tab.Arrows) {
        SCOPED_TRACE(arrow->objectName().toStdString());
        EXPECT_EQ(shown.form.Image1[arrow->index()], arrow);
        QTest::mouseMove(arrow, QPoint(3, 3));
        EXPECT_EQ(arrow->faceName(), u("arrow2.dll"));
        QTest::mouseMove(tab.DateRangeBar, QPoint(2, 2));
        EXPECT_EQ(arrow->faceName(), u("arrow.dll"));
    }
    ASSERT_EQ(shown.form.Image6[19], tab.QueryButton);
    QTest::mouseMove(tab.QueryButton, QPoint(5, 5));
    EXPECT_EQ(tab.QueryButton->faceName(), u("msmove.dll"));
    QTest::mouseMove(tab.DateRangeBar, QPoint(2, 2));
    EXPECT_EQ(tab.QueryButton->faceName(), u("dq.dll"));
    QTest::mousePress(tab.QueryCaption, Qt::LeftButton);
    EXPECT_EQ(tab.QueryButton->faceName(), u("msdown.dll"));
    QTest::mouseRelease(tab.QueryCaption, Qt::LeftButton);
    EXPECT_EQ(tab.QueryButton->faceName(), u("msup.dll"));
}

TEST(AccountReport, ALargeSumIsNeverCutInTheTotalsRow) {
    TestProgramFolder folder;
    addEntry(Income, "2026-12-02", "工资", "爸爸", 98765432.1, "现金");
    ReportUnderTest shown;
    GridControl& totals = *shown.page.Report->totalsRow;
    const QString sum = totals.TextMatrix(0, 4);
    EXPECT_EQ(sum, u("总额：￥98,765,432.1"));
    const double textTwips = QFontMetricsF(totals.font()).horizontalAdvance(sum) * TwipsPerPixel;
    EXPECT_GT(totals.ColWidth(4), textTwips);
    // The room comes from the empty last column: the row keeps its width.
    int width = 0;
    for (int column = 0; column < totals.Cols(); ++column)
        width += totals.ColWidth(column);
    EXPECT_LE(width, totals.Width());
}

// A thousand entries of millions: the count and the sum show whole, each taking the room its
// neighbours spare; a later report of small figures has the row's own columns back.
TEST(AccountReport, EveryFigureOfTheTotalsRowShowsWholeAndTheSumRoundsInDecimal) {
    TestProgramFolder folder;
    AddManyEntries(folder.databasePath(), Income, 1004, 6192.21);
    addEntry(Income, "2026-12-03", "利息", "爸爸", 7.45, "现金");
    ReportUnderTest shown;
    EXPECT_EQ(shown.totals(),
              (QStringList{u("总计：1005次记录"), u("项目数：2"), u("成员数：2"), u("总额：￥6,216,986.3")}));
    ExpectTotalsShowWhole(*shown.tab().totalsRow);
    render(shown.window, QStringLiteral("account-report-millions.png"));

    // 65 amounts of 7.45 make 484.25: the tenth rounds up, as the decimals read.
    for (int i = 1; i < 65; ++i)
        addEntry(Income, "2026-12-04", "利息", "爸爸", 7.45, "现金");
    shown.query("现金", "2026-12-1", "2026-12-14");
    EXPECT_EQ(shown.totals(),
              (QStringList{u("总计：65次记录"), u("项目数：1"), u("成员数：1"), u("总额：￥484.3")}));
    const int designed[] = {200, 1466, 1466, 1466, 1466, 2809};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(shown.tab().totalsRow->ColWidth(c), designed[c]) << c;
}

// Sums past what whole cents count, an amount far beyond what the program stores, or one beyond every
// number: the report reads them without a word about saving, on opening and over a period, and shows
// every figure and the chart.
TEST(AccountReport, FiguresPastWholeCentsAreShownAndTheReportFillsWhole) {
    for (const PastCentsCase& c : PastCentsCases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        folder.addArtwork();
        AddPastCentsEntries(folder.databasePath(), c);
        ScriptedMessages messages;
        ReportUnderTest shown;
        for (bool queried : {false, true}) {
            SCOPED_TRACE(queried ? "a period queried" : "on opening");
            if (queried) shown.query("现金", "2026-12-01", "2026-12-31");
            EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u("|")).toStdString();
            EXPECT_EQ(shown.grid().Rows() - 1, c.entryCount());
            ExpectFigure(shown.totals().at(3), c);
            ExpectFigure(shown.summary().at(2), c);
            EXPECT_FALSE(shown.tab().LineChart->drawn().empty());
        }
        render(shown.page, QStringLiteral("account-report-past-cents-%1.png").arg(&c - PastCentsCases));
    }
}
