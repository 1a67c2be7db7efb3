#include "charts/CategoryTotalsChart.h"
#include "charts/DrawnItems.h"
#include "charts/UncountedChecks.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/EntryQueries.h"
#include "data/ProgramSchema.h"
#include "support/OtherProgram.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/StatementLog.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

using W = WantDrawn;

const QString Income = QStringLiteral("收入表");
const QString Expense = QStringLiteral("支出表");
// The entry table each chart sums.
const SchemaTable& entriesOf(const CategoryTotalsTwin& twin) {
    return &twin == &IncomeCategoryTotals ? IncomeTable() : ExpenseTable();
}

const QColor Bar(255, 10, 10);
const QColor Cap(205, 10, 10);

// The income chart box of the categories page, 3,855 x 5,715 twips, with the window's 9-point font.
class CategoryChart : public ::testing::Test {
protected:
    CategoryChart() {
        box.resize(257, 381);
        GiveBoxFont(box, 9);
        database = &Database::ofProgramFolder();
    }

    void entry(const QString& table, const QVariant& big, const QVariant& amount) {
        AddRow(table, {{"时间", QStringLiteral("2024-03-05")}, {"项目大类", big}, {"金额", amount}});
    }
    void entry(const QString& table, const char* big, const QVariant& amount) {
        entry(table, QString::fromUtf8(big), amount);
    }
    void drawIncome(double labelLift = CategoryTabLabelLift) {
        CategoryTotalsChart(
            box, [&] { return CategoryTotalsSeries(*database, entriesOf(IncomeCategoryTotals)); },
            IncomeCategoryTotals, labelLift);
    }

    std::vector<Drawn> printed() const { return DrawnOfKind(box, Drawn::Kind::Text); }
    QStringList texts() const {
        QStringList all;
        for (const auto& item : printed())
            all << item.text;
        return all;
    }
    // The names under the axis, the last texts but the frame's.
    QStringList names() const { return texts().mid(6); }
    std::vector<Drawn> filled(const QColor& colour) const {
        return DrawnWhere(box, [&colour](const Drawn& item) {
            return item.kind == Drawn::Kind::FilledBox && item.colour == colour;
        });
    }
    void expectEmptyFrame() const {
        EXPECT_EQ(texts(), QStringList({QStringLiteral("类目")}));
        ASSERT_EQ(printed().size(), 1u);
        EXPECT_EQ(printed()[0].from, QPointF(5.3, -0.2));
        EXPECT_DOUBLE_EQ(printed()[0].font.pointSizeF(), 10);
        EXPECT_TRUE(DrawnOfKind(box, Drawn::Kind::FilledBox).empty());
        EXPECT_EQ(box.toPixels().map(QPointF(-2, 14)), QPointF(0, 0));
    }

    TestProgramFolder folder;
    const Database* database = nullptr;
    // What the charts read, in the order they read it.
    StatementLog log{folder.databasePath()};
    ChartCanvas box;
};

