#include "data/Connection.h"
#include "data/Database.h"
#include "data/PlanQueries.h"
#include "data/ProgramFolder.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "plans/PlanSide.h"
#include "plans/PlanTab.h"
#include "plans/PlansPage.h"
#include "platform/CaptionLabel.h"
#include "platform/ChartCanvas.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "services/SharedForm.h"
#include "support/ChartTexts.h"
#include "support/LongPaste.h"
#include "support/PageUnderTest.h"
#include "support/PickFirstDay.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString Saved = QStringLiteral("保存完毕。");

// What a test does the same on both tabs, told apart here.
struct Twin {
    const char* name;
    bool expense;
    QString plans;
    QString entries;
    // The detail label's missing amount of a plan of 800 with nothing reached.
    const char* missing800;
    double captionX;
};
const Twin Income{"income", false, QStringLiteral("收入计划表"), QStringLiteral("收入表"), "800", 5.3};
const Twin Expense{"expense", true, QStringLiteral("支出计划表"), QStringLiteral("支出表"), "800.00", 5.0};

void PrintTo(const Twin& twin, std::ostream* out) {
    *out << twin.name;
}

class EachTwin : public ::testing::TestWithParam<Twin> {
protected:
    TestProgramFolder folder;
};

std::vector<ChartCanvas::Drawn> drawnOfKind(const ChartCanvas& chart, ChartCanvas::Drawn::Kind kind) {
    std::vector<ChartCanvas::Drawn> found;
    for (const ChartCanvas::Drawn& item : chart.drawn())
        if (item.kind == kind) found.push_back(item);
    return found;
}

std::string twinName(const ::testing::TestParamInfo<Twin>& info) {
    return info.param.name;
}

void addPlan(const Twin& twin, const char* name, QVariant amount, const char* start = nullptr,
             const char* end = nullptr, const char* note = "备注") {
    AddRow(twin.plans, {{"计划名称", u(name)},
                        {"开始时间", start ? QVariant(u(start)) : QVariant()},
                        {"结束时间", end ? QVariant(u(end)) : QVariant()},
                        {"计划金额", amount},
                        {"备注", u(note)}});
}

void addEntry(const QString& table, const char* day, double amount) {
    AddRow(table, {{"时间", u(day)}, {"项目", u("工资")}, {"金额", amount}, {"账户", u("现金")}});
}

// The plans page in a window as the main window builds it, opened on one plan tab.
struct PlansUnderTest : PageUnderTest<PlansPage> {
    explicit PlansUnderTest(const Twin& twin)
        : PageUnderTest(5, &PlansPage::ShowBudgetPlanPage),
          tab(twin.expense ? page.ExpensePlans : page.IncomePlans), first(tab->side().firstCommand) {
        open();
    }
    void open() {
        if (tab == page.ExpensePlans)
            page.ShowExpensePlanTab();
        else
            page.ShowIncomePlanTab();
    }
    GridControl& grid() const { return *tab->Grid; }
    // 0 增加, 1 删除, 2 保存.
    void press(int button) { QTest::mouseClick(page.Label17[first + button], Qt::LeftButton); }
    bool isOpen(int button) const {
        return form.Image7[first + button]->isEnabled() && page.Label17[first + button]->isEnabled();
    }
    void click(int row, int col) { clickCell(grid(), row, col); }
    void type(int row, int col, const char* text) {
        click(row, col);
        QLineEdit& box = *tab->Editor;
        box.selectAll();
        box.del();
        box.insert(u(text));
    }
    QStringList details() const {
        QStringList texts;
        for (const QLabel* label : tab->DetailValues)
            texts << label->text();
        return texts;
    }
    QStringList totals() const {
        return {tab->TotalsRow->TextMatrix(0, 1), tab->TotalsRow->TextMatrix(0, 2),
                tab->TotalsRow->TextMatrix(0, 4)};
    }

    PlanTab* tab;
    int first;
};

} // namespace

