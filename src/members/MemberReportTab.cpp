/*
 * Builds the member report tab: two grids of days, one for income (MSF7) and one for expenses
 * (MSF8), a query bar with a member box and two date boxes, each with an arrow in its own frame,
 * and two grids of entries (MSF5, MSF6). A fill reads the period from the date boxes, fills each
 * grid of days with the member's sum for each day, chooses its first row and fills the matching
 * grid of entries with every member's entries of that day. Afterwards a RowChooser refills the
 * grid of entries whenever a day is chosen. The arrows and box clicks work the shared form's list
 * and date picker, whose state lives in form_; closeOtherPopup shuts whichever other popup is open
 * before one opens.
 */
#include "members/MemberReportTab.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/FormatNumberText.h"
#include "data/MemberQueries.h"
#include "data/MonthToDateRange.h"
#include "data/ProgramSchema.h"
#include "data/ReportPeriod.h"
#include "members/MemberReportQueries.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/MessageService.h"
#include "platform/MouseSignals.h"
#include "platform/PictureBox.h"
#include "platform/PlainLabel.h"
#include "platform/ProgramFonts.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "services/BuildFrame1.h"
#include "services/CommandButtons.h"
#include "services/GridRoutines.h"
#include "services/PopupChoiceList.h"
#include "services/QueryBarPopups.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString ArrowNormal = QStringLiteral("arrow.dll");
const QString ArrowOpen = QStringLiteral("arrow1.dll");

// These values index Text32 and are the ids the box clicks pass to OpenMemberReportDatePicker.
enum Box { FromBox = 0, ToBox = 1, MemberBox = 2 };

// The tab's single button, picture and caption 13 of the Image7 family.
const CommandButtonRow<MemberReportTab> Commands[] = {
    {.family = CommandFamily::Image7,
     .picture = 13,
     .caption = 13,
     .text = "刷新",
     .picturePlace = {7410, 180, 870, 375},
     .captionPlace = {7650, 270, 465, 195},
     .states = {},
     .run = &MemberReportTab::RefreshMemberReport},
};

// A box of the bar with its picker frame, in twips: the box, then the frame it lies in front of.
struct PickerPlace {
    // box is a Box value, frame the index passed to BuildFrame1, and frameLeft the frame's left
    // edge, 30 twips left of its box in each row below.
    int box;
    QRect boxTwips;
    int frame;
    int frameLeft;
};
// In the order the keyboard moves through them: the member, then the range.
const PickerPlace Pickers[] = {
    {MemberBox, {1950, 300, 1035, 210}, 42, 1920},
    {FromBox, {3840, 300, 1005, 195}, 43, 3810},
    {ToBox, {5670, 300, 1035, 210}, 44, 5640},
};

// Two columns, the day and its sum; the sum's header is taken as UTF-8.
GridLayout daysLayout(const char* sumHeader) {
    return {.headers = {QStringLiteral("日期"), QString::fromUtf8(sumHeader)},
            .selectorWidth = 200,
            .widths = ColumnWidths::Equal(400)};
}

GridLayout entriesLayout() {
    // Both lists head the member's column "收款人", the expense list too.
    return {.headers = {QStringLiteral("项目"), QStringLiteral("收款人"), QStringLiteral("金额"),
                        QStringLiteral("账户"), QStringLiteral("备注")},
            .selectorWidth = 200,
            .widths = ColumnWidths::Equal(500)};
}

// The place is given in twips, as everywhere else on the tab.
GridControl* buildGrid(QWidget* frame, const char* name, const QRect& twips) {
    auto* grid = new GridControl(frame);
    grid->setObjectName(QString::fromLatin1(name));
    grid->Move(twips.x(), twips.y(), twips.width(), twips.height());
    return grid;
}

// The arrow's index in Image2 is the box's place in the bar: the member's first.
int arrowOf(int box) {
    // MemberBox 2 maps to arrow 0, FromBox 0 to arrow 1 and ToBox 1 to arrow 2;
    // ToggleMemberReportPicker relies on arrow 0 being the member's and arrow 1 the start date's.
    return box == MemberBox ? 0 : box + 1;
}

} // namespace

