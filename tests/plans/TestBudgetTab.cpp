#include "data/BudgetDifference.h"
#include "plans/PlansFixture.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

#include <QGroupBox>
#include <QMouseEvent>

namespace {

const QDateTime InDecember(QDate(2026, 12, 14), QTime(9, 30));

// This month's budget rows, as the table holds them: category, subcategory, amount and ordinal.
QStringList monthBudget(const QString& month = u("2026-12")) {
    QStringList rows;
    for (const QString& row : TableText(u("预算表"))) {
        const QStringList fields = row.split(u("|"));
        if (fields[0].startsWith(month))
            rows << QStringList{fields[1], fields[2], fields[3], fields[4]}.join(u("|"));
    }
    return rows;
}

QStringList otherMonths(const QString& month = u("2026-12")) {
    QStringList rows;
    for (const QString& row : TableText(u("预算表")))
        if (!row.startsWith(month)) rows << row;
    return rows;
}

void addHousehold() {
    addCategory("餐饮", {"早餐", "午餐"});
    addCategory("交通", {"公交", "打车"});
}

} // namespace

TEST(BudgetDifference, IsTheSpendingLessTheBudgetInPlainNumberText) {
    struct Case {
        const char* spending;
        const char* budget;
        const char* difference;
    };
    const Case cases[] = {
        {"120.5", "500", "-379.5"}, {"300.3", "100.1", "200.2"}, {"88.8", "88.8", "0"},  {"", "", "0"},
        {"120.5", "", "120.5"},     {"", "100", "-100"},         {"0.1", "0.3", "-0.2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BudgetDifference(u(c.spending), u(c.budget)), u(c.difference))
            << c.spending << " " << c.budget;
}

TEST(BudgetTab, OpensOnTheQueryViewWithSaveAndEditorHiddenWhateverWasShownBefore) {
    TestProgramFolder folder;
    FrozenClock clock(InDecember);
    addHousehold();
    PlansUnderTest shown;
    EXPECT_TRUE(shown.budget().Option6->isChecked());
    EXPECT_FALSE(shown.saveShown());
    shown.setBudgets();
    EXPECT_TRUE(shown.budget().Option2->isChecked());
    EXPECT_TRUE(shown.saveShown());
    shown.typeAmount(1, "5");
    EXPECT_TRUE(shown.editor().isVisible());
    for (bool page : {false, true}) {
        if (page)
            shown.page.ShowBudgetPlanPage();
        else
            shown.page.ShowBudgetTab();
        EXPECT_TRUE(shown.budget().Option6->isChecked()) << page;
        EXPECT_FALSE(shown.saveShown()) << page;
        EXPECT_FALSE(shown.editor().isVisible()) << page;
        EXPECT_EQ(shown.amounts().Cols(), 5) << page;
        EXPECT_EQ(shown.categories().ColWidth(1), 1762) << page;
        shown.setBudgets();
        shown.typeAmount(1, "5");
    }
    shown.queryBudgets();
    EXPECT_FALSE(shown.saveShown());
    EXPECT_EQ(shown.categories().ColWidth(1), 1712);
    EXPECT_EQ(shown.amounts().ColWidth(1), 2149);
}

// Each month sees its own rows only: a January, a September and an October, with the rows of the
// months around them in the table.
TEST(BudgetTab, EachViewCountsTheRowsOfTheCurrentMonthOnly) {
    struct Case {
        QDate today;
        const char* total;
        const char* spent;
        const char* budget;
    };
    const Case cases[] = {
        {QDate(2026, 1, 31), "10", "1", "10"},
        {QDate(2026, 9, 1), "90", "9", "90"},
        {QDate(2026, 10, 15), "100", "10", "100"},
    };
    for (const Case& c : cases) {
        TestProgramFolder folder;
        FrozenClock clock(QDateTime(c.today, QTime(12, 0)));
        addHousehold();
        // Each month's budget is ten times its spending, and the months differ.
        const std::pair<const char*, int> months[] = {{"2025-12-05", 112}, {"2026-01-05", 1},
                                                      {"2026-09-05", 9},   {"2026-10-05", 10},
                                                      {"2026-11-05", 11},  {"2027-01-05", 201}};
        for (const auto& [day, spent] : months) {
            addBudget(day, "餐饮", "早餐", spent * 10);
            addExpense(day, "早餐", spent);
        }
        PlansUnderTest shown;
        const std::string when = c.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(shown.column(shown.categories(), 1), QStringList{u("餐饮")}) << when;
        EXPECT_EQ(shown.column(shown.categories(), 2), QStringList{u(c.total)}) << when;
        EXPECT_EQ(shown.amounts().TextMatrix(1, 1), u("早餐")) << when;
        EXPECT_EQ(shown.amounts().TextMatrix(1, 2), u(c.spent)) << when;
        EXPECT_EQ(shown.amounts().TextMatrix(1, 3), u(c.budget)) << when;
        shown.setBudgets();
        EXPECT_EQ(shown.column(shown.categories(), 2), (QStringList{u(c.total), QString()})) << when;
        EXPECT_EQ(shown.column(shown.amounts(), 2), (QStringList{u(c.budget), QString()})) << when;
    }
}

TEST(BudgetTab, TheQueryViewSetsEachSubcategoryAgainstItsBudgetByNameAlone) {
    TestProgramFolder folder;
    FrozenClock clock(InDecember);
    addHousehold();
    addCategory("聚会", {"午餐"});
    // A category no longer listed still counts, after the listed ones.
    addBudget("2026-12-01", "旧类", "夜宵", 1);
    addBudget("2026-12-02", "聚会", "午餐", 50);
    addBudget("2026-12-01", "餐饮", "早餐", 500);
    addBudget("2026-12-01", "餐饮", "午餐", 100.1);
    addExpense("2026-12-03", "早餐", 100.25);
    addExpense("2026-12-04", "早餐", 20.25);
    addExpense("2026-12-05", "午餐", 300.3);
    addExpense("2026-12-06", "打车", 12);
    PlansUnderTest shown;
    EXPECT_EQ(shown.column(shown.categories(), 1), (QStringList{u("餐饮"), u("聚会"), u("旧类")}));
    EXPECT_EQ(shown.column(shown.categories(), 2), (QStringList{u("600.1"), u("50"), u("1")}));
    const GridControl& amounts = shown.amounts();
    EXPECT_EQ(shown.column(amounts, 2), (QStringList{u("120.5"), u("300.3")}));
    EXPECT_EQ(shown.column(amounts, 3), (QStringList{u("500"), u("150.1")}));
    EXPECT_EQ(shown.column(amounts, 4), (QStringList{u("-379.5"), u("150.2")}));
    // 聚会's 午餐 is budgeted under both categories, and the query view adds both.
    shown.clickCell(shown.categories(), 2, 1);
    EXPECT_EQ(shown.column(amounts, 1), QStringList{u("午餐")});
    EXPECT_EQ(shown.column(amounts, 3), QStringList{u("150.1")});
    // In the edit view each category shows its own budget of the shared name.
    shown.setBudgets();
    shown.clickCell(shown.categories(), 3, 1);
    EXPECT_EQ(shown.column(shown.amounts(), 2), QStringList{u("50")});
    shown.clickCell(shown.categories(), 1, 1);
    EXPECT_EQ(shown.column(shown.amounts(), 2), (QStringList{u("500"), u("100.1")}));
}

TEST(BudgetTab, TheAmountEditorKeepsOnlyTextOnItsWayToANumber) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // A lone sign or point is emptied at once, so a minus typed first never stays.
    const Case cases[] = {{"-", ""},          {".", ""},   {"0.5", "0.5"}, {"12.", "12."},
                          {"1,500", "1,500"}, {"-7", "7"}, {"3a", ""}};
    TestProgramFolder folder;
    FrozenClock clock(InDecember);
    addHousehold();
    PlansUnderTest shown;
    shown.setBudgets();
    for (const Case& c : cases) {
        shown.typeAmount(2, c.typed);
        EXPECT_EQ(shown.editor().text(), u(c.kept)) << c.typed;
        EXPECT_EQ(shown.amounts().TextMatrix(2, 2), u(c.kept)) << c.typed;
        EXPECT_EQ(shown.amounts().TextMatrix(1, 2), QString()) << c.typed;
    }
    // The query view takes no typing.
    shown.queryBudgets();
    shown.clickCell(shown.amounts(), 1, 2);
    EXPECT_FALSE(shown.editor().isVisible());
}

TEST(BudgetTab, ASaveReplacesTheCategorysMonthAndLeavesEverythingElse) {
    TestProgramFolder folder;
    FrozenClock clock(InDecember);
    addHousehold();
    addBudget("2026-11-30", "餐饮", "早餐", 100);
    addBudget("2026-12-01", "交通", "公交", 30);
    addBudget("2026-12-01", "餐饮", "早餐", 7);
    const QStringList before = otherMonths();
    ScriptedMessages messages;
    PlansUnderTest shown;
    shown.setBudgets();
    EXPECT_EQ(shown.column(shown.categories(), 2), (QStringList{u("7"), u("30")}));
    shown.typeAmount(1, "1,500");
    shown.typeAmount(2, "0.5");
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    messages.clear();
    // The second save of the same category replaces the first one's rows.
    shown.clickCell(shown.categories(), 1, 1);
    EXPECT_EQ(shown.column(shown.amounts(), 2), (QStringList{u("1500"), u("0.5")}));
    shown.typeAmount(2, "");
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    EXPECT_EQ(monthBudget(), (QStringList{u("交通|公交|30|"), u("餐饮|早餐|1500|1"), u("餐饮|午餐||2")}));
    EXPECT_EQ(otherMonths(), before);
    // The refill shows this month's totals of every category, last month's 100 not among them.
    EXPECT_EQ(shown.column(shown.categories(), 1), (QStringList{u("餐饮"), u("交通")}));
    EXPECT_EQ(shown.column(shown.categories(), 2), (QStringList{u("1500"), u("30")}));
    EXPECT_TRUE(shown.saveShown());
    EXPECT_TRUE(shown.budget().Option2->isChecked());
    // The saved category keeps its place in the query view too: the list's order, not the rows'.
    shown.queryBudgets();
    EXPECT_EQ(shown.column(shown.categories(), 1), (QStringList{u("餐饮"), u("交通")}));
    EXPECT_EQ(shown.column(shown.categories(), 2), (QStringList{u("1500"), u("30")}));
}

// Wherever the categories grid's current row has gone, the amounts are stored under the category they
// were listed for.
TEST(BudgetTab, ASaveAfterAKeyMoveOrTheRefillStoresUnderTheCategoryShown) {
    TestProgramFolder folder;
    FrozenClock clock(InDecember);
    addHousehold();
    addBudget("2026-12-01", "餐饮", "早餐", 40);
    ScriptedMessages messages;
    PlansUnderTest shown;
    shown.setBudgets();
    shown.categories().setFocus();
    QTest::keyClick(&shown.categories(), Qt::Key_Down);
    EXPECT_EQ(shown.column(shown.amounts(), 1), (QStringList{u("公交"), u("打车")}));
    shown.typeAmount(2, "25");
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    messages.clear();
    EXPECT_EQ(shown.categories().Row(), 2);
    // After the refill the amounts grid still lists 交通's, and a further save stores them there.
    shown.typeAmount(1, "5");
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    EXPECT_EQ(monthBudget(), (QStringList{u("餐饮|早餐|40|"), u("交通|公交|5|1"), u("交通|打车|25|2")}));
    EXPECT_EQ(shown.column(shown.categories(), 2), (QStringList{u("40"), u("30")}));
}

TEST(BudgetTab, ARefusedSaveChangesNothingAndCanBeMendedAndSavedAgain) {
    TestProgramFolder folder;
    FrozenClock clock(InDecember);
    addHousehold();
    addBudget("2026-12-01", "餐饮", "早餐", 40);
    ScriptedMessages messages;
    PlansUnderTest shown;
    shown.setBudgets();
    shown.typeAmount(2, "1,50");
    shown.save();
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(u("第2行"))) << messages.texts()[0].toStdString();
    messages.clear();
    EXPECT_EQ(monthBudget(), QStringList{u("餐饮|早餐|40|")});
    EXPECT_TRUE(shown.saveShown());
    EXPECT_TRUE(shown.page.Label17[6]->isEnabled());
    shown.typeAmount(2, "150");
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    EXPECT_EQ(monthBudget(), (QStringList{u("餐饮|早餐|40|1"), u("餐饮|午餐|150|2")}));
}

