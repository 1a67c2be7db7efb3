#include "bookkeeping/BookkeepingPage.h"

#include "bookkeeping/EntryGrid.h"
#include "bookkeeping/EntryTotals.h"
#include "bookkeeping/MonthComparison.h"
#include "charts/RecentAmountsChart.h"
#include "data/Clock.h"
#include "data/DatabaseError.h"
#include "data/FormatNumberText.h"
#include "data/OpenDataConnection.h"
#include "platform/FaultReport.h"
#include "platform/MessageService.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/GridRoutines.h"
#include "services/SharedForm.h"

#include <QHideEvent>
#include <QMouseEvent>

namespace {

// Nine pixels: five value lines and the dates under the axis fit the chart box without touching.
QFont ChartBoxFont() {
    return ProgramFont(QStringLiteral("宋体"), 6.75);
}

constexpr int IncomeTabIndex = 1;
constexpr int ExpenseTabIndex = 2;
constexpr int ReportTabIndex = 3;

// Where the controls of an entry tab stand: the panel at the top left with its buttons over a column
// of six boxes, each with its caption before it and, but for the note, its picker after it; the month
// figures and the chart beside it; the list across the tab under them.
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
constexpr int CommandLeft = 270;
constexpr int CommandTop = 150;
constexpr int CommandWidth = 840;
constexpr int CommandHeight = 420;
constexpr int CommandStep = 930;
constexpr int GridLeft = 60;
constexpr int GridTop = 3480;
constexpr int GridHeight = 2745;

void enable(QWidget* widget, bool on) {
    if (widget != nullptr) widget->setEnabled(on);
}

} // namespace

BookkeepingPage::BookkeepingPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : TabbedPage(entry, form, parent), Income(IncomeSide(), Adodc1), Expense(ExpenseSide(), Adodc2) {
    OpenDataConnection(Adodc1);
    OpenDataConnection(Adodc2);
    buildEntryTab(Income, IncomeTab, tabView(IncomeTabIndex));
    buildEntryTab(Expense, ExpenseTab, tabView(ExpenseTabIndex));
    Chooser.Build(form.Picture1[17]);
    Report = new TransactionReportTab(form, tabView(ReportTabIndex));
    Label24.add(Report->RefreshCaption);
    connect(Report, &TransactionReportTab::commandClicked, this, &BookkeepingPage::commandClicked);
    connect(Report, &TransactionReportTab::captionClicked, this, &BookkeepingPage::captionClicked);
    showPanel(Income, IncomeTab);
    showPanel(Expense, ExpenseTab);
}