std::span<const CommandButtonRow<MemberReportTab>> MemberReportTab::CommandRows() {
    return Commands;
}

// The layouts are set here so that the grids show their headers before the first fill.
MemberReportTab::MemberReportTab(SharedForm& form, PictureBox* view, ControlArray<CaptionLabel>& Label17)
    : QObject(view), form_(form) {
    DaysFrame = BuildFrame1(view, 39, QString(), {30, 90, 4485, 6465});
    MSF7 = buildGrid(DaysFrame, "MSF7", {0, 750, 4455, 2745});
    MSF8 = buildGrid(DaysFrame, "MSF8", {0, 3780, 4455, 2595});
    buildQueryBar(view, Label17);
    EntriesFrame = BuildFrame1(view, 40, QString(), {4590, 690, 8445, 5895});
    MSF5 = buildGrid(EntriesFrame, "MSF5", {0, 180, 8415, 2745});
    MSF6 = buildGrid(EntriesFrame, "MSF6", {0, 3210, 8415, 2565});
    SetupGrid(*MSF7, daysLayout("收入"));
    SetupGrid(*MSF8, daysLayout("支出"));
    SetupGrid(*MSF5, entriesLayout());
    SetupGrid(*MSF6, entriesLayout());

    // A day is chosen by a key move as by a click, so that the entries shown are always of the day marked.
    incomeDays_ = new RowChooser(
        *MSF7, [this] { ShowDayIncomeRows(); }, RowChooser::ClickOnChosen::ReadsAgain);
    expenseDays_ = new RowChooser(
        *MSF8, [this] { ShowDayExpenseRows(); }, RowChooser::ClickOnChosen::ReadsAgain);
}

void MemberReportTab::buildQueryBar(PictureBox* view, ControlArray<CaptionLabel>& Label17) {
    const QFont font = ProgramFont(QStringLiteral("宋体"), 9);
    DateRangeBar = BuildFrame1(view, 41, QString(), {4590, 120, 8445, 615});
    // The bar puts back the faces of the button and the arrow the mouse has left for it.
    form_.LeaveResets.AddContainer(
        DateRangeBar, {.buttons = LeaveReset::Buttons::Image7, .arrows = LeaveReset::Arrows::Image2});

    for (const PickerPlace& at : Pickers) {
        QGroupBox* frame = BuildFrame1(DateRangeBar, at.frame, QString(), {at.frameLeft, 150, 1395, 405});
        // Built after its frame, so that it lies over it.
        auto* box = NewTextBox(DateRangeBar);
        box->setObjectName(QStringLiteral("Text32(%1)").arg(at.box));
        box->setFont(font);
        box->setFrame(false);
        PlaceInTwips(box, at.boxTwips.x(), at.boxTwips.y(), at.boxTwips.width(), at.boxTwips.height());
        // PickerFrames and Image2 are indexed by the arrow's place in the bar, while Text32 is
        // indexed by Box.
        const int index = arrowOf(at.box);
        auto* arrow = new ImageControl(index, frame);
        arrow->setObjectName(QStringLiteral("Image2(%1)").arg(index));
        // 240 square, placed 1110 in from the left of its 1395-wide frame.
        PlaceInTwips(arrow, 1110, 120, 240, 240);
        arrow->setFace(ArrowNormal);
        form_.LeaveResets.AddImage2(arrow);
        // Any button's release toggles, as the arrow's own press and hover faces are the shared form's.
        connect(arrow, &ImageControl::mouseUp, this, [this](int i) { ToggleMemberReportPicker(i); });
        // A box click carries its Box value, not the arrow index that its arrow's release carries.
        auto* clicks = new MouseSignals(box, at.box);
        connect(clicks, &MouseSignals::clicked, this, [this](int i) { OpenMemberReportDatePicker(i); });
        PickerFrames[size_t(index)] = frame;
        Text32[size_t(at.box)] = box;
        Image2[size_t(index)] = arrow;
    }
    // Each date box is registered under two targets, one set by its arrow and one by a click on
    // the box, and both lead to the same box.
    form_.ListMode.RegisterBox(MemberListMode, Text32[MemberBox]);
    form_.DatePickerTarget.RegisterBox(FromArrowTarget, Text32[FromBox]);
    form_.DatePickerTarget.RegisterBox(FromBoxTarget, Text32[FromBox]);
    form_.DatePickerTarget.RegisterBox(ToArrowTarget, Text32[ToBox]);
    form_.DatePickerTarget.RegisterBox(ToBoxTarget, Text32[ToBox]);

    const char* names[] = {"Labe3(1)", "Label4"};
    const char* texts[] = {"从", "到"};
    // Each label stands to the left of its date frame: 3480 before 3810, and 5310 before 5640.
    const int lefts[] = {3480, 5310};
    for (size_t k = 0; k < 2; ++k) {
        auto* label = new PlainLabel(QString::fromUtf8(texts[k]), DateRangeBar);
        label->setObjectName(QString::fromLatin1(names[k]));
        label->setFont(font);
        PlaceInTwips(label, lefts[k], 285, 255, 255);
        Captions[k] = label;
    }

    const CommandButtons refresh(form_, DateRangeBar, {BindCommandRow(Commands[0], *this)}, &Label17);
    // The picture and the caption are both looked up by the picture index, 13.
    RefreshButton = refresh.Picture(Commands[0].picture);
    RefreshCaption = refresh.Caption(Commands[0].picture);
}

