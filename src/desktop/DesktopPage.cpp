#include "desktop/DesktopPage.h"

#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "desktop/Bar3DChart.h"
#include "desktop/DesktopCharts.h"
#include "platform/DesignedPicture.h"
#include "platform/FaultReport.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/CaptionButtonFaces.h"
#include "services/SharedForm.h"

namespace {

struct Placed {
    int index, left, top, width, height;
};

struct TotalPlace {
    int index, left, top, width, height;
    // Where the rule line the figure stands on ends, in the page's background picture.
    int ruleEnd;
};

const TotalPlace TotalsPlaces[] = {
    {1, 8010, 960, 945, 255, 9960},      {7, 8040, 2010, 825, 255, 9960},
    {8, 11790, 930, 735, 255, 13485},    {9, 11820, 1950, 825, 255, 13485},
    {10, 8010, 3240, 825, 255, 10350},   {11, 8040, 3930, 825, 255, 10350},
    {12, 11670, 3240, 825, 255, 13485},  {13, 11670, 3990, 825, 255, 13485},
    {14, 11430, 4860, 1425, 225, 13485},
};
const int ButtonLefts[] = {510, 2640, 4860, 6990, 9150, 11280};
const Placed CaptionPlaces[] = {
    {0, 810, 6060, 1305, 255},  {1, 3000, 6060, 1155, 225}, {2, 5220, 6060, 1185, 225},
    {3, 7320, 6060, 1155, 225}, {4, 9600, 6060, 915, 315},  {5, 11670, 6030, 1005, 315},
};
const char* const ChartCaptions[] = {"资产分布", "本年收入", "本年支出", "收入分类", "支出分类", "人员收支"};

// A failing query must not take the page down: the user is told, and the page still opens.
template <typename Action> bool reportingFailures(FaultReport& faults, Action action) {
    try {
        action();
        return true;
    } catch (const DatabaseError& error) {
        faults.Tell(error.message());
        return false;
    }
}

} // namespace

DesktopPage::DesktopPage(SharedForm& form, QWidget* parent) : PictureBox(30, parent), form_(form) {
    form.Picture1.add(this);
    placeBox();
    setDesignedFace(DesignedPicture(QStringLiteral(":/layout/desktop-page.pixels")));

    Picture2 = new ChartCanvas(this);
    PlaceInTwips(Picture2, 150, 150, 6165, 5265);
    Picture2->setBackgroundColour(QColor(128, 128, 255));
    // Small enough that seven account names fit under their bars; the amounts on the flags get a font
    // of their own that fits their signs.
    Picture2->setFont(ProgramFont(QStringLiteral("宋体"), 7.5));

    Label19 = new CaptionLabel(0, this);
    Label19->setText(QStringLiteral("图表查询"));
    Label19->setFont(ProgramFont(QStringLiteral("宋体"), 10.5));
    PlaceInTwips(Label19, 570, 5460, 915, 225);

    for (int i = 0; i < 9; ++i) {
        const TotalPlace& place = TotalsPlaces[i];
        auto* label = new CaptionLabel(place.index, this);
        label->setText(DashboardTotalName(place.index));
        // One line; a long amount runs on along its rule line rather than over the caption above.
        label->setWordWrap(false);
        PlaceInTwips(label, place.left, place.top, place.width, place.height);
        Label15.add(label);
    }
    for (int i = 0; i < 6; ++i) {
        auto* button = new ImageControl(i, this);
        PlaceInTwips(button, ButtonLefts[i], 5820, 1785, 660);
        button->setFace(QStringLiteral("dat.dll"));
        button->setHandCursor(true);
        Image9.add(button);
        connect(button, &ImageControl::clicked, this, [this](int index) { RunDesktopChart(index); });

        const Placed& place = CaptionPlaces[i];
        auto* caption = new CaptionLabel(i, this);
        caption->setText(QString::fromUtf8(ChartCaptions[i]));
        caption->setFont(ProgramFont(QStringLiteral("宋体"), 10.5, true));
        caption->setAlignment(Qt::AlignCenter);
        caption->setHandCursor(true);
        PlaceInTwips(caption, place.left, place.top, place.width, place.height);
        Label18.add(caption);
        connect(caption, &CaptionLabel::clicked, this, [this](int index) { RunDesktopChart(index); });
    }
    CaptionButtonFaces::WireChartButtonFaces(Image9, Label18);
}

bool DesktopPage::FillDashboardTotals(TotalsStyle style, FaultReport& faults) {
    return reportingFailures(faults, [&] {
        const DashboardTotals totals =
            ::FillDashboardTotals(Database::ofProgramFolder(), style, Clock::today());
        for (const auto& [index, caption] : totals.captions)
            showTotal(index, caption);
    });
}

void DesktopPage::showTotal(int index, const QString& caption) {
    CaptionLabel* label = Label15[index];
    label->setText(caption);
    // A figure wider than its designed label runs on along its rule line, and stops where the rule
    // ends so that it never covers the neighbouring frame.
    for (const TotalPlace& place : TotalsPlaces)
        if (place.index == index) {
            const int needed = TwipsFromPixels(label->fontMetrics().horizontalAdvance(caption) + 2);
            const int width = std::clamp(needed, place.width, place.ruleEnd - place.left);
            PlaceInTwips(label, place.left, place.top, width, place.height);
        }
}

void DesktopPage::ShowDesktopContent() {
    setFace(QStringLiteral("zm.dll"));
    Picture2->Cls();
    // A database that can't be read is told once, not again for the chart.
    FaultReport faults;
    if (!FillDashboardTotals(TotalsStyle::Page, faults)) return;
    reportingFailures(faults, [&] {
        // Without accounts the box shows the empty frame the start-up left in it, not a bare box.
        if (const auto series = ReadAccountBalanceSeries(Database::ofProgramFolder()))
            Bar3DChart(*Picture2, *series, Bar3DStyle::DesktopPage);
        else
            DesktopChartPlaceholder(*Picture2);
    });
}

void DesktopPage::LoadStartUpContent(FaultReport& faults, bool readDatabase) {
    DesktopChartPlaceholder(*Picture2);
    if (!readDatabase || !FillDashboardTotals(TotalsStyle::StartUp, faults)) return;
    reportingFailures(faults, [&] {
        if (const auto series = ReadAccountBalanceSeries(Database::ofProgramFolder()))
            Bar3DChart(*Picture2, *series, Bar3DStyle::StartUp);
    });
}

void DesktopPage::ShowPage() {
    ShowDesktopContent();
    emit opening(0);
    showInPlace();
}

void DesktopPage::ShowStartUpPage(FaultReport& faults, bool readDatabase) {
    showInPlace();
    form_.HideSharedPopups();
    LoadStartUpContent(faults, readDatabase);
    emit opening(0);
}

void DesktopPage::showInPlace() {
    show();
    emit shown(index());
    placeBox();
}

void DesktopPage::placeBox() {
    PlaceInTwips(this, PageBoxPlace.x(), PageBoxPlace.y(), PageBoxPlace.width(), PageBoxPlace.height());
}

void DesktopPage::RunDesktopChart(int index) {
    FaultReport faults;
    reportingFailures(
        faults, [&] { ::RunDesktopChart(index, Database::ofProgramFolder(), *Picture2, Clock::today()); });
}
