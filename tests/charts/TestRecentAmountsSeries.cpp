/*
 * Tests how RecentAmountsSeries turns rows into chart bars, either from parallel lists of dates
 * and amounts or from a Recordset with given date and amount columns. The series keeps at most the
 * last seven rows in list order. Each amount counts as its leading number, or NaN when stored as
 * no finite number. Each label is the date without its first five characters, so 2011-1-5 gives
 * 1-1-5, while a shorter date keeps its whole text. The record tests first write rows into the
 * income table of a TestProgramFolder, then read them back through OpenQuery.
 */
#include "charts/RecentAmountsSeries.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/OpenQuery.h"
#include "data/Recordset.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Builds consecutive December 2011 dates with the day padded to two digits, so (16, 25) gives ten
// dates from 2011-12-16 to 2011-12-25.
QStringList datesOfDays(int first, int last) {
    QStringList dates;
    for (int day = first; day <= last; ++day)
        dates << QStringLiteral("2011-12-%1").arg(day, 2, 10, QLatin1Char('0'));
    return dates;
}

// Gives ten times each index, so (1, 10) gives 10 through 100; paired with datesOfDays(16, 25),
// the last seven rows hold 40 to 100 and are labelled 12-19 to 12-25.
QVariantList amountsOf(int first, int last) {
    QVariantList amounts;
    for (int i = first; i <= last; ++i)
        amounts << i * 10;
    return amounts;
}

// Marks a wanted amount that can't be counted. NaN never equals itself, so expectAmounts tests it
// with isnan rather than equality.
constexpr double Uncounted = std::numeric_limits<double>::quiet_NaN();

// The amounts are those wanted, an amount that can't be counted where one is wanted.
void expectAmounts(const std::vector<double>& got, const std::vector<double>& wanted) {
    // ASSERT returns from the helper on a size mismatch, so the loop never reads got past its end.
    ASSERT_EQ(got.size(), wanted.size());
    for (size_t i = 0; i < got.size(); ++i) {
        if (std::isnan(wanted[i]))
            EXPECT_TRUE(std::isnan(got[i])) << i;
        else
            EXPECT_EQ(got[i], wanted[i]) << i;
    }
}

// One list of rows given as parallel dates and amounts, together with the amounts and labels the
// series must hold.
struct SeriesCase {
    const char* name;
    QStringList dates;
    QVariantList amounts;
    std::vector<double> wantAmounts;
    QStringList wantLabels;
};

class SeriesFromRows : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(SeriesFromRows, TakesTheLastSevenRowsInListOrder) {
    const RecentAmounts series = RecentAmountsSeries(GetParam().dates, GetParam().amounts);
    expectAmounts(series.amounts, GetParam().wantAmounts);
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
                      // Stored as no finite number, an amount can't be counted, never 0; the text
                      // "inf" counts 0 as every text counts its leading number; one between two
                      // cents counts as the cent it is shown as.
                      SeriesCase{"AmountsStoredAsNoNumberCantBeCounted",
                                 {"2011-01-05", "2011-01-06", "2011-01-07", "2011-01-08", "2011-01-09"},
                                 {INFINITY, -INFINITY, 5, "inf", 1.005},
                                 {Uncounted, Uncounted, 5, 0, 1.01},
                                 {"01-05", "01-06", "01-07", "01-08", "01-09"}},
                      SeriesCase{"AnEntryWithoutADateIsLabelledDate",
                                 {"2011-03-01", "", "2011-03-09"},
                                 {"100", "300", "200"},
                                 {100, 300, 200},
                                 {"03-01", "日期", "03-09"}},
                      SeriesCase{"AShortDateIsItsWholeText", {"3-1"}, {"5"}, {5}, {"3-1"}},
                      SeriesCase{"OnlyTheBlankRowGivesNoBars", {""}, {QVariant()}, {}, {}},
                      SeriesCase{"AnAmountWithoutADateInTheOnlyRowIsTheBlankRow", {""}, {"50"}, {}, {}},
                      SeriesCase{"NoRowsGiveNoBars", {}, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// With ExpenseRecentAmounts, an undated entry gets an empty label where the default labels it 日期.
// Its amount still counts.
TEST(ExpenseSeries, LeavesTheLabelOfAnEntryWithoutADateEmpty) {
    const RecentAmounts series =
        RecentAmountsSeries({"2011-03-01", ""}, {"100", "300"}, ExpenseRecentAmounts);
    EXPECT_EQ(series.labels, QStringList({"03-01", ""}));
    EXPECT_EQ(series.amounts, std::vector<double>({100, 300}));
}

} // namespace

namespace {

// Entries of the income table, as another program writes them, one per date and amount.
void addEntries(const QStringList& dates, const QVariantList& amounts) {
    // Amounts must be at least as long as dates. An empty date is written as NULL, not as an empty
    // text.
    for (qsizetype i = 0; i < dates.size(); ++i)
        Database::ofProgramFolder().connection().execute(
            QStringLiteral("insert into 收入表 (时间, 项目, 金额) values (?, '工资', ?)"),
            {dates[i].isEmpty() ? QVariant() : QVariant(dates[i]), amounts[i]});
}

// 项目 comes first, so the date is column 1 and the amount column 2, the indexes the record tests
// pass.
Recordset entries() {
    return OpenQuery(Database::ofProgramFolder(),
                     QStringLiteral("select 项目, 时间, 金额 from 收入表 order by rowid"));
}

TEST(SeriesFromRecords, ReadsTheDatesAndTheAmountsAsStoredOfTheLastSevenRecords) {
    TestProgramFolder folder;
    const QStringList dates = datesOfDays(16, 25);
    QVariantList amounts = amountsOf(1, 10);
    // Rows 8 and 9 are dated 12-24 and 12-25. The text keeps its leading number 12.5, and infinity
    // comes back as NaN.
    amounts[8] = QStringLiteral("12.5元");
    amounts[9] = INFINITY;
    addEntries(dates, amounts);
    Recordset records = entries();
    const RecentAmounts series = RecentAmountsSeries(records, 1, 2);
    expectAmounts(series.amounts, {40, 50, 60, 70, 80, 12.5, Uncounted});
    EXPECT_EQ(series.labels, QStringList({"12-19", "12-20", "12-21", "12-22", "12-23", "12-24", "12-25"}));
}

// Each addEntries call appends to the same table. undatedFirst therefore holds the undated row and
// then the dated one, and both are kept with the undated label empty. The lone undated row before
// it gives no bars at all.
TEST(SeriesFromRecords, NoRecordsOrOneWithoutADateGiveNoBars) {
    TestProgramFolder folder;
    Recordset none = entries();
    EXPECT_TRUE(RecentAmountsSeries(none, 1, 2).amounts.empty());
    addEntries({""}, {5});
    Recordset undatedOnly = entries();
    EXPECT_TRUE(RecentAmountsSeries(undatedOnly, 1, 2).amounts.empty());
    addEntries({"2011-12-02"}, {6});
    Recordset undatedFirst = entries();
    const RecentAmounts undated = RecentAmountsSeries(undatedFirst, 1, 2, ExpenseRecentAmounts);
    EXPECT_EQ(undated.labels, QStringList({"", "12-02"}));
}

} // namespace