TEST(BudgetTab, WithoutACategoryTheSaveAsksForOneAndWritesNothing) {
    TestProgramFolder folder;
    FrozenClock clock(InDecember);
    ScriptedMessages messages;
    PlansUnderTest shown;
    shown.setBudgets();
    EXPECT_EQ(shown.categories().Rows(), 2);
    shown.typeAmount(1, "9");
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList{u("请先选择项目大类。")});
    EXPECT_TRUE(TableText(u("预算表")).isEmpty());
}

TEST(BudgetTab, RendersBothViewsFilledAndEmpty) {
    for (bool filled : {true, false}) {
        TestProgramFolder folder;
        FrozenClock clock(InDecember);
        if (filled) {
            addCategory("餐饮", {"早餐", "午餐", "晚餐", "零食水果"});
            addCategory("交通", {"公交地铁", "打车"});
            addCategory("居家物业", {"水电燃气", "物业管理费"});
            addBudget("2026-12-01", "餐饮", "早餐", 300);
            addBudget("2026-12-01", "餐饮", "午餐", 1250.5);
            addBudget("2026-12-01", "餐饮", "晚餐", 1800);
            addBudget("2026-12-01", "交通", "打车", 400);
            addExpense("2026-12-02", "早餐", 356.8);
            addExpense("2026-12-02", "午餐", 987654.32);
            addExpense("2026-12-03", "零食水果", 88.88);
        }
        PlansUnderTest shown;
        const QString name = filled ? u("filled") : u("empty");
        render(shown.window, u("budget-query-%1.png").arg(name));
        shown.setBudgets();
        if (filled) shown.typeAmount(4, "66.6");
        render(shown.window, u("budget-edit-%1.png").arg(name));
        EXPECT_TRUE(shown.saveShown());
    }
}

