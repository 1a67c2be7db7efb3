#include "bookkeeping/BookkeepingPage.h"

#include "bookkeeping/EntryGrid.h"
#include "bookkeeping/EntryTotals.h"
#include "bookkeeping/MonthComparison.h"
#include "charts/RecentAmountsChart.h"
#include "data/Clock.h"
#include "data/DatabaseError.h"
#include "data/FormatNumberText.h"
#include "data/OpenDataConnection.h"
#include "platform/MessageService.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/GridRoutines.h"
#include "services/SharedForm.h"

#include <QHideEvent>

namespace {

// Nine pixels: five value lines and the dates under the axis fit the chart box without touching.
QFont ChartBoxFont() {
    return ProgramFont(QStringLiteral("宋体"), 6.75);
}

constexpr int IncomeTab = 1;

// Where the boxes of the panel stand: two rows of three, each with its caption before it and, but for
// the note, its picker after it.
struct BoxPlace {
    int caption; // Label15
    const char* captionText;
    int left;
    int top;
    int width;
};
constexpr int CaptionWidth = 660;
constexpr int BoxHeight = 300;
constexpr int PickerWidth = 255;
const BoxPlace IncomeBoxPlaces[6] = {
    {0, "日期", 120, 180, 1800}, {2, "分类", 3120, 180, 1800}, {3, "收款人", 6120, 180, 1800},
    {4, "金额", 120, 600, 1800}, {5, "账户", 3120, 600, 1800}, {6, "备注", 6120, 600, 2055},
};
constexpr int CommandLeft = 9180;
constexpr int CommandTop = 330;
constexpr int CommandWidth = 840;
constexpr int CommandHeight = 420;
constexpr int CommandStep = 900;

void enable(QWidget* widget, bool on) {
    if (widget != nullptr) widget->setEnabled(on);
}

} // namespace

BookkeepingPage::BookkeepingPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : TabbedPage(entry, form, parent), Income(IncomeSide(), Adodc1, form.Adodc3) {
    OpenDataConnection(Adodc1);
    buildIncomeTab(tabView(IncomeTab));
    showIncomePanel();
}

