#include "plans/PlanTab.h"

#include "charts/PlanChart.h"
#include "data/AmountSum.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/DateText.h"
#include "data/FormatNumberText.h"
#include "data/MoneyText.h"
#include "data/PlanQueries.h"
#include "data/Recordset.h"
#include "data/ValueText.h"
#include "plans/PlanSide.h"
#include "platform/ChartCanvas.h"
#include "platform/FaultReport.h"
#include "platform/GridCells.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "platform/PlainLabel.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/BuildFrame1.h"
#include "services/GridControlTarget.h"
#include "services/GridEditing.h"
#include "services/GridRoutines.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"
#include "services/TabbedPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

const GridLayout PlanGridLayout{.headers = {QStringLiteral("计划名称"), QStringLiteral("开始时间"),
                                            QStringLiteral("截止时间"), QStringLiteral("计划金额"),
                                            QStringLiteral("备注")},
                                .selectorWidth = 200,
                                .widths = ColumnWidths::Equal(300)};

const QString NothingReached = QStringLiteral("0.00");

QLabel* makeLabel(QWidget* parent, const PlanSide::Label& label) {
    auto* made = new PlainLabel(label.text, parent);
    made->setObjectName(QStringLiteral("Label5(%1)").arg(label.index));
    made->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    PlaceInTwips(made, label.place.x(), label.place.y(), label.place.width(), label.place.height());
    return made;
}

} // namespace

PlanTab::PlanTab(const PlanSide& side, SharedForm& form, TabbedPage& page, PictureBox* view,
                 std::vector<BoundCommandButton> commands, ControlArray<CaptionLabel>& captions)
    : QObject(view), side_(side), page_(page) {
    DetailPicture = new ImageControl(side.detailPicture, view);
    DetailPicture->setObjectName(QStringLiteral("Image4(%1)").arg(side.detailPicture));
    const QRect& back = side.detailPicturePlace;
    PlaceInTwips(DetailPicture, back.x(), back.y(), back.width(), back.height());
    DetailPicture->setStretch(true);
    for (size_t i = 0; i < DetailCaptions.size(); ++i) {
        DetailCaptions[i] = makeLabel(view, side.detailCaptions[i]);
        DetailValues[i] = makeLabel(view, side.detailValues[i]);
    }

    ChartFrame = BuildFrame1(view, side.chartFrame, QString(), side.chartFramePlace);
    Chart = new ChartCanvas(ChartFrame);
    Chart->setObjectName(QStringLiteral("Picture1(%1)").arg(side.chart));
    // Small enough that six-figure scale labels stand clear of the axis and the plans' names under
    // their bars stay apart.
    Chart->setFont(ProgramFont(QStringLiteral("宋体"), 7.5));
    PlaceInTwips(Chart, side.chartPlace.x(), side.chartPlace.y(), side.chartPlace.width(),
                 side.chartPlace.height());
    Legend = new ImageControl(side.legend, ChartFrame);
    Legend->setObjectName(QStringLiteral("Image8(%1)").arg(side.legend));
    PlaceInTwips(Legend, side.legendPlace.x(), side.legendPlace.y(), side.legendPlace.width(),
                 side.legendPlace.height());
    Legend->setStretch(true);
    for (size_t i = 0; i < LegendCaptions.size(); ++i)
        LegendCaptions[i] = makeLabel(ChartFrame, side.legendCaptions[i]);

    // The grid lies on the tab view itself, its buttons in a frame above it. Amounts and dates go in as
    // typed; the save checks them.
    panel_ = EditableGridPanel(form, page, view,
                               {.frame = side.buttonFrame,
                                .caption = QString(),
                                .framePlace = side.buttonFramePlace,
                                .frameReset = LeaveReset{.buttons = LeaveReset::Buttons::Image7},
                                .grid = side.grid,
                                .gridPlace = side.gridPlace,
                                .gridOnView = true,
                                .editor = side.editor,
                                .tab = side.tab,
                                .commands = std::move(commands),
                                .captions = &captions,
                                .save = side.firstCommand + 2,
                                .typedCaption = side.caption,
                                .stores = [this] { return plansLayout(); },
                                .datePickerCode = side.dateCode,
                                // The details follow the plan the user chooses, by a key move as by a
                                // click; only a click opens a cell for typing or picking.
                                .chosen = [this] { showDetails(); }});
    ButtonFrame = panel_.Frame;
    Grid = panel_.Grid;
    Rows = panel_.Rows;
    Editor = panel_.Editor;
    Editing = panel_.Editing;

    TotalsRow = new GridControl(view);
    TotalsRow->setObjectName(QStringLiteral("Msff1(%1)").arg(side.totalsRow));
    TotalsRow->Move(side.gridPlace.x(), side.totalsTop, side.gridPlace.width(), 285);

    connect(Grid, &GridControl::clicked, this, &PlanTab::EditPlanCell);
    // What the user types or picks into the chosen plan's row shows in its details at once, never its
    // figures of before beside the cell changed.
    connect(GridControlTarget::Of(*Grid), &GridControlTarget::cellEdited, this, [this](int row, int) {
        if (row == Rows->Row()) showDetails();
    });
}

void PlanTab::ShowPlanTab() {
    Legend->setFace(QStringLiteral("iplane.dll"));
    DetailPicture->setFace(QStringLiteral("tercle.dll"));
    // Just filled, the rows show the plans as stored.
    const std::vector<ListedPlan> plans = fillGrid();
    showDetails();
    showFigures(plans);
}