// The period's both days count, across a month of two digits; the days around it do not. The chart's
// sums, added up from the amounts per day, agree with the plan's own read.
TEST_P(EachTwin, PlanProgressCountsTheEntriesOfEveryDayOfThePeriod) {
    const Twin& twin = GetParam();
    addEntry(twin.entries, "2025-9-19", 1);
    addEntry(twin.entries, "2025-9-20", 10);
    addEntry(twin.entries, "2025-10-1", 100);
    addEntry(twin.entries, "2025-10-10", 1000);
    addEntry(twin.entries, "2025-10-11", 10000);
    addEntry(twin.entries, "2025-10-10", 0.07);
    addEntry(twin.entries, "2025-9-25", -0.02);
    const Database& database = Database::ofProgramFolder();
    const SchemaTable& entries = twin.expense ? ExpenseTable() : IncomeTable();
    const struct {
        const char *start, *end;
        std::optional<double> reached;
    } cases[] = {
        {"2025-9-20", "2025-10-10", 1110.05},
        {"2025-09-20", "2025-10-10", 1110.05},
        {"2025-10-10", "2025-10-10", 1000.07},
        {"2025-10-2", "2025-10-9", std::nullopt},
        {"2025-9-1", "2025-9-19", 1},
        {"2025-10-11", "2026-1-1", 10000},
        {"2025-10-10", "2025-9-20", std::nullopt},
        {"2025-10-10", "", std::nullopt},
        {"二〇二五年", "2025-10-10", std::nullopt},
    };
    PlanSums sums(database, twin.expense ? ExpensePlanTable() : IncomePlanTable(), entries);
    for (const auto& c : cases) {
        const AmountSum progress = PlanProgress(Database::ofProgramFolder(), entries, u(c.start), u(c.end));
        EXPECT_EQ(progress.isEmpty() ? std::nullopt : std::optional(progress.value()), c.reached)
            << c.start << " " << c.end;
        EXPECT_EQ(sums.Reached(u(c.start), u(c.end)), c.reached) << c.start << " " << c.end;
    }
}

// A name's planned total adds up, to the cent, every plan whose name the name field takes for the same,
// Latin letters in either case; plans without an amount add nothing, and a name without any has none.
TEST_P(EachTwin, PlannedTotalsAddUpEveryPlanTheNameFieldTakesForTheName) {
    const Twin& twin = GetParam();
    addPlan(twin, "Rent", 100);
    addPlan(twin, "rent", 0.1);
    addPlan(twin, "RENT", QVariant());
    addPlan(twin, "装修", 0.2);
    addPlan(twin, "装修", 0.1);
    addPlan(twin, "空", QVariant());
    addPlan(twin, "Ä", 5);
    const struct {
        const char* name;
        std::optional<double> planned;
    } cases[] = {
        {"rENT", 100.1},
        {"装修", 0.3},
        {"空", std::nullopt},
        {"无此", std::nullopt},
        {"Rent ", std::nullopt},
        {"ä", std::nullopt},
        {"Ä", 5},
    };
    PlanSums sums(Database::ofProgramFolder(), twin.expense ? ExpensePlanTable() : IncomePlanTable(),
                  twin.expense ? ExpenseTable() : IncomeTable());
    for (const auto& c : cases)
        EXPECT_EQ(sums.Planned(u(c.name)), c.planned) << c.name;
}

// Two plans of one name each stand for both; the totals row counts the plans and adds their own amounts.
TEST_P(EachTwin, PlansSharingANameEachShowTheirNamesTotal) {
    const Twin& twin = GetParam();
    addPlan(twin, "装修", 1000, "2025-1-1", "2025-1-31");
    addPlan(twin, "装修", 2000);
    addEntry(twin.entries, "2025-1-15", 400);
    folder.addArtwork();
    PlansUnderTest shown(twin);

    EXPECT_EQ(shown.grid().Rows(), 3);
    EXPECT_EQ(shown.grid().TextMatrix(1, 4), u("1000"));
    EXPECT_EQ(shown.totals(), (QStringList{u("总计："), u("计划总数：2"), u("总额：￥3,000.00")}));
    const auto bars = drawnOfKind(*shown.tab->Chart, ChartCanvas::Drawn::Kind::FilledBox);
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars[0].to.y(), 3000);
    EXPECT_EQ(bars[1].to.y(), 400);
    EXPECT_EQ(bars[2].to.y(), 3000);
    EXPECT_EQ(bars[3].to.y(), 0);
    EXPECT_EQ(PrintedNames(*shown.tab->Chart), (QStringList{u("装修"), u("装修")}));
    render(shown.window, QStringLiteral("plan-%1.png").arg(twin.name));
}

