/*
 * Tests for DiaryFormatBar that check its tool faces, the form's HoverState and the look it gives
 * a plain-text body. BarUnderTest builds a window, a picture-box frame and a QTextEdit body, then
 * opens the bar on them. Tests drive the real mouse through the window handle with move, press and
 * release, or click a tool widget directly. They then read each Image1 tool's faceName and the
 * HoverState fields, or read the body's widget-wide font, palette and alignment through lookOf.
 */
#include "notebook/DiaryFormatBar.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "services/PopupChoiceList.h"
#include "support/PrintQString.h"
#include "support/ProgramForm.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// The bar over a plain body in a frame of its own, opened as the tools page opens it.
struct BarUnderTest {
    // The form is built on the window first. The frame and body are placed in twips and hold a
    // fixed Chinese sentence that later checks expect to find unchanged.
    BarUnderTest() : form(&window) {
        window.resize(PixelsFromTwips(13000), PixelsFromTwips(7000));
        frame = new PictureBox(14, &window);
        PlaceInTwips(frame, 0, 0, 13000, 7000);
        body = new QTextEdit(frame);
        body->setAcceptRichText(false);
        PlaceInTwips(body, 3960, 1500, 8415, 4245);
        body->setPlainText(u("今天天气很好。"));
        bar = new DiaryFormatBar(form, frame, body);
        // raise() puts the form's list on top of its siblings' stacking order, so the frame
        // created after the form cannot cover it when it opens.
        form.List1->raise();
        window.show();
        // Mouse events are sent to window.windowHandle(), so they need the window mapped and
        // exposed first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // SetDefaults runs after FillFontList because the opening test expects the name box to
        // show the filled list's second entry.
        bar->FillFontList();
        bar->SetDefaults();
        bar->ShowReleasedSizeButtons();
    }

    // Sent straight to the tool widget, not through the window, so unlike move/press/release it
    // does not go through the hover path of a moving mouse.
    void click(int tool) { QTest::mouseClick(bar->Image1[size_t(tool)], Qt::LeftButton); }

    // The mouse through the window, as a real one goes: onto a picture, or onto the bar's bare ground,
    // a different point each time so that each is a move.
    QPoint centre(QWidget* control) { return control->mapTo(&window, control->rect().center()); }
    void move(QWidget* control) { QTest::mouseMove(window.windowHandle(), centre(control)); }
    void moveOverBar() {
        ++moves;
        // The point is 4 pixels in from the bar's bottom-right corner, shifted left by moves % 10.
        // The first call uses x = width-5 and the second width-6, so two calls in a row never
        // repeat a point. The tenth call returns to width-4.
        const QPoint bare(bar->Bar->width() - 4 - moves % 10, bar->Bar->height() - 4);
        QTest::mouseMove(window.windowHandle(), bar->Bar->mapTo(&window, bare));
    }
    // Press and release land on the control's centre in window coordinates, just as move does.
    void press(QWidget* control) {
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, centre(control));
    }
    void release(QWidget* control) {
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, centre(control));
    }
    ImageControl* tool(int i) const { return bar->Image1[size_t(i)]; }
    // "Image1(2)=U.dll" for every tool whose face is set, after the faces were cleared.
    QStringList shownFaces() const {
        QStringList shown;
        for (ImageControl* picture : bar->Image1)
            if (!picture->faceName().isEmpty())
                shown << QStringLiteral("Image1(%1)=%2").arg(picture->index()).arg(picture->faceName());
        return shown;
    }
    // Clearing every face first lets shownFaces report only the faces set by what happens next.
    void clearFaces() {
        for (ImageControl* picture : bar->Image1)
            picture->clearFace();
    }
    // Counts calls to moveOverBar so that each call picks a new point.
    int moves = 0;

    // Members are built in declaration order, so window exists before form(&window) runs. frame is
    // a child of window and body a child of frame, so Qt deletes them with the window.
    QWidget window;
    ProgramForm form;
    PictureBox* frame;
    QTextEdit* body;
    DiaryFormatBar* bar;
};

