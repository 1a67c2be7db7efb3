#include "categories/CategoryTree.h"

#include "charts/CategoryTotalsChart.h"
#include "data/CategoryQueries.h"
#include "data/DataControl.h"
#include "data/DatabaseError.h"
#include "data/EntryQueries.h"
#include "data/OpenDataConnection.h"
#include "platform/CaptionLabel.h"
#include "platform/ChartCanvas.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/BuildFrame1.h"
#include "services/EditableGridPanel.h"
#include "services/GridRoutines.h"
#include "services/InCellEditor.h"
#include "services/SharedForm.h"
#include "services/TabbedPage.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

constexpr int FrameHeight = 6645;
// The buttons stand in a row beside the frame's caption, over the grid.
constexpr int ButtonLeft = 1020;
constexpr int ButtonTop = 90;
constexpr int ButtonWidth = 720;
constexpr int ButtonHeight = 390;
constexpr int ButtonStep = 780;
constexpr int GridFoot = 60;
constexpr int GridLeft = 15;

// A button of a grid, third from the left at most.
constexpr QRect treeButton(int position) {
    return {ButtonLeft + position * ButtonStep, ButtonTop, ButtonWidth, ButtonHeight};
}
constexpr QRect treeCaption(int position) {
    return {ButtonLeft + position * ButtonStep + 60, ButtonTop + 75, ButtonWidth - 120, 240};
}

// 增加, 删除 and 保存 of the income major categories and of their subcategories, then the same on the
// expense tree. Each 增加 opens its grid's 保存 and closes its 删除; each 保存 opens 删除 again and closes
// itself, but on the income tree, where 保存 stays open after a save.
const CommandButtonRow<CategoryTree> TreeCommands[] = {
    {.family = CommandFamily::Image6,
     .picture = 0,
     .caption = 14,
     .text = "增加",
     .picturePlace = treeButton(0),
     .captionPlace = treeCaption(0),
     .states = {.enables = {{2, 16}}, .disables = {{1, 15}}},
     .run = &CategoryTree::AddCategoryRow},
    {.family = CommandFamily::Image6,
     .picture = 1,
     .caption = 15,
     .text = "删除",
     .picturePlace = treeButton(1),
     .captionPlace = treeCaption(1),
     .states = {},
     .run = &CategoryTree::DeleteCategory},
    {.family = CommandFamily::Image6,
     .picture = 2,
     .caption = 16,
     .text = "保存",
     .picturePlace = treeButton(2),
     .captionPlace = treeCaption(2),
     .states = {.enables = {{1, 15}}, .disables = {}},
     .run = &CategoryTree::SaveCategories},
    {.family = CommandFamily::Image6,
     .picture = 3,
     .caption = 17,
     .text = "增加",
     .picturePlace = treeButton(0),
     .captionPlace = treeCaption(0),
     .states = {.enables = {{5, 19}}, .disables = {{4, 18}}},
     .run = &CategoryTree::AddSubcategoryRow},
    {.family = CommandFamily::Image6,
     .picture = 4,
     .caption = 18,
     .text = "删除",
     .picturePlace = treeButton(1),
     .captionPlace = treeCaption(1),
     .states = {},
     .run = &CategoryTree::DeleteSubcategory},
    {.family = CommandFamily::Image6,
     .picture = 5,
     .caption = 19,
     .text = "保存",
     .picturePlace = treeButton(2),
     .captionPlace = treeCaption(2),
     .states = {.enables = {{4, 18}}, .disables = {}},
     .run = &CategoryTree::SaveSubcategories},
    {.family = CommandFamily::Image6,
     .picture = 6,
     .caption = 20,
     .text = "增加",
     .picturePlace = treeButton(0),
     .captionPlace = treeCaption(0),
     .states = {.enables = {{8, 22}}, .disables = {{7, 21}}},
     .run = &CategoryTree::AddCategoryRow},
    {.family = CommandFamily::Image6,
     .picture = 7,
     .caption = 21,
     .text = "删除",
     .picturePlace = treeButton(1),
     .captionPlace = treeCaption(1),
     .states = {},
     .run = &CategoryTree::DeleteCategory},
    {.family = CommandFamily::Image6,
     .picture = 8,
     .caption = 22,
     .text = "保存",
     .picturePlace = treeButton(2),
     .captionPlace = treeCaption(2),
     .states = {.enables = {{7, 21}}, .disables = {{8, 22}}},
     .run = &CategoryTree::SaveCategories},
    {.family = CommandFamily::Image6,
     .picture = 9,
     .caption = 23,
     .text = "增加",
     .picturePlace = treeButton(0),
     .captionPlace = treeCaption(0),
     .states = {.enables = {{11, 25}}, .disables = {{10, 24}}},
     .run = &CategoryTree::AddSubcategoryRow},
    {.family = CommandFamily::Image6,
     .picture = 10,
     .caption = 24,
     .text = "删除",
     .picturePlace = treeButton(1),
     .captionPlace = treeCaption(1),
     .states = {},
     .run = &CategoryTree::DeleteSubcategory},
    {.family = CommandFamily::Image6,
     .picture = 11,
     .caption = 25,
     .text = "保存",
     .picturePlace = treeButton(2),
     .captionPlace = treeCaption(2),
     .states = {.enables = {{10, 24}}, .disables = {{11, 25}}},
     .run = &CategoryTree::SaveSubcategories},
};

