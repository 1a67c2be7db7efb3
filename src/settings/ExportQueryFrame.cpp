/*
 * Lists a period's income or expense entries in the grid MSF11 and writes what the grid shows to a
 * spreadsheet file. The constructor builds the frame, the income and expense choice, two date
 * boxes with picker buttons, the 查询 and 导出 buttons and the grid. LoadExportQueryFrame resets the
 * frame to income over this month and fills the grid. 查询 re-reads the boxes' range and refills the
 * grid through fill. 导出 re-reads that range, checks that it still holds entries, then copies the
 * grid cell by cell. The radio choice is read at each call through chosenEntries, and the hover
 * state lives in the shared form.
 */
#include "settings/ExportQueryFrame.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/ExportQueries.h"
#include "data/FormatNumberText.h"
#include "data/MonthToDateRange.h"
#include "data/ProgramFolder.h"
#include "data/ProgramSchema.h"
#include "data/ReportPeriod.h"
#include "data/SpreadsheetFile.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/MessageService.h"
#include "platform/PlainLabel.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/CommandButtons.h"
#include "services/GridRoutines.h"
#include "services/PickerBox.h"
#include "services/SharedForm.h"
#include "services/ShowCommandNotice.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Grid column 0 is the selector column, so the fourth header 金额 stands at grid column 4.
constexpr int MoneyColumn = 4;

// The numbers 21 and 22 are looked up again by buttons.Picture and buttons.Caption in the
// constructor, so a change here must be made there as well.
const CommandButtonRow<ExportQueryFrame> Commands[] = {
    {.family = CommandFamily::Image7,
     .picture = 21,
     .caption = 21,
     .text = "查询",
     .picturePlace = {8040, 510, 870, 375},
     .captionPlace = {8280, 600, 435, 195},
     .states = {},
     .run = &ExportQueryFrame::QueryExportRows},
    {.family = CommandFamily::Image7,
     .picture = 22,
     .caption = 22,
     .text = "导出",
     .picturePlace = {9060, 510, 870, 375},
     .captionPlace = {9300, 600, 435, 195},
     .states = {},
     .run = &ExportQueryFrame::ExportGridToSpreadsheet},
};

// Entry k builds Text34[k], DateFrames[k] and Image8[k] in the constructor's loop.
const PickerBoxPlace DatePlaces[] = {
    {"Text34(0)", {3540, 540, 1215, 225}, 23, {3510, 420, 1695, 405}, 4, {1410, 120}},
    {"Text34(1)", {5550, 540, 1335, 240}, 47, {5520, 420, 1695, 405}, 5, {1410, 120}},
};

// `name` is the Latin-1 object name and `place` is in twips.
struct PlacedText {
    const char* name;
    const char* text; // UTF-8
    QRect place;
};
const PlacedText Options[] = {
    {"Option9(0)", "收入", {540, 600, 975, 180}},
    {"Option9(1)", "支出", {1560, 600, 975, 180}},
};
const PlacedText Captions[] = {
    {"Label9(0)", "从", {3240, 570, 315, 255}},
    {"Label9(1)", "到", {5310, 600, 255, 255}},
};

// The five columns before the note share what the selector column and a reserve leave; the note takes
// the rest, so that the columns together run wider than the grid, and it scrolls.
GridLayout exportLayout(int gridWidth) {
    // For example, a width of 6603 gives 6003 / 6 = 1000.5, which RoundHalfEven turns into 1000,
    // so each of the five columns is 1000 wide.
    const int column = RoundHalfEven(double(gridWidth - 600) / 6);
    return {{QStringLiteral("时间"), QStringLiteral("项目"), QStringLiteral("收款人"), QStringLiteral("金额"),
             QStringLiteral("账户"), QStringLiteral("备注")},
            200,
            ColumnWidths::Listed({column, column, column, column, column}, 5500)};
}

// What a read of the database gives, or none once its failure was shown.
template <typename Read> auto readShowingFault(Read read) -> std::optional<decltype(read())> {
    // Only DatabaseError is caught; any other exception passes through. For a read that returns
    // bool, the result is optional<bool>, so a failed read (none) stays distinct from a plain
    // false.
    try {
        return read();
    } catch (const DatabaseError& error) {
        ShowFault(error);
        return std::nullopt;
    }
}

// Returns the same widget, so construction and placement fit in one expression.
template <class Widget> Widget* placed(Widget* widget, const PlacedText& at, const QFont& font) {
    widget->setObjectName(QString::fromLatin1(at.name));
    widget->setFont(font);
    PlaceInTwips(widget, at.place.x(), at.place.y(), at.place.width(), at.place.height());
    return widget;
}

} // namespace

std::span<const CommandButtonRow<ExportQueryFrame>> ExportQueryFrame::CommandRows() {
    return Commands;
}

