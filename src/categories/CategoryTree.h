#pragma once

#include "categories/CategoryTreeSide.h"
#include "platform/ControlArray.h"
#include "services/CommandButtonRow.h"
#include "services/EditableGridPanel.h"

#include <QObject>
#include <QString>
#include <array>
#include <span>
#include <vector>

class CaptionLabel;
class ChartCanvas;
class GridControl;
class ImageControl;
class GridEditing;
class PictureBox;
class QGroupBox;
class QLineEdit;
class RowChooser;
class SharedForm;
class TabbedPage;

// One category tree tab: the chart of the totals per major category, the major categories in one grid
// and the subcategories of the chosen one, with their quick codes, in the other: none while no major
// category is chosen. Each grid has its text box laid over the clicked cell and its three buttons 增加,
// 删除 and 保存, which run the commands below.
class CategoryTree : public QObject {
    Q_OBJECT
public:
    // The captions of the buttons go into the page's Label24.
    CategoryTree(const CategoryTreeSide& side, SharedForm& form, TabbedPage& page, PictureBox* view,
                 ControlArray<CaptionLabel>& Label24);

    const CategoryTreeSide& side() const { return side_; }
    // The buttons of the tree of that side, those of the major categories first, with the states their
    // commands set.
    static std::span<const CommandButtonRow<CategoryTree>> CommandRows(const CategoryTreeSide& side);

    // Both grids laid out afresh: the major categories filled from their table, none chosen, and so no
    // subcategories listed.
    void LoadCategoryTree();
    // The totals per major category; their values are printed that far above the bars' feet.
    void DrawChart(double labelLift);
    // The 保存 of both grids closed, as opening the tab leaves them.
    void CloseSaves();

    // The clicks of the grids; the subcategories listed follow the choice of a major category before.
    void SelectCategory();
    void EditSubcategoryCell();

    void AddCategoryRow();
    void DeleteCategory();
    bool SaveCategories();
    void AddSubcategoryRow();
    void DeleteSubcategory();
    bool SaveSubcategories();

    // The name of the major category whose subcategories the subcategory grid lists, as its record holds
    // it (never a name typed over its row and not saved); empty when the grid lists none.
    QString ListedCategory() const { return listedName_; }

    GridControl* majorGrid = nullptr;       // MS8, MS10
    GridControl* subcategoryGrid = nullptr; // MS9, MS11
    RowChooser* majorRows = nullptr;
    RowChooser* subcategoryRows = nullptr;
    QLineEdit* majorEditor = nullptr;       // Text20, Text22
    QLineEdit* subcategoryEditor = nullptr; // Text21, Text23
    GridEditing* majorEditing = nullptr;
    GridEditing* subcategoryEditing = nullptr;
    ChartCanvas* chart = nullptr; // Picture1(16), Picture1(18)
    std::array<QGroupBox*, 3> frames{};
    // The pictures and captions of the six buttons, in the order of their commands.
    std::array<ImageControl*, 6> buttons{};
    std::array<CaptionLabel*, 6> captions{};

private:
    // What the command of that button does to the buttons of its grid.
    void setButtonStates(int command);
    // What a save's first steps do to them, whatever follows; its own 保存 stays as it is.
    void setSaveStartStates(int command);
    // Lists the subcategories of the major category chosen now, under the name its record holds: none
    // when none is chosen, or the row chosen holds no stored category yet.
    void listChosenSubcategories();
    // The same after a command that may have changed the choice, unless they are listed already.
    void followChosenCategory();
    // The records of the subcategories filed under the major category of that name, as the grid lists them:
    // none where it lists those of a row not stored yet.
    std::vector<qint64> subcategoriesFiledUnder(const QString& major) const;
    // How 保存 of either grid stores its rows.
    GridSave majorsLayout() const;
    GridSave subcategoriesLayout() const;

    const CategoryTreeSide& side_;
    SharedForm& form_;
    EditableGridPanel majorPanel_;
    EditableGridPanel subcategoryPanel_;
    // The stored major category whose subcategories the subcategory grid lists, and the name its record
    // held when they were read, which their records carry. Where the grid was listed for a row that holds
    // no stored category yet (one 增加 opened), there is no record and the row is that chosen one.
    qint64 listedMajor_;
    bool listedForNewRow_ = false;
    QString listedName_;
    // How far above the bars' feet the chart last printed its values.
    double chartLabelLift_ = 0;
};
