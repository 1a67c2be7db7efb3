#include "accounts/TransfersTab.h"

#include "charts/TransferFlowChart.h"
#include "data/AccountQueries.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/Recordset.h"
#include "data/TransferQueries.h"
#include "platform/CaptionLabel.h"
#include "platform/ChartCanvas.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "platform/PlainLabel.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/BuildFrame1.h"
#include "services/EditableGridPanel.h"
#include "services/GridEditing.h"
#include "services/GridRoutines.h"
#include "services/PopupChoiceList.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"
#include "services/TabbedPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int TabIndex = 2;
// What a choice in the pop-up list and a picked date go into: the clicked cell of MS20.
constexpr qint16 TransferListMode = 5;
constexpr qint16 TransferDateTarget = 3;
constexpr int AmountColumn = 3;
constexpr int DateColumn = 4;
const QString AmountPattern = QStringLiteral("￥###,##0.00");

// Four equal columns and the note taking the rest; the columns together are the selector column wider
// than the grid.
GridLayout TransferGridLayout(int gridWidth) {
    GridLayout layout;
    layout.headers = {QStringLiteral("转出账户"), QStringLiteral("转入账户"), QStringLiteral("转账金额"),
                      QStringLiteral("转账时间"), QStringLiteral("备注")};
    const int share = RoundHalfEven((gridWidth - 200) / 6.0);
    layout.widths =
        ColumnWidths::Listed({share, share, share, share}, RoundHalfEven(2 * (gridWidth - 200) / 3.0));
    return layout;
}

// A button's picture, with its caption a quarter of the way in.
constexpr QRect transferButton(int left) {
    return {left, 240, 870, 375};
}
constexpr QRect transferCaption(int left, int width) {
    return {left + 240, 330, width, 255};
}

// 增加 opens 保存 and closes 删除 until the new rows are saved; 保存 opens 删除 again and closes itself.
const CommandButtonRow<TransfersTab> Commands[] = {
    {.family = CommandFamily::Image6,
     .picture = 16,
     .caption = 31,
     .text = "增加",
     .picturePlace = transferButton(5910),
     .captionPlace = transferCaption(5910, 435),
     .states = {.enables = {{18, 33}}, .disables = {{17, 32}}},
     .run = &TransfersTab::AddTransferRow},
    {.family = CommandFamily::Image6,
     .picture = 17,
     .caption = 32,
     .text = "删除",
     .picturePlace = transferButton(6930),
     .captionPlace = transferCaption(6930, 465),
     .states = {},
     .run = &TransfersTab::DeleteTransfer},
    {.family = CommandFamily::Image6,
     .picture = 18,
     .caption = 33,
     .text = "保存",
     .picturePlace = transferButton(7950),
     .captionPlace = transferCaption(7950, 465),
     .states = {.enables = {{17, 32}}, .disables = {{18, 33}}},
     .run = &TransfersTab::SaveNewTransfers},
};

ChartCanvas* makeChart(QGroupBox* frame, int index, int top, const QString& caption, int captionIndex,
                       const QPoint& captionAt, QLabel*& label) {
    auto* chart = new ChartCanvas(frame);
    chart->setObjectName(QStringLiteral("Picture1(%1)").arg(index));
    chart->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    PlaceInTwips(chart, 60, top, 3795, 2895);
    label = new PlainLabel(caption, chart);
    label->setObjectName(QStringLiteral("Label15(%1)").arg(captionIndex));
    label->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    PlaceInTwips(label, captionAt.x(), captionAt.y(), 945, 255);
    return chart;
}

} // namespace

std::span<const CommandButtonRow<TransfersTab>> TransfersTab::CommandRows() {
    return Commands;
}