void BookkeepingPage::buildEntryTab(EntryEditor& editor, EntryTabControls& tab, PictureBox* view) {
    const EntrySide& side = editor.side();
    SharedForm& shared = form();
    const QFont font = ProgramFont(QStringLiteral("宋体"), 10.5);
    // The boxes are 18 pixels high: a 10.5 point line with its frame would not fit.
    const QFont boxFont = ProgramFont(QStringLiteral("宋体"), 9);

    tab.panel = new PictureBox(side.panelPicture, view);
    tab.panel->setObjectName(QStringLiteral("Picture1(%1)").arg(side.panelPicture));
    PlaceInTwips(tab.panel, PanelLeft, PanelTop, PanelWidth, PanelHeight);
    shared.Picture1.add(tab.panel);
    shared.LeaveResets.AddContainer(tab.panel);

    const std::array<QString, 6> captionTexts = EntryBoxCaptions(side);
    for (int box = 0; box < 6; ++box) {
        const int top = BoxTops[box];
        const int captionIndex = side.boxCaptions[box];
        auto* caption = new CaptionLabel(captionIndex, tab.panel);
        caption->setText(captionTexts[box]);
        caption->setFont(font);
        caption->setWordWrap(false);
        PlaceInTwips(caption, CaptionLeft, top + 15, CaptionWidth, 240);
        if (side.boxCaptionsInLabel24) {
            caption->setObjectName(QStringLiteral("Label24(%1)").arg(captionIndex));
            Label24.add(caption);
            shared.ButtonFaces.ConnectLabel24(caption);
        } else {
            caption->setObjectName(QStringLiteral("Label15(%1)").arg(captionIndex));
            Label15.add(caption);
        }

        auto* text = new QLineEdit(tab.panel);
        text->setObjectName(QStringLiteral("Text%1").arg(side.firstBox + box));
        text->setFont(boxFont);
        PlaceInTwips(text, BoxLeft, top, BoxWidth, BoxHeight);
        tab.boxes[box] = text;
        connect(text, &QLineEdit::textChanged, this, [this, &editor, box](const QString& typed) {
            // Only an entry being added or edited takes what a box is given; in the browse state the
            // boxes show the record and nothing written into them can reach it.
            if (!fillingBoxes_ && editor.State.mode() != EntryCommandState::Mode::Browse)
                editor.setBox(box, typed);
            // Every change of the item box, the program's own included, narrows the chooser's list.
            if (box == ItemBox) Chooser.QuickCodeLookup(editor.side(), typed);
        });
        if (box == NoteBox) continue;
        auto* picker = new ImageControl(side.pickers[box], tab.panel);
        picker->setObjectName(QStringLiteral("Image1(%1)").arg(side.pickers[box]));
        PlaceInTwips(picker, BoxLeft + BoxWidth + 30, top, PickerWidth, BoxHeight);
        picker->setFace(QStringLiteral("arrow.dll"));
        shared.LeaveResets.AddImage1(picker);
        connect(picker, &ImageControl::clicked, this, &BookkeepingPage::pickerClicked);
    }
    shared.DatePickerTarget.RegisterBox(side.dateTarget, tab.boxes[DateBox]);
    shared.ListMode.RegisterBox(side.payerListMode, tab.boxes[PayerBox]);
    shared.ListMode.RegisterBox(side.accountListMode, tab.boxes[AccountBox]);
    if (&side == &IncomeSide()) tab.boxes[DateBox]->installEventFilter(this);

    const char* commands[4] = {"增加", "编辑", "删除", "保存"};
    for (int i = 0; i < 4; ++i) {
        const int index = side.firstCommand + i;
        const int left = CommandLeft + i * CommandStep;
        auto* picture = new ImageControl(index, tab.panel);
        picture->setObjectName(QStringLiteral("Image5(%1)").arg(index));
        PlaceInTwips(picture, left, CommandTop, CommandWidth, CommandHeight);
        picture->setStretch(true);
        picture->setFace(QStringLiteral("dq.dll"));
        shared.ButtonFaces.AddImage5(picture);
        connect(picture, &ImageControl::clicked, this, &BookkeepingPage::commandClicked);

        auto* caption = new CaptionLabel(index + 6, tab.panel);
        caption->setObjectName(QStringLiteral("Label24(%1)").arg(index + 6));
        caption->setText(QString::fromUtf8(commands[i]));
        caption->setFont(font);
        caption->setWordWrap(false);
        caption->setAlignment(Qt::AlignCenter);
        PlaceInTwips(caption, left + 120, CommandTop + 90, CommandWidth - 240, 240);
        Label24.add(caption);
        shared.ButtonFaces.ConnectLabel24(caption);
        connect(caption, &CaptionLabel::clicked, this, &BookkeepingPage::captionClicked);
    }

    tab.grid = new GridControl(view);
    tab.grid->setObjectName(&editor == &Income ? QStringLiteral("Ms1") : QStringLiteral("MS2"));
    tab.grid->Move(GridLeft, GridTop, side.gridWidth, GridHeight);
    connect(tab.grid, &GridControl::clicked, this, [this, &editor, &tab] { selectRow(editor, tab); });

    tab.totals = new GridControl(view);
    tab.totals->setObjectName(QStringLiteral("Msff1(%1)").arg(side.totalsRow));
    tab.totals->Move(GridLeft, GridTop + GridHeight, side.gridWidth, 300);

    tab.monthFrame = new QGroupBox(side.monthFrameCaption, view);
    tab.monthFrame->setObjectName(QStringLiteral("Frame1(%1)").arg(side.monthFrame));
    tab.monthFrame->setFont(font);
    PlaceInTwips(tab.monthFrame, 4080, 780, 3735, 2625);
    const std::array<QString, 3> figureCaptions = {side.lastMonthCaption, side.thisMonthCaption,
                                                   QStringLiteral("差额：")};
    for (int i = 0; i < 3; ++i) {
        auto* caption = new CaptionLabel(side.monthCaptions[i], tab.monthFrame);
        caption->setObjectName(QStringLiteral("Label24(%1)").arg(side.monthCaptions[i]));
        caption->setText(figureCaptions[i]);
        caption->setFont(font);
        caption->setWordWrap(false);
        PlaceInTwips(caption, 240, 600 + i * 660, 1680, 255);
        Label24.add(caption);
        shared.ButtonFaces.ConnectLabel24(caption);

        auto* value = new CaptionLabel(side.monthValues[i], tab.monthFrame);
        value->setObjectName(QStringLiteral("Label24(%1)").arg(side.monthValues[i]));
        value->setFont(font);
        value->setWordWrap(false);
        PlaceInTwips(value, 1920, 600 + i * 660, 1695, 255);
        Label24.add(value);
        shared.ButtonFaces.ConnectLabel24(value);
    }

    tab.chartFrame = new QGroupBox(side.chartFrameCaption, view);
    tab.chartFrame->setObjectName(QStringLiteral("Frame1(%1)").arg(side.chartFrame));
    tab.chartFrame->setFont(font);
    PlaceInTwips(tab.chartFrame, 7890, 780, 5115, 2625);
    tab.chart = new ChartCanvas(tab.chartFrame);
    tab.chart->setFont(ChartBoxFont());
    tab.chart->setObjectName(QStringLiteral("Picture1(%1)").arg(side.chartPicture));
    PlaceInTwips(tab.chart, 90, 300, 4905, 2205);
    tab.chart->setBackgroundColour(QColor(255, 255, 255));
}