GridLayout MajorGridLayout() {
    GridLayout layout;
    layout.headers = {QStringLiteral("项目大类")};
    layout.widths = ColumnWidths::Equal(300);
    return layout;
}

GridLayout SubcategoryGridLayout() {
    GridLayout layout;
    layout.headers = {QStringLiteral("项目小类"), QStringLiteral("快速代码")};
    layout.widths = ColumnWidths::Equal(350);
    return layout;
}

} // namespace

CategoryTree::CategoryTree(const CategoryTreeSide& side, SharedForm& form, TabbedPage& page, PictureBox* view,
                           ControlArray<CaptionLabel>& Label24)
    : QObject(view), side_(side), form_(form) {
    OpenDataConnection(Adodc3);
    const auto framePlace = [&side](int i) {
        const auto& place = side.framePlaces[size_t(i)];
        return QRect(place[0], place[1], place[2], FrameHeight);
    };
    frames[0] = BuildFrame1(view, side.frames[0], side.chartCaption, framePlace(0));
    // A frame puts back the faces of the buttons the mouse has left for it.
    form.LeaveResets.AddContainer(frames[0]);
    // The chart's frame is white around the box, as the box itself is.
    QPalette white = frames[0]->palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    frames[0]->setPalette(white);
    frames[0]->setAutoFillBackground(true);
    chart = new ChartCanvas(frames[0]);
    chart->setObjectName(QStringLiteral("Picture1(%1)").arg(side.chartBox));
    chart->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    PlaceInTwips(chart, 0, side.chartTop, 3855, side.chartHeight);

    // Each grid stands at the foot of its frame, under the row of its buttons.
    const auto gridPanel = [&](int frame, const QString& caption, const QString& grid,
                               const std::array<int, 2>& size, int editor, size_t firstCommand) {
        return EditableGridPanelSpec{
            .frame = side.frames[size_t(frame)],
            .caption = caption,
            .framePlace = framePlace(frame),
            .grid = grid,
            .gridPlace = {GridLeft, FrameHeight - GridFoot - size[1], size[0], size[1]},
            .editor = editor,
            .tab = side.tab,
            .cellText = {},
            .commands = BindCommandRows(*this, CommandRows(side).subspan(firstCommand, 3)),
            .captions = &Label24,
        };
    };
    majorPanel_ = EditableGridPanel(
        form, page, view,
        gridPanel(1, QStringLiteral("项目大类"), side.majorGrid, side.majorGridSize, side.majorEditor, 0));
    subcategoryPanel_ = EditableGridPanel(form, page, view,
                                          gridPanel(2, QStringLiteral("项目小类"), side.subcategoryGrid,
                                                    side.subcategoryGridSize, side.subcategoryEditor, 3));
    frames[1] = majorPanel_.Frame;
    frames[2] = subcategoryPanel_.Frame;
    majorGrid = majorPanel_.Grid;
    subcategoryGrid = subcategoryPanel_.Grid;
    majorEditor = majorPanel_.Editor;
    subcategoryEditor = subcategoryPanel_.Editor;
    majorEditing = majorPanel_.Editing;
    subcategoryEditing = subcategoryPanel_.Editing;
    for (size_t i = 0; i < 3; ++i) {
        buttons[i] = majorPanel_.Picture(i);
        captions[i] = majorPanel_.Caption(i);
        buttons[3 + i] = subcategoryPanel_.Picture(i);
        captions[3 + i] = subcategoryPanel_.Caption(i);
    }

    connect(majorGrid, &GridControl::clicked, this, &CategoryTree::SelectCategory);
    connect(subcategoryGrid, &GridControl::clicked, this, &CategoryTree::EditSubcategoryCell);
    // A move to another major category with the keyboard lists its subcategories as a click does, so
    // that the subcategories shown are always those of the row they will be saved under.
    connect(majorGrid, &GridControl::rowColChanged, this, [this] {
        if (!commandMoving_ && majorGrid->Row() != listedRow_) listSubcategoriesOf(majorGrid->Row());
    });
}