// A plan another program stored beyond every number (1e999 reads as +∞) can't be counted: the total and
// the amount still missing read 无法计算, never a sum that left it out and never "inf", while its own cell
// shows what it stores. A plan stored as text counts as the number it begins with, "inf" as 0, in the
// total and the details alike.
TEST_P(EachTwin, APlanStoredAsNoNumberOrAsTextCountsAsEveryFigureCountsIt) {
    const Twin& twin = GetParam();
    struct Case {
        const char* what;
        std::vector<const char*> stored;
        const char* total;
        // The details of the first of them: its cell, and the amount missing on the income and the
        // expense side.
        const char* amount;
        const char* missing;
        const char* missingAsMoney;
    };
    const Case cases[] = {
        {"one beyond the largest number", {"1e999"}, "总额：无法计算", "inf", "无法计算", "无法计算"},
        {"one below the smallest", {"-1e999"}, "总额：无法计算", "-inf", "无法计算", "无法计算"},
        {"one either way", {"1e999", "-1e999"}, "总额：无法计算", "inf", "无法计算", "无法计算"},
        {"the text inf", {"'inf'"}, "总额：￥800.00", "inf", "-100", "-100.00"},
        {"a text beginning with a number",
         {"'250.5元'", "'abc'"},
         "总额：￥1,050.50",
         "250.5元",
         "150.5",
         "150.50"},
    };
    addEntry(twin.entries, "2025-3-15", 100);
    Connection& file = Connection::of(ProgramFolder::file(DatabaseFileName));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        file.execute(QStringLiteral("delete from %1").arg(twin.plans));
        addPlan(twin, "旅游", 800, "2025-3-1", "2025-3-31");
        for (const char* amount : c.stored)
            file.execute(QStringLiteral("insert into %1 (计划名称, 开始时间, 结束时间, 计划金额) values "
                                        "('装修', '2025-03-01', '2025-03-31', %2)")
                             .arg(twin.plans, u(amount)));
        PlansUnderTest shown(twin);
        EXPECT_EQ(
            shown.totals(),
            (QStringList{u("总计："), QStringLiteral("计划总数：%1").arg(c.stored.size() + 1), u(c.total)}));
        shown.click(2, 1);
        EXPECT_EQ(shown.details(), (QStringList{u("装修"), u(c.amount), u("100"),
                                                u(twin.expense ? c.missingAsMoney : c.missing)}));
        render(shown.window, QStringLiteral("plan-%1-endless-%2.png").arg(twin.name).arg(&c - cases));
    }
}

TEST_P(EachTwin, AnEmptyTableShowsOneBlankRowAndTheEmptyFrame) {
    const Twin& twin = GetParam();
    folder.addArtwork();
    PlansUnderTest shown(twin);
    EXPECT_EQ(shown.grid().Rows(), 2);
    EXPECT_EQ(shown.totals(), (QStringList{u("总计："), u("计划总数：0"), u("总额：￥0.00")}));
    const auto texts = drawnOfKind(*shown.tab->Chart, ChartCanvas::Drawn::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, u("计划名称"));
    EXPECT_NEAR(texts[0].from.x(), twin.captionX, 1e-12);
    EXPECT_NEAR(texts[0].from.y(), -0.2, 1e-12);
    EXPECT_TRUE(drawnOfKind(*shown.tab->Chart, ChartCanvas::Drawn::Kind::FilledBox).empty());
    render(shown.window, QStringLiteral("plan-%1-empty.png").arg(twin.name));
}