void BookkeepingPage::ShowBookkeepingPage() {
    ShowPage();
}

void BookkeepingPage::ShowIncomeEntryTab() {
    ShowTab(IncomeTabIndex);
}

void BookkeepingPage::ShowExpenseEntryTab() {
    ShowTab(ExpenseTabIndex);
}

void BookkeepingPage::ShowTransactionReportTab() {
    ShowTab(ReportTabIndex);
}

void BookkeepingPage::RefreshTransactionReport() {
    if (Report->RefreshTransactionReport()) ShowTabView(ReportTabIndex);
}

void BookkeepingPage::clearPickerFlags(const EntrySide& side) {
    for (int flag = 0; flag < 4; ++flag)
        form().PickerOpenFlags.Set(side.firstPickerFlag + flag, 0);
}

void BookkeepingPage::dropEntries() {
    Income.Drop();
    Expense.Drop();
    showPanel(Income, IncomeTab);
    keepRow(Income, IncomeTab);
    showPanel(Expense, ExpenseTab);
    keepRow(Expense, ExpenseTab);
}

void BookkeepingPage::FillTab(int k) {
    // Leaving an entry tab, or opening it again, drops an entry being typed: nothing is stored that
    // 保存 did not store.
    dropEntries();
    SharedForm& shared = form();
    if (k == IncomeTabIndex) {
        clearPickerFlags(IncomeSide());
        IncomePageActive = true;
        ExpensePageActive = false;
        if (pageOpening()) {
            for (int i = 10; i <= 20; ++i)
                if (ImageControl* arrow = shared.Image1[i]) arrow->setFace(QStringLiteral("arrow.dll"));
            for (int i = 0; i <= 3; ++i)
                if (ImageControl* button = shared.Image5[i]) button->setFace(QStringLiteral("dq.dll"));
            fillEntryTab(Income, IncomeTab);
        }
    } else if (k == ExpenseTabIndex) {
        clearPickerFlags(ExpenseSide());
        IncomePageActive = false;
        ExpensePageActive = true;
        for (int i = 4; i <= 7; ++i)
            if (ImageControl* button = shared.Image5[i]) button->setFace(QStringLiteral("dq.dll"));
        fillEntryTab(Expense, ExpenseTab);
    } else if (k == ReportTabIndex) {
        Report->ShowTransactionReportTab();
    }
}