// What the body looks like, and what the size box holds.
struct Look {
    // The size box's text, which can differ from the font size, as in the "-3" cases below.
    QString sizeBox;
    double pointSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor colour;
    // Masked to the horizontal bits so that vertical alignment flags do not upset comparisons.
    Qt::Alignment alignment = Qt::AlignLeft;
};

// Reads the body's widget font, its palette Text colour and its document's default text option,
// not per-character formats. A match therefore means the tool set the whole body, including text
// set afterwards.
Look lookOf(const BarUnderTest& shown) {
    const QFont font = shown.body->font();
    return {shown.bar->FontSizeBox->text(),
            font.pointSizeF(),
            font.bold(),
            font.italic(),
            font.underline(),
            shown.body->palette().color(QPalette::Text),
            shown.body->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask};
}

// Indices into Image1. Index 7, the font-list arrow in the tests below, has no name here and is
// used as a literal.
enum Tool {
    Bold = 0,
    Italic = 1,
    Underline = 2,
    Colour = 3,
    Centre = 4,
    Right = 5,
    Left = 6,
    Up = 8,
    Down = 9
};

// Resting faces of tools 0 to 6, indexed by Tool.
const char* const ToolNormalFaces[] = {"B.dll", "I.dll", "U.dll", "color.dll", "中.dll", "右.dll", "左.dll"};

} // namespace

TEST(DiaryFormatBar, ABoldToolPressedStaysSelectedAndTheToolLeftGoesBackToNormal) {
    TestProgramFolder folder;
    folder.addArtwork();
    BarUnderTest shown;
    HoverState& hover = shown.form.Hover;
    // 10 is past the last tool index, 9. The picker test shows 10 as the value meaning no format
    // tool is selected.
    hover.DiaryToolSelected = 10; // as the tools page opens
    hover.HoveredArrowIndex = 0;
    ImageControl* bold = shown.tool(Bold);
    ImageControl* italic = shown.tool(Italic);

    shown.move(bold);
    EXPECT_EQ(bold->faceName(), u("B move.dll"));
    EXPECT_EQ(hover.ToolImageUnderMouse, 0);
    EXPECT_EQ(hover.HoveredArrowIndex, 0);
    shown.press(bold);
    EXPECT_EQ(hover.DiaryToolSelected, 0);
    EXPECT_EQ(bold->faceName(), u("B down.dll"));
    // While bold is held, every other format tool shows its resting face.
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(shown.tool(k)->faceName(), u(ToolNormalFaces[k])) << k;
    shown.release(bold);
    EXPECT_EQ(bold->faceName(), u("B up.dll"));
    // Bold stays selected after release, so leaving it for the bar keeps its released face.
    shown.moveOverBar();
    EXPECT_EQ(bold->faceName(), u("B up.dll"));
    EXPECT_EQ(hover.ArrowHoverFlag, 0);

    // From the italic tool onto the bar while bold is selected: the tools in between keep what they show.
    shown.move(italic);
    EXPECT_EQ(italic->faceName(), u("I move.dll"));
    // With the faces cleared, leaving italic for the bar re-sets only the selected bold and the
    // italic just left. All other tools stay blank.
    shown.clearFaces();
    shown.moveOverBar();
    EXPECT_EQ(shown.shownFaces(), QStringList({"Image1(0)=B up.dll", "Image1(1)=I.dll"}));
    EXPECT_TRUE(italic->hasFace());
}

