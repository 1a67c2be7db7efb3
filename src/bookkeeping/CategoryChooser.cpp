#include "bookkeeping/CategoryChooser.h"

#include "bookkeeping/EntryPickers.h"
#include "bookkeeping/EntrySide.h"
#include "bookkeeping/EntryTab.h"
#include "data/CategoryQueries.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "platform/ProgramFonts.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "services/ArrowCommand.h"
#include "services/GridRoutines.h"
#include "services/KeyboardBackOnHide.h"
#include "services/SharedForm.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

constexpr int MajorCategoryListMode = 2;

GridLayout SubcategoryGridLayout() {
    GridLayout layout;
    layout.headers = {QStringLiteral("项目"), QStringLiteral("助记码")};
    layout.selectorWidth = 200;
    layout.widths = ColumnWidths::Equal(300);
    layout.alignment = GridControl::CenterTop;
    // The chooser's rows keep the grid's own height.
    layout.rowHeights = false;
    return layout;
}

void FillSubcategories(GridControl& grid, Recordset& subcategories) {
    FillGridFromRecordset(grid, subcategories, {.rowHeights = false});
    TrimTrailingEmptyRow(grid);
}

} // namespace

CategoryChooser::CategoryChooser(SharedForm& form, EntryPickers& pickers, EntryTab* const& activeTab)
    : form_(form), pickers_(pickers), activeTab_(activeTab) {}

void CategoryChooser::Build(PictureBox* panel) {
    panel_ = panel;
    if (panel == nullptr) return;
    const QFont font = ProgramFont(QStringLiteral("宋体"), 10.5);
    form_.LeaveResets.AddContainer(
        panel, {.buttons = LeaveReset::Buttons::Image5, .arrows = LeaveReset::Arrows::Image1});
    // It lies over the page, which has no line of its own there to tell where the panel ends.
    panel->setBorder(true);
    // A click on its list takes the keyboard there; closed, it hands the keyboard back to the item box
    // it serves, where the user goes on typing the entry.
    HandKeyboardBackOnHide(panel, [this]() -> QWidget* {
        EntryTab* active = activeTab_;
        return active == nullptr ? nullptr : active->boxes[ItemBox];
    });
    panel->setBackgroundColour(QColor(255, 255, 255));

    frame = new QGroupBox(panel);
    frame->setObjectName(QStringLiteral("Frame1(51)"));
    PlaceInTwips(frame, 180, 60, 3465, 405);

    Text37 = NewTextBox(panel);
    Text37->setObjectName(QStringLiteral("Text37"));
    Text37->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    Text37->setFrame(false);
    PlaceInTwips(Text37, 210, 180, 3135, 240);
    QObject::connect(Text37, &QLineEdit::textChanged, panel, [this] { RefillSubcategoryGrid(); });

    arrow = new ImageControl(20, frame);
    arrow->setObjectName(QStringLiteral("Image1(20)"));
    PlaceInTwips(arrow, 3180, 120, 240, 240);
    arrow->setFace(QStringLiteral("arrow.dll"));
    form_.Image1.add(arrow);
    form_.LeaveResets.AddImage1(arrow);
    RegisterArrowCommand(form_, arrow, [this] { pickers_.ToggleMajorCategoryList(); });
    // A choice of major category in the pop-up list writes Text37, whose change refills the list; the
    // drop-down then reads closed again.
    form_.ListMode.RegisterBox(MajorCategoryListMode, Text37, [this] { pickers_.CategoryListOpen = 0; });

    M1 = new GridControl(panel);
    M1->setObjectName(QStringLiteral("M1"));
    M1->Move(150, 600, 4575, 1575);
    // A click on a row, its selector column too, takes its subcategory at once.
    QObject::connect(M1, &GridControl::clicked, panel, [this] { ChooseSubcategory(); });
    QObject::connect(M1, &GridControl::selectorClicked, panel, [this] { ChooseSubcategory(); });
    layOut();
}

void CategoryChooser::layOut() {
    SetupGrid(*M1, SubcategoryGridLayout());
}

void CategoryChooser::RefillSubcategoryGrid() {
    if (M1 == nullptr) return;
    // From here the list shows no subcategories unless the query finds some.
    layOut();
    const EntryTab* active = activeTab_;
    const QString major = Text37->text();
    if (active == nullptr || major.isEmpty()) return;
    try {
        Recordset subcategories =
            SubcategoryRecords(Database::ofProgramFolder(), active->side().subcategoryTable, major);
        FillSubcategories(*M1, subcategories);
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
}

void CategoryChooser::QuickCodeLookup(const EntrySide& side, const QString& typed) {
    if (M1 == nullptr) return;
    try {
        Recordset found =
            QuickCodeRecords(Database::ofProgramFolder(), side.subcategoryTable, Text37->text(), typed);
        if (found.IsEOF()) return;
        layOut();
        FillSubcategories(*M1, found);
    } catch (const DatabaseError&) {
        // The lookup runs on every keystroke and every move through the records; a file that can't be
        // read is reported by the command or the tab that reads it, and the list stays as it was.
    }
}

void CategoryChooser::ChooseSubcategory() {
    if (M1 == nullptr) return;
    const QString subcategory = M1->TextMatrix(M1->Row(), 1);
    // Only an entry being typed takes the choice: in the browse state the box shows a stored record, and
    // neither it nor the category a later save files under may change.
    EntryTab* active = activeTab_;
    if (active != nullptr && active->Editor.State.mode() != EntryCommandState::Mode::Browse) {
        active->boxes[ItemBox]->setText(subcategory);
        active->Editor.PickCategory(Text37->text());
    }
    panel_->hide();
}