void BookkeepingPage::hideEvent(QHideEvent* event) {
    TabbedPage::hideEvent(event);
    // Only the page itself going away ends the entry: the main window hidden into the notification
    // area, or minimised, keeps it.
    if (event->spontaneous() || !isHidden()) return;
    dropEntries();
}

void BookkeepingPage::fillEntryTab(EntryEditor& editor, EntryTabControls& tab) {
    const EntrySide& side = editor.side();
    DataControl& adodc3 = Adodc3;
    OpenDataConnection(adodc3);
    try {
        editor.Open();
        const GridLayout layout = EntryGridLayout(side, true);
        SetupGrid(*tab.grid, layout);
        FillEntryGrid(*tab.grid, editor.bound());
        tab.grid->setRow(1);
        const MonthFigures figures = MonthComparison(adodc3.ConnectionString(), side.table, Clock::today());
        Label24[side.monthValues[0]]->setText(figures.lastMonth);
        Label24[side.monthValues[1]]->setText(figures.thisMonth);
        Label24[side.monthValues[2]]->setText(figures.difference);
        TotalsRow(*tab.grid, *tab.totals, layout, EntryTotalsTexts(side, editor.bound().Recordset()));
        tab.totals->setTop(tab.grid->Top() + tab.grid->Height());
        // The chart reads the amounts before they are laid out as money. Its labels are printed in the
        // box's font, which an empty frame leaves at 10 points: too tall for five value lines and the
        // dates in a box this low, so the box gets back its own small size before every drawing.
        tab.chart->setFont(ChartBoxFont());
        RecentAmountsChart(*tab.grid, *tab.chart, side.chart);
        FormatMoneyColumn(*tab.grid, 5, QStringLiteral("￥##,###.0"));
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
    showPanel(editor, tab);
    keepRow(editor, tab);
}

void BookkeepingPage::showPanel(EntryEditor& editor, EntryTabControls& tab) {
    const EntryCommandState::Enabled on = editor.State.enabled();
    const EntrySide& side = editor.side();
    SharedForm& shared = form();
    const bool commands[4] = {on.add, on.edit, on.remove, on.save};
    for (int i = 0; i < 4; ++i) {
        const int index = side.firstCommand + i;
        // A command is closed only while its picture and its caption both are.
        enable(shared.Image5[index], commands[i]);
        enable(Label24[index + 6], commands[i]);
    }
    for (int picker : side.pickers)
        enable(shared.Image1[picker], on.pickers);
    fillingBoxes_ = true;
    for (int box = 0; box < 6; ++box) {
        tab.boxes[box]->setText(editor.boxes()[box]);
        tab.boxes[box]->setEnabled(on.boxes);
    }
    fillingBoxes_ = false;
}

void BookkeepingPage::keepRow(EntryEditor& editor, EntryTabControls& tab) {
    const qint64 shown = editor.shownRecord();
    for (int r = 1; r < tab.grid->Rows(); ++r)
        if (shown != 0 && tab.grid->RowRecord(r) == shown) {
            tab.grid->setRow(r);
            return;
        }
}

bool BookkeepingPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == IncomeBoxes[DateBox] && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && IncomeBoxes[DateBox]->isEnabled())
        Pickers.OpenIncomeDatePicker();
    return TabbedPage::eventFilter(watched, event);
}

void BookkeepingPage::OpenCommandConnection() {
    OpenDataConnection(Adodc3);
}

void BookkeepingPage::addEntry(EntryEditor& editor, EntryTabControls& tab) {
    editor.Add();
    showPanel(editor, tab);
}

void BookkeepingPage::editEntry(EntryEditor& editor, EntryTabControls& tab) {
    if (editor.Edit()) showPanel(editor, tab);
}

