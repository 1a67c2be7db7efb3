/*
 * Builds and fills the account report tab: a summary frame with the account and amount labels and
 * a daily-totals line chart, a query bar with the account and date boxes and the income or expense
 * choice, the list grid MS21 and a totals row under it. The constructor builds the controls and
 * lays out both grids. ShowAccountReportTab and QueryAccountReport each settle a scope and hand it
 * to fillReport, which reads the entries once, lists and totals them, and takes the summary and
 * chart figures either from that same record set or, for a period, from the database.
 */
#include "accounts/AccountReportTab.h"

#include "charts/DailyTotalsLineChart.h"
#include "data/AmountSum.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/FormatNumberText.h"
#include "data/MonthToDateRange.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "platform/CaptionLabel.h"
#include "platform/ChartCanvas.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/MessageService.h"
#include "platform/PictureBox.h"
#include "platform/PlainLabel.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/FitTotalsRow.h"
#include "services/GridRoutines.h"
#include "services/ReportQueryBar.h"
#include "services/SharedForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr int QueryCommand = 19;
// Grid column of the amount; the record set's fields count from 0 (date, item, payer, amount,
// note), so the same amount is its field AmountColumn - 1.
constexpr int AmountColumn = 4;
// Both names are read once, and fillReport compares a scope's table against ExpenseEntries to pick
// the amount caption.
const QString IncomeEntries = IncomeTable().name;
const QString ExpenseEntries = ExpenseTable().name;
// The opener's chart leaves more room above its largest day than the query's.
constexpr double OpenerChartTop = DailyTotalsTabTop;
constexpr double QueryChartTop = DailyTotalsQueryTop;
const QColor AmountColour(192, 0, 0);

// Four equal columns and the note wider by a fixed margin; the whole is wider than the grid, which
// scrolls.
GridLayout ReportGridLayout(int gridWidth) {
    GridLayout layout;
    layout.headers = {QStringLiteral("时间"), QStringLiteral("项目"), QStringLiteral("收付款人"),
                      QStringLiteral("金额"), QStringLiteral("备注")};
    const int share = RoundHalfEven((gridWidth - 100) / 6.0);
    const int note = RoundHalfEven((gridWidth - 100) / 5.0) + 1000;
    layout.widths = ColumnWidths::Listed({share, share, share, share}, gridWidth - note);
    return layout;
}

// The single 查询 row: its states are empty, so running it opens or closes no other button.
const CommandButtonRow<AccountReportTab> Commands[] = {
    {.family = CommandFamily::Image6,
     .picture = QueryCommand,
     .caption = 34,
     .text = "查询",
     .picturePlace = {7830, 150, 870, 375},
     .captionPlace = {8100, 240, 435, 225},
     .states = {},
     .run = &AccountReportTab::QueryAccountReport},
};

void place(QWidget* widget, const QRect& twips) {
    PlaceInTwips(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

// Captions are PlainLabel at 10.5 points with the font's last flag set; values are CaptionLabel at
// 9 points in AmountColour. Each takes the name Label15(index).
QLabel* makeLabel(QWidget* parent, int index, const QString& text, const QRect& twips, bool caption) {
    // A value too wide for its place is drawn smaller, or cut with "…", never cut off unseen.
    QLabel* label = caption ? new PlainLabel(parent) : new CaptionLabel(index, parent);
    label->setText(text);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setObjectName(QStringLiteral("Label15(%1)").arg(index));
    label->setFont(ProgramFont(QStringLiteral("宋体"), caption ? 10.5 : 9, caption));
    if (!caption) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, AmountColour);
        label->setPalette(palette);
    }
    place(label, twips);
    return label;
}

} // namespace

std::span<const CommandButtonRow<AccountReportTab>> AccountReportTab::CommandRows() {
    return Commands;
}

// SetupGrid must lay out MS21 before setupTotalsRow, which places the totals row under MS21.
AccountReportTab::AccountReportTab(SharedForm& form, PictureBox* view, ControlArray<CaptionLabel>& Label24)
    : QObject(view), Pickers(form, *this), form_(form) {
    buildSummary(view);

    buildQueryBar(view, Label24);

    MS21 = new GridControl(view);
    MS21->setObjectName(QStringLiteral("MS21"));
    MS21->Move(4020, 720, 8985, 5475);
    totalsRow = new GridControl(view);
    totalsRow->setObjectName(QStringLiteral("Msff1(4)"));
    totalsRow->Move(4050, 6270, 8895, 285);
    SetupGrid(*MS21, ReportGridLayout(MS21->Width()));
    setupTotalsRow();
}

