/*
 * Checks MonthLayout, which lays one month out in a grid of cells with neighbouring-month days
 * before and after it, steps the displayed month forward and back, builds captions and picked-date
 * strings, and keeps within SmallestYear..LargestYear. ExpectShowsMonth rebuilds the expected
 * layout from QDate and compares every cell. CellOfDay, Captions and BlueCells read one layout and
 * report a cell position, a run of captions, or how many cells are marked as today. The tests load
 * a layout with Load and then step it, so they also check that state carries correctly from one
 * step to the next.
 */
#include "services/MonthLayout.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Turns UTF-8 literals into QString so the expected Chinese captions compare equal to
// MonthLayout's QString output.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// What a month calendar shows, worked out from the real calendar: the rows run from the week of the
// first day to the week of the last; every other cell is blank.
void ExpectShowsMonth(const MonthLayout& layout, int year, int month, int todayDay) {
    SCOPED_TRACE(QStringLiteral("%1-%2").arg(year).arg(month).toStdString());
    ASSERT_EQ(layout.DisplayedYear(), year);
    ASSERT_EQ(layout.DisplayedMonth(), month);
    const QDate first(year, month, 1);
    // QDate's dayOfWeek runs from 1 for Monday to 7 for Sunday, so % 7 + 1 puts Sunday in cell 1
    // and Saturday in cell 7. For example, 1 December 2011 is a Thursday (4), so it lands in cell
    // 5.
    const int firstCell = first.dayOfWeek() % 7 + 1;
    const int lastCell = firstCell + first.daysInMonth() - 1;
    // Rounds the last day's cell up to the end of its row. For December 2011, lastCell is 5 + 31 -
    // 1 = 35 and rowEnd is 35, so indices 35 to the end must be blank.
    const int rowEnd = (lastCell + 6) / 7 * 7;
    for (int index = 0; index < MonthLayout::CellCount; ++index) {
        SCOPED_TRACE(index);
        const DayCell cell = layout.Cell(index);
        // Indices count from 0 and cells from 1, which is why the test uses index + 1.
        if (index + 1 > rowEnd) {
            EXPECT_TRUE(cell.caption.isEmpty());
            EXPECT_FALSE(cell.today);
            EXPECT_EQ(layout.DayCellNumber(index), 0);
            EXPECT_FALSE(layout.DateOfCell(index).has_value());
            continue;
        }
        // Cells before firstCell go back into the previous month and cells after lastCell go on
        // into the next. For December 2011, index 0 shows 1 Dec + (1 - 5) days, which is 27
        // November.
        const QDate shown = first.addDays(index + 1 - firstCell);
        const bool inMonth = shown.month() == month;
        EXPECT_EQ(cell.caption, QString::number(shown.day()));
        EXPECT_EQ(cell.neighbouringMonth, !inMonth);
        EXPECT_EQ(cell.today, inMonth && shown.day() == todayDay);
        EXPECT_EQ(layout.DayCellNumber(index), inMonth ? shown.day() : 0);
        // DateOfCell has no value when the shown date falls outside the years held, even though
        // the cell still has a caption.
        const bool held =
            shown.year() >= MonthLayout::SmallestYear && shown.year() <= MonthLayout::LargestYear;
        EXPECT_EQ(layout.DateOfCell(index), held ? std::optional<QDate>(shown) : std::nullopt);
    }
}

// Returns the 1-based cell of an in-month day, or 0 if none matches. Neighbouring-month cells
// report DayCellNumber 0, so they never match.
int CellOfDay(const MonthLayout& layout, int day) {
    for (int index = 0; index < MonthLayout::NumberedCellCount; ++index)
        if (layout.DayCellNumber(index) == day) return index + 1;
    return 0;
}

// Takes a 1-based, inclusive range of cells. An empty range, such as 1 to 0 when the month starts
// on a Sunday, gives an empty string.
QString Captions(const MonthLayout& layout, int fromCell, int toCell) {
    QStringList captions;
    for (int cell = fromCell; cell <= toCell; ++cell)
        captions << layout.Cell(cell - 1).caption;
    return captions.join(QLatin1Char(' '));
}

int BlueCells(const MonthLayout& layout) {
    int count = 0;
    for (int index = 0; index < MonthLayout::CellCount; ++index)
        count += layout.Cell(index).today ? 1 : 0;
    return count;
}

} // namespace

