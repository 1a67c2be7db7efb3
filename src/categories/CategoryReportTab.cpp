/*
 * Builds the category report's date bar and its three lists, and fills the lists as a cascade. A
 * filled list chooses its row 1, then fills the list below it from that row's column 1:
 * major-category totals lead to subcategory totals, and those lead to entries. Before each fill,
 * setUpFrom empties the list and those under it. fill shows a failed read and stops the cascade
 * there, so the lists below stay empty. 刷新 turns the date boxes into a period, while opening the
 * tab and choosing a row read every date.
 */
#include "categories/CategoryReportTab.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/MonthToDateRange.h"
#include "platform/CaptionLabel.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/MessageService.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "services/GridRoutines.h"
#include "services/ReportQueryBar.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The Image6 index that 刷新 is known by, Image6(12); its caption is Label24(26).
constexpr int RefreshCommand = 12;

// The tab's only command row. It enables and disables no other button, and the constructor binds
// its run to this tab through Commands[0].
const CommandButtonRow<CategoryReportTab> Commands[] = {
    {.family = CommandFamily::Image6,
     .picture = RefreshCommand,
     .caption = 26,
     .text = "刷新",
     .picturePlace = {12030, 210, 870, 375},
     .captionPlace = {12270, 300, 435, 255},
     .states = {},
     .run = &CategoryReportTab::RefreshCategoryReport},
};

// Headers only. The amount is column 2 in the two totals lists and column 3 in the entries list,
// which is where fill looks for it.
const GridLayout CategoryTotalsLayout{{QStringLiteral("项目大类"), QStringLiteral("总金额")}};
const GridLayout ItemTotalsLayout{{QStringLiteral("项目小类"), QStringLiteral("金额")}};
const GridLayout ItemEntriesLayout{{QStringLiteral("时间"), QStringLiteral("收付款人"),
                                    QStringLiteral("金额"), QStringLiteral("账户"), QStringLiteral("备注")}};

} // namespace

std::span<const CommandButtonRow<CategoryReportTab>> CategoryReportTab::CommandRows() {
    return Commands;
}

// The bar lays out the frame, both date boxes with their buttons, the 收入/支出 pair and 刷新. Its
// pieces are copied into the public fields, and every other method reaches the controls through
// them.
CategoryReportTab::CategoryReportTab(SharedForm& form, PictureBox* view) : QObject(view), form_(form) {
    // The page puts the caption of 刷新 into its Label24 itself.
    const ReportQueryBar bar(
        form, view,
        {.frame = 10,
         .place = {60, 240, 12975, 705},
         .leaveReset = {.buttons = LeaveReset::Buttons::Image6,
                        .pressedNeedsHoveredIndex = true,
                        .arrows = LeaveReset::Arrows::Image8},
         .fromDate = {"Text18(2)", {6090, 360, 1245, 195}, 11, {6000, 210, 1725, 405}, 6, {1440, 120}},
         .toDate = {"Text18(3)", {8190, 360, 1185, 195}, 12, {8040, 210, 1695, 405}, 7, {1410, 120}},
         .options = ReportOptionPair{.first = {"Option3", "收入", {10110, 270, 705, 255}},
                                     .second = {"Option4", "支出", {11040, 270, 765, 255}}},
         .command = BindCommandRow(Commands[0], *this)});
    DateRangeBar = bar.Frame;
    FromDateBox = bar.FromDateBox;
    FromDateButton = bar.FromDateButton;
    ToDateFrame = bar.ToDateFrame;
    ToDateBox = bar.ToDateBox;
    ToDateButton = bar.ToDateButton;
    Option3 = bar.FirstOption;
    Option4 = bar.SecondOption;
    RefreshButton = bar.QueryButton;
    RefreshCaption = bar.QueryCaption;

    GridFrame = new QGroupBox(view);
    GridFrame->setObjectName(QStringLiteral("Frame1(13)"));
    PlaceInTwips(GridFrame, 60, 960, 13005, 5535);
    // The three lists share a top of 90 and a height of 5415 inside GridFrame, and stand side by
    // side; for example, MS14 spans 2490 to 4545.
    const auto buildGrid = [&](const QString& name, int left, int width) {
        auto* grid = new GridControl(GridFrame);
        grid->setObjectName(name);
        grid->Move(left, 90, width, 5415);
        return grid;
    };
    MS12 = buildGrid(QStringLiteral("MS12"), 0, 2325);
    MS14 = buildGrid(QStringLiteral("MS14"), 2490, 2055);
    MS16 = buildGrid(QStringLiteral("MS16"), 4710, 8295);
    // Headers and one blank row in all three lists before anything is read.
    setUpFrom(MS12);
    // A key move chooses as a click does, so that each list below shows what the row marked above holds.
    categoryRows_ = new RowChooser(
        *MS12, [this] { SelectReportCategory(); }, RowChooser::ClickOnChosen::ReadsAgain);
    itemRows_ = new RowChooser(
        *MS14, [this] { SelectReportSubcategory(); }, RowChooser::ClickOnChosen::ReadsAgain);
}

