#pragma once

#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "services/CommandButtons.h"
#include "services/EditableGridPanel.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class GridControl;
struct GridSave;
class GridEditing;
class PictureBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class RowChooser;
class SharedForm;
class TabbedPage;

// The tab "收支预算" of the page "预算计划": the expense major categories on the left (MSF1) and the
// subcategories of the one chosen on the right (MSF2), none while none is chosen, in one of two modes.
// Querying this month's budget sets each subcategory's spending against its budget; setting it lists
// every category with its month total and takes an amount per subcategory, which 保存 stores as the
// category's budget for the month.
//
// The amounts grid knows the category it was filled for, and the save stores under that category alone,
// wherever the categories grid's choice has moved since.
class BudgetTab : public QObject {
    Q_OBJECT
public:
    // Builds the tab's frames, grids, mode buttons and its 保存 (one command row, bound to the page) into
    // its view, with every registration made.
    BudgetTab(SharedForm& form, TabbedPage& page, int tab, PictureBox* view,
              std::vector<BoundCommandButton> commands, ControlArray<CaptionLabel>& captions);

    // The page's and the tab's opening: the query mode selected, 保存 and the editor hidden, the query
    // view filled with no category chosen.
    void ShowBudgetTab();

    // The clicks of the two mode buttons; the category chosen stays chosen where the mode lists it. The
    // amounts typed in the edit view are asked about before the query view replaces them; called off, the
    // edit view stays.
    void EnterBudgetQueryMode();
    void EnterBudgetEditMode();

    // The query view: the month's budget per category (margin: the room the two columns leave), then a
    // category's subcategories with their spending, budget and difference.
    void BudgetTotalsFill(int margin);
    void BudgetComparisonFill(const QString& category);
    // The edit view: every major category with its month total, then a category's subcategories with
    // their month budget.
    void BudgetCategoriesFill();
    void BudgetAmountsFill(const QString& category);

    // The choice of a category, by a click or a key move: its subcategories, in the mode's layout.
    void SelectBudgetCategory();
    // The click of the subcategories grid: in the edit mode, the editor over an amount cell.
    void EditBudgetAmountCell();
    // Every change of the editor's text: a text that is not a number empties it.
    void ApplyBudgetAmountEdit();

    // 保存: the amounts grid stored as the month's budget of its category, then the categories grid
    // filled again as the edit mode fills it, with that category's row chosen.
    bool SaveMonthBudget();

    QGroupBox* CategoryFrame = nullptr;    // Frame1(37) "项目大类"
    QGroupBox* SubcategoryFrame = nullptr; // Frame1(38) "项目小类"
    GridControl* MSF1 = nullptr;
    RowChooser* CategoryRows = nullptr;
    GridControl* MSF2 = nullptr;
    QLineEdit* Text2 = nullptr;
    GridEditing* AmountEditing = nullptr;
    QRadioButton* Option6 = nullptr; // "查询本月预算"
    QRadioButton* Option2 = nullptr; // "制定本月预算"

private:
    void showSave(bool shown) const;
    // The fills of the amounts grid, each run as the grid's refill.
    void comparisonFill(const QString& category);
    void amountsFill(const QString& category);
    // The category chosen in MSF1; the empty text for none.
    QString currentCategory() const;
    // MSF1 filled by the mode's fill, the category chosen before chosen again where it is listed: its
    // rows carry no records, so it is found by its name.
    void refillCategories(const std::function<void()>& fill);
    // The first row of MSF1 showing that category; 0 for none.
    int categoryRow(const QString& category) const;

    // How 保存 stores the amounts grid.
    GridSave budgetSave() const;

    EditableGridPanel panel_;
    // The category the amounts grid lists the subcategories of; none when it lists none to be saved.
    std::optional<QString> amountsCategory_;
};
