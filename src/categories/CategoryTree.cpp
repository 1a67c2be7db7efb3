/*
 * Builds one side of the category page: a chart of totals per major category and two editable
 * grids, one of major categories and one of their subcategories. Each grid lives in an
 * EditableGridPanel made from one shared design recipe, with three buttons taken from
 * treeCommands, and the constructor copies the panels' controls into public fields.
 * LoadCategoryTree refills the majors and then the subcategories of the chosen row, each inside
 * its editing helper's Refill. listChosenSubcategories records which major it listed and whether
 * that was for an unsaved row, and followChosenCategory compares that record with the current
 * choice so that it relists only on a change. A click in one grid closes the other grid's editor.
 */
#include "categories/CategoryTree.h"

#include "charts/CategoryTotalsChart.h"
#include "data/CategoryQueries.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/EntryQueries.h"
#include "platform/CaptionLabel.h"
#include "platform/ChartCanvas.h"
#include "platform/FaultReport.h"
#include "platform/GridCells.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/BuildFrame1.h"
#include "services/EditableGridPanel.h"
#include "services/GridEditing.h"
#include "services/GridRoutines.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"
#include "services/TabbedPage.h"

#include <QGroupBox>
#include <QLineEdit>
#include <array>
#include <functional>
#include <utility>

