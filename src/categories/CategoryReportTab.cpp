#include "categories/CategoryReportTab.h"

#include "data/DatabaseError.h"
#include "data/MonthToDateRange.h"
#include "data/OpenDataConnection.h"
#include "platform/CaptionLabel.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/MessageService.h"
#include "platform/PictureBox.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/GridCommandButton.h"
#include "services/GridRoutines.h"
#include "services/PickerBox.h"
#include "services/SharedForm.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr int RefreshCommand = 12;
constexpr int RefreshCaptionIndex = 26;

const GridLayout CategoryTotalsLayout{{QStringLiteral("项目大类"), QStringLiteral("总金额")}};
const GridLayout ItemTotalsLayout{{QStringLiteral("项目小类"), QStringLiteral("金额")}};
const GridLayout ItemEntriesLayout{{QStringLiteral("时间"), QStringLiteral("收付款人"),
                                    QStringLiteral("金额"), QStringLiteral("账户"), QStringLiteral("备注")}};

constexpr PickerBoxPlace FromDatePlace{"Text18(2)", {6090, 360, 1245, 195}, 11, {6000, 210, 1725, 405}, 6,
                                       {1440, 120}};
constexpr PickerBoxPlace ToDatePlace{"Text18(3)", {8190, 360, 1185, 195}, 12, {8040, 210, 1695, 405}, 7,
                                     {1410, 120}};

} // namespace

CategoryReportTab::CategoryReportTab(SharedForm& form, PictureBox* view) : QObject(view), form_(form) {
    OpenDataConnection(Adodc3);
    const QFont font = ProgramFont(QStringLiteral("宋体"), 9);

    DateRangeBar = new QGroupBox(view);
    DateRangeBar->setObjectName(QStringLiteral("Frame1(10)"));
    PlaceInTwips(DateRangeBar, 60, 240, 12975, 705);
    form.LeaveResets.AddContainer(DateRangeBar);

    const PickerBox from = BuildPickerBox(form, DateRangeBar, FromDatePlace, font);
    FromDateFrame = from.frame;
    FromDateBox = from.box;
    FromDateButton = from.button;
    const PickerBox to = BuildPickerBox(form, DateRangeBar, ToDatePlace, font);
    ToDateFrame = to.frame;
    ToDateBox = to.box;
    ToDateButton = to.button;

    // Both in the bar, so choosing one clears the other.
    Option3 = new QRadioButton(QStringLiteral("收入"), DateRangeBar);
    Option3->setObjectName(QStringLiteral("Option3"));
    Option3->setFont(font);
    PlaceInTwips(Option3, 10110, 270, 705, 255);
    Option4 = new QRadioButton(QStringLiteral("支出"), DateRangeBar);
    Option4->setObjectName(QStringLiteral("Option4"));
    Option4->setFont(font);
    PlaceInTwips(Option4, 11040, 270, 765, 255);
    Option3->setChecked(true);

    const GridCommandButton refresh =
        BuildCaptionButton(form, CaptionButtonFamily::CategoryAccountBorrowing, DateRangeBar, RefreshCommand,
                           RefreshCaptionIndex, QStringLiteral("刷新"), QRect(12030, 210, 870, 375),
                           QRect(12270, 300, 435, 255));
    RefreshButton = refresh.picture;
    RefreshCaption = refresh.caption;
    connect(RefreshButton, &ImageControl::clicked, this, &CategoryReportTab::commandClicked);
    connect(RefreshCaption, &CaptionLabel::clicked, this, &CategoryReportTab::captionClicked);

    GridFrame = new QGroupBox(view);
    GridFrame->setObjectName(QStringLiteral("Frame1(13)"));
    PlaceInTwips(GridFrame, 60, 960, 13005, 5535);
    const auto buildGrid = [&](const QString& name, int left, int width) {
        auto* grid = new GridControl(GridFrame);
        grid->setObjectName(name);
        grid->Move(left, 90, width, 5415);
        return grid;
    };
    MS12 = buildGrid(QStringLiteral("MS12"), 0, 2325);
    MS14 = buildGrid(QStringLiteral("MS14"), 2490, 2055);
    MS16 = buildGrid(QStringLiteral("MS16"), 4710, 8295);
    setUpFrom(MS12);
    connect(MS12, &GridControl::clicked, this, &CategoryReportTab::SelectReportCategory);
    connect(MS14, &GridControl::clicked, this, &CategoryReportTab::SelectReportSubcategory);
}

QString CategoryReportTab::ReportTable() const {
    return Option4->isChecked() ? ExpenseReportTable : IncomeReportTable;
}

void CategoryReportTab::setUpFrom(const GridControl* first) {
    if (first == MS12) SetupGrid(*MS12, CategoryTotalsLayout);
    if (first != MS16) SetupGrid(*MS14, ItemTotalsLayout);
    SetupGrid(*MS16, ItemEntriesLayout);
}

// The list was set up empty before; a failed query leaves it so.
bool CategoryReportTab::fill(GridControl& grid, const CategoryReportQuery& query) {
    DataControl& adodc3 = Adodc3;
    try {
        adodc3.setRecordSource(query.sql, query.parameters);
        adodc3.Refresh();
        FillGridFromRecordset(grid, adodc3.Recordset());
        TrimTrailingEmptyRow(grid);
        return true;
    } catch (const DatabaseError& error) {
        ShowFault(error);
        return false;
    }
}

void CategoryReportTab::fillCategories(const std::optional<ReportPeriod>& period) {
    if (fill(*MS12, CategoryTotalsQuery(ReportTable(), period))) fillItems(MS12->TextMatrix(1, 1), period);
}

// A blank name, or a query that failed, leaves the lists below empty.
void CategoryReportTab::fillItems(const QString& category, const std::optional<ReportPeriod>& period) {
    if (category.isEmpty()) return;
    if (fill(*MS14, ItemTotalsQuery(ReportTable(), category, period)))
        fillEntries(MS14->TextMatrix(1, 1), period);
}

void CategoryReportTab::fillEntries(const QString& item, const std::optional<ReportPeriod>& period) {
    if (!item.isEmpty()) fill(*MS16, ItemEntriesQuery(ReportTable(), item, period));
}

void CategoryReportTab::ShowCategoryReportTab() {
    FromDateButton->setFace(QStringLiteral("arrow.dll"));
    ToDateButton->setFace(QStringLiteral("arrow.dll"));
    const DateRangeTexts thisMonth = MonthToDateRange();
    FromDateBox->setText(thisMonth.from);
    ToDateBox->setText(thisMonth.to);
    Option3->setChecked(true);
    setUpFrom(MS12);
    fillCategories(std::nullopt);
}

void CategoryReportTab::RefreshCategoryReport() {
    const auto reading = ReadReportPeriod(FromDateBox->text(), ToDateBox->text());
    if (const QString* refusal = std::get_if<QString>(&reading)) {
        MessageService::Show(*refusal, QString(), MessageIcon::Warning);
        return;
    }
    setUpFrom(MS12);
    fillCategories(std::get<ReportPeriod>(reading));
}

void CategoryReportTab::SelectReportCategory() {
    OpenDataConnection(Adodc3);
    setUpFrom(MS14);
    fillItems(MS12->TextMatrix(MS12->Row(), 1), std::nullopt);
}

void CategoryReportTab::SelectReportSubcategory() {
    setUpFrom(MS16);
    fillEntries(MS14->TextMatrix(MS14->Row(), 1), std::nullopt);
}