TransfersTab::TransfersTab(SharedForm& form, TabbedPage& page, PictureBox* view,
                           ControlArray<CaptionLabel>& Label24)
    : QObject(view) {
    ChartFrame = BuildFrame1(view, 16, QStringLiteral("资金流向分布图"), {60, 30, 3945, 6615});
    // The charts' frame is white around the boxes, as the boxes themselves are.
    QPalette white = ChartFrame->palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    ChartFrame->setPalette(white);
    ChartFrame->setAutoFillBackground(true);
    OutflowChart = makeChart(ChartFrame, 3, 510, QStringLiteral("流出分布"), 21, {90, 30}, OutflowCaption);
    InflowChart = makeChart(ChartFrame, 4, 3630, QStringLiteral("流入分布"), 22, {120, 60}, InflowCaption);

    panel_ = EditableGridPanel(
        form, page, view,
        {.frame = 17,
         .caption = {},
         .framePlace = {4080, 30, 8985, 6615},
         .frameReset = LeaveReset{.buttons = LeaveReset::Buttons::Image6, .pressedNeedsHoveredIndex = true},
         .grid = QStringLiteral("MS20"),
         .gridPlace = {0, 660, 8955, 5925},
         .editor = 36,
         .tab = TabIndex,
         // The amount and the note go in as typed; the save checks them.
         .cellText = {},
         .commands = BindCommandRows(*this, CommandRows()),
         .captions = &Label24,
         .save = 18,
         .typedCaption = QStringLiteral("账户转账"),
         .stores = [this] { return transfersLayout(); },
         .listMode = TransferListMode,
         .datePickerCode = TransferDateTarget,
         // A click or a key move chooses a transfer for 删除; only a click opens a cell for typing or
         // picking.
         .chosen = [this] { showDeleteState(); }});
    GridFrame = panel_.Frame;
    MS20 = panel_.Grid;
    rows = panel_.Rows;
    Text36 = panel_.Editor;
    Text36Editing = panel_.Editing;
    buttons = panel_.Pictures<3>();
    captions = panel_.Captions<3>();
    MS20->setEnabled(false);
    connect(MS20, &GridControl::clicked, this, &TransfersTab::EditTransferCell);
}

void TransfersTab::ShowTransfersTab() {
    MS20->setEnabled(false);
    panel_.EnableSave(false);

    Text36Editing->Refill([this] {
        SetupGrid(*MS20, TransferGridLayout(MS20->Width()));
        try {
            Recordset transfers = TransferRecords(Database::ofProgramFolder());
            // The two stamps at the end are the save's own; the rows the fill adds keep the grid's height.
            FillGridFromRecordset(*MS20, transfers, {.hiddenFields = 2, .rowHeights = false});
        } catch (const DatabaseError& error) {
            ShowFault(error);
        }
        // Every stored amount shows as money, whether or not its transfer has a date.
        FormatMoneyColumn(*MS20, AmountColumn, AmountPattern);
        TrimTrailingEmptyRow(*MS20);
    });
    // No transfer is chosen until the user chooses one; an empty list takes no choice until 增加.
    MS20->setEnabled(listsStoredTransfers());
    showDeleteState();
    drawChart();
}

bool TransfersTab::listsStoredTransfers() const {
    for (int row = 1; row < MS20->Rows(); ++row)
        if (MS20->RowRecord(row) != GridCells::NoRecord) return true;
    return false;
}

void TransfersTab::drawChart() {
    // Each chart on its own: a query that fails leaves the other chart drawn.
    for (const auto& [box, twin] :
         {std::pair{OutflowChart, &OutflowTransfers()}, std::pair{InflowChart, &InflowTransfers()}}) {
        try {
            TransferFlowChart(
                *box, [this, twin] { return TransferFlowSeries(Database::ofProgramFolder(), *twin); });
        } catch (const DatabaseError& error) {
            ShowFault(error);
        }
    }
}

void TransfersTab::showSaved(const std::vector<std::pair<int, QString>>& storedAmounts) {
    for (const auto& [row, amount] : storedAmounts)
        MS20->setTextMatrix(row, AmountColumn, amount);
    FormatMoneyColumn(*MS20, AmountColumn, AmountPattern);
    // The rows stored show what the file holds.
    Text36Editing->ShowsFile();
    drawChart();
}

void TransfersTab::EditTransferCell() {
    // The save stores only the rows added since the last one: a stored transfer is never rewritten, so
    // its cells take no edit that a save would report stored and leave out.
    const bool added = rows->Record() == GridCells::NoRecord;
    const int col = added ? MS20->Col() : 0;
    if (col == 1 || col == 2) {
        QStringList names;
        try {
            for (const QString& name : AccountNames(Database::ofProgramFolder()))
                if (!name.isEmpty()) names << name;
        } catch (const DatabaseError& error) {
            ShowFault(error);
        }
        Text36Editing->OpenList(TransferListMode, names);
    } else if (col == DateColumn) {
        Text36Editing->OpenDatePicker(TransferDateTarget);
    } else if (col == AmountColumn || col == 5) {
        // An open date picker stays for its day, which goes into the date cell that opened it.
        Text36Editing->LayBox(GridEditing::Popups::Keep);
    } else {
        Text36Editing->Close();
    }
}