TEST(DiaryFormatBar, APickerPressedOnAnotherPageUnselectsEveryFormatTool) {
    TestProgramFolder folder;
    folder.addArtwork();
    BarUnderTest shown;
    // A picker of index 10 outside the frame, registered with the form's LeaveResets. Pressing it
    // must reset the bold tool that the earlier click selected.
    auto* picker = new ImageControl(10, &shown.window);
    PlaceInTwips(picker, 0, 6500, 240, 240);
    picker->show();
    shown.form.LeaveResets.AddImage1(picker);
    shown.click(Bold);
    shown.press(picker);
    EXPECT_EQ(shown.form.Hover.DiaryToolSelected, 10);
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(shown.tool(k)->faceName(), u(ToolNormalFaces[k])) << k;
    EXPECT_EQ(picker->faceName(), u("arrow1.dll"));
    shown.release(picker);
    EXPECT_EQ(picker->faceName(), u("arrow.dll"));
}

// After clearFaces, hovering a size button leaves its face empty but still records its index and
// keeps ArrowHoverFlag at 0.
TEST(DiaryFormatBar, TheFontSizeButtonsHaveNoHoveredFaceButPressedAndReleasedOnes) {
    struct Case {
        int index;
        const char* pressed;
        const char* released;
    };
    const Case cases[] = {{Up, "upmd.dll", "uptowoard.dll"}, {Down, "dmd.dll", "dtowoard.dll"}};
    TestProgramFolder folder;
    folder.addArtwork();
    BarUnderTest shown;
    for (const Case& c : cases) {
        shown.clearFaces();
        ImageControl* button = shown.tool(c.index);
        shown.move(button);
        EXPECT_EQ(button->faceName(), QString()) << c.index;
        EXPECT_EQ(shown.form.Hover.ToolImageUnderMouse, c.index);
        EXPECT_EQ(shown.form.Hover.ArrowHoverFlag, 0) << c.index;
        shown.press(button);
        EXPECT_EQ(button->faceName(), u(c.pressed)) << c.index;
        shown.release(button);
        EXPECT_EQ(button->faceName(), u(c.released)) << c.index;
        EXPECT_TRUE(button->hasFace()) << c.index;
    }
}

TEST(DiaryFormatBar, TheFontListArrowLeftForTheBarShowsNormalOnceAnArrowWasHovered) {
    TestProgramFolder folder;
    folder.addArtwork();
    BarUnderTest shown;
    HoverState& hover = shown.form.Hover;
    shown.clearFaces();
    // Right after the tools page opens the arrow index is 0, which names no arrow of the bar.
    hover.ArrowHoverFlag = 1;
    hover.HoveredArrowIndex = 0;
    hover.DiaryToolSelected = 10;
    hover.ToolImageUnderMouse = 7;
    shown.moveOverBar();
    EXPECT_EQ(shown.shownFaces(), QStringList());
    EXPECT_EQ(hover.ArrowHoverFlag, 0);

    shown.move(shown.tool(7));
    // Hovering tool 7 records it as the hovered arrow. The next move onto the bar then shows only
    // tool 7's resting arrow face.
    EXPECT_EQ(shown.tool(7)->faceName(), u("arrow2.dll"));
    EXPECT_EQ(hover.HoveredArrowIndex, 7);
    shown.clearFaces();
    shown.moveOverBar();
    EXPECT_EQ(shown.shownFaces(), QStringList("Image1(7)=arrow.dll"));
}