void CategoryTree::setButton(int command, bool enabled) {
    buttons[command]->setEnabled(enabled);
    captions[command]->setEnabled(enabled);
}

void CategoryTree::CloseSaves() {
    setButton(SaveCommand, false);
    setButton(3 + SaveCommand, false);
}

void CategoryTree::LoadCategoryTree() {
    commandMoving_ = true;
    SetupGrid(*majorGrid, MajorGridLayout());
    try {
        Recordset majors = MajorCategoryRecords(Adodc3.ConnectionString(), side_.majorTable);
        FillGridFromRecordset(*majorGrid, majors);
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
    majorGrid->setRow(1);
    listSubcategoriesOf(1);
    commandMoving_ = false;
}

void CategoryTree::DrawChart(double labelLift) {
    try {
        CategoryTotalsChart(
            *chart, [this] { return CategoryTotalsSeries(Adodc3, side_.entries); }, side_.chart, labelLift);
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
}

void CategoryTree::listSubcategoriesOf(int row) {
    // The editor may stand over a subcategory of the category listed before, a click or the keyboard
    // having moved the major grid's row: its text must not land on the category listed now.
    subcategoryEditing->GridRefilled();
    SetupGrid(*subcategoryGrid, SubcategoryGridLayout());
    listedRow_ = row;
    listedName_ = majorGrid->TextMatrix(row, 1);
    if (listedName_.isEmpty()) return;
    try {
        Recordset subcategories =
            SubcategoryRecords(Adodc3.ConnectionString(), side_.subcategoryTable, listedName_);
        FillGridFromRecordset(*subcategoryGrid, subcategories);
        TrimTrailingEmptyRow(*subcategoryGrid);
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
}

void CategoryTree::SelectCategory() {
    subcategoryEditor->hide();
    majorEditor->show();
    listSubcategoriesOf(majorGrid->Row());
    majorEditing->PlaceCellEditor(majorGrid->Row(), 1);
}

void CategoryTree::EditSubcategoryCell() {
    majorEditor->hide();
    subcategoryEditor->show();
    subcategoryEditing->PlaceCellEditor(subcategoryGrid->Row(), subcategoryGrid->Col());
}

std::span<const CommandButtonRow<CategoryTree>> CategoryTree::CommandRows(const CategoryTreeSide& side) {
    return std::span(TreeCommands).subspan(size_t(side.firstCommand), 6);
}

QString CategoryTree::ListedCategory() const {
    return listedRow_ > 0 ? majorGrid->TextMatrix(listedRow_, 1) : QString();
}