void MemberReportTab::ShowMemberReportTab() {
    // Every arrow starts closed, the date boxes take the month-to-date range, and the member list
    // is refilled. With no names, or when the read fails, the member box keeps the text it had.
    for (ImageControl* arrow : Image2)
        arrow->setFace(ArrowNormal);
    const DateRangeTexts thisMonth = MonthToDateRange();
    Text32[FromBox]->setText(thisMonth.from);
    Text32[ToBox]->setText(thisMonth.to);
    try {
        const QStringList names = MemberNames(Database::ofProgramFolder());
        form_.List1->Fill(names);
        if (!names.isEmpty()) Text32[MemberBox]->setText(names.first());
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
    MemberReportFill(Text32[MemberBox]->text(), Text32[FromBox]->text(), Text32[ToBox]->text());
}

void MemberReportTab::RefreshMemberReport() {
    // Uses the three boxes as they stand, whatever was typed or picked.
    MemberReportFill(Text32[MemberBox]->text(), Text32[FromBox]->text(), Text32[ToBox]->text());
}

void MemberReportTab::MemberReportFill(const QString& member, const QString& fromText,
                                       const QString& toText) {
    // Either a refusal message or a period comes back; on a refusal the grids keep what they
    // showed.
    const auto reading = ReadReportPeriod(fromText, toText);
    if (const QString* refusal = std::get_if<QString>(&reading)) {
        MessageService::Show(*refusal, QString(), MessageIcon::Warning);
        return;
    }
    const ReportPeriod& period = std::get<ReportPeriod>(reading);
    // All four grids are cleared before any read, so a read that fails leaves nothing of the
    // previous report on screen.
    SetupGrid(*MSF7, daysLayout("收入"));
    SetupGrid(*MSF8, daysLayout("支出"));
    SetupGrid(*MSF5, entriesLayout());
    SetupGrid(*MSF6, entriesLayout());
    const Database& database = Database::ofProgramFolder();
    // Each list of days shows the entries of its first day, which the fill chooses itself.
    fill(*MSF7, 2, [&] { return MemberDaySums(database, IncomeTable(), member, period); });
    incomeDays_->ChooseFirstRow();
    // The entries are filled by this call, made after the choice, so they belong to the row just
    // chosen.
    ShowDayIncomeRows();
    fill(*MSF8, 2, [&] { return MemberDaySums(database, ExpenseTable(), member, period); });
    expenseDays_->ChooseFirstRow();
    ShowDayExpenseRows();
}

void MemberReportTab::ShowDayIncomeRows() {
    showDayRows(*incomeDays_, *MSF5, true);
}

void MemberReportTab::ShowDayExpenseRows() {
    showDayRows(*expenseDays_, *MSF6, false);
}

void MemberReportTab::showDayRows(const RowChooser& days, GridControl& entries, bool income) {
    // The grid of entries is cleared first; with no day chosen or an empty date cell it stays
    // empty, as it does for a member who has no days in the period.
    SetupGrid(entries, entriesLayout());
    if (days.Row() < 1) return;
    const QString day = days.grid().TextMatrix(days.Row(), 1);
    if (day.isEmpty()) return;
    const SchemaTable& table = income ? IncomeTable() : ExpenseTable();
    // Column 3 is the amount.
    fill(entries, 3, [&] { return DayEntriesOfEveryMember(Database::ofProgramFolder(), table, day); });
}

void MemberReportTab::fill(GridControl& grid, int moneyColumn, const std::function<Recordset()>& read) {
    try {
        Recordset records = read();
        FillGridFromRecordset(grid, records);
        // A failed read is reported, and the money column is still formatted over whatever rows
        // the grid holds.
        TrimTrailingEmptyRow(grid);
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
    FormatMoneyColumn(grid, moneyColumn, MoneyFormat::Yuan2);
}

void MemberReportTab::ToggleMemberReportPicker(int index) {
    ImageControl* arrow = Image2[size_t(index)];
    // The arrow is reset first, so a toggle that closes its popup leaves the normal face and only
    // an opening sets ArrowOpen.
    arrow->setFace(ArrowNormal);
    if (index == 0) {
        // The member's arrow toggles the shared list through its flag; the date arrows keep their
        // own open flag in PickerOpenFlags.
        form_.List1->ToggleFromButton(MemberListFlag, [this, arrow] {
            closeOtherPopup(MemberBox);
            arrow->setFace(ArrowOpen);
            // The names the tab's opening put in the list.
            form_.List1->ShowHeldUnder(MemberListMode, Text32[MemberBox]);
        });
        return;
    }
    const bool from = index == 1;
    const int flag = from ? FromDateFlag : ToDateFlag;
    // The target is set before either branch, so a toggle that closes still names this box.
    form_.DatePickerTarget.Set(from ? FromArrowTarget : ToArrowTarget);
    // Flag 0 opens the picker and sets the flag to 1; any other value hides the picker and sets it
    // back to 0.
    if (form_.PickerOpenFlags.Get(flag) == 0) {
        form_.PickerOpenFlags.Set(flag, 1);
        closeOtherPopup(from ? FromBox : ToBox);
        arrow->setFace(ArrowOpen);
        // A hidden picker keeps the month it showed.
        form_.Picker.ShowUnder(Text32[from ? FromBox : ToBox]);
    } else {
        form_.PickerOpenFlags.Set(flag, 0);
        form_.Picker.Hide();
    }
}

void MemberReportTab::OpenMemberReportDatePicker(int index) {
    // The member box's click does nothing; a click on a date box always opens the picker, without
    // touching the flag.
    if (index == MemberBox) return;
    form_.DatePickerTarget.Set(index == FromBox ? FromBoxTarget : ToBoxTarget);
    closeOtherPopup(index);
    // Under the box as if it stood in the tab view itself, and 500 twips lower still.
    const QLineEdit* box = Text32[size_t(index)];
    // The box's own place within the bar, 500 twips taller once turned into pixels.
    const QRect place(box->x(), box->y(), box->width(), box->height() + PixelsFromTwips(500));
    form_.Picker.ShowUnder(DateRangeBar->parentWidget(), place);
}

void MemberReportTab::closeOtherPopup(int box) {
    // Pairs each popup's flag with its arrow so that the one being closed gets its face back; the
    // member box closes for the list, and a date box passes its own flag.
    const QueryBarPopups popups{.list = {MemberListFlag, Image2[size_t(arrowOf(MemberBox))]},
                                .dates = {{FromDateFlag, Image2[size_t(arrowOf(FromBox))]},
                                          {ToDateFlag, Image2[size_t(arrowOf(ToBox))]}}};
    if (box == MemberBox)
        popups.CloseForList(form_);
    else
        popups.CloseForDatePicker(form_, box == FromBox ? FromDateFlag : ToDateFlag);
}