void BookkeepingPage::buildIncomeTab(PictureBox* view) {
    const EntrySide& side = IncomeSide();
    SharedForm& shared = form();
    const QFont font = ProgramFont(QStringLiteral("宋体"), 10.5);

    IncomePanel = new PictureBox(side.panelPicture, view);
    IncomePanel->setObjectName(QStringLiteral("Picture1(%1)").arg(side.panelPicture));
    PlaceInTwips(IncomePanel, 120, 120, 12735, 1095);
    shared.Picture1.add(IncomePanel);
    shared.LeaveResets.AddContainer(IncomePanel, IncomePanel->objectName());

    for (int box = 0; box < 6; ++box) {
        const BoxPlace& place = IncomeBoxPlaces[box];
        auto* caption = new CaptionLabel(place.caption, IncomePanel);
        caption->setObjectName(QStringLiteral("Label15(%1)").arg(place.caption));
        caption->setText(box == PayerBox ? side.payerCaption : QString::fromUtf8(place.captionText));
        caption->setFont(font);
        caption->setWordWrap(false);
        PlaceInTwips(caption, place.left, place.top + 45, CaptionWidth, 240);
        Label15.add(caption);

        auto* text = new QLineEdit(IncomePanel);
        text->setObjectName(QStringLiteral("Text%1").arg(side.firstBox + box));
        text->setFont(font);
        PlaceInTwips(text, place.left + CaptionWidth, place.top, place.width, BoxHeight);
        IncomeBoxes[box] = text;
        connect(text, &QLineEdit::textChanged, this, [this, box](const QString& typed) {
            if (!fillingBoxes_) Income.setBox(box, typed);
        });
        if (box == NoteBox) continue;
        auto* picker = new ImageControl(side.pickers[box], IncomePanel);
        picker->setObjectName(QStringLiteral("Image1(%1)").arg(side.pickers[box]));
        PlaceInTwips(picker, place.left + CaptionWidth + place.width, place.top, PickerWidth, BoxHeight);
        picker->setFace(QStringLiteral("arrow.dll"));
        shared.LeaveResets.AddImage1(picker);
    }
    shared.DatePickerTarget.RegisterBox(side.dateTarget, IncomeBoxes[DateBox]);

    const char* commands[4] = {"增加", "编辑", "删除", "保存"};
    for (int i = 0; i < 4; ++i) {
        const int index = side.firstCommand + i;
        const int left = CommandLeft + i * CommandStep;
        auto* picture = new ImageControl(index, IncomePanel);
        picture->setObjectName(QStringLiteral("Image5(%1)").arg(index));
        PlaceInTwips(picture, left, CommandTop, CommandWidth, CommandHeight);
        picture->setStretch(true);
        picture->setFace(QStringLiteral("dq.dll"));
        shared.ButtonFaces.AddImage5(picture);
        connect(picture, &ImageControl::clicked, this, &BookkeepingPage::commandClicked);

        auto* caption = new CaptionLabel(index + 6, IncomePanel);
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

    Ms1 = new GridControl(view);
    Ms1->setObjectName(QStringLiteral("Ms1"));
    Ms1->Move(120, 1320, 12735, 3000);
    connect(Ms1, &GridControl::clicked, this, &BookkeepingPage::SelectIncomeRow);

    IncomeTotals = new GridControl(view);
    IncomeTotals->setObjectName(QStringLiteral("Msff1(%1)").arg(side.totalsRow));
    IncomeTotals->Move(120, 4320, 12735, 300);

    IncomeMonthFrame = new QGroupBox(side.monthFrameCaption, view);
    IncomeMonthFrame->setObjectName(QStringLiteral("Frame1(48)"));
    IncomeMonthFrame->setFont(font);
    PlaceInTwips(IncomeMonthFrame, 120, 4740, 4500, 1890);
    const std::array<std::pair<int, QString>, 3> figureCaptions = {
        std::pair{52, side.lastMonthCaption}, {53, side.thisMonthCaption}, {54, QStringLiteral("差额：")}};
    const std::array<int, 3> figureValues = {45, 46, 48};
    for (int i = 0; i < 3; ++i) {
        auto* caption = new CaptionLabel(figureCaptions[i].first, IncomeMonthFrame);
        caption->setObjectName(QStringLiteral("Label24(%1)").arg(figureCaptions[i].first));
        caption->setText(figureCaptions[i].second);
        caption->setFont(font);
        caption->setWordWrap(false);
        PlaceInTwips(caption, 240, 480 + i * 450, 1800, 255);
        Label24.add(caption);
        shared.ButtonFaces.ConnectLabel24(caption);

        auto* value = new CaptionLabel(figureValues[i], IncomeMonthFrame);
        value->setObjectName(QStringLiteral("Label24(%1)").arg(figureValues[i]));
        value->setFont(font);
        value->setWordWrap(false);
        PlaceInTwips(value, 2040, 480 + i * 450, 2280, 255);
        Label24.add(value);
        shared.ButtonFaces.ConnectLabel24(value);
    }

    IncomeChartFrame = new QGroupBox(side.chartFrameCaption, view);
    IncomeChartFrame->setObjectName(QStringLiteral("Frame1(26)"));
    IncomeChartFrame->setFont(font);
    PlaceInTwips(IncomeChartFrame, 4740, 4740, 8115, 1890);
    IncomeChart = new ChartCanvas(IncomeChartFrame);
    IncomeChart->setFont(ChartBoxFont());
    IncomeChart->setObjectName(QStringLiteral("Picture1(%1)").arg(side.chartPicture));
    PlaceInTwips(IncomeChart, 120, 300, 7875, 1500);
    IncomeChart->setBackgroundColour(QColor(255, 255, 255));
}

void BookkeepingPage::ShowBookkeepingPage() {
    ShowPage();
}

void BookkeepingPage::ShowIncomeEntryTab() {
    ShowTab(IncomeTab);
}

void BookkeepingPage::FillTab(int k) {
    // Leaving the income tab, or opening it again, drops an entry being typed: nothing is stored
    // that 保存 did not store.
    Income.Drop();
    SharedForm& shared = form();
    for (int flag = 0; flag < 4; ++flag)
        shared.PickerOpenFlags.Set(IncomeSide().firstPickerFlag + flag, 0);
    if (k == IncomeTab) {
        IncomePageActive = true;
        ExpensePageActive = false;
        if (pageOpening()) {
            for (int i = 10; i <= 20; ++i)
                if (ImageControl* arrow = shared.Image1[i]) arrow->setFace(QStringLiteral("arrow.dll"));
            for (int i = 0; i <= 3; ++i)
                if (ImageControl* button = shared.Image5[i]) button->setFace(QStringLiteral("dq.dll"));
            fillIncomeTab();
        }
    }
    showIncomePanel();
    keepIncomeRow();
}

void BookkeepingPage::hideEvent(QHideEvent* event) {
    TabbedPage::hideEvent(event);
    // Only the page itself going away ends the entry: the main window hidden into the notification
    // area, or minimised, keeps it.
    if (event->spontaneous() || !isHidden()) return;
    Income.Drop();
    showIncomePanel();
    keepIncomeRow();
}

void BookkeepingPage::fillIncomeTab() {
    const EntrySide& side = IncomeSide();
    DataControl& adodc3 = form().Adodc3;
    OpenDataConnection(adodc3);
    try {
        Income.Open();
        const GridLayout layout = EntryGridLayout(side, true);
        SetupGrid(*Ms1, layout);
        FillEntryGrid(*Ms1, Adodc1);
        Ms1->setRow(1);
        const MonthFigures figures = MonthComparison(adodc3, side.table, Clock::today());
        Label24[45]->setText(figures.lastMonth);
        Label24[46]->setText(figures.thisMonth);
        Label24[48]->setText(figures.difference);
        TotalsRow(*Ms1, *IncomeTotals, layout, EntryTotalsTexts(side, Adodc1.Recordset()));
        IncomeTotals->setTop(Ms1->Top() + Ms1->Height());
        // The chart reads the amounts before they are laid out as money. Its labels are printed in the
        // box's font, which an empty frame leaves at 10 points: too tall for five value lines and the
        // dates in a box this low, so the box gets back its own small size before every drawing.
        IncomeChart->setFont(ChartBoxFont());
        RecentAmountsChart(*Ms1, *IncomeChart, side.chart);
        FormatMoneyColumn(*Ms1, 5, QStringLiteral("￥##,###.0"));
    } catch (const DatabaseError& error) {
        MessageService::Show(error.message(), QString(), MessageIcon::Warning);
    }
}

void BookkeepingPage::showIncomePanel() {
    const EntryCommandState::Enabled on = Income.State.enabled();
    const EntrySide& side = IncomeSide();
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
        IncomeBoxes[box]->setText(Income.boxes()[box]);
        IncomeBoxes[box]->setEnabled(on.boxes);
    }
    fillingBoxes_ = false;
}

