#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

// What one day cell of the date picker shows.
struct DayCell {
    QString caption;
    // A day of the previous or the next month, shown in yellow rather than the text colour.
    bool neighbouringMonth = false;
    // Today's day number in the displayed month, shown on a blue background rather than white.
    bool today = false;
};

// The month calendar of the date picker: 42 day cells in six rows of seven, Sunday first, indexed as the
// window's cells are (row r, column k at 7 * r + k). Only loading reads the calendar; the steps derive the
// new month's first column from the layout on display, which stays right because loading lays out the
// current month by its true weekday.
class MonthLayout {
public:
    static constexpr int CellCount = 42;
    // No day of the displayed month can fall in the last five cells.
    static constexpr int NumberedCellCount = 37;
    // The years a 16-bit signed year holds.
    static constexpr int SmallestYear = 1;
    static constexpr int LargestYear = 32767;

    // The month of `today` with today marked, as the picker shows it when loaded. A day outside the years
    // held is taken as the nearest one inside them.
    static MonthLayout Load(const QDate& today);

    // Each returns false and leaves the month as it is when the step would leave the years held.
    bool ShowNextMonth();
    bool ShowPreviousMonth();

    int DisplayedYear() const { return displayedYear_; }
    int DisplayedMonth() const { return displayedMonth_; }
    int TodayDayNumber() const { return todayDayNumber_; }
    // The day of the displayed month in the cell, 0 for a blank cell or a neighbouring month's day.
    int DayCellNumber(int index) const;
    // An index outside 0..41 gives a blank cell.
    DayCell Cell(int index) const;

    // The caption above the cells, such as "2012 年 3月" after loading and "2012 年 3月 " after a step.
    QString MonthCaption() const { return monthCaption_; }
    // The window's caption, which keeps the day the picker was loaded on.
    QString WindowCaption() const { return windowCaption_; }

    // The day the user sees in the cell, of the neighbouring month in a yellow cell; nothing for a blank
    // cell or a day outside the years held.
    std::optional<QDate> DateOfCell(int index) const;
    // That day as the picker writes it, without leading zeros ("2012-3-5"); empty when there is none.
    QString PickedDate(int index) const;

    static bool IsLeapYear(int year);
    static int MonthLength(int year, int month);

private:
    MonthLayout() = default;

    void LayOutMonth(int firstColumn, const QString& captionEnding);
    // The cell (1..37) of the displayed month's last day.
    int LastDayCell() const;
    // The column (1..7) of the displayed month's first day.
    int FirstDayColumn() const;

    qint16 displayedYear_ = 0;
    qint16 displayedMonth_ = 0;
    qint16 todayDayNumber_ = 0;
    std::array<qint16, NumberedCellCount> dayCellNumbers_{};
    std::array<DayCell, CellCount> cells_{};
    QString monthCaption_;
    QString windowCaption_;
};
