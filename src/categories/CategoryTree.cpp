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
#include "services/GridCommandButton.h"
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
// A grid stands at the foot of its frame, under the row of its buttons.
constexpr int GridFoot = 60;
constexpr int GridLeft = 15;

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
    : QObject(view), side_(side), form_(form), Label24_(Label24) {
    OpenDataConnection(Adodc3);
    const QFont font = ProgramFont(QStringLiteral("宋体"), 10.5);
    const QString captions[3] = {side.chartCaption, QStringLiteral("项目大类"), QStringLiteral("项目小类")};
    for (int i = 0; i < 3; ++i) {
        auto* frame = new QGroupBox(captions[i], view);
        frame->setObjectName(QStringLiteral("Frame1(%1)").arg(side.frames[i]));
        frame->setFont(font);
        const auto& place = side.framePlaces[i];
        PlaceInTwips(frame, place[0], place[1], place[2], FrameHeight);
        // A frame puts back the faces of the buttons the mouse has left for it.
        form.LeaveResets.AddContainer(frame);
        frames[i] = frame;
    }

    // The chart's frame is white around the box, as the box itself is.
    QPalette white = frames[0]->palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    frames[0]->setPalette(white);
    frames[0]->setAutoFillBackground(true);
    chart = new ChartCanvas(frames[0]);
    chart->setObjectName(QStringLiteral("Picture1(%1)").arg(side.chartBox));
    chart->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    PlaceInTwips(chart, 0, side.chartTop, 3855, side.chartHeight);

    const auto makeGrid = [](QGroupBox* frame, const QString& name, const std::array<int, 2>& size) {
        auto* grid = new GridControl(frame);
        grid->setObjectName(name);
        grid->Move(GridLeft, FrameHeight - GridFoot - size[1], size[0], size[1]);
        return grid;
    };
    majorGrid = makeGrid(frames[1], side.majorGrid, side.majorGridSize);
    subcategoryGrid = makeGrid(frames[2], side.subcategoryGrid, side.subcategoryGridSize);

    const auto makeEditor = [&](QGroupBox* frame, int index) {
        auto* editor = new QLineEdit(frame);
        editor->setObjectName(QStringLiteral("Text%1").arg(index));
        editor->setFont(ProgramFont(QStringLiteral("宋体"), 9));
        editor->hide();
        page.RegisterInCellEditor(side.tab, editor);
        return editor;
    };
    majorEditor = makeEditor(frames[1], side.majorEditor);
    subcategoryEditor = makeEditor(frames[2], side.subcategoryEditor);
    majorEditing = new InCellEditor(*majorGrid, *majorEditor, {}, this);
    subcategoryEditing = new InCellEditor(*subcategoryGrid, *subcategoryEditor, {}, this);

    buildButtons(frames[1], 0);
    buildButtons(frames[2], 3);

    connect(majorGrid, &GridControl::clicked, this, &CategoryTree::SelectCategory);
    connect(subcategoryGrid, &GridControl::clicked, this, &CategoryTree::EditSubcategoryCell);
    // A move to another major category with the keyboard lists its subcategories as a click does, so
    // that the subcategories shown are always those of the row they will be saved under.
    connect(majorGrid, &GridControl::rowColChanged, this, [this] {
        if (!commandMoving_ && majorGrid->Row() != listedRow_) listSubcategoriesOf(majorGrid->Row());
    });
}

void CategoryTree::buildButtons(QGroupBox* frame, int first) {
    const char* texts[3] = {"增加", "删除", "保存"};
    for (int i = 0; i < 3; ++i) {
        const int command = first + i;
        const int index = side_.firstCommand + command;
        const int left = ButtonLeft + i * ButtonStep;
        const GridCommandButton button =
            BuildGridCommandButton(form_, Label24_, frame, index, index + 14, QString::fromUtf8(texts[i]),
                                   QRect(left, ButtonTop, ButtonWidth, ButtonHeight),
                                   QRect(left + 60, ButtonTop + 75, ButtonWidth - 120, 240));
        connect(button.picture, &ImageControl::clicked, this, &CategoryTree::commandClicked);
        connect(button.caption, &CaptionLabel::clicked, this, &CategoryTree::captionClicked);
        buttons[command] = button.picture;
        captions[command] = button.caption;
    }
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

QString CategoryTree::ListedCategory() const {
    return listedRow_ > 0 ? majorGrid->TextMatrix(listedRow_, 1) : QString();
}