// Three big categories of income; the database gives the groups in the order of their names.
TEST_F(CategoryChart, DrawsOneCappedBarPerBigCategoryOnTheScaledFrame) {
    entry(Income, "工资", 3000);
    entry(Income, "理财", 2500);
    entry(Income, "奖金", 1200);
    entry(Income, "工资", 2000);
    entry(Income, "理财", QVariant());
    drawIncome();

    EXPECT_TRUE(log.statements().contains(QStringLiteral(
        "select 项目大类,yuan(centsum(cents(金额))) as 总金额 from 收入表 group by 项目大类")));

    // m = 5000: the scale (-1500, 7000)-(6500, -1000), the raised baseline and the grid at 250 above
    // the values 1000 .. 5000, the labels as high; bars of w = 2500 / 3 with their caps 250 high.
    std::vector<W> want{W::line({0, 250}, {6000, 250}, 2)};
    for (double g : {1000, 2000, 3000, 4000, 5000}) {
        want.push_back(W::dottedLine({0, g + 250}, {6000, g + 250}));
        want.push_back(W::print({-1500, g + 250}, QStringLiteral(" %1").arg(g)));
    }
    want.push_back(W::print({-500, 0}, QStringLiteral(" 0")));
    const double w = 2500.0 / 3;
    struct BarWant {
        double left, right, total;
        const char* name;
    };
    const std::vector<BarWant> bars = {BarWant{w, 2 * w, 1200, "奖金"}, BarWant{3 * w, 4 * w, 5000, "工资"},
                                       BarWant{5 * w, 6 * w, 2500, "理财"}};
    for (const BarWant& bar : bars) {
        want.push_back(W::filled({bar.left, 0}, {bar.right, bar.total}, Bar));
        want.push_back(W::outline({bar.left, 0}, {bar.right, bar.total}));
        want.push_back(W::filled({bar.left, bar.total}, {bar.right, bar.total + 250}, Cap));
        want.push_back(W::outline({bar.left, bar.total}, {bar.right, bar.total + 250}));
        want.push_back(W::dottedLine({bar.right, 0}, {bar.right, 6000}));
    }
    // The names follow every bar, just far enough under the axis for their strokes to keep clear of it.
    const double top = NamesTop(box, box.font(), {u("奖金"), u("工资"), u("理财")}, -50, 0);
    for (const BarWant& bar : bars) {
        const QString name = QString::fromUtf8(bar.name);
        want.push_back(W::print(CentredName(box, name, box.font(), (bar.left + bar.right) / 2, top), name));
    }
    want.push_back(W::line({0, 6000}, {6000, 6000}));
    want.push_back(W::line({6000, 6000}, {6000, 0}));
    want.push_back(W::line({0, 0}, {0, 6000}, 2));
    want.push_back(W::line({0, 0}, {6000, 0}, 2));
    ExpectDrawing(box, want, 5000);

    EXPECT_EQ(box.toPixels().map(QPointF(-1500, 7000)), QPointF(0, 0));
    EXPECT_EQ(box.toPixels().map(QPointF(6500, -1000)), QPointF(257, 381));
    EXPECT_EQ(box.drawWidth(), 1);
    for (const auto& text : printed())
        EXPECT_DOUBLE_EQ(text.font.pointSizeF(), 9) << text.text.toStdString();
}

struct OpenerCase {
    const char* name;
    const CategoryTotalsTwin& twin;
    double labelLift;
    QString table;
    QPointF firstLabel; // of the value 20 when m = 100
};

class Openers : public CategoryChart, public ::testing::WithParamInterface<OpenerCase> {};

TEST_P(Openers, ReadTheirTableAndPlaceTheValueLabels) {
    entry(Income, "工资", 100);
    entry(Income, "奖金", 40);
    entry(Expense, "餐饮", 100);
    entry(Expense, "交通", 60);
    entry(Expense, "居住", 30);
    const OpenerCase& c = GetParam();
    CategoryTotalsChart(
        box, [&] { return CategoryTotalsSeries(*database, entriesOf(c.twin)); }, c.twin, c.labelLift);

    EXPECT_TRUE(log.statements().contains(
        QStringLiteral("select 项目大类,yuan(centsum(cents(金额))) as 总金额 from %1 group by 项目大类")
            .arg(c.table)));
    const auto labels = printed();
    ASSERT_GE(labels.size(), 6u);
    EXPECT_EQ(labels[0].text, QStringLiteral(" 20"));
    EXPECT_NEAR(labels[0].from.x(), c.firstLabel.x(), 1e-12);
    EXPECT_NEAR(labels[0].from.y(), c.firstLabel.y(), 1e-12);
    // The grid lines stand above the baseline whoever opens the chart.
    EXPECT_NEAR(DrawnWhere(box, [](const Drawn& item) { return item.dotted; })[0].from.y(), 25, 1e-12);
    if (c.table == Income)
        EXPECT_EQ(names(), QStringList({"奖金", "工资"}));
    else
        EXPECT_EQ(names(), QStringList({"交通", "居住", "餐饮"}));
}

