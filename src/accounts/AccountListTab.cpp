#include "accounts/AccountListTab.h"

#include "accounts/AccountListTotals.h"
#include "accounts/OpeningAmountEntry.h"
#include "charts/AccountBalanceChart.h"
#include "charts/AccountIncomeExpenseChart.h"
#include "data/AccountQueries.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "platform/CaptionLabel.h"
#include "platform/ChartCanvas.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/BuildFrame1.h"
#include "services/EditableGridPanel.h"
#include "services/FitTotalsRow.h"
#include "services/GridEditing.h"
#include "services/GridRoutines.h"
#include "services/RecordFingerprint.h"
#include "services/RowChooser.h"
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
    static const QStringList fields{AccountTable().field(AccountNameField),
                                    AccountTable().field(AccountOpeningField)};
    return fields;
}

// The picture stands round its caption.
constexpr QRect aroundCaption(const QRect& caption) {
    return {caption.x() - 60, 225, caption.width() + 120, 390};
}

constexpr QRect AddCaption{6210, 300, 435, 255};
constexpr QRect DeleteCaption{7170, 300, 465, 255};
constexpr QRect SaveCaption{8160, 300, 495, 255};

// 增加 closes the picture of 删除 alone and 保存 opens it again; the captions keep their states, so the
// caption of 删除 still deletes.
const CommandButtonRow<AccountListTab> Commands[] = {
    {.family = CommandFamily::Image6,
     .picture = 13,
     .caption = 28,
     .text = "增加",
     .picturePlace = aroundCaption(AddCaption),
     .captionPlace = AddCaption,
     .states = {.enables = {}, .disables = {{14, CaptionButton::PictureOnly}}},
     .run = &AccountListTab::AddAccountRow},
    {.family = CommandFamily::Image6,
     .picture = 14,
     .caption = 29,
     .text = "删除",
     .picturePlace = aroundCaption(DeleteCaption),
     .captionPlace = DeleteCaption,
     .states = {},
     .run = &AccountListTab::DeleteAccount},
    {.family = CommandFamily::Image6,
     .picture = 15,
     .caption = 30,
     .text = "保存",
     .picturePlace = aroundCaption(SaveCaption),
     .captionPlace = SaveCaption,
     .states = {.enables = {{14, CaptionButton::PictureOnly}}, .disables = {}},
     .run = &AccountListTab::SaveAccounts},
};

} // namespace

std::span<const CommandButtonRow<AccountListTab>> AccountListTab::CommandRows() {
    return Commands;
}

