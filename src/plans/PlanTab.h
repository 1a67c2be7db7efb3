#pragma once

#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "services/EditableGridPanel.h"

#include <QObject>
#include <array>
#include <vector>

class ChartCanvas;
class GridControl;
class ImageControl;
class InCellEditor;
class PictureBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class SharedForm;
class TabbedPage;
struct PlanSide;

// One plan tab of the page "预算计划", income plans or expense plans: the plans in an editable grid with
// its totals row, the chart of each plan's planned total beside what it has reached, the details of the
// clicked plan, and the buttons 增加, 删除, 保存.
class PlanTab : public QObject {
    Q_OBJECT
public:
    // Builds the tab's controls into its view and registers them: the grid as the target of the side's
    // date code, the button frame with the hover-leave resets, the buttons with their family.
    PlanTab(const PlanSide& side, SharedForm& form, TabbedPage& page, PictureBox* view,
            std::vector<BoundCommandButton> commands, ControlArray<CaptionLabel>& captions);

    const PlanSide& side() const { return side_; }

    // The tab as it opens: the grid, its totals row and the chart rebuilt from the tables.
    void ShowPlanTab();
    // The click of the grid: the picker under a date cell or the box over any other. The clicked plan,
    // or the one a key move reaches, shows in the detail labels.
    void EditPlanCell();

    void AddPlanRow();
    bool DeletePlan();
    bool SavePlans();

    GridControl* Grid = nullptr;
    QLineEdit* Editor = nullptr;
    InCellEditor* Editing = nullptr;
    GridControl* TotalsRow = nullptr;
    QGroupBox* ButtonFrame = nullptr;
    ImageControl* DetailPicture = nullptr;
    // Name, planned, reached and missing, as the side orders them.
    std::array<QLabel*, 4> DetailCaptions{};
    std::array<QLabel*, 4> DetailValues{};
    QGroupBox* ChartFrame = nullptr;
    ChartCanvas* Chart = nullptr;
    ImageControl* Legend = nullptr;
    std::array<QLabel*, 2> LegendCaptions{};

private:
    void fillGrid();
    void fillTotalsRow();
    void drawChart();
    void showDetails(int row);

    const PlanSide& side_;
    SharedForm& form_;
    TabbedPage& page_;
    EditableGridPanel panel_;
};
