/*
 * Builds and drives the transaction report tab: a day list with its totals row, a date-range query
 * bar, and two nested white frames listing the chosen day's income and expense entries.
 * ShowTransactionReportTab fills the bar with the month to date and builds.
 * RefreshTransactionReport reads the boxes, warns on a refusal, then builds. build fills the day
 * list, chooses its first row and shows that day. Later row choices come back through the row
 * chooser to ShowDayDetails. A database fault is shown and ends the step.
 */
#include "bookkeeping/TransactionReportTab.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/FormatNumberText.h"
#include "data/MonthToDateRange.h"
#include "platform/CaptionLabel.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/MessageService.h"
#include "platform/PictureBox.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/GridRoutines.h"
#include "services/ReportQueryBar.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

// Indexes into MS3: the day list, then the income and expense entry lists inside their frames.
constexpr int DayList = 0;
constexpr int IncomeEntries = 1;
constexpr int ExpenseEntries = 2;
constexpr int RowHeight = 300;

const QString TotalsFormat = QStringLiteral("￥##,##0.0元");

// The day list's three headers; its totals row is laid out from the same layout.
const GridLayout DayListLayout{{QStringLiteral("时间"), QStringLiteral("收入"), QStringLiteral("支出")}};

// The income and expense entry lists differ only in the second header.
GridLayout dayEntriesLayout(const QString& payerHeader) {
    return {{QStringLiteral("项目"), payerHeader, QStringLiteral("金额"), QStringLiteral("账户"),
             QStringLiteral("备注")},
            200,
            ColumnWidths::Listed({1300, 1300, 1300, 1300}, 5500)};
}

const GridLayout IncomeEntriesLayout = dayEntriesLayout(QStringLiteral("收款人"));
const GridLayout ExpenseEntriesLayout = dayEntriesLayout(QStringLiteral("付款人"));

// Gives the group box the name Frame1(index), a white window colour and background filling, so it
// paints white behind its grid instead of showing the parent through.
QGroupBox* whiteFrame(const QString& caption, int index, QWidget* parent, const QFont& font) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QStringLiteral("Frame1(%1)").arg(index));
    frame->setFont(font);
    QPalette white = frame->palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    frame->setPalette(white);
    frame->setAutoFillBackground(true);
    return frame;
}

QString totalText(const AmountSum& sum) {
    return sum.text(TotalsFormat);
}

} // namespace

TransactionReportTab::TransactionReportTab(SharedForm& form, PictureBox* view,
                                           const BoundCommandButton& refresh,
                                           ControlArray<CaptionLabel>& Label24)
    : QObject(view), form_(form) {
    const QFont font = ProgramFont(QStringLiteral("宋体"), 9);

    MS3[DayList] = new GridControl(view);
    MS3[DayList]->setObjectName(QStringLiteral("MS3(0)"));
    MS3[DayList]->Move(60, 120, 4515, 6225);
    Totals = new GridControl(view);
    Totals->setObjectName(QStringLiteral("Msff1(2)"));
    Totals->Move(60, 6390, 4515, RowHeight);

    // Only the widget pointers copied below are kept; the bar value itself is local to the
    // constructor.
    const ReportQueryBar bar(
        form, view,
        {.frame = 0,
         .place = {4680, 30, 8385, 585},
         .leaveReset = {.buttons = LeaveReset::Buttons::Image5, .arrows = LeaveReset::Arrows::Image8},
         .fromDate = {"Text18(0)", {2370, 300, 1335, 195}, 1, {2340, 150, 1695, 405}, 0, {1410, 120}},
         .toDate = {"Text18(1)", {4410, 300, 1245, 195}, 2, {4380, 150, 1605, 405}, 1, {1320, 120}},
         .command = refresh,
         .captions = &Label24});
    DateRangeBar = bar.Frame;
    FromDateBox = bar.FromDateBox;
    FromDateButton = bar.FromDateButton;
    ToDateBox = bar.ToDateBox;
    ToDateButton = bar.ToDateButton;
    RefreshButton = bar.QueryButton;
    RefreshCaption = bar.QueryCaption;

    IncomeFrame = whiteFrame(QStringLiteral("收入明细"), 3, view, font);
    PlaceInTwips(IncomeFrame, 4680, 630, 8415, 5745);
    MS3[IncomeEntries] = new GridControl(IncomeFrame);
    MS3[IncomeEntries]->setObjectName(QStringLiteral("MS3(1)"));
    MS3[IncomeEntries]->Move(60, 270, 8265, 2445);
    // The expense frame is a child of the income frame, placed at 2730, just below the income
    // list, which ends at 270 + 2445 = 2715.
    ExpenseFrame = whiteFrame(QStringLiteral("支出明细"), 52, IncomeFrame, font);
    PlaceInTwips(ExpenseFrame, 60, 2730, 8295, 2985);
    MS3[ExpenseEntries] = new GridControl(ExpenseFrame);
    MS3[ExpenseEntries]->setObjectName(QStringLiteral("MS3(2)"));
    MS3[ExpenseEntries]->Move(0, 240, 8265, 2715);

    // The tab starts with an empty day list, an empty totals row, and both entry lists showing
    // only their headers.
    SetupGrid(*MS3[DayList], DayListLayout);
    TotalsRow(*MS3[DayList], *Totals, DayListLayout, {});
    showDay(QString(), false);
    // Each choice of a row in the day list, by click or by key, calls ShowDayDetails.
    dayChoice_ = new RowChooser(
        *MS3[DayList], [this] { ShowDayDetails(); }, RowChooser::ClickOnChosen::ReadsAgain);
}

