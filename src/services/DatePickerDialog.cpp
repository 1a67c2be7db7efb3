#include "services/DatePickerDialog.h"

#include "data/Clock.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/DayCellColours.h"
#include "services/PickerOpenFlagSet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// The weekday header stands over its columns through its blanks, as spaced for a bold font whose
// ideographs took 195 twips and blanks 105. The stand-in font's blank is far narrower; spacing every
// character alike so that a weekday and two blanks take as much room as they did puts each weekday over
// its column again.
QFont HeaderFont() {
    QFont font = ProgramFont(QStringLiteral("宋体"), 9, true);
    const QFontMetricsF metrics(font);
    const qreal natural =
        metrics.horizontalAdvance(QChar(0x65E5)) + 2 * metrics.horizontalAdvance(QLatin1Char(' '));
    font.setLetterSpacing(QFont::AbsoluteSpacing, (PixelsFromTwips(195 + 2 * 105) - natural) / 3);
    return font;
}

} // namespace

DatePickerDialog::DatePickerDialog(PickerOpenFlagSet& flags, QWidget* owner)
    : TitledWindow(owner, 3345, 2385, Qt::WindowDoesNotAcceptFocus), flags_(flags),
      layout_(MonthLayout::Load(Clock::today())) {
    // The calendar is worked with the mouse alone. The activation and the keyboard stay with the main
    // window, so the user can go on typing into the box, and a click on the main window's controls does
    // not hand the activation back and forth.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("日期"));
    setFont(ProgramFont(QStringLiteral("宋体"), 9));
    QPalette white = palette();
    white.setColor(QPalette::Window, DayCellGround(false));
    setPalette(white);
    setAutoFillBackground(true);

    QWidget* client = clientArea();
    Command2 = new QPushButton(QStringLiteral("<"), client);
    PlaceInTwips(Command2, 120, 120, 255, 255);
    connect(Command2, &QPushButton::clicked, this, &DatePickerDialog::ShowPreviousMonth);
    Command1 = new QPushButton(QStringLiteral(">"), client);
    PlaceInTwips(Command1, 2880, 120, 255, 255);
    connect(Command1, &QPushButton::clicked, this, &DatePickerDialog::ShowNextMonth);

    Label1 = new CaptionLabel(0, client);
    PlaceInTwips(Label1, 1080, 120, 1815, 375);
    Label2 = new CaptionLabel(0, client);
    Label2->setFont(HeaderFont());
    Label2->setWordWrap(false);
    Label2->setText(QStringLiteral(" 日  一  二 三  四 五  六"));
    PlaceInTwips(Label2, 360, 480, 2655, 375);

    for (int index = 0; index < MonthLayout::CellCount; ++index) {
        auto* cell = new CaptionLabel(index, client);
        const int row = index / 7;
        const int column = index % 7;
        PlaceInTwips(cell, 480 + 360 * column, 840 + 240 * row, 255, 255);
        cell->setAlignment(Qt::AlignCenter);
        cell->setWordWrap(false);
        connect(cell, &CaptionLabel::clicked, this, &DatePickerDialog::dayClicked);
        Label3.add(cell);
    }

    LoadDatePicker();
}

DatePickerDialog::~DatePickerDialog() {
    if (!unloaded_) UnloadDatePicker();
}

void DatePickerDialog::LoadDatePicker() {
    unloaded_ = false;
    layout_ = MonthLayout::Load(Clock::today());
    setWindowTitle(layout_.WindowCaption());
    showLayout();
}

void DatePickerDialog::ShowNextMonth() {
    if (layout_.ShowNextMonth()) showLayout();
}

void DatePickerDialog::ShowPreviousMonth() {
    if (layout_.ShowPreviousMonth()) showLayout();
}

void DatePickerDialog::UnloadDatePicker() {
    unloaded_ = true;
    flags_.ClearAll();
}

void DatePickerDialog::MarkPickedCell(int index) {
    for (CaptionLabel* cell : Label3)
        cell->setBackgroundColour(DayCellGround(cell->index() == index));
}

void DatePickerDialog::closeEvent(QCloseEvent* event) {
    UnloadDatePicker();
    event->accept();
    emit closedByUser();
}

void DatePickerDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    qApp->installEventFilter(this);
}

void DatePickerDialog::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    qApp->removeEventFilter(this);
}

bool DatePickerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !isVisible()) return false;
    const QWidget* served = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (widget->window() != this && widget->window() != served) return false;
    close();
    return true;
}

void DatePickerDialog::showLayout() {
    Label1->setText(layout_.MonthCaption());
    const QColor text = palette().color(QPalette::WindowText);
    for (CaptionLabel* cell : Label3) {
        const DayCell shown = layout_.Cell(cell->index());
        cell->setText(shown.caption);
        cell->setTextColour(DayNumberColour(shown.neighbouringMonth, shown.today, text));
        cell->setBackgroundColour(DayCellGround(shown.today));
    }
}