void BookkeepingPage::rebuildGrid(EntryEditor& editor, EntryTabControls& tab, ListRows rows) {
    try {
        if (rows == ListRows::Held)
            RefillEntryGrid(*tab.grid, editor.side(), editor.bound());
        else
            RebuildEntryGrid(*tab.grid, editor.side(), editor.bound());
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
    // The rebuild narrows the list's columns; the totals under them follow.
    AlignTotalsRow(*tab.grid, *tab.totals, EntryGridLayout(editor.side(), false));
    keepRow(editor, tab);
}

bool BookkeepingPage::saveEntry(EntryEditor& editor, EntryTabControls& tab) {
    const SaveOutcome outcome = editor.Save();
    switch (outcome.kind) {
    case SaveOutcome::Kind::EmptyDate:
        return false;
    case SaveOutcome::Kind::Refused:
        MessageService::Show(outcome.message, QString(), MessageIcon::Warning);
        return false;
    case SaveOutcome::Kind::Saved:
        break;
    }
    clearPickerFlags(editor.side());
    showPanel(editor, tab);
    if (editor.side().saveHidesChooser && form().Picture1[17] != nullptr) form().Picture1[17]->hide();
    // The save read back the record it stored into the records the list shows.
    rebuildGrid(editor, tab, ListRows::Held);
    return true;
}

bool BookkeepingPage::deleteEntry(EntryEditor& editor, EntryTabControls& tab) {
    if (!MessageService::AskYesNo(editor.side().deleteQuestion, QStringLiteral("系统提示"))) return false;
    const DeleteOutcome outcome = editor.Delete();
    switch (outcome.kind) {
    case DeleteOutcome::Kind::NoRecord:
        return false;
    case DeleteOutcome::Kind::Refused:
        MessageService::Show(outcome.message, QString(), MessageIcon::Warning);
        showPanel(editor, tab);
        return false;
    case DeleteOutcome::Kind::Deleted:
        if (!outcome.message.isEmpty())
            MessageService::Show(outcome.message, QString(), MessageIcon::Warning);
        break;
    }
    showPanel(editor, tab);
    rebuildGrid(editor, tab, ListRows::Table);
    return true;
}

void BookkeepingPage::AddIncomeEntry() {
    addEntry(Income, IncomeTab);
}

void BookkeepingPage::EditIncomeEntry() {
    editEntry(Income, IncomeTab);
}

bool BookkeepingPage::SaveIncomeEntry() {
    return saveEntry(Income, IncomeTab);
}

bool BookkeepingPage::DeleteIncomeEntry() {
    return deleteEntry(Income, IncomeTab);
}

void BookkeepingPage::AddExpenseEntry() {
    addEntry(Expense, ExpenseTab);
}

void BookkeepingPage::EditExpenseEntry() {
    editEntry(Expense, ExpenseTab);
}

bool BookkeepingPage::SaveExpenseEntry() {
    return saveEntry(Expense, ExpenseTab);
}

bool BookkeepingPage::DeleteExpenseEntry() {
    return deleteEntry(Expense, ExpenseTab);
}

void BookkeepingPage::LayOutIncomeAmounts() {
    FormatMoneyColumn(*Ms1, 5, MoneyFormat::Yuan2);
}

void BookkeepingPage::SelectIncomeRow() {
    selectRow(Income, IncomeTab);
}

void BookkeepingPage::SelectExpenseRow() {
    selectRow(Expense, ExpenseTab);
}

void BookkeepingPage::selectRow(EntryEditor& editor, EntryTabControls& tab) {
    if (editor.State.mode() != EntryCommandState::Mode::Browse) {
        // The entry being typed stays in the boxes, and its row stays marked.
        keepRow(editor, tab);
        return;
    }
    GridControl& grid = *tab.grid;
    // A row beyond the records, or the blank row of an empty list, names no record.
    const qint64 record = grid.RowRecord(grid.Row());
    if (!SelectRecordAtGridRow(grid, editor.bound())) return;
    if (editor.ShowRecord(record, grid.Row())) showPanel(editor, tab);
}