// A wholly blank row is left out; an amount without a subcategory, and a subcategory without an amount,
// are stored as they stand.
TEST(BudgetTab, ASaveStoresEveryRowButTheWhollyBlankOnes) {
    TestProgramFolder folder;
    FrozenClock clock(InDecember);
    addCategory("其他", {});
    addCategory("餐饮", {"早餐"});
    ScriptedMessages messages;
    PlansUnderTest shown;
    shown.setBudgets();
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    EXPECT_TRUE(TableText(u("预算表")).isEmpty());
    shown.typeAmount(1, "80");
    shown.save();
    shown.clickCell(shown.categories(), 2, 1);
    shown.save();
    EXPECT_EQ(messages.texts(), (QStringList{u("保存完毕。"), u("保存完毕。"), u("保存完毕。")}));
    EXPECT_EQ(monthBudget(), (QStringList{u("其他||80|1"), u("餐饮|早餐||1")}));
    EXPECT_TRUE(TableText(u("预算表"))[0].startsWith(u("2026-12-14|")));
    EXPECT_EQ(shown.column(shown.categories(), 2), (QStringList{u("80"), QString()}));
}

// The frame of the subcategories and the tab's view put back the face of 保存 once the mouse has left it.
TEST(BudgetTab, TheSaveButtonHasItsFacesAndTheyArePutBack) {
    TestProgramFolder folder;
    folder.addArtwork();
    FrozenClock clock(InDecember);
    PlansUnderTest shown;
    shown.setBudgets();
    ImageControl* save = shown.form.Image7[6];
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(shown.budget().CategoryFrame->objectName(), u("Frame1(37)"));
    EXPECT_EQ(shown.budget().SubcategoryFrame->objectName(), u("Frame1(38)"));
    EXPECT_EQ(shown.page.tabView(1)->objectName(), u("Picture1(39)"));
    const QString normal = save->faceName();
    int x = 5;
    // Bare background: between the mode buttons and 保存 in the frame, under the frames in the view.
    const std::pair<QWidget*, QPoint> backgrounds[] = {
        {shown.budget().SubcategoryFrame, QPoint(PixelsFromTwips(5000), PixelsFromTwips(400))},
        {shown.page.tabView(1),
         QPoint(shown.page.tabView(1)->width() - 3, shown.page.tabView(1)->height() - 3)}};
    for (const auto& [container, bare] : backgrounds) {
        SCOPED_TRACE(container->objectName().toStdString());
        QTest::mouseMove(save, QPoint(x++, 5));
        ASSERT_EQ(save->faceName(), u("msmove.dll"));
        const QPointF at(bare);
        QMouseEvent move(QEvent::MouseMove, at, container->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(container, &move);
        EXPECT_EQ(save->faceName(), normal);
    }
}
