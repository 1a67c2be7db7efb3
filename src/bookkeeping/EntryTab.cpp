#include "bookkeeping/EntryTab.h"

#include "bookkeeping/CategoryChooser.h"
#include "bookkeeping/EntryGrid.h"
#include "bookkeeping/EntryPickers.h"
#include "bookkeeping/EntrySide.h"
#include "bookkeeping/EntryTotals.h"
#include "charts/RecentAmountsChart.h"
#include "charts/RecentAmountsSeries.h"
#include "data/DataControl.h"
#include "data/DatabaseError.h"
#include "data/Recordset.h"
#include "platform/ChartCanvas.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/MessageService.h"
#include "platform/PictureBox.h"
#include "platform/ProgramFonts.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "services/ArrowCommand.h"
#include "services/GridRoutines.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <functional>
#include <utility>

namespace {

// Nine pixels: five value lines and the dates under the axis fit the chart box without touching.
QFont ChartBoxFont() {
    return ProgramFont(QStringLiteral("宋体"), 6.75);
}

// Where the controls of an entry tab stand: the panel at the top left with its buttons over a column
// of six boxes, each with its caption before it and, but for the note, its picker after it; the month
// figures and the chart beside it; the list across the tab under them. The buttons' places are in the
// page's rows of its commands.
constexpr int PanelLeft = 60;
constexpr int PanelTop = 300;
constexpr int PanelWidth = 4275;
constexpr int PanelHeight = 3135;
constexpr int CaptionLeft = 120;
constexpr int CaptionWidth = 690;
constexpr int BoxLeft = 870;
constexpr int BoxWidth = 2415;
constexpr int BoxHeight = 270;
constexpr int BoxTops[6] = {720, 1140, 1530, 1920, 2310, 2730};
constexpr int PickerWidth = 255;
constexpr int GridLeft = 60;
constexpr int GridTop = 3480;
constexpr int GridHeight = 2745;

// What the arrow beside a box of an entry panel opens.
std::function<void()> boxPicker(EntryPickers& pickers, const EntryTab& tab, int box) {
    switch (box) {
    case DateBox:
        return [&pickers, &tab] { pickers.ToggleEntryDatePicker(tab); };
    case ItemBox:
        return [&pickers, &tab] { pickers.ToggleCategoryChooser(tab); };
    case PayerBox:
        return [&pickers, &tab] { pickers.TogglePayerList(tab); };
    case AmountBox:
        return [&pickers] { pickers.LaunchCalculator(); };
    default:
        return [&pickers, &tab] { pickers.ToggleAccountList(tab); };
    }
}

// The Click of a text box: the left button released over it while it takes input. The box keeps the
// event for its own handling.
class BoxClick : public QObject {
public:
    BoxClick(QLineEdit* box, std::function<void()> run) : QObject(box), box_(box), run_(std::move(run)) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && box_->isEnabled())
            run_();
        return false;
    }

private:
    QLineEdit* box_;
    std::function<void()> run_;
};

void enable(QWidget* widget, bool on) {
    if (widget != nullptr) widget->setEnabled(on);
}

QFont CaptionFont() {
    return ProgramFont(QStringLiteral("宋体"), 10.5);
}

} // namespace

EntryTab::EntryTab(const EntrySide& side, DataControl& bound, const EntryTabShared& shared)
    : Editor(side, bound), shared_(shared) {}