AccountListTab::AccountListTab(SharedForm& form, TabbedPage& page, PictureBox* view,
                               ControlArray<CaptionLabel>& Label24)
    : QObject(view) {
    chartFrame = BuildFrame1(view, 14, QStringLiteral("资产分布图"), {60, 90, 3915, 6375});

    buildCharts();

    panel_ = EditableGridPanel(
        form, page, view,
        {.frame = 15,
         .caption = {},
         .framePlace = {3990, 90, 8985, 6555},
         .frameReset = LeaveReset{.buttons = LeaveReset::Buttons::Image6, .pressedNeedsHoveredIndex = true},
         .grid = QStringLiteral("MS18"),
         .gridPlace = {0, 630, 8955, 5535},
         .editor = 24,
         .tab = ListTab,
         .cellText = [this](int column,
                            const QString& text) { return column == OpeningColumn ? opening(text) : text; },
         .commands = BindCommandRows(*this, CommandRows()),
         .captions = &Label24,
         .save = 15,
         .typedCaption = QStringLiteral("账户管理"),
         .stores = [this] { return accountsLayout(); }});
    listFrame = panel_.Frame;
    MS18 = panel_.Grid;
    rows = panel_.Rows;
    Text24 = panel_.Editor;
    editing = panel_.Editing;
    buttons = panel_.Pictures<3>();
    captions = panel_.Captions<3>();

    totalsRow = new GridControl(listFrame);
    totalsRow->setObjectName(QStringLiteral("Msff1(3)"));
    totalsRow->Move(90, 6180, 8895, 255);
    // Under the list's box and after the list in the focus chain, as though built before the box.
    totalsRow->stackUnder(Text24);
    QWidget::setTabOrder(MS18, totalsRow);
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

QString AccountListTab::opening(const QString& typed) {
    const OpeningAmountEntry entry = ReadOpeningAmountEntry(typed);
    // Emptying the box writes the empty text into the cell on its own.
    if (entry.kind == OpeningAmountEntry::Kind::NotAmount) Text24->clear();
    return entry.cellText;
}

void AccountListTab::LoadAccountList() {
    legend->setFace(QStringLiteral("income.dll"));
    setupTotalsRow();
    editing->Refill([this] {
        SetupGrid(*MS18, AccountListLayout());
        chartBalances_.clear();
        chartNames_.clear();
        fillList();
    });
    drawCharts();
}

bool AccountListTab::ReloadIfTableChanged() {
    legend->setFace(QStringLiteral("income.dll"));
    std::optional<quint64> now;
    try {
        now = Database::ofProgramFolder().changeCount(AccountTable().name);
    } catch (const DatabaseError&) {
        // Read again below, which says what stands in the way.
    }
    // What was typed and not saved goes with the switch the user let go on.
    if (now && filledFrom_ && *now == *filledFrom_ && editing->ShowsWhatItWasFilledWith()) return false;
    rows->KeepChoiceAcross([this] { LoadAccountList(); });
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

AccountListTab::ListedAccount AccountListTab::listedAccount(const Recordset& records) {
    ListedAccount account{records.RecordId(), records.Text(0), {}};
    for (int field = 1; field < ShownFields; ++field)
        account.amounts << records.Value(field);
    return account;
}

void AccountListTab::fillList() {
    filledFrom_.reset();
    // Just filled, the rows show the records as stored.
    std::vector<ListedAccount> accounts;
    try {
        // Taken before the read, so that a change landing during it leaves the list stale, not unseen.
        const quint64 changes = Database::ofProgramFolder().changeCount(AccountTable().name);
        Recordset records = AccountRecords(Database::ofProgramFolder());
        FillGridFromRecordset(*MS18, records, {.hiddenFields = 2});
        for (int column = 2; column <= 7; ++column)
            ListAmountColumnAsCents(*MS18, column);
        TrimTrailingEmptyRow(*MS18);
        // Each row is known by its record and by the name and opening amount it was read with, as
        // they are stored.
        int row = 1;
        for (records.MoveFirst(); !records.IsEOF(); records.MoveNext(), ++row) {
            MS18->setRowRecord(row, records.RecordId(), RecordFingerprint(records, RowIdentityFields()));
            accounts.push_back(listedAccount(records));
        }
        filledFrom_ = changes;
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }

    // So is every row a save stores, even into a list that was empty.
    MS18->setRecordSource({AccountTable().name, 1, ShownFields, RowIdentityFields()});
    writeFigures(accounts);
}

void AccountListTab::writeFigures(const std::vector<ListedAccount>& accounts) {
    std::vector<QVariantList> rows;
    for (const ListedAccount& account : accounts)
        rows.push_back(account.amounts);
    const AccountListTotals totals = ComputeAccountListTotals(rows);
    for (int column = 2; column <= 8; ++column)
        totalsRow->setTextMatrix(0, column, AccountTotalText(totals.sums[size_t(column - 2)]));
    FitTotalsRow(*totalsRow);
    chartBalances_.assign(accounts.size(), std::nullopt);
    chartNames_ = QStringList(qsizetype(accounts.size()), QString());
    for (size_t i = 0; i < accounts.size(); ++i) {
        // A balance that can't be counted is not one at 0 or below: the chart is handed it, and says so.
        const double balance = totals.balances[i].value();
        if (!(balance <= 0)) {
            chartBalances_[i] = balance;
            chartNames_[int(i)] = accounts[i].name;
        }
        if (const int row = MS18->RowOfRecord(accounts[i].record); row > 0)
            MS18->setTextMatrix(row, BalanceColumn, totals.balanceTexts[int(i)]);
    }
}

void AccountListTab::ShowFiguresOfTable() {
    std::vector<ListedAccount> accounts;
    try {
        Recordset records = AccountRecords(Database::ofProgramFolder());
        for (records.MoveFirst(); !records.IsEOF(); records.MoveNext())
            accounts.push_back(listedAccount(records));
    } catch (const DatabaseError& error) {
        ShowFault(error);
        return;
    }
    writeFigures(accounts);
    drawCharts();
}

void AccountListTab::drawCharts() {
    // Drawn before the view shows: the boxes keep their drawings while hidden.
    try {
        AccountBalanceChart(*balanceChart, AccountRecordCount(Database::ofProgramFolder()),
                            {chartBalances_, chartNames_});
        AccountIncomeExpenseChart(*incomeExpenseChart,
                                  [this] { return AccountIncomeExpenseSeries(Database::ofProgramFolder()); });
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
}

void AccountListTab::EditAccountCell() {
    const int column = MS18->Col();
    if (column == 1 || column == OpeningColumn)
        editing->LayBox();
    else
        editing->Close();
}