void PlanTab::showFiguresOfTable() {
    std::vector<ListedPlan> plans;
    try {
        for (Recordset records = PlanRecords(Database::ofProgramFolder(), side_.plans); !records.IsEOF();
             records.MoveNext())
            plans.push_back({{records.Text(0), records.Text(1), records.Text(2)}, records.Value(3)});
    } catch (const DatabaseError& error) {
        ShowFault(error);
        return;
    }
    showFigures(plans);
}

void PlanTab::showFigures(const std::vector<ListedPlan>& plans) {
    fillTotalsRow(plans);
    drawChart(plans);
}

std::vector<PlanTab::ListedPlan> PlanTab::fillGrid() {
    std::vector<ListedPlan> listed;
    Editing->Refill([&] {
        SetupGrid(*Grid, PlanGridLayout);
        listedAmounts_.clear();
        try {
            Recordset plans = PlanRecords(Database::ofProgramFolder(), side_.plans);
            FillGridFromRecordset(*Grid, plans);
            ListAmountColumnAsCents(*Grid, PlanAmountColumn);
            int row = 1;
            for (plans.MoveFirst(); !plans.IsEOF(); plans.MoveNext(), ++row) {
                listed.push_back({{plans.Text(0), plans.Text(1), plans.Text(2)}, plans.Value(3)});
                listedAmounts_.insert(plans.RecordId(),
                                      {Grid->TextMatrix(row, PlanAmountColumn), plans.Value(3)});
            }
        } catch (const DatabaseError& error) {
            ShowFault(error);
        }
        TrimTrailingEmptyRow(*Grid);
    });
    return listed;
}

void PlanTab::fillTotalsRow(const std::vector<ListedPlan>& plans) {
    AmountSum sum;
    for (const ListedPlan& plan : plans)
        sum.addStored(plan.amount);
    ::TotalsRow(*Grid, *TotalsRow, PlanGridLayout,
                {QStringLiteral("计划总数：%1").arg(plans.size()), QString(),
                 QStringLiteral("总额：") + sum.text(MoneyFormat::Yuan2)});
    TotalsRow->setTextMatrix(0, 1, QStringLiteral("总计："));
    TotalsRow->setTop(side_.totalsTop);
    TotalsRow->setHeight(285);
}

void PlanTab::drawChart(const std::vector<ListedPlan>& plans) {
    const Database& database = Database::ofProgramFolder();
    std::vector<PlanSlot> planRows;
    for (const ListedPlan& plan : plans)
        planRows.push_back(plan.slot);
    try {
        PlanChart(
            *Chart,
            [&] {
                PlanSums sums(database, side_.plans, side_.entries);
                return PlanChartSeries(sums, planRows);
            },
            side_.emptyCaptionOffset);
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
}

void PlanTab::EditPlanCell() {
    const int row = Rows->Row();
    const int col = Grid->Col();
    if (row < 1 || col < 1) return;
    if (col == PlanStartColumn || col == PlanEndColumn)
        Editing->OpenDatePicker(side_.dateCode);
    else
        Editing->LayBox();
}

void PlanTab::showDetails() {
    const int row = Rows->Row();
    if (row < 1) {
        for (QLabel* value : DetailValues)
            value->clear();
        return;
    }
    const QString amount = Grid->TextMatrix(row, PlanAmountColumn);
    DetailValues[0]->setText(Grid->TextMatrix(row, PlanNameColumn));
    DetailValues[1]->setText(amount.isEmpty() ? NothingReached : amount);
    // Figures of the plan clicked before must not stand beside this one's name.
    DetailValues[2]->clear();
    DetailValues[3]->clear();
    for (int column : side_.reachedNeeds)
        if (Grid->TextMatrix(row, column).isEmpty()) return;
    const QString start = Grid->TextMatrix(row, PlanStartColumn);
    const QString end = Grid->TextMatrix(row, PlanEndColumn);
    // A date that names no day has no period to read.
    if (!ParseDayText(start.trimmed()) || !ParseDayText(end.trimmed())) return;
    AmountSum reached;
    try {
        reached = PlanProgress(Database::ofProgramFolder(), side_.entries, start, end);
    } catch (const DatabaseError& error) {
        ShowFault(error);
        return;
    }
    DetailValues[2]->setText(reached.isEmpty() ? NothingReached : reached.plainText());
    const std::optional<AmountSum> planned = plannedAmount(row);
    // An amount typed that names none, which the save refuses, leaves nothing missing to show.
    if (!planned) return;
    const AmountSum missing = planned->minus(reached);
    DetailValues[3]->setText(side_.missingAsMoney ? missing.text(MoneyFormat::Grouped2)
                                                  : missing.plainText());
}

std::optional<AmountSum> PlanTab::plannedAmount(int row) const {
    const QString amount = Grid->TextMatrix(row, PlanAmountColumn);
    // A cell that still shows what the fill listed stands for the amount as stored, counted as every
    // figure counts it, whatever the field would take of its text: a text another program stored
    // counts as the number it begins with, an amount stored as no finite number can't be counted,
    // and one past whole cents is the number it is.
    const auto listed = listedAmounts_.constFind(Grid->RowRecord(row));
    if (listed != listedAmounts_.cend() && listed->shown == amount)
        return AmountSum::OfStored(listed->stored);
    // What the user typed is read as the save stores it: "1,234.5" is 1234.5, not 1.
    if (amount.isEmpty()) return AmountSum::OfCents(qint64(0));
    const std::optional<qint64> cents = ParseAmountCents(amount);
    if (!cents) return std::nullopt;
    return AmountSum::OfCents(*cents);
}