TEST(MonthLayout, LoadsTheMonthOfTodayByItsTrueWeekday) {
    struct Case {
        QDate today;
        int firstCell, lastCell;
        const char* leading;  // cells 1 .. firstCell - 1
        const char* trailing; // from lastCell + 1 to the end of its row
    };
    // 1 February 2015 and 1 February 2026 are Sundays, and both months have 28 days, so each fills
    // exactly four rows with no neighbouring days.
    const Case cases[] = {
        {QDate(2011, 12, 27), 5, 35, "27 28 29 30", ""},
        {QDate(2011, 10, 1), 7, 37, "25 26 27 28 29 30", "1 2 3 4 5"},
        {QDate(2011, 10, 31), 7, 37, "25 26 27 28 29 30", "1 2 3 4 5"},
        {QDate(2015, 2, 14), 1, 28, "", ""},
        {QDate(2026, 2, 28), 1, 28, "", ""},
        {QDate(2012, 2, 29), 4, 32, "29 30 31", "1 2 3"},
        {QDate(2000, 2, 1), 3, 31, "30 31", "1 2 3 4"},
        {QDate(1900, 2, 5), 5, 32, "28 29 30 31", "1 2 3"},
        {QDate(2013, 3, 1), 6, 36, "24 25 26 27 28", "1 2 3 4 5 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        const MonthLayout layout = MonthLayout::Load(c.today);
        ExpectShowsMonth(layout, c.today.year(), c.today.month(), c.today.day());
        EXPECT_EQ(CellOfDay(layout, 1), c.firstCell);
        EXPECT_EQ(CellOfDay(layout, c.today.daysInMonth()), c.lastCell);
        EXPECT_EQ(Captions(layout, 1, c.firstCell - 1), Text(c.leading));
        // The trailing run ends where the last day's row ends, not at the end of the grid.
        EXPECT_EQ(Captions(layout, c.lastCell + 1, (c.lastCell + 6) / 7 * 7), Text(c.trailing));
        EXPECT_EQ(BlueCells(layout), 1);
        EXPECT_TRUE(layout.Cell(CellOfDay(layout, c.today.day()) - 1).today);
    }

    // The window caption writes the date with backslashes, and the day is not zero-padded.
    // Cell(30) is day 27: cell 5 plus 26 gives cell 31, which is index 30.
    const MonthLayout december = MonthLayout::Load(QDate(2011, 12, 27));
    EXPECT_EQ(december.MonthCaption(), Text("2011 年 12月"));
    EXPECT_EQ(december.WindowCaption(), Text(" 当前日期 2011\\12\\27"));
    EXPECT_EQ(december.TodayDayNumber(), 27);
    EXPECT_TRUE(december.Cell(30).today);
}

TEST(MonthLayout, LeapYearsFollowTheGregorianRule) {
    // Follows the Gregorian rule: a year divisible by 4 is a leap year, but a century year is one
    // only if it is divisible by 400. So 1900 and 2100 are common years, while 2000 and 2400 are
    // leap years.
    for (const auto& [year, leap] : {std::pair{1900, false},
                                     {2000, true},
                                     {2012, true},
                                     {2015, false},
                                     {2100, false},
                                     {2400, true},
                                     {4, true},
                                     {32767, false}}) {
        EXPECT_EQ(MonthLayout::IsLeapYear(year), leap) << year;
        EXPECT_EQ(MonthLayout::MonthLength(year, 2), leap ? 29 : 28) << year;
    }
}

TEST(MonthLayout, StepsAcrossYearEndsWithTheCaptionOfAStep) {
    MonthLayout layout = MonthLayout::Load(QDate(2011, 12, 27));
    ASSERT_TRUE(layout.ShowNextMonth());
    ExpectShowsMonth(layout, 2012, 1, 27);
    EXPECT_EQ(CellOfDay(layout, 1), 1);
    // A month caption reached by a step ends with a space, while one built by Load has none. 1
    // January 2012 is a Sunday, which is why the check above expects cell 1.
    EXPECT_EQ(layout.MonthCaption(), Text("2012 年 1月 "));
    // The window's caption keeps the day the picker was loaded on.
    EXPECT_EQ(layout.WindowCaption(), Text(" 当前日期 2011\\12\\27"));

    ASSERT_TRUE(layout.ShowPreviousMonth());
    ExpectShowsMonth(layout, 2011, 12, 27);
    EXPECT_EQ(CellOfDay(layout, 1), 5);
    EXPECT_EQ(layout.MonthCaption(), Text("2011 年 12月 "));
}

TEST(MonthLayout, StepsBackFromMarchPutFebruaryWhereTheCalendarHasIt) {
    struct Case {
        QDate march;
        int februaryFirstColumn, februaryLastColumn;
    };
    // 1 March 2013 is a Friday; 1 March 2014 and 1 March 2008 are Saturdays.
    for (const Case& c :
         {Case{QDate(2013, 3, 10), 6, 5}, Case{QDate(2014, 3, 10), 7, 6}, Case{QDate(2008, 3, 10), 6, 6},
          Case{QDate(2000, 3, 10), 3, 3}, Case{QDate(1900, 3, 10), 5, 4}}) {
        MonthLayout layout = MonthLayout::Load(c.march);
        ASSERT_TRUE(layout.ShowPreviousMonth());
        ExpectShowsMonth(layout, c.march.year(), 2, 10);
        const int length = MonthLayout::MonthLength(c.march.year(), 2);
        // (cell - 1) % 7 + 1 gives the weekday column, from 1 for Sunday to 7 for Saturday. In
        // 2013, 1 February is a Friday (column 6), and the 28th is a Thursday (column 5).
        EXPECT_EQ((CellOfDay(layout, 1) - 1) % 7 + 1, c.februaryFirstColumn) << c.march.year();
        EXPECT_EQ((CellOfDay(layout, length) - 1) % 7 + 1, c.februaryLastColumn) << c.march.year();
    }
}

TEST(MonthLayout, LongRunsOfStepsKeepEveryMonthOnItsCalendarWeekdays) {
    // Across the century years on either side of a leap and a common year, both ways.
    for (const QDate& start : {QDate(1899, 11, 5), QDate(1999, 11, 30), QDate(2099, 6, 15)}) {
        MonthLayout layout = MonthLayout::Load(start);
        QDate month(start.year(), start.month(), 1);
        for (int step = 0; step < 30; ++step) {
            ASSERT_TRUE(layout.ShowNextMonth());
            month = month.addMonths(1);
            ExpectShowsMonth(layout, month.year(), month.month(), start.day());
        }
        for (int step = 0; step < 60; ++step) {
            ASSERT_TRUE(layout.ShowPreviousMonth());
            month = month.addMonths(-1);
            ExpectShowsMonth(layout, month.year(), month.month(), start.day());
        }
    }
}

TEST(MonthLayout, TwelveStepsForwardAndBackReturnTheLoadedLayoutCellForCell) {
    for (const QDate& today : {QDate(2011, 12, 27), QDate(2012, 2, 29), QDate(2026, 7, 31)}) {
        const MonthLayout loaded = MonthLayout::Load(today);
        MonthLayout layout = loaded;
        for (int step = 0; step < 12; ++step)
            ASSERT_TRUE(layout.ShowNextMonth());
        for (int step = 0; step < 12; ++step)
            ASSERT_TRUE(layout.ShowPreviousMonth());
        for (int index = 0; index < MonthLayout::CellCount; ++index) {
            EXPECT_EQ(layout.Cell(index).caption, loaded.Cell(index).caption) << index;
            EXPECT_EQ(layout.Cell(index).neighbouringMonth, loaded.Cell(index).neighbouringMonth) << index;
            EXPECT_EQ(layout.Cell(index).today, loaded.Cell(index).today) << index;
            EXPECT_EQ(layout.DayCellNumber(index), loaded.DayCellNumber(index)) << index;
        }
        // After the round trip, only the month caption differs, by the trailing space that
        // stepping adds.
        EXPECT_EQ(layout.MonthCaption(), loaded.MonthCaption() + QLatin1Char(' '));
    }
}

TEST(MonthLayout, TodayTheThirtyFirstMarksOnlyMonthsThatHaveIt) {
    MonthLayout layout = MonthLayout::Load(QDate(2012, 3, 31));
    // A month shorter than the loaded day gets no today mark, and the mark comes back in the next
    // month that has that day.
    ASSERT_TRUE(layout.ShowNextMonth()); // April, 30 days
    EXPECT_EQ(BlueCells(layout), 0);
    ASSERT_TRUE(layout.ShowNextMonth()); // May
    EXPECT_EQ(BlueCells(layout), 1);
    EXPECT_TRUE(layout.Cell(CellOfDay(layout, 31) - 1).today);
    ASSERT_TRUE(layout.ShowPreviousMonth());
    ASSERT_TRUE(layout.ShowPreviousMonth()); // March again
    ASSERT_TRUE(layout.ShowPreviousMonth()); // February, 29 days
    EXPECT_EQ(BlueCells(layout), 0);
}

TEST(MonthLayout, PickedDatesNameTheDayTheUserSeesWithoutLeadingZeros) {
    struct Case {
        QDate today;
        int nextSteps;
        int index;
        const char* picked;
    };
    const Case cases[] = {
        {QDate(2012, 3, 20), 0, 8, "2012-3-5"},     // 1 March 2012 is a Thursday, in cell 5
        {QDate(2011, 12, 27), 0, 34, "2011-12-31"}, // the last day
        {QDate(2011, 12, 27), 0, 0, "2011-11-27"},  // a yellow day of November
        {QDate(2012, 12, 3), 0, 41, "2013-1-5"},    // a yellow day of the next year
        {QDate(2012, 11, 3), 1, 37, "2013-1-1"},    // the same after a step
        {QDate(2012, 1, 9), 0, 0, "2012-1-1"},      // 1 January 2012 is a Sunday
        {QDate(2011, 12, 27), 1, 0, "2012-1-1"},    // after a step the displayed month counts
        {QDate(2011, 12, 27), 0, 35, ""},           // the blank sixth row
        {QDate(2015, 2, 14), 0, 28, ""},            // rows five and six of a 28-day February
        {QDate(2011, 12, 27), 0, 42, ""},           // no such cell
        {QDate(2011, 12, 27), 0, -1, ""},
    };
    for (const Case& c : cases) {
        MonthLayout layout = MonthLayout::Load(c.today);
        for (int step = 0; step < c.nextSteps; ++step)
            ASSERT_TRUE(layout.ShowNextMonth());
        // PickedDate returns an empty string for blank rows and for indices outside the grid.
        EXPECT_EQ(layout.PickedDate(c.index), Text(c.picked)) << c.picked;
    }
}

TEST(MonthLayout, RefusesToStepBeyondTheYearsItHolds) {
    MonthLayout last = MonthLayout::Load(QDate(32767, 12, 15));
    EXPECT_FALSE(last.ShowNextMonth());
    ExpectShowsMonth(last, 32767, 12, 15);
    EXPECT_EQ(last.MonthCaption(), Text("32767 年 12月"));
    // 1 December 32767 is a Friday: the trailing days would fall in a year that isn't held.
    EXPECT_EQ(last.PickedDate(40), QString());
    EXPECT_EQ(last.PickedDate(35), Text("32767-12-31"));
    ASSERT_TRUE(last.ShowPreviousMonth());
    ExpectShowsMonth(last, 32767, 11, 15);

    MonthLayout first = MonthLayout::Load(QDate(1, 1, 10));
    EXPECT_FALSE(first.ShowPreviousMonth());
    EXPECT_EQ(first.DisplayedYear(), 1);
    EXPECT_EQ(first.DisplayedMonth(), 1);
    // 1 January of year 1 is a Monday: the Sunday before it lies in a year that isn't held.
    EXPECT_EQ(first.Cell(0).caption, QStringLiteral("31"));
    EXPECT_TRUE(first.Cell(0).neighbouringMonth);
    // The cell shows 31 December of year 0 as a caption, but that day cannot be picked.
    EXPECT_EQ(first.PickedDate(0), QString());
    EXPECT_EQ(first.PickedDate(1), QStringLiteral("1-1-1"));
    ASSERT_TRUE(first.ShowNextMonth());
    EXPECT_EQ(first.DisplayedMonth(), 2);

    // A clock beyond the years held shows the nearest month that is.
    const MonthLayout far = MonthLayout::Load(QDate(40000, 6, 1));
    // Load clamps a date beyond LargestYear to the last day of the last month held, so today
    // becomes the 31st.
    EXPECT_EQ(far.DisplayedYear(), 32767);
    EXPECT_EQ(far.DisplayedMonth(), 12);
    EXPECT_EQ(far.TodayDayNumber(), 31);
}