// The clicked plan's details; a plan of 800 with nothing booked in its period misses all of it, and a
// plan clicked after it without dates leaves no figure of it standing.
TEST_P(EachTwin, DetailLabelsShowTheClickedPlan) {
    const Twin& twin = GetParam();
    addPlan(twin, "旅游", 800, "2025-3-1", "2025-3-31");
    addPlan(twin, "学费", 1200);
    addPlan(twin, "奖金", 100, "2025-4-1", "2025-4-30");
    addEntry(twin.entries, "2025-4-30", 1234.5);
    folder.addArtwork();
    PlansUnderTest shown(twin);

    shown.click(1, 1);
    EXPECT_EQ(shown.details(), (QStringList{u("旅游"), u("800"), u("0.00"), u(twin.missing800)}));
    EXPECT_TRUE(shown.tab->Editor->isVisible());
    shown.click(2, 5);
    EXPECT_EQ(shown.details(), (QStringList{u("学费"), u("1200"), QString(), QString()}));
    shown.click(3, 4);
    EXPECT_EQ(shown.details(),
              (QStringList{u("奖金"), u("100"), u("1234.5"), u(twin.expense ? "-1,134.50" : "-1134.5")}));
    render(shown.window, QStringLiteral("plan-%1-details.png").arg(twin.name));
    // A key move shows the plan it reaches, as a click does.
    QTest::keyClick(shown.tab->Grid, Qt::Key_Up);
    EXPECT_EQ(shown.details(), (QStringList{u("学费"), u("1200"), QString(), QString()}));
}

// The planned amount typed into the chosen plan's row shows in its details at once, read as the save
// reads it: thousands separators and a currency sign belong to the number; a text that names no amount
// leaves nothing missing to show.
TEST_P(EachTwin, TheDetailsFollowTheAmountTypedAndReadItAsTheSaveDoes) {
    const Twin& twin = GetParam();
    addPlan(twin, "奖金", 100, "2025-4-1", "2025-4-30");
    addEntry(twin.entries, "2025-4-30", 39645.47);
    PlansUnderTest shown(twin);
    const struct {
        const char* typed;
        const char* missing;
    } cases[] = {
        {"1,234.5", twin.expense ? "-38,410.97" : "-38410.97"},
        {"￥1,234.50", twin.expense ? "-38,410.97" : "-38410.97"},
        {"50000", twin.expense ? "10,354.53" : "10354.53"},
        {"abc", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        shown.type(1, 4, c.typed);
        EXPECT_EQ(shown.details(), (QStringList{u("奖金"), u(c.typed), u("39645.47"), u(c.missing)}));
    }
}

// A date cell opens the picker under it, and the day picked lands in that cell.
TEST_P(EachTwin, ADateCellTakesThePickedDay) {
    const Twin& twin = GetParam();
    addPlan(twin, "旅游", 800);
    PlansUnderTest shown(twin);
    shown.click(1, 2);
    EXPECT_FALSE(shown.tab->Editor->isVisible());
    ASSERT_TRUE(shown.form.Picker.IsLoaded());
    const QString picked = PickFirstDay(shown.form.Picker);
    EXPECT_EQ(shown.grid().TextMatrix(1, 2), picked);
    EXPECT_EQ(shown.grid().TextMatrix(1, 3), QString());
}

// A bad amount in one row refuses the whole save, naming the row and the cell; 保存 stays open.
TEST_P(EachTwin, ASaveWithABadAmountLeavesTheTableAsItWas) {
    const Twin& twin = GetParam();
    addPlan(twin, "旅游", 800, "2025-3-1", "2025-3-31");
    addPlan(twin, "学费", 1200);
    const QStringList before = TableText(twin.plans);
    PlansUnderTest shown(twin);
    ScriptedMessages messages;
    shown.press(0);
    shown.type(3, 1, "装修");
    shown.type(3, 4, "很多");
    shown.type(1, 1, "远游");
    shown.press(2);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(u("第3行"))) << messages.texts()[0].toStdString();
    EXPECT_TRUE(messages.texts()[0].contains(u("计划金额"))) << messages.texts()[0].toStdString();
    EXPECT_EQ(TableText(twin.plans), before);
    EXPECT_TRUE(shown.isOpen(2));
    EXPECT_EQ(shown.grid().TextMatrix(1, 1), u("远游"));
}