void EntryTab::buildPanel(PictureBox* view) {
    const EntrySide& side = this->side();
    SharedForm& form = shared_.form;
    const QFont font = CaptionFont();
    // The boxes are 18 pixels high: a 10.5 point line with its frame would not fit.
    const QFont boxFont = ProgramFont(QStringLiteral("宋体"), 9);

    panel = new PictureBox(side.panelPicture, view);
    panel->setObjectName(QStringLiteral("Picture1(%1)").arg(side.panelPicture));
    PlaceInTwips(panel, PanelLeft, PanelTop, PanelWidth, PanelHeight);
    form.Picture1.add(panel);
    form.LeaveResets.AddContainer(
        panel, {.buttons = LeaveReset::Buttons::Image5, .arrows = LeaveReset::Arrows::Image1});

    const std::array<QString, 6> captionTexts = EntryBoxCaptions(side);
    for (int box = 0; box < 6; ++box) {
        const int top = BoxTops[box];
        const int captionIndex = side.boxCaptions[box];
        auto* caption = new CaptionLabel(captionIndex, panel);
        caption->setText(captionTexts[box]);
        caption->setFont(font);
        caption->setWordWrap(false);
        PlaceInTwips(caption, CaptionLeft, top + 15, CaptionWidth, 240);
        if (side.boxCaptionsInLabel24) {
            caption->setObjectName(QStringLiteral("Label24(%1)").arg(captionIndex));
            shared_.Label24.add(caption);
            form.ButtonFaces.ConnectLabel24(caption);
        } else {
            caption->setObjectName(QStringLiteral("Label15(%1)").arg(captionIndex));
            shared_.Label15.add(caption);
        }

        auto* text = NewTextBox(panel);
        text->setObjectName(QStringLiteral("Text%1").arg(side.firstBox + box));
        text->setFont(boxFont);
        PlaceInTwips(text, BoxLeft, top, BoxWidth, BoxHeight);
        boxes[box] = text;
        QObject::connect(text, &QLineEdit::textChanged, text, [this, box](const QString& typed) {
            // Only an entry being added or edited takes what a box is given; in the browse state the
            // boxes show the record and nothing written into them can reach it.
            if (!fillingBoxes_ && Editor.State.mode() != EntryCommandState::Mode::Browse)
                Editor.setBox(box, typed);
            // Every change of the item box, the program's own included, narrows the chooser's list.
            if (box == ItemBox) shared_.chooser.QuickCodeLookup(this->side(), typed);
        });
        if (box == NoteBox) continue;
        auto* arrow = new ImageControl(side.pickers[box], panel);
        arrow->setObjectName(QStringLiteral("Image1(%1)").arg(side.pickers[box]));
        PlaceInTwips(arrow, BoxLeft + BoxWidth + 30, top, PickerWidth, BoxHeight);
        arrow->setFace(QStringLiteral("arrow.dll"));
        form.LeaveResets.AddImage1(arrow);
        RegisterArrowCommand(form, arrow, boxPicker(shared_.pickers, *this, box));
        arrows_[box] = arrow;
    }
    form.DatePickerTarget.RegisterBox(side.dateTarget, boxes[DateBox]);
    form.ListMode.RegisterBox(side.payerListMode, boxes[PayerBox]);
    form.ListMode.RegisterBox(side.accountListMode, boxes[AccountBox]);
    if (side.dateBoxClickOpensPicker)
        new BoxClick(boxes[DateBox], [&pickers = shared_.pickers] { pickers.OpenIncomeDatePicker(); });
}

void EntryTab::buildLists(PictureBox* view) {
    const EntrySide& side = this->side();
    SharedForm& form = shared_.form;
    const QFont font = CaptionFont();

    grid = new GridControl(view);
    grid->setObjectName(side.gridName);
    grid->Move(GridLeft, GridTop, side.gridWidth, GridHeight);
    // A move of the highlight by the keys chooses its row, as a click does, so that 编辑 and 删除 act
    // on the entry the list marks.
    rows_ = new RowChooser(*grid, [this] { SelectRow(); });

    totals = new GridControl(view);
    totals->setObjectName(QStringLiteral("Msff1(%1)").arg(side.totalsRow));
    totals->Move(GridLeft, GridTop + GridHeight, side.gridWidth, 300);

    monthFrame = new QGroupBox(side.monthFrameCaption, view);
    monthFrame->setObjectName(QStringLiteral("Frame1(%1)").arg(side.monthFrame));
    monthFrame->setFont(font);
    PlaceInTwips(monthFrame, 4080, 780, 3735, 2625);
    const std::array<QString, 3> figureCaptions = {side.lastMonthCaption, side.thisMonthCaption,
                                                   QStringLiteral("差额：")};
    // The figures' captions and values are Label24 captions too, with the hand cursor of the family.
    auto figureLabel = [&](int index, int row, int left, int width) {
        auto* label = new CaptionLabel(index, monthFrame);
        label->setObjectName(QStringLiteral("Label24(%1)").arg(index));
        label->setFont(font);
        label->setWordWrap(false);
        PlaceInTwips(label, left, 600 + row * 660, width, 255);
        shared_.Label24.add(label);
        form.ButtonFaces.ConnectLabel24(label);
        return label;
    };
    for (int i = 0; i < 3; ++i) {
        figureLabel(side.monthCaptions[i], i, 240, 1680)->setText(figureCaptions[i]);
        monthValues_[i] = figureLabel(side.monthValues[i], i, 1920, 1695);
    }

    chartFrame = new QGroupBox(side.chartFrameCaption, view);
    chartFrame->setObjectName(QStringLiteral("Frame1(%1)").arg(side.chartFrame));
    chartFrame->setFont(font);
    PlaceInTwips(chartFrame, 7890, 780, 5115, 2625);
    chart = new ChartCanvas(chartFrame);
    chart->setFont(ChartBoxFont());
    chart->setObjectName(QStringLiteral("Picture1(%1)").arg(side.chartPicture));
    PlaceInTwips(chart, 90, 300, 4905, 2205);
    chart->setBackgroundColour(QColor(255, 255, 255));
}