void AccountReportTab::buildSummary(PictureBox* view) {
    SummaryFrame = new QGroupBox(view);
    SummaryFrame->setObjectName(QStringLiteral("Frame1(18)"));
    PlaceInTwips(SummaryFrame, 60, 120, 3915, 6525);

    SummaryBack = new ImageControl(11, SummaryFrame);
    SummaryBack->setObjectName(QStringLiteral("Image4(11)"));
    PlaceInTwips(SummaryBack, 90, 300, 3765, 1530);
    SummaryBack->setStretch(true);
    SummaryBack->setFace(QStringLiteral("tercle.dll"));

    AccountCaption = makeLabel(SummaryFrame, 17, QStringLiteral("当前账户："), {480, 690, 1185, 255}, true);
    AccountLabel = makeLabel(SummaryFrame, 15, AllAccountsText, {1800, 690, 1815, 255}, false);
    AmountCaption = makeLabel(SummaryFrame, 18, QStringLiteral("收入金额："), {480, 1140, 1155, 255}, true);
    AmountLabel = makeLabel(SummaryFrame, 16, QString(), {1770, 1170, 1845, 255}, false);

    LineChart = new ChartCanvas(SummaryFrame);
    LineChart->setObjectName(QStringLiteral("Picture1(45)"));
    LineChart->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    PlaceInTwips(LineChart, 90, 2070, 3765, 4335);
}

// The account, from-date and to-date boxes; their buttons are the arrows Image1 21 to 23.
void AccountReportTab::buildQueryBar(PictureBox* view, ControlArray<CaptionLabel>& Label24) {
    // The bar's controls are copied into the members in a fixed order: index 0 of Text25 and
    // Arrows is the account, 1 the from-date and 2 the to-date, as QueryAccountReport reads them.
    const ReportQueryBar bar(
        form_, view,
        {.frame = 22,
         .place = {4020, 120, 8985, 585},
         .leaveReset = {.buttons = LeaveReset::Buttons::Image6, .arrows = LeaveReset::Arrows::Image1},
         .white = true,
         .list =
             ReportListBox{
                 .place = {"Text25(0)", {450, 240, 1395, 240}, 19, {420, 120, 1695, 405}, 21, {1410, 120}},
                 .mode = AccountReportPickers::AccountListMode,
                 .open = [this] { Pickers.ToggleAccountReportAccountList(); }},
         .fromDate = {"Text25(1)", {2430, 270, 1065, 195}, 20, {2400, 120, 1395, 405}, 22, {1110, 120}},
         .toDate = {"Text25(2)", {4140, 270, 1035, 195}, 21, {4110, 120, 1395, 405}, 23, {1110, 120}},
         .dateArrows = ReportDateArrows{.fromTarget = AccountReportPickers::FromDateTarget,
                                        .toTarget = AccountReportPickers::ToDateTarget,
                                        .openFrom = [this] { Pickers.ToggleAccountReportFromDate(); },
                                        .openTo = [this] { Pickers.OpenAccountReportToDate(); }},
         .options = ReportOptionPair{.first = {"Option5(0)", "收入", {5760, 240, 735, 255}},
                                     .second = {"Option5(1)", "支出", {6660, 240, 765, 255}}},
         .command = BindCommandRow(Commands[0], *this),
         .captions = &Label24});
    DateRangeBar = bar.Frame;
    Text25 = {bar.ListBox, bar.FromDateBox, bar.ToDateBox};
    Arrows = {bar.ListArrow, bar.FromDateButton, bar.ToDateButton};
    IncomeOption = bar.FirstOption;
    ExpenseOption = bar.SecondOption;
    QueryButton = bar.QueryButton;
    QueryCaption = bar.QueryCaption;
}

QString AccountReportTab::ReportTable() const {
    // Any state other than 支出 checked, neither option included, reads the income table.
    return ExpenseOption->isChecked() ? ExpenseEntries : IncomeEntries;
}

void AccountReportTab::setupTotalsRow() {
    GridControl& totals = *totalsRow;
    LayOutTotalsRowUnder(*MS21, totals, 6);
    // The row's own width, not the list's: it stands a little in from the list's right edge.
    const int share = RoundHalfEven((totals.Width() - 100) / 6.0);
    for (int column = 1; column <= 4; ++column)
        totals.setColWidth(column, share);
    totals.setColWidth(5, RoundHalfEven((totals.Width() - 100) / 5.0) + 1050);
}

