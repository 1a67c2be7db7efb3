#include "charts/RecentAmountsSeries.h"
#include "platform/GridControl.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

QStringList datesOfDays(int first, int last) {
    QStringList dates;
    for (int day = first; day <= last; ++day)
        dates << QStringLiteral("2011-12-%1").arg(day, 2, 10, QLatin1Char('0'));
    return dates;
}

QStringList amountsOf(int first, int last) {
    QStringList amounts;
    for (int i = first; i <= last; ++i)
        amounts << QString::number(i * 10);
    return amounts;
}

struct SeriesCase {
    const char* name;
    QStringList dates, amounts;
    std::vector<double> wantAmounts;
    QStringList wantLabels;
};

class SeriesFromRows : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(SeriesFromRows, TakesTheLastSevenRowsInGridOrder) {
    const RecentAmounts series = RecentAmountsSeries(GetParam().dates, GetParam().amounts);
    EXPECT_EQ(series.amounts, GetParam().wantAmounts);
    EXPECT_EQ(series.labels, GetParam().wantLabels);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, SeriesFromRows,
    ::testing::Values(SeriesCase{"TenEntriesShowTheFourthToTheTenth",
                                 datesOfDays(16, 25),
                                 amountsOf(1, 10),
                                 {40, 50, 60, 70, 80, 90, 100},
                                 {"12-19", "12-20", "12-21", "12-22", "12-23", "12-24", "12-25"}},
                      SeriesCase{"SevenEntriesShowAll",
                                 datesOfDays(1, 7),
                                 amountsOf(1, 7),
                                 {10, 20, 30, 40, 50, 60, 70},
                                 {"12-01", "12-02", "12-03", "12-04", "12-05", "12-06", "12-07"}},
                      SeriesCase{"EightEntriesDropTheFirst",
                                 datesOfDays(1, 8),
                                 amountsOf(1, 8),
                                 {20, 30, 40, 50, 60, 70, 80},
                                 {"12-02", "12-03", "12-04", "12-05", "12-06", "12-07", "12-08"}},
                      SeriesCase{"AmountsAreTheirLeadingNumbers",
                                 {"2011-1-5", "2011-01-06", "2011-01-07", "2011-01-08"},
                                 {"12.34", "1,234.5", "abc", "-7.5元"},
                                 {12.34, 1, 0, -7.5},
                                 {"1-1-5", "01-06", "01-07", "01-08"}},
                      // Listed as the list writes an amount beyond every number, never read as 0.
                      SeriesCase{"AmountsBeyondEveryNumberAreEndless",
                                 {"2011-01-05", "2011-01-06", "2011-01-07"},
                                 {"inf", "-inf", "5"},
                                 {std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(), 5},
                                 {"01-05", "01-06", "01-07"}},
                      SeriesCase{"AnEntryWithoutADateIsLabelledDate",
                                 {"2011-03-01", "", "2011-03-09"},
                                 {"100", "300", "200"},
                                 {100, 300, 200},
                                 {"03-01", "日期", "03-09"}},
                      SeriesCase{"AShortDateIsItsWholeText", {"3-1"}, {"5"}, {5}, {"3-1"}},
                      SeriesCase{"OnlyTheBlankRowGivesNoBars", {""}, {""}, {}, {}},
                      SeriesCase{"AnAmountWithoutADateInTheOnlyRowIsTheBlankRow", {""}, {"50"}, {}, {}},
                      SeriesCase{"NoRowsGiveNoBars", {}, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExpenseSeries, LeavesTheLabelOfAnEntryWithoutADateEmpty) {
    const RecentAmounts series =
        RecentAmountsSeries({"2011-03-01", ""}, {"100", "300"}, ExpenseRecentAmounts);
    EXPECT_EQ(series.labels, QStringList({"03-01", ""}));
    EXPECT_EQ(series.amounts, std::vector<double>({100, 300}));
}

} // namespace

namespace {

void fillEntryGrid(GridControl& grid, const QStringList& dates, const QStringList& amounts) {
    grid.setCols(8);
    grid.setRows(int(dates.size()) + 1);
    grid.setTextMatrix(0, 2, QStringLiteral("时间"));
    grid.setTextMatrix(0, 5, QStringLiteral("金额"));
    for (int i = 0; i < dates.size(); ++i) {
        grid.setTextMatrix(i + 1, 1, QStringLiteral("工资"));
        grid.setTextMatrix(i + 1, 2, dates[i]);
        grid.setTextMatrix(i + 1, 3, QStringLiteral("9999"));
        grid.setTextMatrix(i + 1, 5, amounts[i]);
    }
}

TEST(SeriesFromGrid, ReadsDatesFromColumnTwoAndAmountsFromColumnFive) {
    const QStringList dates = datesOfDays(16, 25);
    QStringList amounts = amountsOf(1, 10);
    amounts[9] = QStringLiteral("12.5");
    GridControl grid;
    fillEntryGrid(grid, dates, amounts);
    const RecentAmounts series = RecentAmountsSeries(grid);
    EXPECT_EQ(series.amounts, std::vector<double>({40, 50, 60, 70, 80, 90, 12.5}));
    EXPECT_EQ(series.labels, QStringList({"12-19", "12-20", "12-21", "12-22", "12-23", "12-24", "12-25"}));
}

TEST(SeriesFromGrid, AGridWithOnlyItsBlankRowGivesNoBars) {
    GridControl blank;
    blank.setCols(8);
    blank.setRows(2);
    EXPECT_TRUE(RecentAmountsSeries(blank).amounts.empty());
    GridControl undatedFirst;
    fillEntryGrid(undatedFirst, {"", "2011-12-02"}, {"5", "6"});
    const RecentAmounts undated = RecentAmountsSeries(undatedFirst, ExpenseRecentAmounts);
    EXPECT_EQ(undated.labels, QStringList({"", "12-02"}));
}

} // namespace