void BookkeepingPage::keepIncomeRow() {
    const qint64 shown = Income.shownRecord();
    for (int r = 1; r < Ms1->Rows(); ++r)
        if (shown != 0 && Ms1->RowRecord(r) == shown) {
            Ms1->setRow(r);
            return;
        }
}

void BookkeepingPage::OpenCommandConnection() {
    OpenDataConnection(form().Adodc3);
}

void BookkeepingPage::AddIncomeEntry() {
    Income.Add();
    showIncomePanel();
}

void BookkeepingPage::EditIncomeEntry() {
    if (Income.Edit()) showIncomePanel();
}

bool BookkeepingPage::SaveIncomeEntry() {
    const SaveOutcome outcome = Income.Save();
    switch (outcome.kind) {
    case SaveOutcome::Kind::EmptyDate:
        return false;
    case SaveOutcome::Kind::Refused:
        MessageService::Show(outcome.message, QString(), MessageIcon::Warning);
        return false;
    case SaveOutcome::Kind::Saved:
        break;
    }
    for (int flag = 0; flag < 4; ++flag)
        form().PickerOpenFlags.Set(IncomeSide().firstPickerFlag + flag, 0);
    showIncomePanel();
    try {
        RebuildEntryGrid(*Ms1, IncomeSide(), Adodc1);
    } catch (const DatabaseError& error) {
        MessageService::Show(error.message(), QString(), MessageIcon::Warning);
    }
    keepIncomeRow();
    return true;
}

void BookkeepingPage::LayOutIncomeAmounts() {
    FormatMoneyColumn(*Ms1, 5, MoneyFormat::Yuan2);
}

void BookkeepingPage::SelectIncomeRow() {
    if (Income.State.mode() != EntryCommandState::Mode::Browse) {
        // The entry being typed stays in the boxes, and its row stays marked.
        keepIncomeRow();
        return;
    }
    const qint64 record = Ms1->RowRecord(Ms1->Row());
    if (!SelectRecordAtGridRow(*Ms1, Adodc1)) return;
    if (Income.ShowRecord(record, Ms1->Row())) showIncomePanel();
}
