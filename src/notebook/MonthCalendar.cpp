/*
 * Builds the diary tab's month calendar: a centred month caption, a weekday header drawn column by
 * column, and a grid of clickable day cells laid out seven to a row. FillMonthCalendar loads the
 * month layout for a date, writes each cell's caption and marks today's cell, while
 * SelectCalendarDay moves the mark to a clicked cell and then emits daySelected. Every cell's
 * colours come from paintCell, which reads the shared marks_ array and whether the cell belongs to
 * a neighbouring month.
 */
#include "notebook/MonthCalendar.h"

#include "data/Clock.h"
#include "data/DateText.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/DayCellColours.h"

#include <QPainter>

namespace {

// The day cells' columns, in twips within the calendar, and the weekday header's left edge.
constexpr int FirstCellLeft = 480;
// The distance between neighbouring columns; with CellSize at 255, each column leaves a 105-twip
// gap before the next cell.
constexpr int CellPitch = 360;
constexpr int CellSize = 255;
constexpr int HeaderLeft = 360;

// The weekday header. Its text spaces the weekdays with one blank or two, as spaced for a font whose
// blanks were far wider than the stand-in font's; drawn as it stands, the later weekdays would drift off
// their columns, so each is drawn over the middle of its own.
class WeekdayHeader : public CaptionLabel {
public:
    using CaptionLabel::CaptionLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        const qreal pitch = qreal(CellPitch) / TwipsPerPixel;
        // The first weekday sits over the first cell's middle: 480 - 360 + 127.5 = 247.5 twips
        // from the header's own left edge.
        qreal centre = (FirstCellLeft - HeaderLeft + CellSize / 2.0) / TwipsPerPixel;
        for (const QChar weekday : text()) {
            // Blanks only spaced the text, so they take no column and do not advance the centre.
            if (weekday.isSpace()) continue;
            painter.drawText(QRectF(centre - pitch / 2, 0, pitch, height()), Qt::AlignHCenter | Qt::AlignTop,
                             QString(weekday));
            centre += pitch;
        }
    }
};

} // namespace

MonthCalendar::MonthCalendar(QWidget* parent)
    : PictureBox(24, parent), layout_(MonthLayout::Load(Clock::today())) {
    setObjectName(QStringLiteral("Frame24"));
    setBackgroundColour(DayCellGround(false));
    setBorder(true);
    PlaceInTwips(this, 240, 240, 3495, 2535);

    Labe47 = new CaptionLabel(0, this);
    Labe47->setObjectName(QStringLiteral("Labe47"));
    Labe47->setFont(ProgramFont(QStringLiteral("宋体"), 10.5, true));
    Labe47->setWordWrap(false);
    Labe47->setAlignment(Qt::AlignCenter);
    Labe47->setText(QStringLiteral("日期"));
    PlaceInTwips(Labe47, 1110, 180, 1815, 375);

    Label29 = new WeekdayHeader(0, this);
    Label29->setObjectName(QStringLiteral("Label29"));
    Label29->setFont(ProgramFont(QStringLiteral("宋体"), 9, true));
    Label29->setWordWrap(false);
    Label29->setText(QStringLiteral(" 日  一  二 三 四 五  六"));
    PlaceInTwips(Label29, HeaderLeft, 600, 2655, 375);

    const QFont dayFont = ProgramFont(QStringLiteral("宋体"), 9);
    for (int index = 0; index < MonthLayout::CellCount; ++index) {
        auto* cell = new CaptionLabel(index, this);
        cell->setObjectName(QStringLiteral("Label3(%1)").arg(index));
        cell->setFont(dayFont);
        cell->setAlignment(Qt::AlignCenter);
        cell->setWordWrap(false);
        // Indexes 0 to 6 fill the first row, at lefts 480, 840, 1200 and so on; index 7 starts the
        // next row 240 twips lower, back at 480.
        PlaceInTwips(cell, FirstCellLeft + CellPitch * (index % 7), 960 + 240 * (index / 7), CellSize,
                     CellSize);
        connect(cell, &CaptionLabel::clicked, this, &MonthCalendar::SelectCalendarDay);
        Label3.add(cell);
    }
}

void MonthCalendar::FillMonthCalendar(const QDate& today) {
    layout_ = MonthLayout::Load(today);
    for (int index = 0; index < MonthLayout::CellCount; ++index) {
        const DayCell shown = layout_.Cell(index);
        Label3[index]->setText(shown.caption);
        // This only ever sets a mark and never clears one, so a cell that lost today's mark keeps
        // whatever mark it had.
        if (shown.today) marks_[size_t(index)] = Mark::Blue;
        paintCell(index);
    }
    Labe47->setText(layout_.MonthCaption());
}

void MonthCalendar::SelectCalendarDay(int index) {
    // An index outside the cells changes no mark and emits nothing.
    if (index < 0 || index >= MonthLayout::CellCount) return;
    for (int other = 0; other < MonthLayout::CellCount; ++other) {
        Mark& mark = marks_[size_t(other)];
        // Only a cell that was blue turns white, so cells never marked stay transparent.
        if (other == index)
            mark = Mark::Blue;
        else if (mark == Mark::Blue)
            mark = Mark::White;
        paintCell(other);
    }
    // Emitted after every cell is repainted, so a receiver already sees the new mark.
    emit daySelected(index);
}

QString MonthCalendar::TodayDate() const {
    // The day number comes from the layout loaded for today, combined with the displayed year and
    // month.
    return PickedDateText(QDate(layout_.DisplayedYear(), layout_.DisplayedMonth(), layout_.TodayDayNumber()));
}

void MonthCalendar::paintCell(int index) {
    CaptionLabel* cell = Label3[index];
    const Mark mark = marks_[size_t(index)];
    cell->setTextColour(DayNumberColour(layout_.Cell(index).neighbouringMonth, mark == Mark::Blue,
                                        palette().color(QPalette::WindowText)));
    // An unmarked cell paints no background of its own and lets the frame's show through.
    if (mark == Mark::None)
        cell->setAutoFillBackground(false);
    else
        cell->setBackgroundColour(DayCellGround(mark == Mark::Blue));
}