namespace {

// All frames on the side share this height, and each grid is placed up from its frame's foot.
constexpr int FrameHeight = 6645;
// The buttons stand in a row beside the frame's caption, over the grid.
constexpr int ButtonLeft = 1020;
constexpr int ButtonTop = 90;
constexpr int ButtonWidth = 720;
constexpr int ButtonHeight = 390;
constexpr int ButtonStep = 780;
// Gap kept between the bottom of each grid and the bottom of its frame.
constexpr int GridFoot = 60;
constexpr int GridLeft = 15;

// A button of a grid, third from the left at most.
constexpr QRect treeButton(int position) {
    // Position 0, 1 or 2 within one frame; for example, position 2 gives left 1020 + 2 × 780 =
    // 2580, top 90, 720 by 390.
    return {ButtonLeft + position * ButtonStep, ButtonTop, ButtonWidth, ButtonHeight};
}
constexpr QRect treeCaption(int position) {
    // Inset inside its button: position 2 gives left 2640, top 165, 600 by 240.
    return {ButtonLeft + position * ButtonStep + 60, ButtonTop + 75, ButtonWidth - 120, 240};
}

using TreeCommandRows = std::array<CommandButtonRow<CategoryTree>, 6>;

// 增加, 删除 and 保存 of the major categories and of their subcategories, from the side's first index;
// each caption lies 14 indexes on. Each 增加 opens its grid's 保存 and closes its 删除; each 保存 opens
// 删除 again and, where the side says so, closes itself.
TreeCommandRows treeCommands(const CategoryTreeSide& side) {
    // With the side's first index f, command 5 is picture f + 5 and caption f + 19.
    const auto button = [&side](int command) -> CaptionButton {
        return {side.firstCommand + command, side.firstCommand + command + 14};
    };
    const auto row = [&](int command, const char* text, CaptionButtonStates states,
                         CommandMethod<CategoryTree> run) -> CommandButtonRow<CategoryTree> {
        // Commands 3 to 5 reuse positions 0 to 2, because the subcategory buttons sit in their own
        // frame.
        const int position = command % 3;
        return {.family = CommandFamily::Image6,
                .picture = button(command).picture,
                .caption = button(command).caption,
                .text = text,
                .picturePlace = treeButton(position),
                .captionPlace = treeCaption(position),
                .states = std::move(states),
                .run = std::move(run)};
    };
    // For 保存 at `save`, its 删除 is `save - 1`. Without saveClosesSave, 保存 stays enabled after it
    // runs.
    const auto saved = [&](int save) -> CaptionButtonStates {
        if (!side.saveClosesSave) return {.enables = {button(save - 1)}, .disables = {}};
        return {.enables = {button(save - 1)}, .disables = {button(save)}};
    };
    // The major grid's 增加, 删除 and 保存 come first, then the subcategory grid's. The constructor
    // depends on this order through subspan(0, 3) and subspan(3, 3).
    return {
        row(0, "增加", {.enables = {button(2)}, .disables = {button(1)}}, &CategoryTree::AddCategoryRow),
        row(1, "删除", {}, &CategoryTree::DeleteCategory),
        row(2, "保存", saved(2), &CategoryTree::SaveCategories),
        row(3, "增加", {.enables = {button(5)}, .disables = {button(4)}}, &CategoryTree::AddSubcategoryRow),
        row(4, "删除", {}, &CategoryTree::DeleteSubcategory),
        row(5, "保存", saved(5), &CategoryTree::SaveSubcategories)};
}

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

// listedMajor_ starts at NoRecord, so before the first listing the subcategory grid counts as
// listing none.
CategoryTree::CategoryTree(const CategoryTreeSide& side, SharedForm& form, TabbedPage& page, PictureBox* view,
                           ControlArray<CaptionLabel>& Label24)
    : QObject(view), side_(side), form_(form), listedMajor_(GridCells::NoRecord) {
    // Left, top and width come from the side, while every frame takes FrameHeight.
    const auto framePlace = [&side](int i) {
        const auto& place = side.framePlaces[size_t(i)];
        return QRect(place[0], place[1], place[2], FrameHeight);
    };
    // Frame 0 holds the chart; frames 1 and 2 come from the two panels below.
    frames[0] = BuildFrame1(view, side.frames[0], side.chartCaption, framePlace(0));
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
                               const std::array<int, 2>& size, int editor, size_t firstCommand,
                               std::function<GridSave()> stores, std::function<void()> chosen) {
        // The grid's foot lies GridFoot above its frame's foot; a grid 6000 high gets top 6645 −
        // 60 − 6000 = 585. `save` names the panel's 保存 as the side's first index plus the offset
        // of its trio plus SaveCommand.
        return EditableGridPanelDesign{
            .frame = side.frames[size_t(frame)],
            .caption = caption,
            .framePlace = framePlace(frame),
            .frameReset =
                LeaveReset{.buttons = LeaveReset::Buttons::Image6, .pressedNeedsHoveredIndex = true},
            .grid = grid,
            .gridPlace = {GridLeft, FrameHeight - GridFoot - size[1], size[0], size[1]},
            .editor = editor,
            .tab = side.tab,
            .cellText = {},
            .commands = BindCommandRows(*this, CommandRows(side).subspan(firstCommand, 3)),
            .captions = &Label24,
            .save = side.firstCommand + int(firstCommand) + SaveCommand,
            .typedCaption = caption,
            .stores = std::move(stores),
            .chosen = std::move(chosen),
        };
    };
    // A major category chosen, by a click or a key move, lists its subcategories, so that the
    // subcategories shown are always those of the row they will be saved under.
    majorPanel_ = EditableGridPanel(form, page, view,
                                    gridPanel(
                                        1, QStringLiteral("项目大类"), side.majorGrid, side.majorGridSize,
                                        side.majorEditor, 0, [this] { return majorsLayout(); },
                                        [this] { listChosenSubcategories(); }));
    // The subcategory panel has no chosen callback, so choosing one of its rows leads to nothing
    // else.
    subcategoryPanel_ = EditableGridPanel(form, page, view,
                                          gridPanel(2, QStringLiteral("项目小类"), side.subcategoryGrid,
                                                    side.subcategoryGridSize, side.subcategoryEditor, 3,
                                                    [this] { return subcategoriesLayout(); }, {}));
    frames[1] = majorPanel_.Frame;
    frames[2] = subcategoryPanel_.Frame;
    majorGrid = majorPanel_.Grid;
    subcategoryGrid = subcategoryPanel_.Grid;
    majorRows = majorPanel_.Rows;
    subcategoryRows = subcategoryPanel_.Rows;
    majorEditor = majorPanel_.Editor;
    subcategoryEditor = subcategoryPanel_.Editor;
    majorEditing = majorPanel_.Editing;
    subcategoryEditing = subcategoryPanel_.Editing;
    // Another major category chosen lists its subcategories in place of those typed under this one.
    majorRows->AddDependent(*subcategoryEditing);
    // Indexes 0 to 2 hold the major trio and 3 to 5 the subcategory trio, matching the order of
    // treeCommands.
    for (size_t i = 0; i < 3; ++i) {
        buttons[i] = majorPanel_.Picture(i);
        captions[i] = majorPanel_.Caption(i);
        buttons[3 + i] = subcategoryPanel_.Picture(i);
        captions[3 + i] = subcategoryPanel_.Caption(i);
    }

    // A click in either grid moves editing to that grid and closes it in the other.
    connect(majorGrid, &GridControl::clicked, this, &CategoryTree::SelectCategory);
    connect(subcategoryGrid, &GridControl::clicked, this, &CategoryTree::EditSubcategoryCell);
}

