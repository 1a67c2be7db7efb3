#include "accounts/AccountListTab.h"

#include "accounts/AccountListTotals.h"
#include "accounts/OpeningAmountEntry.h"
#include "charts/AccountBalanceChart.h"
#include "charts/AccountIncomeExpenseChart.h"
#include "data/AccountQueries.h"
#include "data/DataControl.h"
#include "data/DatabaseError.h"
#include "data/LeadingNumber.h"
#include "data/OpenDataConnection.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/ValueText.h"
#include "platform/CaptionLabel.h"
#include "platform/ChartCanvas.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/FitTotalsRow.h"
#include "services/GridCommandButton.h"
#include "services/GridRoutines.h"
#include "services/InCellEditor.h"
#include "services/RecordFingerprint.h"
#include "services/SharedForm.h"
#include "services/TabbedPage.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

constexpr int ListTab = 1;
constexpr int OpeningColumn = 2;
constexpr int BalanceColumn = 8;
constexpr int ShownFields = 7;

GridLayout AccountListLayout() {
    GridLayout layout;
    layout.headers = {QStringLiteral("账户名称"), QStringLiteral("初始金额"), QStringLiteral("收入金额"),
                      QStringLiteral("支出金额"), QStringLiteral("转账金额"), QStringLiteral("还款金额"),
                      QStringLiteral("借款金额"), QStringLiteral("账户余额")};
    layout.widths = ColumnWidths::Equal(200);
    return layout;
}

// The fields a row is known by besides its identity. The running totals are left out: they belong to
// the record and a save takes them from it, so a total moved since the list was filled is kept, not
// refused.
const QStringList& RowIdentityFields() {
    static const QStringList fields{QStringLiteral("账户名称"), QStringLiteral("初始金额")};
    return fields;
}

} // namespace

AccountListTab::AccountListTab(SharedForm& form, TabbedPage& page, PictureBox* view,
                               ControlArray<CaptionLabel>& Label24)
    : QObject(view), form_(form), Label24_(Label24) {
    OpenDataConnection(Adodc3);
    const QFont font = ProgramFont(QStringLiteral("宋体"), 10.5);
    chartFrame = new QGroupBox(QStringLiteral("资产分布图"), view);
    chartFrame->setObjectName(QStringLiteral("Frame1(14)"));
    chartFrame->setFont(font);
    PlaceInTwips(chartFrame, 60, 90, 3915, 6375);
    listFrame = new QGroupBox(view);
    listFrame->setObjectName(QStringLiteral("Frame1(15)"));
    listFrame->setFont(font);
    PlaceInTwips(listFrame, 3990, 90, 8985, 6555);
    // A frame puts back the faces of the buttons the mouse has left for it.
    for (QGroupBox* frame : {chartFrame, listFrame})
        form.LeaveResets.AddContainer(frame);

    buildCharts();

    MS18 = new GridControl(listFrame);
    MS18->setObjectName(QStringLiteral("MS18"));
    MS18->Move(0, 630, 8955, 5535);
    totalsRow = new GridControl(listFrame);
    totalsRow->setObjectName(QStringLiteral("Msff1(3)"));
    totalsRow->Move(90, 6180, 8895, 255);

    Text24 = new QLineEdit(listFrame);
    Text24->setObjectName(QStringLiteral("Text24"));
    Text24->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    Text24->hide();
    page.RegisterInCellEditor(ListTab, Text24);
    editing = new InCellEditor(
        *MS18, *Text24,
        [this](int column, const QString& text) { return column == OpeningColumn ? opening(text) : text; },
        this);

    buildButtons();
    connect(MS18, &GridControl::clicked, this, &AccountListTab::EditAccountCell);
}

void AccountListTab::buildCharts() {
    // The charts' frame is white around the boxes, as the boxes themselves are.
    QPalette white = chartFrame->palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    chartFrame->setPalette(white);
    chartFrame->setAutoFillBackground(true);
    const auto makeChart = [this](int index, int top, int height) {
        auto* chart = new ChartCanvas(chartFrame);
        chart->setObjectName(QStringLiteral("Picture1(%1)").arg(index));
        chart->setFont(ProgramFont(QStringLiteral("宋体"), 9));
        PlaceInTwips(chart, 90, top, 3735, height);
        return chart;
    };
    balanceChart = makeChart(2, 240, 2745);
    incomeExpenseChart = makeChart(5, 3120, 2775);

    legend = new ImageControl(2, chartFrame);
    legend->setObjectName(QStringLiteral("Image11(2)"));
    PlaceInTwips(legend, 960, 5955, 2160, 330);
    const char* texts[2] = {"账户收入", "账户支出"};
    const int lefts[2] = {1260, 2190};
    for (int i = 0; i < 2; ++i) {
        auto* caption = new CaptionLabel(19 + i, chartFrame);
        caption->setObjectName(QStringLiteral("Label15(%1)").arg(19 + i));
        caption->setText(QString::fromUtf8(texts[i]));
        caption->setFont(ProgramFont(QStringLiteral("宋体"), 9));
        caption->setWordWrap(false);
        PlaceInTwips(caption, lefts[i], 6000, 900, 225);
    }
}

