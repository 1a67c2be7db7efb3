#pragma once

#include "data/PlanQueries.h"
#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "services/EditableGridPanel.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <array>
#include <vector>

class ChartCanvas;
class GridControl;
class ImageControl;
class GridEditing;
class PictureBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class RowChooser;
class SharedForm;
class TabbedPage;
struct PlanSide;

// One plan tab of the page "预算计划", income plans or expense plans: the plans in an editable grid with
// its totals row, the chart of each plan's planned total beside what it has reached, the details of the
// chosen plan (none while none is chosen), and the buttons 增加, 删除, 保存.
class PlanTab : public QObject {
    Q_OBJECT
public:
    // Builds the tab's controls into its view and registers them: the grid as the target of the side's
    // date code, the button frame with the hover-leave resets, the buttons with their family.
    PlanTab(const PlanSide& side, SharedForm& form, TabbedPage& page, PictureBox* view,
            std::vector<BoundCommandButton> commands, ControlArray<CaptionLabel>& captions);

    const PlanSide& side() const { return side_; }

    // The tab as it opens: the grid, its totals row and the chart rebuilt from the tables; no plan
    // chosen, none in the details.
    void ShowPlanTab();
    // The click of a cell: the picker under a date cell or the box over any other. The plan chosen, by
    // the click before or by a key move, shows in the detail labels.
    void EditPlanCell();

    void AddPlanRow();
    bool DeletePlan();
    bool SavePlans();
    // How 保存 stores the grid's rows.
    GridSave plansLayout() const;

    GridControl* Grid = nullptr;
    RowChooser* Rows = nullptr;
    QLineEdit* Editor = nullptr;
    GridEditing* Editing = nullptr;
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
    // A stored plan as the totals row and the chart count it: its name and period, and its amount as
    // the record stores it.
    struct ListedPlan {
        PlanSlot slot;
        QVariant amount;
    };
    // A plan's amount as the last fill listed it: the cell's text then and what the record stores.
    struct ListedAmount {
        QString shown;
        QVariant stored;
    };

    // The plans the grid now shows, as stored.
    std::vector<ListedPlan> fillGrid();
    // The totals row and the chart of the plans given, one per record of the plan table in stored order.
    void showFigures(const std::vector<ListedPlan>& plans);
    // The same of the plans as the table holds them now, read afresh: the rows keep what was typed.
    void showFiguresOfTable();
    void fillTotalsRow(const std::vector<ListedPlan>& plans);
    void drawChart(const std::vector<ListedPlan>& plans);
    // The plan chosen in the detail labels; none when none is chosen.
    void showDetails();
    // The planned amount of the grid row as the details count it; none for a typed text the save would
    // refuse.
    std::optional<AmountSum> plannedAmount(int row) const;

    const PlanSide& side_;
    TabbedPage& page_;
    // By record, the amounts of the plans the grid was filled with.
    QHash<qint64, ListedAmount> listedAmounts_;
    EditableGridPanel panel_;
};
