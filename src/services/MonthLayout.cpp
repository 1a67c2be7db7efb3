/*
 * Lays out one month as 42 day cells for the date picker and steps it a month at a time within the
 * years 1 to 32767. Load finds where day 1 falls from today's real weekday. Each step then derives
 * the new month's first column from the cells still on display. LayOutMonth writes the day numbers
 * into the first 37 cells, marks today's number, fills the neighbouring months' days before and
 * after, and builds the caption.
 */
#include "services/MonthLayout.h"

#include "data/DateText.h"

#include <algorithm>

namespace {

const QString LoadedEnding = QStringLiteral("月");
// The steps leave a blank after the month, so the caption reads differently once the user has stepped.
const QString SteppedEnding = QStringLiteral("月 ");

// The remainder in 0..6, also for a negative dividend.
int Modulo7(int value) {
    // Example: -3 % 7 is -3; adding 7 gives 4, and 4 % 7 is 4.
    return ((value % 7) + 7) % 7;
}

QDate WithinHeldYears(const QDate& day) {
    const QDate smallest(MonthLayout::SmallestYear, 1, 1);
    const QDate largest(MonthLayout::LargestYear, 12, 31);
    // An invalid date falls back to 1 January of year 1.
    if (!day.isValid()) return smallest;
    return std::clamp(day, smallest, largest);
}

} // namespace

bool MonthLayout::IsLeapYear(int year) {
    // Century years are leap years only when divisible by 400: 1900 gives 28 days in February,
    // 2000 gives 29.
    if (year % 100 == 0) return year % 400 == 0;
    return year % 4 == 0;
}

int MonthLayout::MonthLength(int year, int month) {
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    default:
        return 31;
    }
}

MonthLayout MonthLayout::Load(const QDate& today) {
    const QDate day = WithinHeldYears(today);
    MonthLayout layout;
    layout.displayedYear_ = static_cast<qint16>(day.year());
    layout.displayedMonth_ = static_cast<qint16>(day.month());
    layout.todayDayNumber_ = static_cast<qint16>(day.day());
    const int weekday = day.dayOfWeek() % 7 + 1; // Sunday 1 .. Saturday 7
    // Example: the 5th is a Thursday (weekday 5), so Modulo7(5 - 5) + 1 is 1, and day 1 goes in
    // the Sunday column.
    layout.LayOutMonth(Modulo7(weekday - day.day()) + 1, LoadedEnding);
    layout.windowCaption_ =
        QStringLiteral(" 当前日期 %1\\%2\\%3").arg(day.year()).arg(day.month()).arg(day.day());
    return layout;
}

bool MonthLayout::ShowNextMonth() {
    if (displayedMonth_ == 12 && displayedYear_ >= LargestYear) return false;
    // Read before the month changes, because it describes the cells still on display.
    const int lastCell = LastDayCell();
    if (displayedMonth_ == 12) {
        displayedMonth_ = 1;
        ++displayedYear_;
    } else {
        ++displayedMonth_;
    }
    // The next month starts in the column after the old last day. Example: last day in cell 31
    // (row 5, column 3) gives 31 - 27 = 4. Last day in cell 35, at a row's end, gives column 1.
    LayOutMonth(lastCell <= 34 ? lastCell - 27 : lastCell - 34, SteppedEnding);
    return true;
}

bool MonthLayout::ShowPreviousMonth() {
    if (displayedMonth_ == 1 && displayedYear_ <= SmallestYear) return false;
    const int firstColumn = FirstDayColumn();
    if (displayedMonth_ == 1) {
        displayedMonth_ = 12;
        --displayedYear_;
    } else {
        --displayedMonth_;
    }
    const int length = MonthLength(displayedYear_, displayedMonth_);
    // The new month's last day goes into the column before the old month's first day.
    LayOutMonth(Modulo7(firstColumn - 1 - length) + 1, SteppedEnding);
    return true;
}

