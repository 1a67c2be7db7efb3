#include "data/BudgetDifference.h"
#include "data/Clock.h"
#include "data/Connection.h"
#include "data/Recordset.h"
#include "data/ValueText.h"
#include "plans/PlansFixture.h"
#include "services/RecordFingerprint.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <set>
#include <sqlite3.h>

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

// Every budget row as the file holds it, its record first: rowid, 日期, 项目大类, 项目小类, 预算金额, 区别1
// and 区别2.
QStringList budgetRecords() {
    return TableFields(u("预算表"), u("_rowid_, 日期, 项目大类, 项目小类, 预算金额, 区别1, 区别2"));
}

// A row as an earlier save of this month left it, on the month's first morning.
void addSavedBudget(const char* major, const char* subcategory, QVariant amount, int ordinal) {
    AddRow(u("预算表"), {{"日期", u("2026-12-01")},
                         {"项目大类", u(major)},
                         {"项目小类", u(subcategory)},
                         {"预算金额", amount},
                         {"区别1", ordinal},
                         {"区别2", u("2026-12-01 08:00:00")}});
}

// While it lives, every write to 预算表 fails, as on a file that can't be written: a save that stores
// nothing never meets it.
class BudgetWritesFail {
public:
    explicit BudgetWritesFail(const QString& database) : file_(Connection::of(database)) {
        for (const char* write : {"insert", "update", "delete"})
            file_.execute(u("create trigger refused_%1 before %1 on 预算表 begin "
                            "select raise(abort, '预算表不能写入'); end")
                              .arg(u(write)));
    }
    ~BudgetWritesFail() {
        for (const char* write : {"insert", "update", "delete"})
            file_.execute(u("drop trigger refused_%1").arg(u(write)));
    }
    BudgetWritesFail(const BudgetWritesFail&) = delete;
    BudgetWritesFail& operator=(const BudgetWritesFail&) = delete;

private:
    Connection& file_;
};

// The test clock moves on to `next` as the program runs its first statement that begins with `start`,
// as the real one would when midnight falls in the middle of a command.
class ClockMovesOnAt {
public:
    ClockMovesOnAt(const QString& database, const char* start, const QDateTime& next)
        : db_(Connection::of(database).handle()), start_(u(start)), next_(next) {
        sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &ClockMovesOnAt::traced, this);
    }
    ~ClockMovesOnAt() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    ClockMovesOnAt(const ClockMovesOnAt&) = delete;
    ClockMovesOnAt& operator=(const ClockMovesOnAt&) = delete;

    bool moved() const { return moved_; }

private:
    static int traced(unsigned, void* self, void* statement, void*) {
        auto& clock = *static_cast<ClockMovesOnAt*>(self);
        const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
        if (!clock.moved_ && sql.trimmed().startsWith(clock.start_, Qt::CaseInsensitive)) {
            Clock::setNow(clock.next_);
            clock.moved_ = true;
        }
        return 0;
    }

    sqlite3* db_;
    QString start_;
    QDateTime next_;
    bool moved_ = false;
};

} // namespace

