#include "loans/DebtReportTab.h"

#include "charts/MemberDebtChart.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/DebtReportQueries.h"
#include "data/MemberDebtSeries.h"
#include "data/MonthToDateRange.h"
#include "data/ProgramSchema.h"
#include "loans/LoanSide.h"
#include "platform/ChartCanvas.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/MessageService.h"
#include "platform/PictureBox.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/BuildFrame1.h"
#include "services/FitTotalsRow.h"
#include "services/GridRoutines.h"
#include "services/ReportQueryBar.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr int RefreshCommand = 32;
constexpr int Columns = 9;
// The columns of the sums in the list and in its totals row.
constexpr int AmountColumn = 4;
constexpr int RepaidColumn = 5;
constexpr int RemainderColumn = 6;

const CommandButtonRow<DebtReportTab> Commands[] = {
    {.family = CommandFamily::Image6,
     .picture = RefreshCommand,
     .caption = 41,
     .text = "刷新",
     .picturePlace = {7950, 180, 870, 375},
     .captionPlace = {8190, 270, 435, 255},
     .states = {},
     .run = &DebtReportTab::RefreshDebtReport},
};

// Nine equal data columns beside the selector column, 700 twips kept in hand. The headers are those the
// side's loans grid opens with: the loans tables list their fields in the same order.
GridLayout listLayout(const LoanSide& side) {
    return {.headers = side.loanHeaders, .selectorWidth = 200, .widths = ColumnWidths::Equal(700)};
}

// A sum beside its caption as a plain number: no currency sign, no separators, no fixed decimals.
QString plainSum(const char* caption, const AmountSum& sum) {
    return QString::fromUtf8(caption) + sum.plainText();
}

} // namespace

std::span<const CommandButtonRow<DebtReportTab>> DebtReportTab::CommandRows() {
    return Commands;
}

DebtReportTab::DebtReportTab(SharedForm& form, PictureBox* view, ControlArray<CaptionLabel>& Label24)
    : QObject(view) {
    ChartFrame = BuildFrame1(view, 29, QString(), {30, 120, 3915, 6525});
    DebtChart = new ChartCanvas(ChartFrame);
    DebtChart->setObjectName(QStringLiteral("Picture1(13)"));
    // Small enough that the scale's labels, amounts of five figures and a sign, stand clear of the axis
    // until an empty frame sets its own size.
    DebtChart->setFont(ProgramFont(QStringLiteral("宋体"), 7.5));
    PlaceInTwips(DebtChart, 30, 360, 3825, 5625);
    Legend = new ImageControl(1, ChartFrame);
    Legend->setObjectName(QStringLiteral("Image11(1)"));
    PlaceInTwips(Legend, 1140, 6030, 1335, 315);

    const ReportQueryBar bar(
        form, view,
        {.frame = 30,
         .place = {4020, 120, 8985, 645},
         .leaveReset = {.buttons = LeaveReset::Buttons::Image6, .arrows = LeaveReset::Arrows::Image8},
         .fromDate = {"Text1(0)", {4560, 270, 975, 225}, 31, {4530, 150, 1395, 405}, 2, {1110, 120}},
         .toDate = {"Text1(1)", {6330, 270, 975, 240}, 32, {6300, 150, 1395, 405}, 3, {1110, 120}},
         .options = ReportOptionPair{.first = {"Option1(0)", "借入", {2130, 270, 855, 255}},
                                     .second = {"Option1(1)", "借出", {3180, 270, 855, 255}}},
         .command = BindCommandRow(Commands[0], *this),
         .captions = &Label24,
         .labels = {{"Label1(0)", "从", {4200, 270, 255, 255}}, {"Label1(1)", "到", {5970, 300, 255, 255}}}});
    DateRangeBar = bar.Frame;
    Option1 = {bar.FirstOption, bar.SecondOption};
    Label1 = {bar.Labels[0], bar.Labels[1]};
    Text1 = {bar.FromDateBox, bar.ToDateBox};
    DatePickerButtons = {bar.FromDateButton, bar.ToDateButton};
    RefreshButton = bar.QueryButton;
    RefreshCaption = bar.QueryCaption;

    MS27 = new GridControl(view);
    MS27->setObjectName(QStringLiteral("MS27"));
    MS27->Move(4020, 810, 8985, 5445);
    SetupGrid(*MS27, listLayout(BorrowingSide()));
    totalsRow = new GridControl(view);
    totalsRow->setObjectName(QStringLiteral("Msff1(5)"));
    totalsRow->Move(4050, 6270, 8895, 285);
    shareTotalsColumns();
}

