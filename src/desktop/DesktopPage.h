#pragma once

#include "desktop/DashboardTotals.h"
#include "platform/CaptionLabel.h"
#include "platform/ChartCanvas.h"
#include "platform/ControlArray.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"

#include <QRect>

class FaultReport;
class SharedForm;

// The desktop page box: the nine totals, the chart box and the six chart buttons under it. It runs its
// own page switch as the pages with tabs do, and tells the window what the window does for it.
class DesktopPage : public PictureBox {
    Q_OBJECT
public:
    // Where the page box stands in the main window, in twips.
    static constexpr QRect PageBoxPlace{360, 1680, 13755, 6855};

    DesktopPage(SharedForm& form, QWidget* parent);

    // The page switch: the page's content as opening it fills it, its navigation entry marked, its box
    // shown alone in its place. The shared pop-ups stay as they are.
    void ShowPage();
    // The start-up's switch: its box shown alone in its place with the shared pop-ups hidden, the start-up
    // content, its navigation entry marked.
    void ShowStartUpPage(FaultReport& faults, bool readDatabase);

    // Refills the totals in the given style; false, after telling the user through the report, when
    // the database can't be read.
    bool FillDashboardTotals(TotalsStyle style, FaultReport& faults);
    // The page's own part of opening it: its picture, the totals and the account chart, or without
    // accounts the placeholder, as at start-up.
    void ShowDesktopContent();
    // What the main window's start-up puts on the page: the totals in the start-up style, the
    // placeholder, and the account chart over it when there are accounts. The designed picture stays.
    // Its faults go into the start-up's report; without a database to read, only the placeholder.
    void LoadStartUpContent(FaultReport& faults, bool readDatabase);
    // The click of a chart button or of its caption.
    void RunDesktopChart(int index);

    ChartCanvas* Picture2;
    CaptionLabel* Label19;
    ControlArray<CaptionLabel> Label15;
    ControlArray<ImageControl> Image9;
    ControlArray<CaptionLabel> Label18;

signals:
    // The navigation bar marks the desktop's entry.
    void opening(int navigationIndex);
    // The page's box is shown: no other page box is to show.
    void shown(int pageBox);

private:
    void showTotal(int index, const QString& caption);
    void showInPlace();
    void placeBox();

    SharedForm& form_;
};