int MonthLayout::DayCellNumber(int index) const {
    // Only the first 37 cells carry day numbers; cells 37 to 41 read 0.
    if (index < 0 || index >= NumberedCellCount) return 0;
    return dayCellNumbers_[index];
}

DayCell MonthLayout::Cell(int index) const {
    if (index < 0 || index >= CellCount) return {};
    return cells_[index];
}

std::optional<QDate> MonthLayout::DateOfCell(int index) const {
    if (index < 0 || index >= CellCount) return std::nullopt;
    const int cell = index + 1;
    const int firstColumn = FirstDayColumn();
    const int lastCell = LastDayCell();
    QDate day;
    if (DayCellNumber(index) != 0) {
        day = QDate(displayedYear_, displayedMonth_, DayCellNumber(index));
    } else if (cell < firstColumn) {
        const QDate previous = QDate(displayedYear_, displayedMonth_, 1).addMonths(-1);
        // Example: first column 4 and a 30-day previous month: cell 1 adds 27 days to the 1st,
        // giving the 28th.
        day = previous.addDays(previous.daysInMonth() - firstColumn + cell);
    } else if (cell > lastCell && cells_[index].neighbouringMonth) {
        day = QDate(displayedYear_, displayedMonth_, 1).addMonths(1).addDays(cell - lastCell - 1);
    }
    // A neighbour before year 1 or after 32767 gives nothing.
    if (!day.isValid() || day.year() < SmallestYear || day.year() > LargestYear) return std::nullopt;
    return day;
}

QString MonthLayout::PickedDate(int index) const {
    const std::optional<QDate> day = DateOfCell(index);
    return day ? PickedDateText(*day) : QString();
}

int MonthLayout::LastDayCell() const {
    // The later cell on a tie, as a layout can only tie on zeros.
    int found = 28;
    for (int cell = 28; cell <= NumberedCellCount; ++cell)
        if (dayCellNumbers_[cell - 1] >= dayCellNumbers_[found - 1]) found = cell;
    return found;
}

int MonthLayout::FirstDayColumn() const {
    for (int cell = 1; cell <= 7; ++cell)
        if (dayCellNumbers_[cell - 1] == 1) return cell;
    // Reached only when no 1 is laid out, as in a layout not yet filled.
    return 1;
}

void MonthLayout::LayOutMonth(int firstColumn, const QString& captionEnding) {
    const int length = MonthLength(displayedYear_, displayedMonth_);
    dayCellNumbers_.fill(0);
    cells_.fill(DayCell{});
    for (int day = 1; day <= length; ++day) {
        // Day d goes in 1-based cell firstColumn + d - 1. The furthest case, column 7 with day 31,
        // lands on index 36, the last numbered cell.
        dayCellNumbers_[firstColumn + day - 2] = static_cast<qint16>(day);
        cells_[firstColumn + day - 2].caption = QString::number(day);
    }
    for (int index = 0; index < NumberedCellCount; ++index)
        cells_[index].today = dayCellNumbers_[index] == todayDayNumber_;

    if (firstColumn > 1) {
        const int previousLength =
            displayedMonth_ == 1 ? 31 : MonthLength(displayedYear_, displayedMonth_ - 1);
        for (int cell = 1; cell < firstColumn; ++cell) {
            cells_[cell - 1].caption = QString::number(previousLength - (firstColumn - 1) + cell);
            cells_[cell - 1].neighbouringMonth = true;
        }
    }

    // The next month's first days run to the end of the last day's row, and no further.
    const int lastCell = LastDayCell();
    // Rounds up to the end of the row. Example: last cell 31 gives 35, so cells 32 to 35 show 1 to
    // 4; last cell 35 adds nothing.
    const int rowEnd = (lastCell + 6) / 7 * 7;
    for (int cell = lastCell + 1; cell <= rowEnd; ++cell) {
        cells_[cell - 1].caption = QString::number(cell - lastCell);
        cells_[cell - 1].neighbouringMonth = true;
    }

    monthCaption_ = QStringLiteral("%1 年 %2").arg(displayedYear_).arg(displayedMonth_) + captionEnding;
}