INSTANTIATE_TEST_SUITE_P(
    Callers, Openers,
    ::testing::Values(
        OpenerCase{"IncomeFromThePage", IncomeCategoryTotals, CategoryPageLabelLift, Income, {-30, 20}},
        OpenerCase{"IncomeTab", IncomeCategoryTotals, CategoryTabLabelLift, Income, {-30, 25}},
        OpenerCase{"ExpenseTab", ExpenseCategoryTotals, CategoryTabLabelLift, Expense, {-25, 25}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CategoryChart, OneCategoryFillsTheRightHalfUpToItsTotal) {
    entry(Income, "工资", 80);
    drawIncome();
    ASSERT_EQ(filled(Bar).size(), 1u);
    EXPECT_EQ(filled(Bar)[0].from, QPointF(40, 0));
    EXPECT_EQ(filled(Bar)[0].to, QPointF(80, 80));
    ASSERT_EQ(filled(Cap).size(), 1u);
    EXPECT_EQ(filled(Cap)[0].from, QPointF(40, 80));
    EXPECT_EQ(filled(Cap)[0].to, QPointF(80, 84));
    EXPECT_EQ(names(), QStringList({"工资"}));
    EXPECT_NEAR(printed().back().from.x(), CentredName(box, u("工资"), box.font(), 60, -0.8).x(), 1e-9);
    EXPECT_EQ(printed().back().from.y(), -0.8);
}

// Totals of 0 or below stand beside positive ones as they are: flat, or hanging from the axis.
TEST_F(CategoryChart, ZeroAndNegativeTotalsBesidePositiveOnes) {
    entry(Income, "工资", 100);
    entry(Income, "奖金", 0);
    entry(Income, "分红", -300);
    drawIncome();
    // Groups: 分红, 奖金, 工资; m = 100, w = 100 / 6.
    const double w = 100.0 / 6;
    const auto bars = filled(Bar);
    const auto caps = filled(Cap);
    ASSERT_EQ(bars.size(), 3u);
    ASSERT_EQ(caps.size(), 3u);
    EXPECT_EQ(bars[0].to.y(), -300);
    EXPECT_EQ(caps[0].from.y(), -300);
    EXPECT_EQ(caps[0].to.y(), -295);
    EXPECT_DOUBLE_EQ(bars[1].from.x(), 3 * w);
    EXPECT_EQ(bars[1].from.y(), 0);
    EXPECT_EQ(bars[1].to.y(), 0);
    EXPECT_EQ(caps[1].from.y(), 0);
    EXPECT_EQ(caps[1].to.y(), 5);
    EXPECT_EQ(bars[2].to.y(), 100);
    // Every slot keeps its guide and its name.
    const auto guides = DrawnWhere(box, [](const Drawn& item) { return item.dotted && item.from.x() > 0; });
    ASSERT_EQ(guides.size(), 3u);
    EXPECT_DOUBLE_EQ(guides[1].from.x(), 4 * w);
    EXPECT_DOUBLE_EQ(guides[1].to.y(), 120);
    EXPECT_EQ(names(), QStringList({"分红", "奖金", "工资"}));
}

TEST_F(CategoryChart, AllNegativeTotalsTurnTheScaleOver) {
    entry(Income, "奖金", -7);
    entry(Income, "工资", -5);
    drawIncome();
    // m = -5 (the later total is the larger): the scale runs from 1.5 to -6.5 across and from -7 to 1
    // up the box, so the bars rise from the axis.
    EXPECT_EQ(box.toPixels().map(QPointF(1.5, -7)), QPointF(0, 0));
    EXPECT_EQ(box.toPixels().map(QPointF(-6.5, 1)), QPointF(257, 381));
    EXPECT_EQ(texts().mid(0, 6), QStringList({"-1", "-2", "-3", "-4", "-5", " 0"}));
    const auto bars = filled(Bar);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].from, QPointF(-1.25, 0));
    EXPECT_EQ(bars[0].to, QPointF(-2.5, -7));
    EXPECT_EQ(filled(Cap)[1].to, QPointF(-5, -5.25));
}