// Read inside each query, so each read follows the option checked at that moment.
QString CategoryReportTab::ReportTable() const {
    return Option4->isChecked() ? ExpenseReportTable : IncomeReportTable;
}

// Resets from `first` downward. MS12 resets all three lists, MS14 resets MS14 and MS16, and MS16
// resets only itself. Any other pointer resets MS14 and MS16.
void CategoryReportTab::setUpFrom(const GridControl* first) {
    if (first == MS12) SetupGrid(*MS12, CategoryTotalsLayout);
    if (first != MS16) SetupGrid(*MS14, ItemTotalsLayout);
    SetupGrid(*MS16, ItemEntriesLayout);
}

// The list was set up empty before; a failed query leaves it so.
bool CategoryReportTab::fill(GridControl& grid, const std::function<Recordset()>& read) {
    try {
        Recordset records = read();
        FillGridFromRecordset(grid, records);
        // MS16's amount comes third, after 时间 and 收付款人, so it is column 3; the totals lists keep
        // theirs in column 2.
        ListAmountColumnAsCents(grid, &grid == MS16 ? 3 : 2);
        TrimTrailingEmptyRow(grid);
        return true;
    } catch (const DatabaseError& error) {
        // Only shown; the list keeps the empty layout it was given before the read.
        ShowFault(error);
        return false;
    }
}

void CategoryReportTab::fillCategories(const std::optional<ReportPeriod>& period) {
    if (!fill(*MS12,
              [&] { return CategoryTotalsRecords(Database::ofProgramFolder(), ReportTable(), period); }))
        return;
    // Row 1 names a group whenever any group has a name, because the read puts the nameless group
    // last.
    categoryRows_->ChooseFirstRow();
    // An empty result leaves cell (1, 1) blank, so fillItems returns at once and MS14 and MS16
    // stay empty.
    fillItems(MS12->TextMatrix(1, 1), period);
}

// A blank name, or a query that failed, leaves the lists below empty.
void CategoryReportTab::fillItems(const QString& category, const std::optional<ReportPeriod>& period) {
    if (category.isEmpty()) return;
    if (!fill(*MS14, [&] {
            return ItemTotalsRecords(Database::ofProgramFolder(), ReportTable(), category, period);
        }))
        return;
    itemRows_->ChooseFirstRow();
    // The entries follow the first subcategory, over the same period as the totals above them.
    fillEntries(MS14->TextMatrix(1, 1), period);
}

void CategoryReportTab::fillEntries(const QString& item, const std::optional<ReportPeriod>& period) {
    // A blank item reads nothing, so MS16 keeps its empty layout.
    if (!item.isEmpty())
        fill(*MS16,
             [&] { return ItemEntryRecords(Database::ofProgramFolder(), ReportTable(), item, period); });
}

void CategoryReportTab::ShowCategoryReportTab() {
    FromDateButton->setFace(QStringLiteral("arrow.dll"));
    ToDateButton->setFace(QStringLiteral("arrow.dll"));
    // The boxes show this month up to today, but the opening fill below still reads every date.
    const DateRangeTexts thisMonth = MonthToDateRange();
    FromDateBox->setText(thisMonth.from);
    ToDateBox->setText(thisMonth.to);
    Option3->setChecked(true);
    setUpFrom(MS12);
    fillCategories(std::nullopt);
}

void CategoryReportTab::RefreshCategoryReport() {
    // Yields either a refusal text or a ReportPeriod.
    const auto reading = ReadReportPeriod(FromDateBox->text(), ToDateBox->text());
    if (const QString* refusal = std::get_if<QString>(&reading)) {
        MessageService::Show(*refusal, QString(), MessageIcon::Warning);
        return;
    }
    // The lists are emptied only after the period is accepted, so a refusal leaves the report
    // untouched.
    setUpFrom(MS12);
    fillCategories(std::get<ReportPeriod>(reading));
}

void CategoryReportTab::SelectReportCategory() {
    setUpFrom(MS14);
    // A row choice reads every date, even after 刷新 has narrowed the lists to a range.
    fillItems(MS12->TextMatrix(categoryRows_->Row(), 1), std::nullopt);
}

void CategoryReportTab::SelectReportSubcategory() {
    setUpFrom(MS16);
    fillEntries(MS14->TextMatrix(itemRows_->Row(), 1), std::nullopt);
}