void DebtReportTab::ShowDebtReportTab() {
    for (ImageControl* button : DatePickerButtons)
        button->setFace(QStringLiteral("arrow.dll"));
    Legend->setFace(QStringLiteral("lence.dll"));
    Option1[0]->setChecked(true);
    const DateRangeTexts thisMonth = MonthToDateRange();
    Text1[0]->setText(thisMonth.from);
    Text1[1]->setText(thisMonth.to);
    setupTotalsRow();
    fillReport(BorrowingSide(), std::nullopt);
    drawChart();
}

void DebtReportTab::RefreshDebtReport() {
    const auto reading = ReadReportPeriod(Text1[0]->text(), Text1[1]->text());
    if (const QString* refusal = std::get_if<QString>(&reading)) {
        MessageService::Show(*refusal, QString(), MessageIcon::Warning);
        return;
    }
    fillReport(Option1[1]->isChecked() ? LendingSide() : BorrowingSide(), std::get<ReportPeriod>(reading));
}

// The row takes the list's place only after its columns are shared out of the width it had, so that its
// first opening, at its own narrower width, gives narrower columns than the later ones.
void DebtReportTab::setupTotalsRow() {
    shareTotalsColumns();
    GridControl& totals = *totalsRow;
    LayOutTotalsRowUnder(*MS27, totals, Columns + 1);
    totals.setTextMatrix(0, 1, QStringLiteral("总计："));
    totals.setWidth(MS27->Width());
}

void DebtReportTab::shareTotalsColumns() {
    const double share = (totalsRow->Width() - 700) / double(Columns);
    for (int column = 1; column < Columns; ++column)
        totalsWidths_[size_t(column)] = RoundHalfEven(share);
    totalsWidths_[Columns] = RoundHalfEven(share + 400);
}

void DebtReportTab::fillReport(const LoanSide& side, const std::optional<ReportPeriod>& period) {
    const SchemaTable& loans = side.tables.loans;
    SetupGrid(*MS27, listLayout(side));
    // Sums of other loans never stand under the list.
    writeSums({});
    try {
        const Database& database = Database::ofProgramFolder();
        Recordset records = DebtReportRecords(database, loans, period);
        // The two keys at the end are the loan's own; the list shows the nine fields before them.
        FillGridFromRecordset(*MS27, records, {.hiddenFields = 2});
        for (int column : {AmountColumn, RepaidColumn, RemainderColumn})
            ListAmountColumnAsCents(*MS27, column);
        TrimTrailingEmptyRow(*MS27);
        // Added up from the loans as stored, in cents, so that a loan without a remainder is counted as
        // owing its whole amount where its cell stays blank.
        const DebtReportSums sums = DebtReportTotals(database, loans, period);
        writeSums(
            {plainSum("借：", sums.amount), plainSum("还：", sums.repaid), plainSum("余：", sums.owing)});
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
}

void DebtReportTab::writeSums(const QStringList& sums) {
    GridControl& totals = *totalsRow;
    // Each fill starts from the opener's columns: a large sum of an earlier fill widened one.
    for (int column = 1; column <= Columns; ++column)
        totals.setColWidth(column, totalsWidths_[size_t(column)]);
    const int columns[] = {AmountColumn, RepaidColumn, RemainderColumn};
    for (int k = 0; k < 3; ++k)
        totals.setTextMatrix(0, columns[k], k < sums.size() ? sums[k] : QString());
    FitTotalsRow(totals);
}

void DebtReportTab::drawChart() {
    try {
        MemberDebtChart(*DebtChart, [] { return MemberDebtSeries(Database::ofProgramFolder()); });
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
}