TEST_F(CategoryChart, ABigCategoryLeftEmptyIsAGroupWithoutAName) {
    entry(Income, QVariant(), 30);
    entry(Income, QVariant(), 20);
    entry(Income, "工资", 40);
    drawIncome();
    EXPECT_EQ(names(), QStringList({"", "工资"}));
    ASSERT_EQ(filled(Bar).size(), 2u);
    EXPECT_EQ(filled(Bar)[0].to.y(), 50);
}

// The empty frame leaves the box at 10 points: the names under the bars take whatever size the box has,
// while the value labels keep the box's own 9 points, as on the chart's first drawing.
TEST_F(CategoryChart, NamesKeepTheSizeTheEmptyFrameLeftAndLabelsTheBoxsOwn) {
    drawIncome();
    expectEmptyFrame();
    entry(Income, "工资", 100);
    drawIncome();
    ASSERT_EQ(printed().size(), 7u);
    for (size_t i = 0; i < printed().size(); ++i)
        EXPECT_DOUBLE_EQ(printed()[i].font.pointSizeF(), i < 6 ? 9 : 10) << printed()[i].text.toStdString();
}

struct NoTotalsCase {
    const char* name;
    std::vector<std::pair<const char*, QVariant>> entries;
};

class NoCategoryTotals : public CategoryChart, public ::testing::WithParamInterface<NoTotalsCase> {};

TEST_P(NoCategoryTotals, ShowsTheEmptyFrameCaptionedCategory) {
    entry(Expense, "餐饮", 100);
    CategoryTotalsChart(
        box, [&] { return CategoryTotalsSeries(*database, entriesOf(ExpenseCategoryTotals)); },
        ExpenseCategoryTotals, CategoryTabLabelLift);
    ASSERT_FALSE(filled(Bar).empty());

    for (const auto& [big, amount] : GetParam().entries)
        entry(Income, big, amount);
    drawIncome();
    expectEmptyFrame();
    EXPECT_TRUE(log.statements().contains(QStringLiteral(
        "select 项目大类,yuan(centsum(cents(金额))) as 总金额 from 收入表 group by 项目大类")));
}