// The save writes the grid in its order: a blank row is not stored, an empty note reads "备注", the
// dates are stored as days, and the tab shows the table afresh.
TEST_P(EachTwin, ASaveRewritesThePlansInGridOrder) {
    const Twin& twin = GetParam();
    addPlan(twin, "旅游", 800, "2025-3-1", "2025-3-31", "春天");
    PlansUnderTest shown(twin);
    ScriptedMessages messages;
    shown.press(0);
    EXPECT_TRUE(shown.isOpen(2));
    EXPECT_FALSE(shown.isOpen(1));
    shown.type(2, 1, "学费");
    shown.type(2, 4, "1,200.5");
    shown.click(2, 2);
    const QString picked = PickFirstDay(shown.form.Picker);
    shown.press(0);
    shown.press(2);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    EXPECT_FALSE(shown.isOpen(2));
    EXPECT_TRUE(shown.isOpen(1));
    const QStringList rows = TableText(twin.plans);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith(u("旅游|2025-03-01|2025-03-31|800|春天|1|"))) << rows[0].toStdString();
    const QDate day = QDate::fromString(picked, QStringLiteral("yyyy-M-d"));
    EXPECT_TRUE(rows[1].startsWith(u("学费|%1||1200.5|备注|2|").arg(day.toString(Qt::ISODate))))
        << rows[1].toStdString();
    EXPECT_EQ(shown.grid().Rows(), 3);
    EXPECT_EQ(shown.grid().TextMatrix(2, 5), u("备注"));
}