void TransactionReportTab::ShowTransactionReportTab() {
    FromDateButton->setFace(QStringLiteral("arrow.dll"));
    ToDateButton->setFace(QStringLiteral("arrow.dll"));
    const DateRangeTexts thisMonth = MonthToDateRange();
    FromDateBox->setText(thisMonth.from);
    ToDateBox->setText(thisMonth.to);
    const auto reading = ReadReportPeriod(thisMonth.from, thisMonth.to);
    // Unlike a refresh, a period that the reading refuses here is passed over without a warning,
    // and the lists keep what they held.
    if (const ReportPeriod* period = std::get_if<ReportPeriod>(&reading)) build(*period);
}

bool TransactionReportTab::RefreshTransactionReport() {
    const auto reading = ReadReportPeriod(FromDateBox->text(), ToDateBox->text());
    // The refusal text is shown as a warning and nothing is rebuilt.
    if (const QString* refusal = std::get_if<QString>(&reading)) {
        MessageService::Show(*refusal, QString(), MessageIcon::Warning);
        return false;
    }
    return build(std::get<ReportPeriod>(reading));
}

bool TransactionReportTab::build(const ReportPeriod& period) {
    ReportDays report;
    try {
        // On a fault, the day list, totals and details stay as they were, and false ends the
        // command.
        report = ReadReportDays(Database::ofProgramFolder(), period);
    } catch (const DatabaseError& error) {
        ShowFault(error);
        return false;
    }
    GridControl& days = *MS3[DayList];
    SetupGrid(days, DayListLayout);
    // One header row plus one row per day, but never fewer than two rows: 3 days give 4 rows, and
    // 0 days give 2, leaving row 1 blank.
    days.setRows(qMax(2, int(report.days.size()) + 1));
    // Row i holds report.days[i - 1], since row 0 is the header.
    for (int i = 1; i <= int(report.days.size()); ++i) {
        const ReportDay& day = report.days[i - 1];
        days.setRowHeight(i, RowHeight);
        days.setTextMatrix(i, 1, day.day);
        days.setTextMatrix(i, 2, day.income.text(MoneyFormat::Yuan2));
        days.setTextMatrix(i, 3, day.expense.text(MoneyFormat::Yuan2));
    }
    // The details show the first day, which the build chooses itself.
    dayChoice_->ChooseFirstRow();
    // The totals use TotalsFormat, with one decimal, while the day rows above use Yuan2.
    TotalsRow(days, *Totals, DayListLayout, {totalText(report.income), totalText(report.expense)});
    // When the period has no days, row 1's day is empty, so showDay only clears the entry lists.
    showDay(days.TextMatrix(1, 1), true);
    return true;
}

void TransactionReportTab::ShowDayDetails() {
    const GridControl& days = *MS3[DayList];
    // A row without a day text, such as the blank row of an empty period, clears both entry lists.
    showDay(days.TextMatrix(days.Row(), 1), false);
}

void TransactionReportTab::showDay(const QString& day, bool asMoney) {
    SetupGrid(*MS3[IncomeEntries], IncomeEntriesLayout);
    SetupGrid(*MS3[ExpenseEntries], ExpenseEntriesLayout);
    // Without a day, both lists keep only their headers.
    if (day.isEmpty()) return;
    fill(*MS3[IncomeEntries], ReportIncomeTable, day);
    fill(*MS3[ExpenseEntries], ReportExpenseTable, day);
    // An amount stored between two cents shows the cent the day's sums count it as, either way.
    for (int list : {IncomeEntries, ExpenseEntries}) {
        // The build shows amounts as money, while a later row choice lists them as cents.
        if (asMoney)
            FormatMoneyColumn(*MS3[list], 3, MoneyFormat::Yuan2);
        else
            ListAmountColumnAsCents(*MS3[list], 3);
    }
}

// Every entry of the day stays listed, whatever cells it leaves empty.
void TransactionReportTab::fill(GridControl& grid, const QString& table, const QString& day) {
    // A fault on one table is reported and leaves that list with headers only, while the other
    // list still fills.
    try {
        Recordset entries = DayEntryRecords(Database::ofProgramFolder(), table, day);
        FillGridFromRecordset(grid, entries);
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
}