void AccountListTab::buildButtons() {
    const char* texts[3] = {"增加", "删除", "保存"};
    const int lefts[3] = {6210, 7170, 8160};
    const int widths[3] = {435, 465, 495};
    for (int i = 0; i < 3; ++i) {
        const int index = 13 + i;
        // The picture stands round its caption.
        const GridCommandButton button = BuildGridCommandButton(
            form_, Label24_, listFrame, index, index + 15, QString::fromUtf8(texts[i]),
            QRect(lefts[i] - 60, 225, widths[i] + 120, 390), QRect(lefts[i], 300, widths[i], 255));
        connect(button.picture, &ImageControl::clicked, this, &AccountListTab::commandClicked);
        connect(button.caption, &CaptionLabel::clicked, this, &AccountListTab::captionClicked);
        buttons[size_t(i)] = button.picture;
        captions[size_t(i)] = button.caption;
    }
}

QString AccountListTab::opening(const QString& typed) {
    const OpeningAmountEntry entry = ReadOpeningAmountEntry(typed);
    // Emptying the box writes the empty text into the cell on its own.
    if (entry.kind == OpeningAmountEntry::Kind::NotAmount) Text24->clear();
    return entry.cellText;
}

void AccountListTab::LoadAccountList() {
    // No box may stay over a cell whose row now shows another account.
    editing->Hide();
    legend->setFace(QStringLiteral("income.dll"));
    setupTotalsRow();
    SetupGrid(*MS18, AccountListLayout());
    chartBalances_.clear();
    chartNames_.clear();
    fillList();
    drawCharts();
}

bool AccountListTab::ReloadIfTableChanged() {
    legend->setFace(QStringLiteral("income.dll"));
    std::optional<quint64> now;
    try {
        now = tableFingerprint();
    } catch (const DatabaseError&) {
        // Read again below, which says what stands in the way.
    }
    if (now && filledFrom_ && *now == *filledFrom_) return false;
    LoadAccountList();
    return true;
}

void AccountListTab::setupTotalsRow() {
    GridControl& totals = *totalsRow;
    LayOutTotalsRowUnder(*MS18, totals, 9);
    // The row's own width, not the list's: it stands a little in from the list's right edge.
    const int width = RoundHalfEven(double(totals.Width() - 200) / 8);
    for (int column = 1; column <= 8; ++column) {
        totals.setColWidth(column, width);
        totals.setFixedAlignment(column, GridControl::CenterCenter);
    }
    totals.setTextMatrix(0, 1, QStringLiteral("总计："));
}

void AccountListTab::fillList() {
    bool tableHasRecords = false;
    filledFrom_.reset();
    try {
        Recordset records = AccountRecords(Adodc3.ConnectionString());
        tableHasRecords = records.RecordCount() > 0;
        chartBalances_.assign(size_t(records.RecordCount()), std::nullopt);
        for (int i = 0; i < records.RecordCount(); ++i)
            chartNames_ << QString();
        FillGridFromRecordset(*MS18, records, {.hiddenFields = 2});
        TrimTrailingEmptyRow(*MS18);
        filledFrom_ = tableFingerprint();
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }

    // Each row is known by its record and by the name and opening amount it was read with, and so is
    // every row a save stores, even into a list that was empty.
    MS18->setRecordSource({AccountTable().name, 1, ShownFields, RowIdentityFields()});
    for (int row = 1; row < MS18->Rows(); ++row) {
        const qint64 record = MS18->RowRecord(row);
        if (record == GridCells::NoRecord) continue;
        FingerprintOfValues fingerprint;
        fingerprint.add(MS18->TextMatrix(row, 1));
        fingerprint.add(MS18->TextMatrix(row, OpeningColumn));
        MS18->setRowRecord(row, record, fingerprint.result());
    }
    writeBalancesAndTotals(tableHasRecords);
}

void AccountListTab::writeBalancesAndTotals(bool tableHasRecords) {
    std::vector<QStringList> rows;
    for (int row = 1; row < MS18->Rows(); ++row) {
        QStringList texts;
        for (int column = 1; column <= ShownFields; ++column)
            texts << MS18->TextMatrix(row, column);
        rows.push_back(texts);
    }
    const AccountListTotals totals = ComputeAccountListTotals(rows);
    for (int column = 2; column <= 8; ++column)
        totalsRow->setTextMatrix(0, column, AccountTotalText(totals.sums[size_t(column - 2)]));
    FitTotalsRow(*totalsRow);
    if (!tableHasRecords) return;
    for (size_t i = 0; i < totals.balances.size(); ++i) {
        const int row = int(i) + 1;
        if (totals.balances[i] > 0 && i < chartBalances_.size()) {
            chartBalances_[i] = LeadingNumber(totals.balanceTexts[int(i)]);
            chartNames_[int(i)] = MS18->TextMatrix(row, 1);
        }
        MS18->setTextMatrix(row, BalanceColumn, totals.balanceTexts[int(i)]);
    }
}

void AccountListTab::drawCharts() {
    // Drawn before the view shows: the boxes keep their drawings while hidden.
    try {
        AccountBalanceChart(*balanceChart, AccountRecordCount(Adodc3), {chartBalances_, chartNames_});
        AccountIncomeExpenseChart(*incomeExpenseChart, [this] { return AccountIncomeExpenseSeries(Adodc3); });
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
}

quint64 AccountListTab::tableFingerprint() const {
    Recordset records = Recordset::Open(Adodc3.ConnectionString(), QStringLiteral("账户表"));
    FingerprintOfValues fingerprint;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        fingerprint.add(QString::number(records.RecordId()));
        for (int field = 0; field < records.FieldCount(); ++field)
            fingerprint.add(ValueText(records.Value(field)));
    }
    return fingerprint.result();
}

void AccountListTab::EditAccountCell() {
    const int column = MS18->Col();
    if (column == 1 || column == OpeningColumn) {
        editing->PlaceCellEditor(MS18->Row(), column);
        Text24->show();
    } else {
        Text24->hide();
    }
}