TEST(DiaryFormatBar, EachToolSetsTheWholeBodyAsItsButtonSays) {
    TestProgramFolder folder;
    const QColor red(255, 0, 0);
    struct Case {
        const char* name;
        const char* sizeBox; // typed before the clicks
        std::vector<int> clicks;
        std::vector<std::optional<QColor>> colours; // the colour dialog's answers, none for 取消
        const char* sizeAfter;
        // Worked examples from the table: "20.5" up gives 21.5. 50 up and 60 up stay put, and 60
        // down gives 59. 1 down stays 1. An empty box goes to 1 on up and stays empty on down.
        // "-3" up shows "-2" while the font stays 20.
        double pointSize; // 0: the body keeps its size, 20
        bool bold, italic, underline;
        std::optional<QColor> colour; // none: the body keeps its colour
        Qt::Alignment alignment;
    };
    const Case cases[] = {
        {"bold once", "20", {Bold}, {}, "20", 0, true, false, false, {}, Qt::AlignLeft},
        {"bold twice", "20", {Bold, Bold}, {}, "20", 0, false, false, false, {}, Qt::AlignLeft},
        {"italic and underline",
         "20",
         {Italic, Underline},
         {},
         "20",
         0,
         false,
         true,
         true,
         {},
         Qt::AlignLeft},
        {"colour chosen", "20", {Colour}, {red}, "20", 0, false, false, false, red, Qt::AlignLeft},
        {"colour cancelled", "20", {Colour}, {std::nullopt}, "20", 0, false, false, false, {}, Qt::AlignLeft},
        {"chosen, then cancelled",
         "20",
         {Colour, Colour},
         {red, std::nullopt},
         "20",
         0,
         false,
         false,
         false,
         red,
         Qt::AlignLeft},
        {"centre", "20", {Centre}, {}, "20", 0, false, false, false, {}, Qt::AlignHCenter},
        {"right", "20", {Right}, {}, "20", 0, false, false, false, {}, Qt::AlignRight},
        {"centre, then left", "20", {Centre, Left}, {}, "20", 0, false, false, false, {}, Qt::AlignLeft},
        {"up from 20", "20", {Up}, {}, "21", 21, false, false, false, {}, Qt::AlignLeft},
        {"up from 20.5", "20.5", {Up}, {}, "21.5", 21.5, false, false, false, {}, Qt::AlignLeft},
        {"up at 50", "50", {Up}, {}, "50", 50, false, false, false, {}, Qt::AlignLeft},
        {"down at 1", "1", {Down}, {}, "1", 1, false, false, false, {}, Qt::AlignLeft},
        {"up from a typed 60", "60", {Up}, {}, "60", 60, false, false, false, {}, Qt::AlignLeft},
        {"down from a typed 60", "60", {Down}, {}, "59", 59, false, false, false, {}, Qt::AlignLeft},
        {"up on an empty box", "", {Up}, {}, "1", 1, false, false, false, {}, Qt::AlignLeft},
        {"down on an empty box", "", {Down}, {}, "", 0, false, false, false, {}, Qt::AlignLeft},
        {"up from a typed -3", "-3", {Up}, {}, "-2", 0, false, false, false, {}, Qt::AlignLeft},
        {"down from a typed -3", "-3", {Down}, {}, "-3", 0, false, false, false, {}, Qt::AlignLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh bar per case, so no look carries over. This test adds no artwork, since it
        // checks only the body.
        BarUnderTest shown;
        const QColor before = shown.body->palette().color(QPalette::Text);
        ScriptedMessages messages;
        for (const std::optional<QColor>& answer : c.colours)
            answer ? messages.answerColour(*answer) : messages.cancelColour();
        // setText writes the box directly, standing in for typing before any tool is clicked.
        shown.bar->FontSizeBox->setText(u(c.sizeBox));
        for (int tool : c.clicks)
            shown.click(tool);
        EXPECT_EQ(messages.shown().size(), c.colours.size());

        const Look look = lookOf(shown);
        EXPECT_EQ(look.sizeBox, u(c.sizeAfter));
        EXPECT_EQ(look.pointSize, c.pointSize == 0 ? 20 : c.pointSize);
        EXPECT_EQ(look.bold, c.bold);
        EXPECT_EQ(look.italic, c.italic);
        EXPECT_EQ(look.underline, c.underline);
        // before is read before any click, so a cancelled dialog must leave the original colour.
        EXPECT_EQ(look.colour, c.colour.value_or(before));
        EXPECT_EQ(look.alignment, c.alignment);
        // The body's text is never touched, and the look holds for the next text it shows.
        EXPECT_EQ(shown.body->toPlainText(), u("今天天气很好。"));
        // New text set after the clicks must keep the same alignment and weight, because the look
        // belongs to the widget and not to the text.
        shown.body->setPlainText(u("明天。"));
        EXPECT_EQ(lookOf(shown).alignment, c.alignment);
        EXPECT_EQ(lookOf(shown).bold, c.bold);
    }
}

TEST(DiaryFormatBar, OpensWithTheListsSecondFontAndSize20AndEveryToolsFace) {
    TestProgramFolder folder;
    folder.addArtwork();
    BarUnderTest shown;
    // The list is every font family but the first, and the name box starts on that list's second
    // entry, or stays empty if the list has fewer than two.
    const QStringList fonts = QFontDatabase::families().mid(1);
    EXPECT_EQ(shown.form.List1->Entries(), fonts);
    EXPECT_EQ(shown.bar->FontNameBox->text(), fonts.size() > 1 ? fonts[1] : QString());
    EXPECT_EQ(shown.bar->FontSizeBox->text(), u("20"));
    const char* faces[] = {"B.dll",  "I.dll",  "U.dll",     "color.dll",     "中.dll",
                           "右.dll", "左.dll", "arrow.dll", "uptowoard.dll", "dtowoard.dll"};
    for (int i = 0; i < 10; ++i) {
        ImageControl* tool = shown.bar->Image1[size_t(i)];
        // The form's Image1 holds the same ten pointers as the bar's.
        EXPECT_EQ(shown.form.Image1[i], tool);
        EXPECT_EQ(tool->faceName(), u(faces[i]));
        EXPECT_TRUE(tool->hasFace()) << i;
    }
    render(shown.window, QStringLiteral("diary-format-bar.png"));
}

TEST(DiaryFormatBar, TheFontListOpensUnderTheFontBoxAndAChoiceSetsTheBodysFont) {
    TestProgramFolder folder;
    folder.addArtwork();
    BarUnderTest shown;
    DiaryFormatBar& bar = *shown.bar;
    PopupChoiceList* list = shown.form.List1;
    // Fill replaces the entries, so the list shows exactly these three names when it opens.
    list->Fill({u("字体甲"), u("字体乙"), u("字体丙")});
    const QString bodyFont = shown.body->font().family();

    shown.click(7);
    ASSERT_TRUE(list->isVisible());
    render(shown.window, QStringLiteral("diary-font-list.png"));
    // The list opens at the name box's bottom-left corner, mapped into window coordinates.
    EXPECT_EQ(list->pos(), bar.FontNameBox->mapTo(&shown.window, QPoint(0, bar.FontNameBox->height())));
    EXPECT_EQ(list->Entries(), (QStringList{u("字体甲"), u("字体乙"), u("字体丙")}));
    EXPECT_EQ(bar.Image1[7]->faceName(), u("arrow1.dll"));
    // The second click closes it.
    shown.click(7);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(bar.Image1[7]->faceName(), u("arrow.dll"));
    EXPECT_EQ(shown.body->font().family(), bodyFont);

    shown.click(7);
    ASSERT_TRUE(list->isVisible());
    // Choosing entry 1 closes the list and puts that name into the box and the body. It keeps size
    // 20 and focuses the box in blue on white.
    list->ApplyPopupChoice(1);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(bar.FontNameBox->text(), u("字体乙"));
    EXPECT_EQ(shown.body->font().family(), u("字体乙"));
    EXPECT_EQ(shown.body->font().pointSize(), 20);
    EXPECT_TRUE(bar.FontNameBox->hasFocus());
    EXPECT_EQ(bar.FontNameBox->palette().color(QPalette::Base), QColor(Qt::blue));
    EXPECT_EQ(bar.FontNameBox->palette().color(QPalette::Text), QColor(Qt::white));
    render(shown.window, QStringLiteral("diary-font-chosen.png"));

    // Leaving the box puts its colours back.
    bar.FontSizeBox->setFocus();
    EXPECT_EQ(bar.FontNameBox->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(bar.FontNameBox->palette().color(QPalette::Text), QColor(Qt::black));
    // The choice cleared the toggle, so the next click opens the list again.
    shown.click(7);
    EXPECT_TRUE(list->isVisible());
}