ExportQueryFrame::ExportQueryFrame(SharedForm& form, QWidget* view, ControlArray<CaptionLabel>& Label17)
    : QObject(view), form_(form) {
    const QFont font = ProgramFont(QStringLiteral("宋体"), 9);

    Frame = new QGroupBox(QStringLiteral("Excel"), view);
    Frame->setObjectName(QStringLiteral("Frame9(0)"));
    Frame->setFont(font);
    QPalette white = Frame->palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    Frame->setPalette(white);
    Frame->setAutoFillBackground(true);
    PlaceInTwips(Frame, 2040, 270, 10335, 5835);
    // The frame puts back the faces of the button and the date button the mouse has left for it.
    form.LeaveResets.AddContainer(Frame, {.buttons = LeaveReset::Buttons::Image7,
                                          .pressedNeedsHoveredIndex = true,
                                          .arrows = LeaveReset::Arrows::Image8});

    // Both in the frame, so choosing one clears the other.
    for (size_t k = 0; k < Option9.size(); ++k)
        Option9[k] = placed(new QRadioButton(QString::fromUtf8(Options[k].text), Frame), Options[k], font);
    // chosenEntries tests only Option9[1], so any state other than 支出 ticked reads income.
    Option9[0]->setChecked(true);
    for (size_t k = 0; k < 2; ++k) {
        Label9[k] = placed(new PlainLabel(QString::fromUtf8(Captions[k].text), Frame), Captions[k], font);
        const PickerBox date = BuildPickerBox(form, Frame, DatePlaces[k], font);
        DateFrames[k] = date.frame;
        Text34[k] = date.box;
        Image8[k] = date.button;
    }

    // The rows come from CommandRows and are bound to this frame; the pictures and captions are
    // then fetched by their numbers 21 and 22.
    const CommandButtons buttons = BuildCommandButtons(form, Frame, *this, CommandRows(), &Label17);
    QueryButton = buttons.Picture(21);
    QueryCaption = buttons.Caption(21);
    ExportButton = buttons.Picture(22);
    ExportCaption = buttons.Caption(22);

    MSF11 = new GridControl(Frame);
    MSF11->setObjectName(QStringLiteral("MSF11"));
    // The grid is moved before it is laid out, because exportLayout derives its column widths from
    // the grid's width.
    MSF11->Move(480, 990, 9555, 4185);
    SetupGrid(*MSF11, exportLayout(MSF11->Width()));
}

void ExportQueryFrame::LoadExportQueryFrame(bool makeVisible) {
    for (ImageControl* button : Image8)
        button->setFace(QStringLiteral("arrow.dll"));
    // Clears the shared hover record, so no button keeps a hovered or pressed mark from an earlier
    // visit.
    form_.Hover.HoveredButtonIndex.reset();
    form_.Hover.PressedButtonIndex.reset();
    form_.Hover.ArrowHoverFlag = 0;
    Option9[0]->setChecked(true);
    PlaceInTwips(Frame, 2040, 270, 10335, 5835);
    if (makeVisible) Frame->show();
    SetupGrid(*MSF11, exportLayout(MSF11->Width()));
    const DateRangeTexts thisMonth = MonthToDateRange();
    Text34[0]->setText(thisMonth.from);
    Text34[1]->setText(thisMonth.to);
    // If this month's range is refused, the grid is left unfilled and no message is shown, unlike
    // a refusal in boxesPeriod.
    const auto reading = ReadReportPeriod(thisMonth.from, thisMonth.to);
    if (const ReportPeriod* period = std::get_if<ReportPeriod>(&reading)) fill(*period);
}

// Returns false both when a box is refused and when the database read fails.
bool ExportQueryFrame::QueryExportRows() {
    const std::optional<ReportPeriod> period = boxesPeriod();
    return period && fill(*period);
}

std::optional<ReportPeriod> ExportQueryFrame::boxesPeriod() const {
    // The reading holds either a refusal text or a ReportPeriod; only the period leads to a
    // result.
    const auto reading = ReadReportPeriod(Text34[0]->text(), Text34[1]->text());
    if (const QString* refusal = std::get_if<QString>(&reading)) {
        MessageService::Show(*refusal, QString(), MessageIcon::Warning);
        return std::nullopt;
    }
    return std::get<ReportPeriod>(reading);
}

const SchemaTable& ExportQueryFrame::chosenEntries() const {
    return Option9[1]->isChecked() ? ExpenseTable() : IncomeTable();
}

bool ExportQueryFrame::fill(const ReportPeriod& period) {
    std::optional<Recordset> records =
        readShowingFault([&] { return ExportRecords(Database::ofProgramFolder(), chosenEntries(), period); });
    if (!records) return false;
    SetupGrid(*MSF11, exportLayout(MSF11->Width()));
    FillGridFromRecordset(*MSF11, *records);
    // Formatted after the fill, so the money cells just written get the yuan format.
    FormatMoneyColumn(*MSF11, MoneyColumn, MoneyFormat::Yuan2);
    return true;
}

bool ExportQueryFrame::ExportGridToSpreadsheet() {
    // The save dialog's own title on a Chinese system; a box's default title would name the program.
    const QString path =
        MessageService::ChooseSaveFile(QStringLiteral("另存为"), QString(), QStringLiteral("*.xlsx"));
    // An empty path means the dialog was cancelled; nothing is read or written.
    if (path.isEmpty()) return false;
    // The range as the boxes name it now, which may no longer be the one the grid shows.
    const std::optional<ReportPeriod> period = boxesPeriod();
    if (!period) return false;
    // Returns false in two cases: none means the read failed and its fault was shown, and false
    // means the range holds no entries, which ends the export without a message.
    const std::optional<bool> holdsEntries = readShowingFault(
        [&] { return ExportPeriodHoldsEntries(Database::ofProgramFolder(), chosenEntries(), *period); });
    if (!holdsEntries || !*holdsEntries) return false;

    // The grid as it stands, its header row first; the selector column stays out.
    const GridControl& grid = *MSF11;
    // Row 0 is the header row. Sheet column c reads grid column c + 1, so sheet column 3 takes
    // grid column 4, 金额.
    const SheetCells cells{grid.Rows(), grid.Cols() - 1,
                           [&grid](int row, int column) { return grid.TextMatrix(row, column + 1); }};
    // A returned text means the write failed and is shown as a warning; none means the file was
    // written.
    if (const std::optional<QString> failure = WriteSpreadsheetFile(ProgramFolder::path(), path, cells)) {
        MessageService::Show(*failure, QString(), MessageIcon::Warning);
        return false;
    }
    ShowCommandNotice(QStringLiteral("数据已经导出到excel 文件，位置为：") + path);
    return true;
}
