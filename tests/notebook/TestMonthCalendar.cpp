#include "notebook/DiaryFixture.h"

#include <set>

namespace {

const QColor Yellow(255, 255, 0);
const QColor Blue(0, 0, 255);

QColor textColour(const CaptionLabel* cell) {
    return cell->palette().color(QPalette::WindowText);
}

bool isBlue(const CaptionLabel* cell) {
    return cell->autoFillBackground() && cell->palette().color(QPalette::Window) == Blue;
}

struct MonthCase {
    QDate today;
    const char* caption;
    // The captions of the first, the fifth and the sixth row.
    const char* firstRow;
    const char* fifthRow;
    const char* sixthRow;
    // The days of the previous month before the 1st, the days of the month, the next month's after them.
    int leading;
    int days;
    int trailing;
    int todayCell;
};

using MonthCalendarTest = DiaryTest;

} // namespace

// One page opened month after month, so that a caption or a colour left from the month before shows.
TEST_F(MonthCalendarTest, LaysOutEveryMonthWithItsNeighboursInYellowAndTodayBlue) {
    const MonthCase cases[] = {
        {{2026, 12, 13}, "2026 年 12月", "29,30,1,2,3,4,5", "27,28,29,30,31,1,2", ",,,,,,", 2, 31, 2, 14},
        {{2027, 1, 20},
         "2027 年 1月",
         "27,28,29,30,31,1,2",
         "24,25,26,27,28,29,30",
         "31,1,2,3,4,5,6",
         5,
         31,
         6,
         24},
        {{2026, 2, 28}, "2026 年 2月", "1,2,3,4,5,6,7", ",,,,,,", ",,,,,,", 0, 28, 0, 27},
        {{2024, 3, 1},
         "2024 年 3月",
         "25,26,27,28,29,1,2",
         "24,25,26,27,28,29,30",
         "31,1,2,3,4,5,6",
         5,
         31,
         6,
         5},
        {{2025, 3, 31},
         "2025 年 3月",
         "23,24,25,26,27,28,1",
         "23,24,25,26,27,28,29",
         "30,31,1,2,3,4,5",
         6,
         31,
         5,
         36},
        {{2000, 2, 29}, "2000 年 2月", "30,31,1,2,3,4,5", "27,28,29,1,2,3,4", ",,,,,,", 2, 29, 4, 30},
        {{2100, 2, 10}, "2100 年 2月", "31,1,2,3,4,5,6", "28,1,2,3,4,5,6", ",,,,,,", 1, 28, 6, 10},
    };
    const QColor windowText = QWidget().palette().color(QPalette::WindowText);
    for (const MonthCase& month : cases) {
        SCOPED_TRACE(month.today.toString(Qt::ISODate).toStdString());
        ToolsUnderTest& tools = openOn(month.today);
        const MonthCalendar& shown = calendar();
        EXPECT_EQ(shown.Labe47->text(), u(month.caption));
        EXPECT_EQ(tools.window.windowTitle(), QStringLiteral(" 当前日期 %1\\%2\\%3")
                                                  .arg(month.today.year())
                                                  .arg(month.today.month())
                                                  .arg(month.today.day()));
        const auto row = [&](int r) {
            QStringList captions;
            for (int k = 0; k < 7; ++k)
                captions << shown.Label3[7 * r + k]->text();
            return captions.join(QLatin1Char(','));
        };
        EXPECT_EQ(row(0), u(month.firstRow));
        EXPECT_EQ(row(4), u(month.fifthRow));
        EXPECT_EQ(row(5), u(month.sixthRow));
        std::set<int> yellow;
        for (int k = 0; k < month.leading; ++k)
            yellow.insert(k);
        for (int k = 0; k < month.trailing; ++k)
            yellow.insert(month.leading + month.days + k);
        for (int index = 0; index < 42; ++index) {
            const CaptionLabel* cell = shown.Label3[index];
            // A day on the blue mark is written white to stand out; a mark an earlier opening left
            // stays where it was.
            if (yellow.count(index))
                EXPECT_EQ(textColour(cell), Yellow) << index;
            else
                EXPECT_EQ(textColour(cell), isBlue(cell) ? QColor(Qt::white) : windowText) << index;
        }
        EXPECT_EQ(shown.Label3[month.todayCell]->text(), QString::number(month.today.day()));
        EXPECT_TRUE(isBlue(shown.Label3[month.todayCell]));
        EXPECT_EQ(grid().TextMatrix(1, 1), QStringLiteral("%1-%2-%3")
                                               .arg(month.today.year())
                                               .arg(month.today.month())
                                               .arg(month.today.day()));
    }
}

// April 2026 begins on a Wednesday and ends in cell 32: cells 0 to 2 are March's, 33 and 34 May's, and
// the sixth row is blank.
TEST_F(MonthCalendarTest, AClickInWriteModeDatesTheEntryByTheDayTheCellShows) {
    openOn({2026, 4, 15});
    const int todayCell = 17;
    struct Click {
        int cell;
        const char* written;
    };
    const Click clicks[] = {
        {9, "2026-4-7"}, {1, "2026-3-30"}, {34, "2026-5-2"}, {40, "2026-5-2"}, {35, "2026-5-2"}};
    int marked = todayCell;
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.cell);
        clickDay(click.cell);
        EXPECT_EQ(grid().TextMatrix(1, 1), u(click.written));
        EXPECT_TRUE(isBlue(calendar().Label3[click.cell]));
        if (marked != click.cell) {
            EXPECT_FALSE(isBlue(calendar().Label3[marked]));
            EXPECT_TRUE(calendar().Label3[marked]->autoFillBackground());
        }
        marked = click.cell;
    }

    // In browse mode a click only moves the mark.
    browse();
    const QStringList headers = ToolsUnderTest::headers(grid());
    const QStringList rows = ToolsUnderTest::rows(grid());
    clickDay(9);
    EXPECT_TRUE(isBlue(calendar().Label3[9]));
    EXPECT_EQ(ToolsUnderTest::headers(grid()), headers);
    EXPECT_EQ(ToolsUnderTest::rows(grid()), rows);
}