void AccountReportTab::ShowAccountReportTab() {
    SummaryBack->setFace(QStringLiteral("tercle.dll"));
    // 收入 is checked again, so a later 查询 reads income until 支出 is chosen.
    IncomeOption->setChecked(true);
    const DateRangeTexts thisMonth = MonthToDateRange();
    Text25[1]->setText(thisMonth.from);
    Text25[2]->setText(thisMonth.to);
    for (ImageControl* arrow : Arrows)
        arrow->setFace(QStringLiteral("arrow.dll"));
    // The date boxes now hold this month, but this fill uses no period and no account; the boxes
    // only matter for a later 查询.
    fillReport(AccountReportScope{IncomeEntries, std::nullopt, std::nullopt}, OpenerChartTop);
}

void AccountReportTab::QueryAccountReport() {
    // The reading is either a refusal text or a ReportPeriod; only the period reaches the scope.
    const auto reading = ReadReportPeriod(Text25[1]->text(), Text25[2]->text());
    if (const QString* refusal = std::get_if<QString>(&reading)) {
        MessageService::Show(*refusal, QString(), MessageIcon::Warning);
        return;
    }
    // AccountOfBox turns "全部账户" into no account, so the report covers every account; any other
    // text is matched as a whole name.
    fillReport(
        AccountReportScope{ReportTable(), AccountOfBox(Text25[0]->text()), std::get<ReportPeriod>(reading)},
        QueryChartTop);
}

void AccountReportTab::fillReport(const AccountReportScope& scope, double chartTop) {
    // The grid is laid out again before each fill, so the rows of an earlier report never remain.
    SetupGrid(*MS21, ReportGridLayout(MS21->Width()));
    // These labels are set before any read, so they name the scope even when the database then
    // fails.
    AccountLabel->setText(scope.account.value_or(AllAccountsText));
    AmountCaption->setText(scope.table == ExpenseEntries ? QStringLiteral("支出金额：")
                                                         : QStringLiteral("收入金额："));
    try {
        // The list comes from the table once; the loop below, the grid fill and, over every date,
        // FiguresOfListedEntries all work on this same record set.
        Recordset listed = AccountReportEntries(Database::ofProgramFolder(), scope);
        const int records = listed.RecordCount();
        // Summed from the amounts as stored, in cents, before the list lays them out as money.
        AmountSum listedSum;
        for (listed.MoveFirst(); !listed.IsEOF(); listed.MoveNext())
            listedSum.addStored(listed.Value(AmountColumn - 1));
        FillGridFromRecordset(*MS21, listed);
        TrimTrailingEmptyRow(*MS21);
        // Each fill starts from the row's own columns: a large sum of an earlier fill widened one.
        setupTotalsRow();
        // The totals row holds the count of listed records in column 1, items in 2, members in 3
        // and the listed sum in 4.
        totalsRow->setTextMatrix(0, 1, QStringLiteral("总计：%1次记录").arg(records));
        // This sum covers only the listed entries, so for a period it can differ from AmountLabel,
        // whose total is over every date.
        totalsRow->setTextMatrix(0, 4, QStringLiteral("总额：") + listedSum.text(MoneyFormat::Yuan1));

        // Over every date the list holds every entry the figures count; kept to a period, the figures
        // are added up by the database. A chart of other figures never stays when that fails.
        LineChart->Cls();
        // With a period the list lacks the entries outside it, so the all-date figures need their
        // own queries; without one the listed records already hold them all.
        const AccountReportFigures figures =
            scope.period ? ReadAccountReportFigures(Database::ofProgramFolder(), scope)
                         : FiguresOfListedEntries(listed);
        totalsRow->setTextMatrix(0, 2, QStringLiteral("项目数：%1").arg(figures.items));
        totalsRow->setTextMatrix(0, 3, QStringLiteral("成员数：%1").arg(figures.members));
        FitTotalsRow(*totalsRow);
        // An empty total, when no entry has an amount, still shows a zero amount rather than an
        // empty label.
        AmountLabel->setText(figures.total.isEmpty()
                                 ? QStringLiteral("0.00元")
                                 : figures.total.text(MoneyFormat::Yuan2, QStringLiteral("元")));

        // The amounts are turned into money text only after they have been summed and the figures
        // counted from the stored values.
        FormatMoneyColumn(*MS21, AmountColumn, MoneyFormat::Yuan2);
        DailyTotalsLineChart(*LineChart, figures.days, chartTop);
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
}