INSTANTIATE_TEST_SUITE_P(Tables, NoCategoryTotals,
                         ::testing::Values(NoTotalsCase{"NoEntries", {}},
                                           NoTotalsCase{"AllTotalsZero", {{"工资", 0}, {"奖金", 0}}},
                                           NoTotalsCase{"NoAmounts",
                                                        {{"工资", QVariant()}, {"奖金", QVariant()}}},
                                           NoTotalsCase{"ZeroAboveNegatives", {{"工资", -5}, {"奖金", 0}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file written by another program may hold an amount no number can hold: a category's sum past
// every number, or of +∞ and -∞ together, can't be counted. Its bar once left the chart an empty frame
// without a word; it says what the page says where its bar would stand, and the others stand to the
// scale of those that can be counted.
TEST_F(CategoryChart, ASumThatCannotBeCountedSaysSo) {
    struct Case {
        const char* name;
        const char* amounts; // the amounts of 工资, beside 奖金 of 100
    };
    const Case cases[] = {
        {"Endless", "('1e999')"},
        {"EndlessBelow", "('-1e999')"},
        {"BothWays", "('1600000'), ('1e999'), ('-1e999')"},
    };
    entry(Income, "奖金", 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const OtherProgram other(
                folder.databasePath(),
                QStringLiteral("delete from 收入表 where 项目大类 = '工资';"
                               "insert into 收入表 (金额) values %1;"
                               "update 收入表 set 项目大类 = '工资' where 项目大类 is null;")
                    .arg(QString::fromUtf8(c.amounts))
                    .toUtf8()
                    .constData());
            ASSERT_TRUE(other.ready());
        }
        drawIncome();
        render(box, QStringLiteral("category-uncounted-%1.png").arg(QString::fromUtf8(c.name)));
        ASSERT_EQ(filled(Bar).size(), 1u);
        EXPECT_EQ(filled(Bar)[0].to.y(), 100);
        QStringList underTheAxis;
        for (const Drawn& text : DrawnOfKind(box, Drawn::Kind::Text))
            if (text.from.y() < 0 && text.from.x() > 0) underTheAxis << text.text;
        EXPECT_EQ(underTheAxis, QStringList({"奖金", "工资"}));
        ExpectUncountedBarsSaySo(box, {100, std::numeric_limits<double>::quiet_NaN()});
        ExpectChartTextsReadable(box);
    }
}

TEST_F(CategoryChart, AFailingQueryLeavesTheBoxClear) {
    entry(Income, "工资", 100);
    drawIncome();
    // A folder without the database file.
    QTemporaryDir empty;
    database = &Database::of(empty.path());
    EXPECT_THROW(drawIncome(), DatabaseError);
    EXPECT_TRUE(box.drawn().empty());
}

// What the user sees: red bars under dark caps, a black axis, the background above the bars.
TEST_F(CategoryChart, PaintsTheBarsIntoTheChartBox) {
    entry(Expense, "餐饮", 1860.5);
    entry(Expense, "交通", 420);
    entry(Expense, "居住", 3200);
    entry(Expense, "医疗", 0);
    entry(Expense, "娱乐", -260);
    entry(Expense, "教育", 980);
    CategoryTotalsChart(
        box, [&] { return CategoryTotalsSeries(*database, entriesOf(ExpenseCategoryTotals)); },
        ExpenseCategoryTotals, CategoryTabLabelLift);
    render(box, QStringLiteral("category-totals-expense.png"));

    const QImage image = box.grab().toImage();
    const QTransform toPixels = box.toPixels();
    const auto bars = filled(Bar);
    const auto caps = filled(Cap);
    ASSERT_EQ(bars.size(), 6u);
    for (size_t i = 0; i < bars.size(); ++i) {
        if (bars[i].to.y() < 500) continue;
        const double middle = (bars[i].from.x() + bars[i].to.x()) / 2;
        EXPECT_EQ(image.pixelColor(toPixels.map(QPointF(middle, bars[i].to.y() / 2)).toPoint()), Bar) << i;
        const double capMiddle = (caps[i].from.y() + caps[i].to.y()) / 2;
        EXPECT_EQ(image.pixelColor(toPixels.map(QPointF(middle, capMiddle)).toPoint()), Cap) << i;
        EXPECT_EQ(image.pixelColor(toPixels.map(QPointF(middle, 3600)).toPoint()), QColor(255, 255, 255))
            << i;
    }
    const QPoint axis = toPixels.map(QPointF(0, 1000)).toPoint();
    bool black = false;
    for (int dx = -1; dx <= 1; ++dx)
        black = black || image.pixelColor(axis + QPoint(dx, 0)) == QColor(0, 0, 0);
    EXPECT_TRUE(black);

    entry(Income, "工资", 5000);
    entry(Income, "奖金", 1200);
    entry(Income, "理财", 2500);
    drawIncome(CategoryPageLabelLift);
    render(box, QStringLiteral("category-totals-income.png"));
    entry(Income, "工资", -20000);
    entry(Income, "奖金", -2000);
    entry(Income, "理财", -4000);
    drawIncome();
    render(box, QStringLiteral("category-totals-negative.png"));
    entry(Income, "工资", 17000);
    entry(Income, "奖金", 800);
    drawIncome();
    render(box, QStringLiteral("category-totals-mixed.png"));
}

TEST_F(CategoryChart, TheSeriesReadsNamesAndTotalsInTheDatabasesOrder) {
    entry(Expense, "餐饮", 12.5);
    entry(Expense, "餐饮", 7.25);
    entry(Expense, QVariant(), 3);
    entry(Expense, "交通", QVariant());
    const CategoryTotals series = CategoryTotalsSeries(*database, ExpenseTable());
    EXPECT_EQ(series.names, QStringList({"", "交通", "餐饮"}));
    EXPECT_EQ(series.totals, (std::vector<double>{3, 0, 19.75}));
}

} // namespace
