#pragma once

#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "platform/PictureBox.h"
#include "services/MonthLayout.h"

#include <QDate>
#include <QString>
#include <array>

// The month calendar on the diary tab, Frame24: today's month with today marked, laid out anew each
// time the tools page opens and never moved to another month. A click on a day cell moves the mark to
// it; what the click writes is for the diary tab.
class MonthCalendar : public PictureBox {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget* parent);

    // The month of `today`: every cell's caption and text colour, and today's cell marked. The marks
    // an earlier click left stay where they are.
    void FillMonthCalendar(const QDate& today);
    // The click of a day cell: that cell marked, every other one white.
    void SelectCalendarDay(int index);

    const MonthLayout& layout() const { return layout_; }
    // Today as the picker writes days, such as "2026-3-5".
    QString TodayDate() const;

    CaptionLabel* Labe47 = nullptr;
    CaptionLabel* Label29 = nullptr;
    ControlArray<CaptionLabel> Label3;

signals:
    // After SelectCalendarDay, with the clicked cell's index.
    void daySelected(int index);

private:
    enum class Mark { None, Blue, White };
    void paintCell(int index);

    MonthLayout layout_;
    // Transparent until a cell is first marked; a cell that loses its mark is painted white.
    std::array<Mark, MonthLayout::CellCount> marks_{};
};