// A stored plan without a name, last in the grid, never keeps 增加 from opening a row below it; the row
// is opened once however often 增加 is pressed, and saved with the plans above it.
TEST_P(EachTwin, AddOpensARowBelowAStoredPlanWithoutAName) {
    const Twin& twin = GetParam();
    const struct {
        const char* name;
        std::vector<const char*> named;
    } cases[] = {{"the only plan", {}}, {"after a named one", {"旅游"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Connection::of(folder.databasePath()).execute(u("delete from %1").arg(twin.plans));
        for (const char* name : c.named)
            addPlan(twin, name, 800);
        AddRow(twin.plans, {{"计划金额", 500}, {"备注", u("无名")}});
        PlansUnderTest shown(twin);
        ScriptedMessages messages;
        const int stored = int(c.named.size()) + 1;
        ASSERT_EQ(shown.grid().Rows(), stored + 1);
        EXPECT_EQ(shown.grid().TextMatrix(stored, 1), QString());
        shown.press(0);
        shown.press(0);
        EXPECT_EQ(shown.grid().Rows(), stored + 2);
        EXPECT_EQ(shown.grid().Row(), stored + 1);
        EXPECT_TRUE(shown.isOpen(2));
        render(shown.window, QStringLiteral("plan-%1-added-below-%2.png").arg(twin.name).arg(stored));
        shown.type(stored + 1, 1, "学费");
        shown.type(stored + 1, 4, "1200");
        shown.press(2);
        EXPECT_EQ(messages.texts(), QStringList{Saved});
        const QStringList rows = TableText(twin.plans);
        ASSERT_EQ(rows.size(), stored + 1);
        EXPECT_TRUE(rows[stored - 1].startsWith(u("|||500|无名|%1|").arg(stored)))
            << rows[stored - 1].toStdString();
        EXPECT_TRUE(rows[stored].startsWith(u("学费|||1200|备注|%1|").arg(stored + 1)))
            << rows[stored].toStdString();
    }
}

// Amounts of 10^13 yuan and more, up to the largest a record holds to the cent, are shown with every
// digit, so a save of another row writes them back unchanged.
TEST_P(EachTwin, ASaveOfAnotherRowKeepsEveryCentOfTheLargestAmounts) {
    const Twin& twin = GetParam();
    struct Case {
        double amount;
        const char* shown;
    };
    const Case cases[] = {
        {70368744177663.99, "70368744177663.99"}, {-70368744177663.99, "-70368744177663.99"},
        {12345678901234.56, "12345678901234.56"}, {10000000000000.01, "10000000000000.01"},
        {9999999999999.99, "9999999999999.99"},
    };
    for (const Case& c : cases)
        addPlan(twin, c.shown, c.amount);
    PlansUnderTest shown(twin);
    ScriptedMessages messages;
    for (int row = 1; row <= int(std::size(cases)); ++row)
        EXPECT_EQ(shown.grid().TextMatrix(row, 4), u(cases[row - 1].shown));
    shown.press(0);
    const int added = int(std::size(cases)) + 1;
    shown.type(added, 1, "学费");
    shown.type(added, 4, "100");
    shown.press(2);
    EXPECT_EQ(messages.texts(), QStringList{Saved});

    Recordset plans = Recordset::Open(folder.databasePath(),
                                      u("select 计划名称, 计划金额 from %1 order by rowid").arg(twin.plans));
    ASSERT_EQ(plans.RecordCount(), added);
    for (const Case& c : cases) {
        EXPECT_EQ(plans.Value(0).toString(), u(c.shown));
        EXPECT_EQ(plans.Value(1).toDouble(), c.amount) << c.shown;
        plans.MoveNext();
    }
    for (int row = 1; row <= int(std::size(cases)); ++row)
        EXPECT_EQ(shown.grid().TextMatrix(row, 4), u(cases[row - 1].shown));
}

// The grid's editor holds a pasted name whole, however long, and the save stores all of it.
TEST_P(EachTwin, ANamePastedIntoTheGridIsStoredWhole) {
    const Twin& twin = GetParam();
    addPlan(twin, "旅游", 800);
    PlansUnderTest shown(twin);
    ScriptedMessages messages;
    const QString name = LongText();
    shown.press(0);
    shown.click(2, 1);
    PasteInto(*shown.tab->Editor, name);
    EXPECT_EQ(shown.grid().TextMatrix(2, 1).size(), name.size());
    shown.type(2, 4, "100");
    shown.press(2);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    Recordset plans = Recordset::Open(folder.databasePath(),
                                      u("select 计划名称 from %1 where 计划金额 = 100").arg(twin.plans));
    ASSERT_EQ(plans.RecordCount(), 1);
    const QString stored = plans.Value(0).toString();
    EXPECT_EQ(stored.size(), name.size());
    EXPECT_TRUE(stored == name);
}

// 删除 acts on the plan its row shows; once 增加 has opened a row it is closed, and a press of it asks
// nothing and deletes nothing.
TEST_P(EachTwin, DeleteActsOnTheRowsOwnPlan) {
    const Twin& twin = GetParam();
    addPlan(twin, "旅游", 800);
    addPlan(twin, "学费", 1200);
    PlansUnderTest shown(twin);
    ScriptedMessages messages;
    shown.click(2, 1);
    messages.answerYes();
    shown.press(1);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    ASSERT_EQ(TableText(twin.plans).size(), 1);
    EXPECT_TRUE(TableText(twin.plans)[0].startsWith(u("旅游|")));
    EXPECT_EQ(shown.grid().Rows(), 2);

    shown.press(0);
    shown.type(2, 1, "新计划");
    shown.click(2, 1);
    shown.press(1);
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(TableText(twin.plans).size(), 1);
    EXPECT_EQ(shown.grid().Rows(), 3);
}

// After a delete the totals row and the chart count the plans the table holds, a plan sharing the
// deleted one's name showing its name's new total, as the tab opened afresh shows them; the details
// showed the plan deleted and show none. A save, which reads the grid afresh, keeps the plan chosen
// marked, its details as stored now.
TEST_P(EachTwin, AfterADeleteOrASaveTheTotalsChartAndDetailsReadTheTable) {
    const Twin& twin = GetParam();
    addPlan(twin, "旅游", 800, "2025-3-1", "2025-3-31");
    addPlan(twin, "学费", 1200);
    addPlan(twin, "旅游", 200);
    addEntry(twin.entries, "2025-3-15", 300);
    PlansUnderTest shown(twin);
    const auto figures = [&shown] {
        QStringList texts = shown.totals();
        for (const ChartCanvas::Drawn& bar :
             drawnOfKind(*shown.tab->Chart, ChartCanvas::Drawn::Kind::FilledBox))
            texts << QString::number(bar.to.y());
        return texts << PrintedNames(*shown.tab->Chart);
    };
    ScriptedMessages messages;

    shown.click(3, 1);
    EXPECT_EQ(shown.details().front(), u("旅游"));
    messages.answerYes();
    shown.press(1);
    EXPECT_EQ(messages.texts(), QStringList{u("确定要删除当前记录吗？")});
    messages.clear();
    const QStringList deleted = figures();
    EXPECT_EQ(deleted, (QStringList{u("总计："), u("计划总数：2"), u("总额：￥2,000.00"), u("800"), u("300"),
                                    u("1200"), u("0"), u("旅游"), u("学费")}));
    EXPECT_EQ(shown.details(), QStringList(4, QString()));
    render(shown.window, QStringLiteral("plan-%1-after-delete.png").arg(twin.name));
    shown.open();
    EXPECT_EQ(figures(), deleted);

    shown.click(1, 1);
    EXPECT_EQ(shown.details().front(), u("旅游"));
    shown.type(1, 4, "900");
    shown.press(2);
    EXPECT_EQ(messages.texts(), QStringList{Saved});
    EXPECT_EQ(shown.totals().back(), u("总额：￥2,100.00"));
    EXPECT_EQ(shown.grid().Row(), 1);
    EXPECT_EQ(shown.details().mid(0, 3), (QStringList{u("旅游"), u("900"), u("300")}));
}

// The buttons take the hover face under the mouse, and the button frame and the tab view put it back.
TEST_P(EachTwin, TheButtonFrameAndTheTabViewPutBackTheButtonFaces) {
    const Twin& twin = GetParam();
    folder.addArtwork();
    PlansUnderTest shown(twin);
    EXPECT_EQ(shown.tab->ButtonFrame->objectName(), twin.expense ? u("Frame1(36)") : u("Frame1(35)"));
    // The grid and its box lie on the tab view beside the frame, which holds only the buttons.
    QWidget* view = shown.page.tabView(twin.expense ? 3 : 2);
    EXPECT_EQ(shown.tab->ButtonFrame->parentWidget(), view);
    EXPECT_EQ(shown.tab->Grid->parentWidget(), view);
    EXPECT_EQ(shown.tab->Editor->parentWidget(), view);
    int x = 5;
    for (int button = 0; button < 3; ++button) {
        ImageControl* picture = shown.form.Image7[shown.first + button];
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(shown.page.Label17[shown.first + button]->text(),
                  (QStringList{u("增加"), u("删除"), u("保存")})[button]);
        for (QWidget* container : {static_cast<QWidget*>(shown.tab->ButtonFrame),
                                   static_cast<QWidget*>(shown.page.tabView(twin.expense ? 3 : 2))}) {
            SCOPED_TRACE(container->objectName().toStdString());
            QTest::mouseMove(picture, QPoint(x++, 5));
            ASSERT_EQ(picture->faceName(), u("msmove.dll"));
            const QPointF at(container->width() - 3, container->height() - 3);
            QMouseEvent move(QEvent::MouseMove, at, container->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(container, &move);
            EXPECT_EQ(picture->faceName(), u("dq.dll"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Twins, EachTwin, ::testing::Values(Income, Expense), twinName);

TEST(PlanTabs, TheIncomeLegendNamesThePlannedIncome) {
    TestProgramFolder folder;
    PlansUnderTest shown(Income);
    EXPECT_EQ(shown.tab->LegendCaptions[1]->objectName(), u("Label5(19)"));
    EXPECT_EQ(shown.tab->LegendCaptions[1]->text(), u("计划收入金额"));
}