void EntryTab::Fill() {
    const EntrySide& side = this->side();
    try {
        Editor.Open();
        const GridLayout layout = EntryGridLayout(side, true);
        SetupGrid(*grid, layout);
        FillEntryGrid(*grid, Editor.bound());
        showFigures(layout);
        FormatMoneyColumn(*grid, 5, QStringLiteral("￥##,###.0"));
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
    ShowPanel();
    KeepRow();
}

void EntryTab::showFigures(const GridLayout& layout) {
    const EntrySide& side = this->side();
    // The totals and the chart come from the records the list was just filled from, the month figures
    // from the editor's last read of the table: nothing is read again.
    TotalsRow(*grid, *totals, layout, EntryTotalsTexts(side, Editor.bound().Recordset()));
    totals->setTop(grid->Top() + grid->Height());
    // The chart counts the amounts as the records store them, not as the list lays them out. Its labels
    // are printed in the box's font, which an empty frame leaves at 10 points: too tall for five value
    // lines and the dates in a box this low, so the box gets back its own small size before every
    // drawing.
    chart->setFont(ChartBoxFont());
    Recordset& records = Editor.bound().Recordset();
    RecentAmountsChart(*chart,
                       RecentAmountsSeries(records, records.FieldIndex(EntryBoxFields[DateBox]),
                                           records.FieldIndex(EntryBoxFields[AmountBox]), side.chart),
                       side.chart);
    const MonthFigures& figures = Editor.monthFigures();
    monthValues_[0]->setText(figures.lastMonth);
    monthValues_[1]->setText(figures.thisMonth);
    monthValues_[2]->setText(figures.difference);
}

void EntryTab::ShowPanel() {
    // What the boxes show now is what the entry began with: only what the user types or picks into them
    // from here is typed input.
    shownBoxes_ = Editor.boxes();
    const EntryCommandState::Enabled on = Editor.State.enabled();
    const EntrySide& side = this->side();
    const bool commands[4] = {on.add, on.edit, on.remove, on.save};
    for (int i = 0; i < 4; ++i) {
        const int index = side.firstCommand + i;
        // A command is closed only while its picture and its caption both are.
        enable(commands_.Picture(index), commands[i]);
        enable(commands_.Caption(index), commands[i]);
    }
    for (ImageControl* arrow : arrows_)
        enable(arrow, on.pickers);
    fillingBoxes_ = true;
    for (int box = 0; box < 6; ++box) {
        boxes[box]->setText(Editor.boxes()[box]);
        boxes[box]->setEnabled(on.boxes);
    }
    fillingBoxes_ = false;
}

void EntryTab::KeepRow() {
    // Where the boxes show no record, no row is marked, and 编辑 and 删除 wait for the user to choose one.
    const bool adding = Editor.State.mode() == EntryCommandState::Mode::Adding;
    rows_->ChooseRecord(adding ? GridCells::NoRecord : Editor.shownRecord());
}

void EntryTab::Drop() {
    CheckRefillAnswered();
    Editor.Drop();
    ShowPanel();
    KeepRow();
}

void EntryTab::ClearPickerFlags() {
    for (int flag = 0; flag < 4; ++flag)
        shared_.form.PickerOpenFlags.Set(side().firstPickerFlag + flag, 0);
}

void EntryTab::Add() {
    catchUp();
    Editor.Add();
    ShowPanel();
    // The boxes are blank for the new entry: the row shown before is no longer marked beside them.
    KeepRow();
}

void EntryTab::Edit() {
    // 编辑 again while editing goes on with what was typed: the boxes began the edit once, and what was
    // typed since stays typed.
    if (Editor.State.mode() == EntryCommandState::Mode::Editing) return;
    catchUp();
    if (Editor.Edit()) ShowPanel();
}

void EntryTab::rebuildGrid() {
    try {
        RefillEntryGrid(*grid, side(), Editor.bound());
        // The rebuild narrows the list's columns; the totals under them follow, and with the month
        // figures and the chart they show the table as the command left it.
        showFigures(EntryGridLayout(side(), false));
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
    KeepRow();
}

bool EntryTab::Save() {
    catchUp();
    const SaveOutcome outcome = Editor.Save();
    switch (outcome.kind) {
    case SaveOutcome::Kind::EmptyDate:
        return false;
    case SaveOutcome::Kind::Refused:
        MessageService::Show(outcome.message, QString(), MessageIcon::Warning);
        return false;
    case SaveOutcome::Kind::Saved:
        break;
    }
    ClearPickerFlags();
    ShowPanel();
    if (side().saveHidesChooser) shared_.form.CategoryChooserPanel->hide();
    // The save read back the record it stored into the records the list shows.
    rebuildGrid();
    return true;
}

void EntryTab::catchUp() {
    if (!Editor.CatchUp()) return;
    // The boxes of an entry being typed keep what was typed, and what they began with.
    if (Editor.State.mode() == EntryCommandState::Mode::Browse) ShowPanel();
    rebuildGrid();
}

bool EntryTab::Delete() {
    catchUp();
    // With no record in the boxes there is nothing to ask about.
    if (Editor.shownRecord() == 0) return false;
    if (!MessageService::AskYesNo(side().deleteQuestion, QStringLiteral("系统提示"))) return false;
    const DeleteOutcome outcome = Editor.Delete();
    switch (outcome.kind) {
    case DeleteOutcome::Kind::NoRecord:
        return false;
    case DeleteOutcome::Kind::Refused:
        MessageService::Show(outcome.message, QString(), MessageIcon::Warning);
        // The boxes show the record they showed, as read again, or none; its row is marked, or none is.
        ShowPanel();
        KeepRow();
        return false;
    case DeleteOutcome::Kind::Deleted:
        break;
    }
    ShowPanel();
    // The records the list shows lost the deleted one.
    rebuildGrid();
    return true;
}

void EntryTab::SelectRow() {
    if (Editor.State.mode() != EntryCommandState::Mode::Browse) {
        // The entry being typed stays in the boxes, and its row stays marked.
        KeepRow();
        return;
    }
    // A row beyond the records, or the blank row of an empty list, names no record: the mark goes back
    // to the row of the record the boxes show, or to none.
    const qint64 record = rows_->Record();
    if (SelectRecordAtGridRow(*grid, Editor.bound()) && Editor.ShowRecord(record, rows_->Row())) {
        ShowPanel();
        return;
    }
    KeepRow();
}

bool EntryTab::HoldsTypedInput() const {
    return Editor.State.mode() != EntryCommandState::Mode::Browse && Editor.boxes() != shownBoxes_;
}

bool EntryTab::SaveTypedInput() {
    // 保存 itself ends at an empty date box without a word; asked on the way to a move, the user is told
    // what is missing, and the move waits for it.
    if (Editor.boxes()[DateBox].isEmpty()) {
        MessageService::Show(QStringLiteral("请填写日期，这一笔没有保存。"), QString(), MessageIcon::Warning);
        return false;
    }
    return shared_.form.Commands.Run(CommandFamily::Image5, side().firstCommand + 3);
}