TEST(BudgetDifference, IsTheSpendingLessTheBudgetInPlainNumberText) {
    struct Case {
        QVariant spending;
        QVariant budget;
        const char* difference;
    };
    const Case cases[] = {
        {120.5, 500, "-379.5"},
        {300.3, 100.1, "200.2"},
        {88.8, 88.8, "0"},
        {QVariant(), QVariant(), "0"},
        {120.5, QVariant(), "120.5"},
        {QVariant(), 100, "-100"},
        {0.1, 0.3, "-0.2"},
        // A budget beyond every number once left a difference of "0", then one of "-inf".
        {120.5, INFINITY, "无法计算"},
        {QVariant(), -INFINITY, "无法计算"},
        {INFINITY, INFINITY, "无法计算"},
        // A text counts as the number it begins with, as every figure counts it.
        {120.5, u("inf"), "120.5"},
        {u("12abc"), 100, "-88"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BudgetDifference(AmountSum::OfStored(c.spending), AmountSum::OfStored(c.budget)),
                  u(c.difference))
            << ValueText(c.spending).toStdString() << " " << ValueText(c.budget).toStdString();
}

TEST(BudgetTab, OpensOnTheQueryViewWithSaveAndEditorHiddenWhateverWasShownBefore) {
    TestProgramFolder folder;
    FrozenClock clock(InDecember);
    addHousehold();
    PlansUnderTest shown;
    EXPECT_TRUE(shown.budget().Option6->isChecked());
    EXPECT_FALSE(shown.saveShown());
    shown.setBudgets();
    shown.chooseCategory(1);
    EXPECT_TRUE(shown.budget().Option2->isChecked());
    EXPECT_TRUE(shown.saveShown());
    shown.typeAmount(1, "5");
    EXPECT_TRUE(shown.editor().isVisible());
    // Each switch, and the query view at the end, drops an amount typed: each asks first.
    ScriptedMessages messages;
    for (bool page : {false, true}) {
        messages.answerNo();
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
        shown.chooseCategory(1);
        shown.typeAmount(1, "5");
    }
    messages.answerNo();
    shown.queryBudgets();
    EXPECT_EQ(messages.texts(),
              QStringList(3, QStringLiteral("“本月预算”中输入的内容还没有保存，是否保存？")));
    EXPECT_FALSE(shown.saveShown());
    EXPECT_EQ(shown.categories().ColWidth(1), 1712);
    EXPECT_EQ(shown.amounts().ColWidth(1), 2149);
}

// A click on either mode lists the amounts anew, 制定本月预算 clicked again as well: an amount typed is asked
// about first. "是" stores it, whichever mode the click leads to, "否" lets it go, and "取消" leaves the
// edit view as it was, 制定本月预算 checked.
TEST(BudgetTab, AModeClickedWithAnAmountTypedAsksFirst) {
    const struct {
        Answer answer;
        bool stored;
        bool calledOff;
    } answers[] = {{Answer::Yes, true, false}, {Answer::No, false, false}, {Answer::Cancel, false, true}};
    for (const bool query : {false, true}) {
        for (const auto& [answer, stored, calledOff] : answers) {
            SCOPED_TRACE(std::string(query ? "查询本月预算, " : "制定本月预算, ") +
                         std::to_string(int(answer)));
            TestProgramFolder folder;
            FrozenClock clock(InDecember);
            addHousehold();
            PlansUnderTest shown;
            shown.setBudgets();
            shown.chooseCategory(1);
            shown.typeAmount(1, "25");
            ScriptedMessages messages;
            messages.answer(answer);
            if (query)
                shown.queryBudgets();
            else
                shown.setBudgets();
            QStringList said{u("“本月预算”中输入的内容还没有保存，是否保存？")};
            if (stored) said << u("保存完毕。");
            EXPECT_EQ(messages.texts(), said);
            EXPECT_EQ(monthBudget(), stored ? QStringList{u("餐饮|早餐|25|1")} : QStringList());
            const bool editView = !query || calledOff;
            EXPECT_EQ(shown.budget().Option2->isChecked(), editView);
            EXPECT_EQ(shown.budget().Option6->isChecked(), !editView);
            EXPECT_EQ(shown.saveShown(), editView);
            // The query view lists only categories budgeted this month, and so 餐饮 only once stored.
            EXPECT_EQ(shown.categories().Row(), editView || stored ? 1 : 0);
            // Called off, the amount stays typed; otherwise the grid lists what the file holds.
            const QString typedOrStored = calledOff || stored ? u("25") : QString();
            EXPECT_EQ(shown.amounts().TextMatrix(1, editView ? 2 : 3), typedOrStored);
        }
    }
}

// No category is chosen as the tab opens, and none has its subcategories listed; the category the user
// chooses stays chosen, marked, as either view lists it, its subcategories beside it, and where the
// view does not list it none is.
TEST(BudgetTab, TheCategoryChosenStaysChosenAcrossTheViews) {
    TestProgramFolder folder;
    FrozenClock clock(InDecember);
    addHousehold();
    addCategory("居住", {"房租"});
    addBudget("2026-12-01", "交通", "公交", 30);
    addBudget("2026-12-01", "居住", "房租", 900);
    PlansUnderTest shown;
    ASSERT_EQ(shown.column(shown.categories(), 1), (QStringList{u("交通"), u("居住")}));
    EXPECT_EQ(shown.categories().Row(), 0);
    EXPECT_EQ(shown.column(shown.amounts(), 1), QStringList{QString()});

    shown.chooseCategory(2);
    shown.setBudgets();
    ASSERT_EQ(shown.column(shown.categories(), 1), (QStringList{u("餐饮"), u("交通"), u("居住")}));
    EXPECT_EQ(shown.categories().Row(), 3);
    EXPECT_EQ(shown.column(shown.amounts(), 1), QStringList{u("房租")});
    shown.queryBudgets();
    EXPECT_EQ(shown.categories().Row(), 2);
    EXPECT_EQ(shown.column(shown.amounts(), 1), QStringList{u("房租")});

    // 餐饮 has no budget this month, and the query view does not list it.
    shown.setBudgets();
    shown.chooseCategory(1);
    shown.queryBudgets();
    EXPECT_EQ(shown.categories().Row(), 0);
    EXPECT_EQ(shown.column(shown.amounts(), 1), QStringList{QString()});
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
        shown.chooseCategory(1);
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
    shown.chooseCategory(1);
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
    // A lone sign or point is emptied at once, so a minus typed first never stays. The yuan sign may lead
    // the figure, as in every amount box; alone it waits for the digits.
    const Case cases[] = {
        {"-", ""},    {".", ""},  {"0.5", "0.5"}, {"12.", "12."}, {"1,500", "1,500"},
        {"-7", "7"},  {"3a", ""}, {"￥", "￥"},   {"￥-", ""},    {"￥1,200.50", "￥1,200.50"},
        {"￥5￥", ""}};
    TestProgramFolder folder;
    FrozenClock clock(InDecember);
    addHousehold();
    PlansUnderTest shown;
    shown.setBudgets();
    shown.chooseCategory(1);
    for (const Case& c : cases) {
        shown.typeAmount(2, c.typed);
        EXPECT_EQ(shown.editor().text(), u(c.kept)) << c.typed;
        EXPECT_EQ(shown.amounts().TextMatrix(2, 2), u(c.kept)) << c.typed;
        EXPECT_EQ(shown.amounts().TextMatrix(1, 2), QString()) << c.typed;
    }
    // The query view takes no typing; an amount typed is asked about on the way to it, and let go.
    shown.typeAmount(2, "12");
    ScriptedMessages messages;
    messages.answerNo();
    shown.queryBudgets();
    EXPECT_EQ(messages.texts().size(), 1);
    shown.clickCell(shown.amounts(), 1, 2);
    EXPECT_FALSE(shown.editor().isVisible());
}

TEST(BudgetTab, ASaveStoresTheCategorysMonthAndLeavesEverythingElse) {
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
    shown.chooseCategory(1);
    EXPECT_EQ(shown.column(shown.categories(), 2), (QStringList{u("7"), u("30")}));
    shown.chooseCategory(1);
    shown.typeAmount(1, "1,500");
    shown.typeAmount(2, "0.5");
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    messages.clear();
    // The second save of the same category changes the first one's rows: an amount emptied is stored
    // as empty, its row kept.
    shown.clickCell(shown.categories(), 1, 1);
    EXPECT_EQ(shown.column(shown.amounts(), 2), (QStringList{u("1500"), u("0.5")}));
    shown.typeAmount(2, "");
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    EXPECT_EQ(monthBudget(), (QStringList{u("交通|公交|30|"), u("餐饮|早餐|1500|"), u("餐饮|午餐||2")}));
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

// A budget row of the month whose subcategory the grid does not list (one deleted from its category, or
// any of a category without subcategories) is no row of the grid: every save keeps it exactly, one that
// stores nothing and one that stores an amount typed beside it.
TEST(BudgetTab, ASaveKeepsTheRowsItsGridDoesNotList) {
    struct Case {
        const char* name;
        int category;      // in the edit view: 1 购物, 2 居住
        const char* typed; // into the first row's amount; null for nothing
        // The record the save changes, and what it then holds; 0 for none.
        int changed;
        const char* changedTo;
        const char* added;
    };
    const Case cases[] = {
        {"a deleted subcategory, nothing typed", 1, nullptr, 0, nullptr, nullptr},
        {"a deleted subcategory beside an amount changed", 1, "350", 1,
         "1|2026-12-14|购物|服装|350|1|2026-12-14 09:30:00", nullptr},
        {"no subcategory listed, nothing typed", 2, nullptr, 0, nullptr, nullptr},
        {"no subcategory listed, an amount typed", 2, "50", 0, nullptr,
         "6|2026-12-14|居住||50|3|2026-12-14 09:30:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        FrozenClock clock(InDecember);
        addCategory("购物", {"服装", "日用品"});
        addCategory("居住", {"房租"});
        addSavedBudget("购物", "服装", 300, 1);
        addSavedBudget("购物", "日用品", 647.31, 2);
        addSavedBudget("居住", "房租", 2634.55, 1);
        addSavedBudget("居住", "物业", 120, 2);
        addSavedBudget("餐饮", "早餐", 40, 1);
        Connection::of(folder.databasePath())
            .execute(u("delete from 支出分类表 where 项目小类 in ('日用品', '房租')"));
        QStringList expected = budgetRecords();
        if (c.changed) expected[c.changed - 1] = u(c.changedTo);
        if (c.added) expected << u(c.added);
        ScriptedMessages messages;
        PlansUnderTest shown;
        shown.setBudgets();
        shown.chooseCategory(c.category);
        EXPECT_EQ(shown.column(shown.amounts(), 1),
                  c.category == 1 ? QStringList{u("服装")} : QStringList{QString()});
        if (c.typed) shown.typeAmount(1, c.typed);
        shown.save();
        EXPECT_EQ(messages.texts(), c.typed ? QStringList{u("保存完毕。")} : QStringList());
        EXPECT_EQ(budgetRecords(), expected);
        const QStringList totals = c.category == 1 && c.typed ? QStringList{u("997.31"), u("2754.55")}
                                   : c.typed                  ? QStringList{u("947.31"), u("2804.55")}
                                                              : QStringList{u("947.31"), u("2754.55")};
        EXPECT_EQ(shown.column(shown.categories(), 2), totals);
    }
}

// A save whose amounts are what the month's rows hold writes nothing and says nothing: with nothing
// typed, saved a second time, or with values typed back however they are written. Every row keeps its
// record, its day and its stamps.
TEST(BudgetTab, ASaveThatChangesNothingWritesNothingAndSaysNothing) {
    using Typed = std::vector<std::pair<int, const char*>>;
    struct Case {
        const char* name;
        // Typed and saved before, and typed before the save that stores nothing.
        Typed savedFirst;
        Typed typed;
    };
    const Case cases[] = {
        {"nothing typed", {}, {}},
        {"every value typed back", {}, {{1, "￥40.00"}, {2, "647.31"}, {3, ""}, {5, "12.35"}}},
        {"a value changed and typed back", {}, {{2, "5"}, {2, "647.31"}}},
        {"saved a second time", {{4, "20"}, {1, "45"}}, {}},
        {"saved again with its values typed back", {{4, "20"}}, {{4, "20.00"}, {1, "40"}}},
        {"a value past the cent typed over the same cent", {{3, "31.95"}}, {{3, "31.951"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        FrozenClock clock(InDecember);
        addCategory("餐饮", {"早餐", "午餐", "晚餐", "夜宵", "Coffee", "Tea"});
        addSavedBudget("餐饮", "早餐", 40, 1);
        addSavedBudget("餐饮", "午餐", 647.31, 2);
        addSavedBudget("餐饮", "晚餐", QVariant(), 3);
        // As a file written elsewhere may hold them: between two cents, shown and counted as 12.35; past
        // what whole cents hold, which the field would refuse as typed; and beyond every number. Listed
        // as they are, they are never rewritten nor refused.
        Connection::of(folder.databasePath())
            .execute(u("insert into 预算表 (日期, 项目大类, 项目小类, 预算金额, 区别1, 区别2) values "
                       "('2026-12-01', '餐饮', 'coffee', 12.345, 4, '2026-12-01 08:00:00'), "
                       "('2026-12-01', '餐饮', '夜宵', 1e15, 5, '2026-12-01 08:00:00'), "
                       "('2026-12-01', '餐饮', 'Tea', 9e999, 6, '2026-12-01 08:00:00'), "
                       "('2026-12-01', '餐饮', 'MILK', 8, 7, '2026-12-01 08:00:00')"));
        ScriptedMessages messages;
        PlansUnderTest shown;
        shown.setBudgets();
        shown.chooseCategory(1);
        EXPECT_EQ(
            shown.column(shown.amounts(), 2),
            (QStringList{u("40"), u("647.31"), QString(), u("1000000000000000"), u("12.35"), u("无法计算")}));
        for (const auto& [row, text] : c.savedFirst)
            shown.typeAmount(row, text);
        if (!c.savedFirst.empty()) {
            shown.save();
            ASSERT_EQ(messages.texts(), QStringList{u("保存完毕。")});
            messages.clear();
        }
        const QStringList before = budgetRecords();
        const QStringList totals = shown.column(shown.categories(), 2);
        const QStringList amounts = shown.column(shown.amounts(), 2);
        const BudgetWritesFail unwritable(folder.databasePath());
        for (const auto& [row, text] : c.typed)
            shown.typeAmount(row, text);
        shown.save();
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(budgetRecords(), before);
        EXPECT_EQ(shown.column(shown.categories(), 2), totals);
        // Each cell reads what the file holds again, however it was typed back.
        EXPECT_EQ(shown.column(shown.amounts(), 2), amounts);
        EXPECT_TRUE(shown.saveShown());
    }
}

// A budget another program stored so that no typed amount could name it (past what whole cents hold, beyond
// every number, a text) is listed as every figure counts it; left as listed, it never stops a save of the
// other rows of its category, and its row is never written.
TEST(BudgetTab, ABudgetTheFieldCouldNotTakeAsTypedNeverStopsTheOtherRows) {
    const struct {
        const char* what;
        const char* stored;
        const char* listed;
    } cases[] = {
        {"past whole cents", "1e15", "1000000000000000"},
        // Held as the double 70368744177664.015625, listed as the cent it counts as.
        {"the largest amount and a cent more", "70368744177664.01", "70368744177664.02"},
        {"beyond every number", "9e999", "无法计算"},
        {"below every number", "-9e999", "无法计算"},
        {"a text beginning with a number", "'12.5元'", "12.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        FrozenClock clock(InDecember);
        addCategory("餐饮", {"早餐", "午餐"});
        addSavedBudget("餐饮", "早餐", 40, 1);
        Connection::of(folder.databasePath())
            .execute(u("insert into 预算表 (日期, 项目大类, 项目小类, 预算金额, 区别1, 区别2) values "
                       "('2026-12-01', '餐饮', '午餐', %1, 2, '2026-12-01 08:00:00')")
                         .arg(u(c.stored)));
        const QString storedRow = budgetRecords().at(1);
        ScriptedMessages messages;
        PlansUnderTest shown;
        shown.setBudgets();
        shown.chooseCategory(1);
        EXPECT_EQ(shown.column(shown.amounts(), 2), (QStringList{u("40"), u(c.listed)}));
        shown.save();
        EXPECT_EQ(messages.texts(), QStringList());
        shown.typeAmount(1, "50");
        shown.save();
        EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
        messages.clear();
        EXPECT_EQ(budgetRecords(),
                  (QStringList{u("1|2026-12-14|餐饮|早餐|50|1|2026-12-14 09:30:00"), storedRow}));
        EXPECT_EQ(shown.column(shown.amounts(), 2), (QStringList{u("50"), u(c.listed)}));
        shown.save();
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(budgetRecords().at(1), storedRow);
    }
}

// A save changes the row of each subcategory whose amount changed, where it stands: the row keeps its
// record and its ordinal, and takes the save's day and stamp. A subcategory without a row gets one once it
// has an amount; an amount emptied is stored as empty, its row kept. Every other row stays as it was.
TEST(BudgetTab, ASaveChangesOnlyTheRowsWhoseAmountsChanged) {
    struct Step {
        QTime at;
        int row;
        const char* typed;
        // The record the save changes, or 0 for a row added, and what it then holds.
        int record;
        const char* holds;
        const char* total;
    };
    const Step steps[] = {
        {QTime(10, 0), 2, "75", 2, "2|2026-12-14|餐饮|午餐|75|2|2026-12-14 10:00:00", "115"},
        {QTime(10, 5), 3, "20", 0, "4|2026-12-14|餐饮|晚餐|20|3|2026-12-14 10:05:00", "135"},
        {QTime(10, 10), 1, "", 1, "1|2026-12-14|餐饮|早餐||1|2026-12-14 10:10:00", "95"},
        {QTime(10, 15), 2, "0", 2, "2|2026-12-14|餐饮|午餐|0|2|2026-12-14 10:15:00", "20"},
    };
    TestProgramFolder folder;
    FrozenClock clock(InDecember);
    addCategory("餐饮", {"早餐", "午餐", "晚餐", "夜宵"});
    addCategory("交通", {"公交"});
    addSavedBudget("餐饮", "早餐", 40, 1);
    addSavedBudget("餐饮", "午餐", 60, 2);
    addSavedBudget("交通", "公交", 30, 1);
    QStringList expected = budgetRecords();
    ScriptedMessages messages;
    PlansUnderTest shown;
    shown.setBudgets();
    shown.chooseCategory(1);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.holds);
        Clock::setNow(QDateTime(InDecember.date(), step.at));
        shown.typeAmount(step.row, step.typed);
        shown.save();
        EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
        messages.clear();
        if (step.record)
            expected[step.record - 1] = u(step.holds);
        else
            expected << u(step.holds);
        EXPECT_EQ(budgetRecords(), expected);
        EXPECT_EQ(shown.column(shown.categories(), 2), (QStringList{u(step.total), u("30")}));
    }
    shown.clickCell(shown.categories(), 1, 1);
    EXPECT_EQ(shown.column(shown.amounts(), 2), (QStringList{QString(), u("0"), u("20"), QString()}));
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
    shown.chooseCategory(1);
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
    EXPECT_EQ(monthBudget(), (QStringList{u("餐饮|早餐|40|"), u("交通|打车|25|1"), u("交通|公交|5|2")}));
    EXPECT_EQ(shown.column(shown.categories(), 2), (QStringList{u("40"), u("30")}));
}

// A save refused before it writes, or failing at its first write or after it, leaves the month's budget
// as it was; mended, the same amounts save.
TEST(BudgetTab, ARefusedOrFailedSaveChangesNothingAndCanBeMendedAndSavedAgain) {
    struct Case {
        const char* name;
        const char* typed;
        // A write the file refuses, as a full disk would.
        const char* failingWrite;
        const char* said;
    };
    // The save changes 午餐's row, then adds 晚餐's.
    const Case cases[] = {
        {"a bad amount", "1,50", nullptr, "第2行"},
        {"the first row written", "150", "before update on 预算表", "没有保存"},
        {"the second row written", "150", "before insert on 预算表", "没有保存"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        FrozenClock clock(InDecember);
        addCategory("餐饮", {"早餐", "午餐", "晚餐"});
        addSavedBudget("餐饮", "早餐", 40, 1);
        addSavedBudget("餐饮", "午餐", 60, 2);
        const QStringList before = budgetRecords();
        Connection& file = Connection::of(folder.databasePath());
        if (c.failingWrite)
            file.execute(u("create trigger injected %1 begin select raise(abort, '磁盘出错'); end")
                             .arg(u(c.failingWrite)));
        ScriptedMessages messages;
        PlansUnderTest shown;
        shown.setBudgets();
        shown.chooseCategory(1);
        shown.typeAmount(2, c.typed);
        shown.typeAmount(3, "20");
        shown.save();
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.texts()[0].contains(u(c.said))) << messages.texts()[0].toStdString();
        EXPECT_NE(messages.texts()[0], u("保存完毕。"));
        messages.clear();
        EXPECT_EQ(budgetRecords(), before);
        EXPECT_TRUE(shown.saveShown());
        EXPECT_TRUE(shown.page.Label17[6]->isEnabled());
        if (c.failingWrite) file.execute(u("drop trigger injected"));
        shown.typeAmount(2, "150");
        shown.save();
        EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
        EXPECT_EQ(monthBudget(),
                  (QStringList{u("餐饮|早餐|40|1"), u("餐饮|午餐|150|2"), u("餐饮|晚餐|20|3")}));
    }
}

// What is typed is stored as the number it names, the yuan sign and separators dropped.
TEST(BudgetTab, ATypedAmountIsStoredAsTheNumberItNames) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {{"￥1,200.50", "1200.5"}, {"1,500", "1500"}, {"￥ 8", "8"}, {"12.", "12"},
                          {"0.5", "0.5"},           {"0.505", "0.51"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TestProgramFolder folder;
        FrozenClock clock(InDecember);
        addHousehold();
        ScriptedMessages messages;
        PlansUnderTest shown;
        shown.setBudgets();
        shown.chooseCategory(1);
        shown.typeAmount(1, c.typed);
        EXPECT_EQ(shown.amounts().TextMatrix(1, 2), u(c.typed));
        shown.save();
        EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
        EXPECT_EQ(monthBudget(), QStringList{u("餐饮|早餐|%1|1").arg(u(c.stored))});
        EXPECT_EQ(shown.column(shown.categories(), 2), (QStringList{u(c.stored), QString()}));
        // The row shows the amount stored, as the category listed afresh shows it.
        EXPECT_EQ(shown.column(shown.amounts(), 2), (QStringList{u(c.stored), QString()}));
        shown.clickCell(shown.categories(), 1, 1);
        EXPECT_EQ(shown.column(shown.amounts(), 2), (QStringList{u(c.stored), QString()}));
    }
}

// A subcategory listed twice under one category, by the same name or by names differing only in the
// case of latin letters, has one budget: its first row shows it and the later one nothing. Saves of
// figures nobody touched store nothing; an amount typed on the later row is added to it once.
TEST(BudgetTab, ANameListedTwiceShowsItsBudgetOnceAndUntouchedSavesKeepIt) {
    struct Case {
        const char* first;
        const char* again;
        const char* budgeted;
    };
    // Stored as listed, and in the case of Latin letters one way and the other.
    const Case cases[] = {{"早餐", "早餐", "早餐"}, {"Coffee", "COFFEE", "coffee"}, {"tea", "Tea", "TEA"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.again);
        TestProgramFolder folder;
        FrozenClock clock(InDecember);
        addCategory("餐饮", {c.first, "午餐", c.again});
        addBudget("2026-12-01", "餐饮", c.budgeted, 1500);
        addBudget("2026-12-01", "餐饮", "午餐", 20);
        const QStringList before = budgetRecords();
        ScriptedMessages messages;
        PlansUnderTest shown;
        shown.setBudgets();
        shown.chooseCategory(1);
        render(shown.window, u("budget-edit-listed-twice-%1.png").arg(u(c.first)));
        EXPECT_EQ(shown.column(shown.amounts(), 2), (QStringList{u("1500"), u("20"), QString()}));
        for (int save = 1; save <= 2; ++save) {
            shown.save();
            EXPECT_EQ(shown.column(shown.categories(), 2), QStringList{u("1520")}) << save;
            // Filled afresh from the table.
            shown.clickCell(shown.categories(), 1, 1);
            EXPECT_EQ(shown.column(shown.amounts(), 2), (QStringList{u("1500"), u("20"), QString()})) << save;
        }
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(budgetRecords(), before);
        // The budget typed on the later row in place of the first: the same budget, which stores nothing and
        // adds no row of the later row's name.
        shown.typeAmount(1, "");
        shown.typeAmount(3, "1500");
        shown.save();
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(budgetRecords(), before);
        EXPECT_EQ(shown.column(shown.amounts(), 2), (QStringList{u("1500"), u("20"), QString()}));

        shown.typeAmount(3, "100");
        shown.save();
        EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
        messages.clear();
        EXPECT_EQ(monthBudget(), (QStringList{u("餐饮|%1|1600|").arg(u(c.budgeted)), u("餐饮|午餐|20|")}));
        // The grid shows what a listing of the category shows, and saved again it stores nothing more.
        EXPECT_EQ(shown.column(shown.amounts(), 2), (QStringList{u("1600"), u("20"), QString()}));
        // Each row compares with what it shows since the save: a figure typed again as it stands there,
        // on the first row of the name or on the later one, is nothing typed, and nothing is asked.
        shown.typeAmount(1, "1600");
        shown.typeAmount(3, "");
        EXPECT_FALSE(shown.budget().AmountEditing->HoldsTypedInput());
        EXPECT_TRUE(shown.page.ShowTab(2));
        EXPECT_EQ(messages.texts(), QStringList());
        shown.page.ShowTab(1);
        shown.setBudgets();
        shown.chooseCategory(1);
        shown.save();
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(shown.column(shown.categories(), 2), QStringList{u("1620")});
    }
}

// A subcategory's budget held in two rows of the month (as a file written elsewhere may hold it) is
// their sum; a new amount goes into the first row and the other is emptied, kept as a row.
TEST(BudgetTab, ABudgetHeldInTwoRowsChangesAsOne) {
    TestProgramFolder folder;
    FrozenClock clock(InDecember);
    addCategory("餐饮", {"早餐", "午餐"});
    addSavedBudget("餐饮", "早餐", 1000, 1);
    addSavedBudget("餐饮", "早餐", 500, 2);
    addSavedBudget("餐饮", "午餐", 20, 3);
    const QStringList before = budgetRecords();
    ScriptedMessages messages;
    PlansUnderTest shown;
    shown.setBudgets();
    shown.chooseCategory(1);
    EXPECT_EQ(shown.column(shown.amounts(), 2), (QStringList{u("1500"), u("20")}));
    shown.typeAmount(1, "1,500.00");
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(budgetRecords(), before);

    shown.typeAmount(1, "1200");
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    EXPECT_EQ(budgetRecords(), (QStringList{u("1|2026-12-14|餐饮|早餐|1200|1|2026-12-14 09:30:00"),
                                            u("2|2026-12-14|餐饮|早餐||2|2026-12-14 09:30:00"), before[2]}));
    EXPECT_EQ(shown.column(shown.categories(), 2), QStringList{u("1220")});
    shown.clickCell(shown.categories(), 1, 1);
    EXPECT_EQ(shown.column(shown.amounts(), 2), (QStringList{u("1200"), u("20")}));

    // Changed again, the budget changes its first row alone: the other holds nothing already.
    Clock::setNow(QDateTime(InDecember.date(), QTime(11, 0)));
    shown.typeAmount(1, "1300");
    shown.save();
    EXPECT_EQ(messages.texts(), (QStringList{u("保存完毕。"), u("保存完毕。")}));
    EXPECT_EQ(budgetRecords(), (QStringList{u("1|2026-12-14|餐饮|早餐|1300|1|2026-12-14 11:00:00"),
                                            u("2|2026-12-14|餐饮|早餐||2|2026-12-14 09:30:00"), before[2]}));
}

// A save begun in the last second of a month writes that month's budget, though midnight passes while
// it works: as it runs its first statement, as it changes a row or as it adds one. The rows it writes
// carry the day and the moment it began; the row it leaves keeps its own.
TEST(BudgetTab, ASaveAcrossMidnightStaysInTheMonthItBeganIn) {
    const struct {
        const char* when;
        // The start of the statement the clock moves on at; empty for the save's first.
        const char* statement;
    } cases[] = {{"at the first statement", ""}, {"at the update", "update"}, {"at the insert", "insert"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        TestProgramFolder folder;
        FrozenClock clock(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
        addCategory("餐饮", {"早餐", "午餐", "晚餐"});
        addSavedBudget("餐饮", "早餐", 40, 1);
        addSavedBudget("餐饮", "午餐", 60, 2);
        ScriptedMessages messages;
        PlansUnderTest shown;
        shown.setBudgets();
        shown.chooseCategory(1);
        shown.typeAmount(2, "150");
        shown.typeAmount(3, "20");
        {
            const ClockMovesOnAt midnight(folder.databasePath(), c.statement,
                                          QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
            shown.save();
            ASSERT_TRUE(midnight.moved());
        }
        EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
        EXPECT_EQ(budgetRecords(), (QStringList{u("1|2026-12-01|餐饮|早餐|40|1|2026-12-01 08:00:00"),
                                                u("2|2026-12-31|餐饮|午餐|150|2|2026-12-31 23:59:59"),
                                                u("3|2026-12-31|餐饮|晚餐|20|3|2026-12-31 23:59:59")}));
    }
}

TEST(BudgetTab, WithoutACategoryTheSaveAsksForOneAndWritesNothing) {
    TestProgramFolder folder;
    FrozenClock clock(InDecember);
    ScriptedMessages messages;
    PlansUnderTest shown;
    shown.setBudgets();
    shown.chooseCategory(1);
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
        shown.chooseCategory(1);
        render(shown.window, u("budget-query-%1.png").arg(name));
        // What the pictures show: the month's budget per category and 餐饮's subcategories set against
        // it, or with nothing recorded no category and one blank row under each header.
        const QStringList blank{u("|")};
        const QStringList totals = filled ? QStringList{u("餐饮|3350.5"), u("交通|400")} : blank;
        EXPECT_EQ(shown.rows(shown.categories()), totals);
        const QStringList names =
            filled ? QStringList{u("早餐"), u("午餐"), u("晚餐"), u("零食水果")} : QStringList{QString()};
        EXPECT_EQ(shown.column(shown.amounts(), 1), names);
        const QStringList budgets =
            filled ? QStringList{u("300"), u("1250.5"), u("1800"), QString()} : QStringList{QString()};
        EXPECT_EQ(shown.column(shown.amounts(), 3), budgets);
        EXPECT_EQ(shown.amounts().TextMatrix(1, 4), filled ? u("56.8") : u("0"));
        shown.setBudgets();
        shown.chooseCategory(1);
        if (filled) shown.typeAmount(4, "66.6");
        render(shown.window, u("budget-edit-%1.png").arg(name));
        const QStringList monthTotals =
            filled ? QStringList{u("餐饮|3350.5"), u("交通|400"), u("居家物业|")} : blank;
        EXPECT_EQ(shown.rows(shown.categories()), monthTotals);
        const QStringList amounts =
            filled ? QStringList{u("早餐|300"), u("午餐|1250.5"), u("晚餐|1800"), u("零食水果|66.6")} : blank;
        EXPECT_EQ(shown.rows(shown.amounts()), amounts);
        EXPECT_EQ(shown.editor().isVisible(), filled);
        EXPECT_TRUE(shown.saveShown());
    }
}

// A wholly blank row is left out, and so is a subcategory with neither an amount nor a budget row; an
// amount without a subcategory is stored as it stands.
TEST(BudgetTab, ASaveStoresTheAmountsTypedAndNothingForBlankRows) {
    TestProgramFolder folder;
    FrozenClock clock(InDecember);
    addCategory("其他", {});
    addCategory("餐饮", {"早餐"});
    ScriptedMessages messages;
    PlansUnderTest shown;
    shown.setBudgets();
    shown.chooseCategory(1);
    // The one blank row of a category without subcategories stores nothing, and the save says nothing.
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_TRUE(TableText(u("预算表")).isEmpty());
    shown.typeAmount(1, "80");
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    shown.save();
    shown.clickCell(shown.categories(), 2, 1);
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    EXPECT_EQ(monthBudget(), QStringList{u("其他||80|1")});
    EXPECT_TRUE(TableText(u("预算表"))[0].startsWith(u("2026-12-14|")));
    EXPECT_EQ(shown.column(shown.categories(), 2), (QStringList{u("80"), QString()}));
}

// After a save each amounts row whose subcategory has a budget row of the month stands for the row that
// holds its budget, whether this save changed it or not; the others stand for none. A refused save, or
// one that stores nothing, leaves them standing for what they stood for.
TEST(BudgetTab, AfterASaveEachAmountsRowStandsForTheBudgetRowThatHoldsItsBudget) {
    TestProgramFolder folder;
    FrozenClock clock(InDecember);
    addCategory("餐饮", {"早餐", "午餐", "晚餐"});
    addCategory("其他", {});
    addBudget("2026-12-01", "餐饮", "早餐", 40);
    ScriptedMessages messages;
    PlansUnderTest shown;
    shown.setBudgets();
    shown.chooseCategory(1);
    const auto recordsShown = [&] {
        std::vector<qint64> records;
        for (int row = 1; row < shown.amounts().Rows(); ++row)
            records.push_back(shown.amounts().RowRecord(row));
        return records;
    };
    // Each row's record holds the row's subcategory and amount under the category, and the row the
    // fingerprint of what was stored.
    const auto expectRowsStandForTheirRecords = [&](int rowsWithRecords) {
        std::set<qint64> distinct;
        for (int row = 1; row <= rowsWithRecords; ++row) {
            SCOPED_TRACE(row);
            const qint64 record = shown.amounts().RowRecord(row);
            distinct.insert(record);
            Recordset stored =
                Recordset::Open(folder.databasePath(), u("select * from 预算表 where _rowid_ = ?"), {record});
            ASSERT_EQ(stored.RecordCount(), 1);
            EXPECT_EQ(ValueText(stored.Value(u("项目大类"))), u("餐饮"));
            EXPECT_EQ(ValueText(stored.Value(u("项目小类"))), shown.amounts().TextMatrix(row, 1));
            EXPECT_EQ(ValueText(stored.Value(u("预算金额"))), shown.amounts().TextMatrix(row, 2));
            EXPECT_TRUE(RowShowsRecord(shown.amounts(), row, stored));
            EXPECT_NE(shown.amounts().RowFingerprint(row), 0u);
        }
        EXPECT_EQ(distinct.size(), size_t(rowsWithRecords));
        for (int row = rowsWithRecords + 1; row < shown.amounts().Rows(); ++row)
            EXPECT_EQ(shown.amounts().RowRecord(row), GridCells::NoRecord) << row;
    };

    shown.typeAmount(2, "25");
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    messages.clear();
    expectRowsStandForTheirRecords(2);

    const std::vector<qint64> afterFirst = recordsShown();
    shown.typeAmount(1, "1,50");
    shown.save();
    EXPECT_EQ(messages.texts().size(), 1);
    messages.clear();
    EXPECT_EQ(recordsShown(), afterFirst);

    // Saved again without a refill: 早餐 keeps its record, changed where it stands.
    shown.typeAmount(1, "50");
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList{u("保存完毕。")});
    messages.clear();
    expectRowsStandForTheirRecords(2);
    EXPECT_EQ(recordsShown(), afterFirst);
    EXPECT_EQ(monthBudget(), (QStringList{u("餐饮|早餐|50|"), u("餐饮|午餐|25|2")}));
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(recordsShown(), afterFirst);

    // A category without subcategories lists one wholly blank row, which stores nothing, says nothing
    // and stands for nothing.
    shown.clickCell(shown.categories(), 2, 1);
    shown.save();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(recordsShown(), std::vector<qint64>{GridCells::NoRecord});
}

// The frame of the subcategories and the tab's view put back the face of 保存 once the mouse has left it.
TEST(BudgetTab, TheSaveButtonHasItsFacesAndTheyArePutBack) {
    TestProgramFolder folder;
    folder.addArtwork();
    FrozenClock clock(InDecember);
    PlansUnderTest shown;
    shown.setBudgets();
    shown.chooseCategory(1);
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
