/*
 * Tests an editable grid panel built the way a tabbed page builds one. The fixture creates a
 * window, program form and tabbed page, then builds the panel into one tab with a frame, a grid, a
 * hidden editor and two command rows bound to a counting owner. It then lays out four columns and
 * three rows and shows the window. Each test drives the panel through Qt events or through the
 * form's shared list, date-picker and button-face objects. It then checks what lands in the grid,
 * the controls or the owner's counters.
 */
#include "platform/CaptionLabel.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/Twips.h"
#include "services/EditableGridPanel.h"
#include "services/GridRoutines.h"
#include "services/NavigationTables.h"
#include "services/TabbedPage.h"
#include "support/PrintQString.h"
#include "support/ProgramForm.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The test's captions and cell texts are Chinese UTF-8 literals, so they are compared as QStrings
// built from UTF-8.
QString u(const char* text) {
    return QString::fromUtf8(text);
}

// Throws rather than returning some other entry, so a missing index-3 entry fails the fixture's
// construction instead of building the page for the wrong entry.
const NavigationEntry& accountsEntry() {
    for (const NavigationEntry& entry : NavigationTables::entries())
        if (entry.index == 3) return entry;
    throw std::logic_error("no accounts entry");
}

// Counts each call so a test can tell which row a click ran; save reports success.
struct GridOwner {
    void add() { ++adds; }
    bool save() {
        ++saves;
        return true;
    }
    int adds = 0;
    int saves = 0;
};

// Row order sets Picture(i) and Caption(i): picture 16 is index 0 and picture 18 is index 1, and
// index 2 is past the end. Places are in twips.
const CommandButtonRow<GridOwner> Rows[] = {
    {.family = CommandFamily::Image6,
     .picture = 16,
     .caption = 31,
     .text = "增加",
     .picturePlace = {5910, 240, 870, 375},
     .captionPlace = {6150, 330, 435, 255},
     .states = {},
     .run = &GridOwner::add},
    {.family = CommandFamily::Image6,
     .picture = 18,
     .caption = 33,
     .text = "保存",
     .picturePlace = {7950, 240, 870, 375},
     .captionPlace = {8190, 330, 465, 255},
     .states = {},
     .run = &GridOwner::save},
};

// The same tab is shown and passed to the panel as its .tab.
constexpr int Tab = 2;
// The form must be set to this mode before WriteChoice, or the choice is not routed to this panel.
constexpr qint16 ListMode = 5;
constexpr qint16 DateCode = 3;

// A grid panel as a page builds one, over a form on which the program's installation has run.
class EditableGridPanelTest : public ::testing::Test {
protected:
    // Artwork is added before the panel is built, and the tab is shown before the panel is built
    // into page.tabView(Tab), which the first test checks as the frame's parent.
    EditableGridPanelTest() {
        folder.addArtwork();
        window.resize(PixelsFromTwips(15360), PixelsFromTwips(9000));
        page.ShowTabView(Tab);
        panel = EditableGridPanel(
            form, page, page.tabView(Tab),
            {.frame = 17,
             .caption = QStringLiteral("转账"),
             .framePlace = {4000, 60, 9000, 6000},
             .frameReset =
                 LeaveReset{.buttons = LeaveReset::Buttons::Image6, .pressedNeedsHoveredIndex = true},
             .grid = QStringLiteral("MS20"),
             .gridPlace = {30, 700, 8900, 5000},
             .editor = 36,
             .tab = Tab,
             .cellText = [](int column,
                            const QString& text) { return column == 3 ? QStringLiteral("￥") + text : text; },
             .commands = BindCommandRows<GridOwner>(owner, Rows),
             .captions = &Label24,
             .save = 18,
             .typedCaption = QStringLiteral("账户转账"),
             .stores =
                 [] {
                     GridSave save;
                     save.table = u("转账表");
                     save.columns = {
                         {1, u("转出账户")}, {2, u("转入账户")}, {3, u("转账金额")}, {4, u("转账时间")}};
                     save.rows = GridSave::Rows::NewOnly;
                     return save;
                 },
             .listMode = ListMode,
             .datePickerCode = DateCode});
        // Three rows so that the cells the tests use, (2,1), (1,4) and (2,3), exist.
        SetupGrid(*panel.Grid, GridLayout{{u("转出账户"), u("转入账户"), u("转账金额"), u("转账时间")}});
        panel.Grid->setRows(3);
        window.show();
        // Waits until the window is exposed so that clicks land on laid-out widgets.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Clicks the cell's centre. For example, if ColPos is 1200 twips and ColWidth is 900, x is
    // PixelsFromTwips(1650), taken in viewport coordinates.
    void clickCell(int row, int col) {
        GridControl& grid = *panel.Grid;
        const QPoint at(PixelsFromTwips(grid.ColPos(col) + grid.ColWidth(col) / 2),
                        PixelsFromTwips(grid.RowPos(row) + grid.RowHeight(row) / 2));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    }

    // Declaration order matters: owner and Label24 come before panel because its constructor binds
    // to them, and panel is destroyed first.
    TestProgramFolder folder;
    QWidget window;
    ProgramForm form{&window};
    TabbedPage page{accountsEntry(), form, &window};
    GridOwner owner;
    ControlArray<CaptionLabel> Label24;
    EditableGridPanel panel;
};

} // namespace