// The page calls this every time the expense tab fills, but for the income tab only when the page
// opens.
void CategoryTree::CloseSaves() {
    majorPanel_.EnableSave(false);
    subcategoryPanel_.EnableSave(false);
}

void CategoryTree::LoadCategoryTree() {
    majorEditing->Refill([this] {
        // The grid is set up before the read, so a failed read leaves it empty after the fault is
        // shown.
        SetupGrid(*majorGrid, MajorGridLayout());
        try {
            Recordset majors = MajorCategoryRecords(Database::ofProgramFolder(), side_.majorTable);
            FillGridFromRecordset(*majorGrid, majors);
        } catch (const DatabaseError& error) {
            ShowFault(error);
        }
    });
    // The majors just read may leave a different row chosen, so the subcategories are listed again
    // from it.
    listChosenSubcategories();
}

void CategoryTree::DrawChart(double labelLift) {
    // Stored before the read, so the lift is kept even when drawing fails.
    chartLabelLift_ = labelLift;
    try {
        // The chart reads the series through this callback, and any DatabaseError it raises is
        // caught below.
        CategoryTotalsChart(
            *chart, [this] { return CategoryTotalsSeries(Database::ofProgramFolder(), side_.entries); },
            side_.chart, labelLift);
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
}

void CategoryTree::followChosenCategory() {
    const qint64 chosen = majorRows->Record();
    // With no category chosen, a grid that lists none lists what it should already: what was typed into
    // it stays.
    const bool listsNone = listedMajor_ == GridCells::NoRecord && !listedForNewRow_;
    // There are three cases. If a stored major is chosen, the grid already lists it when it is the
    // major last listed and that listing was not for a new row: with 5 listed, choosing 5 keeps
    // the grid and choosing 7 relists. If a row without a record is chosen, the grid already lists
    // it when the last listing was for such a row. If no row is chosen, it is listed when the grid
    // lists none.
    const bool listed = chosen != GridCells::NoRecord ? chosen == listedMajor_ && !listedForNewRow_
                        : majorRows->Row() >= 1       ? listedForNewRow_
                                                      : listsNone;
    // Relisting replaces the subcategory rows, so it runs only on a real change and keeps what was
    // typed under an unchanged choice.
    if (!listed) listChosenSubcategories();
}

void CategoryTree::listChosenSubcategories() {
    subcategoryEditing->Refill([this] {
        SetupGrid(*subcategoryGrid, SubcategoryGridLayout());
        listedMajor_ = majorRows->Record();
        // A chosen row with no record is a major not yet saved. Marking it keeps
        // followChosenCategory from relisting while that row stays chosen.
        listedForNewRow_ = majorRows->Row() >= 1 && listedMajor_ == GridCells::NoRecord;
        listedName_.clear();
        // With no stored major chosen, the grid stays set up and empty.
        if (listedMajor_ == GridCells::NoRecord) return;
        try {
            // Listed under the name the category is stored with: a name typed over its row and not saved
            // files nothing.
            const std::optional<QString> stored =
                StoredMajorCategoryName(Database::ofProgramFolder(), side_.majorTable, listedMajor_);
            // A missing or empty stored name lists nothing and leaves listedName_ empty.
            if (!stored || stored->isEmpty()) return;
            listedName_ = *stored;
            Recordset subcategories =
                SubcategoryRecords(Database::ofProgramFolder(), side_.subcategoryTable, listedName_);
            FillGridFromRecordset(*subcategoryGrid, subcategories);
            TrimTrailingEmptyRow(*subcategoryGrid);
        } catch (const DatabaseError& error) {
            ShowFault(error);
        }
    });
}

void CategoryTree::SelectCategory() {
    // Only one editor is open at a time: the subcategory editor closes before the major grid's box
    // is laid.
    subcategoryEditing->Close();
    majorEditing->LayBox();
}

void CategoryTree::EditSubcategoryCell() {
    // The converse of SelectCategory.
    majorEditing->Close();
    subcategoryEditing->LayBox();
}

std::span<const CommandButtonRow<CategoryTree>> CategoryTree::CommandRows(const CategoryTreeSide& side) {
    // Each is built once, on the first call, and kept for the rest of the run, so the spans
    // returned stay valid.
    static const TreeCommandRows income = treeCommands(IncomeTreeSide());
    static const TreeCommandRows expense = treeCommands(ExpenseTreeSide());
    // Chosen by address: only the object that ExpenseTreeSide returns gets the expense rows, and
    // any other side gets the income rows.
    return &side == &ExpenseTreeSide() ? expense : income;
}