TEST_F(EditableGridPanelTest, BuildsItsControlsNamedInItsFrameWithTheButtonsInTheirArrays) {
    // The frame's name is built from its number 17; its place in twips is converted to pixels.
    EXPECT_EQ(panel.Frame->objectName(), u("Frame1(17)"));
    EXPECT_EQ(panel.Frame->parentWidget(), page.tabView(Tab));
    EXPECT_EQ(panel.Frame->geometry(), QRect(PixelsFromTwips(4000), PixelsFromTwips(60),
                                             PixelsFromTwips(9000), PixelsFromTwips(6000)));
    EXPECT_EQ(panel.Grid->objectName(), u("MS20"));
    EXPECT_EQ(panel.Grid->parentWidget(), panel.Frame);
    EXPECT_EQ(panel.Frame->title(), u("转账"));
    EXPECT_EQ(panel.Grid->Top(), 700);
    EXPECT_EQ(panel.Editor->objectName(), u("Text36"));
    EXPECT_EQ(panel.Editor->parentWidget(), panel.Frame);
    EXPECT_FALSE(panel.Editor->isVisible());
    // In the order of the rows, each in its family's array and its caption in the page's.
    EXPECT_EQ(panel.Picture(0), form.Image6[16]);
    EXPECT_EQ(panel.Picture(1), form.Image6[18]);
    EXPECT_EQ(panel.Picture(2), nullptr);
    EXPECT_EQ(panel.Caption(1), Label24[33]);
    EXPECT_EQ(panel.Caption(1)->text(), u("保存"));
}

TEST_F(EditableGridPanelTest, ClicksOnItsPicturesAndCaptionsRunTheirRows) {
    // One caption click runs add, while the picture and caption of row 1 both run save, giving two
    // saves.
    QTest::mouseClick(panel.Caption(0), Qt::LeftButton);
    QTest::mouseClick(panel.Picture(1), Qt::LeftButton);
    QTest::mouseClick(panel.Caption(1), Qt::LeftButton);
    EXPECT_EQ(owner.adds, 1);
    EXPECT_EQ(owner.saves, 2);
}

TEST_F(EditableGridPanelTest, TheListChoiceAndThePickedDateLandInTheClickedCell) {
    // The clicked cell becomes the target; cell (1,1) stays empty because it was never clicked.
    clickCell(2, 1);
    form.ListMode.Set(ListMode);
    EXPECT_TRUE(form.ListMode.WriteChoice(u("现金")));
    clickCell(1, 4);
    form.DatePickerTarget.Set(DateCode);
    EXPECT_TRUE(form.DatePickerTarget.WritePickedDate(u("2024-3-5")));
    EXPECT_EQ(panel.Grid->TextMatrix(2, 1), u("现金"));
    EXPECT_EQ(panel.Grid->TextMatrix(1, 4), u("2024-3-5"));
    EXPECT_EQ(panel.Grid->TextMatrix(1, 1), QString());
}

TEST_F(EditableGridPanelTest, TheEditorCoversItsCellWritesThroughItsCellTextAndAPageSwitchAsksThenHidesIt) {
    // Disabled first, so the enabled checks below show that the edit itself enabled save 18.
    panel.EnableSave(false);
    panel.Editor->show();
    panel.Editing->LayBox(2, 3);
    GridControl& grid = *panel.Grid;
    // Laid in the frame, where the grid lies, so that the cell's place in twips is the box's.
    EXPECT_EQ(panel.Editor->pos(), QPoint(PixelsFromTwips(grid.Left() + grid.ColPos(3)),
                                          PixelsFromTwips(grid.Top() + grid.RowPos(2))));
    panel.Editor->setText(u("66"));
    // Column 3 passes through cellText, so "66" is stored as "￥66".
    EXPECT_EQ(grid.TextMatrix(2, 3), u("￥66"));
    // The edit opens the grid's own 保存, the button the design names, not the last one built.
    EXPECT_TRUE(panel.Picture(1)->isEnabled());
    EXPECT_TRUE(panel.Caption(1)->isEnabled());

    // What was typed is asked about, and "是" runs 保存 as its button does.
    ScriptedMessages messages;
    messages.answerYes();
    // The prompt names typedCaption. Answering yes runs the owner's save once, and the editor ends
    // hidden.
    EXPECT_TRUE(page.ShowPage());
    EXPECT_EQ(messages.texts(), QStringList{u("“账户转账”中输入的内容还没有保存，是否保存？")});
    EXPECT_EQ(owner.saves, 1);
    EXPECT_TRUE(panel.Editor->isHidden());
}

TEST_F(EditableGridPanelTest, AMoveOverTheFramePutsBackTheFaceOfTheButtonLeft) {
    form.ButtonFaces.HoverCategoryAccountBorrowingButton(16);
    // Asserts that the hover changed the face, so that the move is what restores "dq.dll".
    ASSERT_NE(panel.Picture(0)->faceName(), u("dq.dll"));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), panel.Frame->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // Sent straight to the frame at (5,5) in its own coordinates, with no buttons down.
    QCoreApplication::sendEvent(panel.Frame, &move);
    EXPECT_EQ(panel.Picture(0)->faceName(), u("dq.dll"));
}
