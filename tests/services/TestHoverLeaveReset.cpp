/*
 * Checks that moving the mouse onto a container's bare background puts back the faces that
 * HoverState left on pictures. Each container restores only the button array (Image5, Image6 or
 * Image7) and the arrow array (Image1, Image2 or Image8) that its LeaveReset names. ResetWindow
 * registers each container with HoverLeaveReset under its object name and drives QTest mouse
 * events through the shown window, so the resets run from real move, press and release events.
 * Cases set HoverState by hand or by hovering, move off into a container, then read the faces
 * every picture shows and the flags left behind.
 */
#include "HoverSnapshot.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "services/CaptionButtonFaces.h"
#include "services/DateButtons.h"
#include "services/DatePicker.h"
#include "services/DatePickerTargets.h"
#include "services/HoverLeaveReset.h"
#include "services/PickerOpenFlagSet.h"
#include "support/PrintQString.h"
#include "support/TestProgramFolder.h"

#include <QFrame>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace {

using Buttons = LeaveReset::Buttons;
using Arrows = LeaveReset::Arrows;

// Containers of several kinds, each 200 by 120 pixels with its pictures along its top, each declaring
// the reset its place in the program has, on one window with the real artwork; the mouse goes through
// the window as a real one would. Each container's bottom right corner is bare background.
class ResetWindow {
public:
    ResetWindow() {
        folder.addArtwork();
        // 860 by 400 fits four columns of 200-pixel containers at 210-pixel steps, the last ending
        // at 840. It also fits three rows at 130-pixel steps, the last ending at 390.
        window.resize(860, 400);

        // With pressedNeedsHoveredIndex set, this container shows the pressed face only when a
        // hovered index is also set.
        QWidget* accounts =
            container(new PictureBox(33, &window), "Picture1(33)", 0, 0,
                      LeaveReset{.buttons = Buttons::Image6, .pressedNeedsHoveredIndex = true});
        for (int i = 0; i <= 3; ++i)
            buttons.AddImage6(button(i, accounts, i));
        // Restores Image5 buttons, plus the Image8 date arrows registered just below.
        QWidget* transactionBar = container(new QWidget(&window), "Frame1(0)", 1, 0,
                                            LeaveReset{.buttons = Buttons::Image5, .arrows = Arrows::Image8});
        for (int i = 0; i <= 3; ++i)
            buttons.AddImage5(button(i, transactionBar, i));
        // Each date arrow is paired with a hidden box through dates. The cases later find these
        // arrows as Image8(0) and Image8(1).
        for (int i = 0; i <= 1; ++i)
            dates.Register(arrow(i, transactionBar, i, 1), box(transactionBar));
        QWidget* exportQuery = container(new QFrame(&window), "Frame9(0)", 2, 0,
                                         LeaveReset{.buttons = Buttons::Image7,
                                                    .pressedNeedsHoveredIndex = true,
                                                    .arrows = Arrows::Image8});
        for (int i = 0; i <= 3; ++i)
            buttons.AddImage7(button(i, exportQuery, i));
        // Image8 indexes 4 and 5, placed in this container's slots 0 and 1.
        for (int i = 4; i <= 5; ++i)
            dates.Register(arrow(i, exportQuery, i - 4, 1), box(exportQuery));
        // A text box serves as a container with no pictures of its own. It still restores the
        // Image7 buttons.
        container(new QTextEdit(&window), "Text3", 3, 0,
                  LeaveReset{.buttons = Buttons::Image7, .pressedNeedsHoveredIndex = true});

        QWidget* memberBar = container(new QWidget(&window), "Frame1(41)", 0, 1,
                                       LeaveReset{.buttons = Buttons::Image7, .arrows = Arrows::Image2});
        // Member report pickers added straight to resets as Image2(0) to Image2(2).
        for (int i = 0; i <= 2; ++i)
            resets.AddImage2(arrow(i, memberBar, i, 0));
        // A bar whose pictures put back faces of their own, as the diary's format bar does.
        QWidget* ownBar = container(new PictureBox(15, &window), "Picture1(15)", 1, 1,
                                    LeaveReset{.ownFaces = [this] { ++ownResets; }});
        resets.AddImage1(arrow(7, ownBar, 0, 0));
        QWidget* entryPanel = container(new PictureBox(20, &window), "Picture1(20)", 2, 1,
                                        LeaveReset{.buttons = Buttons::Image5, .arrows = Arrows::Image1});
        // Image1 indexes 10 to 14 in the entry panel, which restores Image1 arrows.
        for (int i = 10; i <= 14; ++i)
            resets.AddImage1(arrow(i, entryPanel, i - 10, 0));
        QWidget* expensePlan = container(new PictureBox(41, &window), "Picture1(41)", 3, 1,
                                         LeaveReset{.buttons = Buttons::Image7});
        // Image8 indexes 10 and 11 become legends showing iplane.dll. clearFaces and shownFaces
        // skip that face, so a legend never counts as reset.
        for (int i = 10; i <= 11; ++i) {
            ImageControl* legend = arrow(i, expensePlan, i - 10, 0);
            legend->setFace(QStringLiteral("iplane.dll"));
            dates.AddLegend(legend);
        }

        // Two containers with no reset. A move over either must change nothing, and Frame1(3) also
        // serves as the place to release the mouse away from any picture.
        container(new QWidget(&window), "Frame1(3)", 0, 2, std::nullopt);
        container(new PictureBox(30, &window), "Picture1(30)", 1, 2, std::nullopt);

        window.show();
        // QTest mouse events reach the widgets only once the window is exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // A bare point of the container; successive calls give different points, so that each is a move.
    QPoint bare(const QString& name) {
        // at rather than [] makes a misspelt name throw instead of adding an empty entry.
        QWidget* box = containers.at(name);
        ++moves;
        // Points stay in a 20 by 10 patch at the container's bottom right, x from 171 to 190 and y
        // from 101 to 110. The first call gives (189, 109) and the twentieth (190, 110).
        return box->mapTo(&window, QPoint(190 - moves % 20, 110 - moves % 10));
    }
    void moveOver(const QString& name) { QTest::mouseMove(window.windowHandle(), bare(name)); }
    QPoint centre(QWidget* control) { return control->mapTo(&window, control->rect().center()); }
    void move(QWidget* control) { QTest::mouseMove(window.windowHandle(), centre(control)); }
    // Press and release are separate calls so a release can land away from the pressed picture.
    void press(QWidget* control) {
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, centre(control));
    }
    void releaseAt(QPoint at) { QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at); }
    void click(QWidget* control) {
        press(control);
        releaseAt(centre(control));
    }

    // No picture shows a face set by a handler; the plan legends keep theirs.
    void clearFaces() {
        // Covers all six arrays, so a face set in one case does not carry into the next.
        for (auto* array : {&Image1, &Image2, &Image5, &Image6, &Image7, &Image8})
            for (ImageControl* picture : *array)
                if (picture->faceName() != QStringLiteral("iplane.dll")) picture->clearFace();
    }
    // "Image6(2)=dh.dll" for every picture showing a face, the legends left out.
    QStringList shownFaces() const {
        QStringList shown;
        // Arrays are listed in a fixed order and read in array order, so expected lists run Image1
        // to Image8, each by index.
        const std::pair<const char*, const ControlArray<ImageControl>*> arrays[] = {
            {"Image1", &Image1}, {"Image2", &Image2}, {"Image5", &Image5},
            {"Image6", &Image6}, {"Image7", &Image7}, {"Image8", &Image8}};
        for (const auto& [name, array] : arrays)
            for (ImageControl* picture : *array)
                if (!picture->faceName().isEmpty() && picture->faceName() != QStringLiteral("iplane.dll"))
                    shown << QStringLiteral("%1(%2)=%3")
                                 .arg(QLatin1String(name))
                                 .arg(picture->index())
                                 .arg(picture->faceName());
        return shown;
    }

    TestProgramFolder folder;
    // Shared by the button faces, the resets and the cases, which also set it directly.
    HoverState hover;
    ControlArray<ImageControl> Image1, Image2, Image5, Image6, Image7, Image8;
    QWidget window;
    // These are declared after hover and the arrays they are built from, so those exist first.
    CaptionButtonFaces buttons{hover, Image5, Image6, Image7};
    HoverLeaveReset resets{hover, Image5, Image6, Image7, Image1, Image2, Image8};
    DatePickerTargets targets;
    PickerOpenFlagSet flags;
    DatePicker picker{targets, flags, &window};
    DateButtons dates{Image8, resets, picker, targets};
    // Containers by the name bare() looks them up with.
    std::map<QString, QWidget*> containers;
    int ownResets = 0;

private:
    // Places the box in its cell: column 3, row 1 gives (640, 140). The name is both the map key
    // and the object name the named reset handlers reach. With no reset, the box is only placed.
    QWidget* container(QWidget* box, const char* name, int column, int row, std::optional<LeaveReset> reset) {
        box->setGeometry(10 + column * 210, 10 + row * 130, 200, 120);
        containers[QLatin1String(name)] = box;
        box->setObjectName(QLatin1String(name));
        if (reset) resets.AddContainer(box, *reset);
        return box;
    }
    ImageControl* button(int index, QWidget* parent, int slot) {
        auto* picture = new ImageControl(index, parent);
        // Buttons sit 62 pixels apart in rows of three, rows 30 pixels apart: slot 3 lands at (4,
        // 34) pixels.
        PlaceInTwips(picture, TwipsFromPixels(4 + (slot % 3) * 62), TwipsFromPixels(4 + (slot / 3) * 30), 870,
                     375);
        return picture;
    }
    // The box a date button fills; hidden, so that it covers none of the container's background.
    QLineEdit* box(QWidget* parent) {
        auto* box = new QLineEdit(parent);
        box->hide();
        return box;
    }
    ImageControl* arrow(int index, QWidget* parent, int column, int row) {
        auto* picture = new ImageControl(index, parent);
        // Arrows sit on a 24-pixel step, each 240 twips square.
        PlaceInTwips(picture, TwipsFromPixels(4 + column * 24), TwipsFromPixels(4 + row * 24), 240, 240);
        return picture;
    }

    // Counts bare() calls so successive points differ.
    int moves = 0;
};

} // namespace

TEST(HoverLeaveReset, EachContainerRestoresTheArraysItDeclares) {
    struct Case {
        const char* container;
        int arrowIndex;
        QStringList faces;
        int buttonFlag, arrowFlag; // after the move
    };
    // Hovered button 1 gets dq.dll and pressed button 2 gets dh.dll in the container's button
    // array. The hovered arrow gets arrow.dll only where the container declares an arrow array,
    // and only there does ArrowHoverFlag drop to 0.
    const Case cases[] = {
        {"Picture1(33)", 1, {"Image6(1)=dq.dll", "Image6(2)=dh.dll"}, 0, 1},
        {"Frame1(0)", 1, {"Image5(1)=dq.dll", "Image5(2)=dh.dll", "Image8(1)=arrow.dll"}, 0, 0},
        {"Frame9(0)", 4, {"Image7(1)=dq.dll", "Image7(2)=dh.dll", "Image8(4)=arrow.dll"}, 0, 0},
        {"Text3", 1, {"Image7(1)=dq.dll", "Image7(2)=dh.dll"}, 0, 1},
        {"Frame1(41)", 2, {"Image2(2)=arrow.dll", "Image7(1)=dq.dll", "Image7(2)=dh.dll"}, 0, 0},
        {"Picture1(20)", 12, {"Image1(12)=arrow.dll", "Image5(1)=dq.dll", "Image5(2)=dh.dll"}, 0, 0},
        {"Picture1(41)", 1, {"Image7(1)=dq.dll", "Image7(2)=dh.dll"}, 0, 1},
        // Without a reset.
        {"Frame1(3)", 1, {}, 1, 1},
        {"Picture1(30)", 1, {}, 1, 1},
    };
    ResetWindow window;
    for (const Case& c : cases) {
        window.clearFaces();
        // arrowIndex names a picture in the case's own arrow array: 4 in Frame9(0) and 12 in
        // Picture1(20).
        window.hover = HoverState{.ButtonHoverFlag = 1,
                                  .HoveredButtonIndex = 1,
                                  .PressedButtonIndex = 2,
                                  .ArrowHoverFlag = 1,
                                  .HoveredArrowIndex = c.arrowIndex,
                                  .DiaryToolSelected = 10,
                                  .ToolImageUnderMouse = 3};
        window.moveOver(QLatin1String(c.container));
        EXPECT_EQ(window.shownFaces(), c.faces) << c.container;
        EXPECT_EQ(window.hover.ButtonHoverFlag, c.buttonFlag) << c.container;
        EXPECT_EQ(window.hover.ArrowHoverFlag, c.arrowFlag) << c.container;
        // The indexes outlive the reset.
        EXPECT_EQ(window.hover.HoveredButtonIndex, 1) << c.container;
        EXPECT_EQ(window.hover.PressedButtonIndex, 2) << c.container;
        EXPECT_EQ(window.hover.HoveredArrowIndex, c.arrowIndex) << c.container;

        // The flags are down now: a second move sets nothing.
        window.clearFaces();
        window.moveOver(QLatin1String(c.container));
        EXPECT_EQ(window.shownFaces(), QStringList()) << c.container;
    }
    // No move touched the own-faces bar, so its reset never ran.
    EXPECT_EQ(window.ownResets, 0);
}

TEST(HoverLeaveReset, ABarWithFacesOfItsOwnRunsItsOwnResetInPlaceOfAnArrowStep) {
    ResetWindow window;
    window.hover = HoverState();
    window.hover.ButtonHoverFlag = 1;
    window.hover.ArrowHoverFlag = 1;
    window.hover.HoveredArrowIndex = 7;
    // The bar's own reset runs once and replaces the generic steps, so no flag drops and no face
    // is set.
    window.moveOver(QStringLiteral("Picture1(15)"));
    EXPECT_EQ(window.ownResets, 1);
    // The flag and the arrow are the bar's to put back.
    EXPECT_EQ(window.hover.ArrowHoverFlag, 1);
    EXPECT_EQ(window.hover.ButtonHoverFlag, 1);
    EXPECT_EQ(window.shownFaces(), QStringList());
    // The named handler for page box 15 runs the same own reset again.
    window.resets.ResetHoverOverPageBox(15);
    EXPECT_EQ(window.ownResets, 2);
}

TEST(HoverLeaveReset, TheResetHandlersReachTheContainersAddedWithTheirNames) {
    struct Case {
        const char* name;
        std::optional<LeaveReset> declared;
        std::function<void(HoverLeaveReset&)> reset;
        QStringList faces;
    };
    const QStringList image5 = {"Image5(1)=dq.dll", "Image5(2)=dh.dll"};
    const QStringList image6 = {"Image6(1)=dq.dll", "Image6(2)=dh.dll"};
    const QStringList image7 = {"Image7(1)=dq.dll", "Image7(2)=dh.dll"};
    const LeaveReset buttons6{.buttons = Buttons::Image6};
    const LeaveReset buttons7{.buttons = Buttons::Image7};
    // ResetHoverOverFrame(n) reaches Frame1(n), ResetHoverOverSettingsFrame(n) reaches Frame9(n),
    // and ResetHoverOverPageBox(n) reaches Picture1(n). Text3 is already registered by
    // ResetWindow, hence it has no declaration here.
    const Case cases[] = {
        {"Frame1(10)", buttons6, [](HoverLeaveReset& r) { r.ResetHoverOverFrame(10); }, image6},
        {"Frame1(28)", buttons7, [](HoverLeaveReset& r) { r.ResetHoverOverFrame(28); }, image7},
        {"Frame9(4)", buttons7, [](HoverLeaveReset& r) { r.ResetHoverOverSettingsFrame(4); }, image7},
        {"Frame48(0)", buttons7, [](HoverLeaveReset& r) { r.ResetHoverOverDiaryFrame(); }, image7},
        {"Frame51", buttons7, [](HoverLeaveReset& r) { r.ResetHoverOverScheduleFrame(); }, image7},
        {"Text3", std::nullopt, [](HoverLeaveReset& r) { r.ResetHoverOverDiaryText(); }, image7},
        {"Picture1(44)", LeaveReset{.buttons = Buttons::Image5},
         [](HoverLeaveReset& r) { r.ResetHoverOverPageBox(44); }, image5},
        {"Frame1(3)", std::nullopt, [](HoverLeaveReset& r) { r.ResetHoverOverFrame(3); }, {}},
        // Another index of the same array is another container.
        {"Frame9(2)", std::nullopt, [](HoverLeaveReset& r) { r.ResetHoverOverSettingsFrame(2); }, {}},
        {"Picture1(35)", std::nullopt, [](HoverLeaveReset& r) { r.ResetHoverOverPageBox(35); }, {}},
        {"an unknown name",
         std::nullopt,
         [](HoverLeaveReset& r) { r.ResetHoverOver(QStringLiteral("Frame1(99)")); },
         {}},
    };
    ResetWindow window;
    // A missing container wires nothing.
    window.resets.AddContainer(nullptr, buttons7);
    QWidget declared;
    // Declared containers are unshown children of a separate widget; they exist only so the
    // handlers have something to find by name.
    for (const Case& c : cases) {
        if (!c.declared) continue;
        auto* container = new QWidget(&declared);
        container->setObjectName(QLatin1String(c.name));
        window.resets.AddContainer(container, *c.declared);
    }
    for (const Case& c : cases) {
        window.clearFaces();
        window.hover = HoverState();
        window.hover.ButtonHoverFlag = 1;
        window.hover.HoveredButtonIndex = 1;
        window.hover.PressedButtonIndex = 2;
        c.reset(window.resets);
        EXPECT_EQ(window.shownFaces(), c.faces) << c.name;
        // Where nothing was reset, ButtonHoverFlag stays 1. That is how a miss differs from a
        // reset.
        EXPECT_EQ(window.hover.ButtonHoverFlag, c.faces.isEmpty() ? 1 : 0) << c.name;
    }
}

TEST(HoverLeaveReset, TheButtonLeftLastShowsNormalAndThePressedOnePressedAndLeft) {
    ResetWindow window;
    ImageControl* first = window.Image6[0];
    ImageControl* second = window.Image6[1];
    window.move(first);
    // A click on the hovered first button leaves it showing msup.dll.
    window.click(first);
    EXPECT_EQ(first->faceName(), QStringLiteral("msup.dll"));
    window.moveOver(QStringLiteral("Picture1(33)"));
    EXPECT_EQ(first->faceName(), QStringLiteral("dh.dll")); // normal first, then pressed-and-left
    EXPECT_TRUE(first->hasFace());
    EXPECT_EQ(window.hover.ButtonHoverFlag, 0);

    // Hovering the second shows msmove.dll. Leaving then gives it dq.dll, while the first keeps
    // the dh.dll from before.
    window.move(second);
    EXPECT_EQ(second->faceName(), QStringLiteral("msmove.dll"));
    window.moveOver(QStringLiteral("Picture1(33)"));
    EXPECT_EQ(window.shownFaces(), QStringList({"Image6(0)=dh.dll", "Image6(1)=dq.dll"}));
}

TEST(HoverLeaveReset, ThePressedFaceWithoutAHoveredIndexDependsOnTheContainer) {
    // As after a switch that forgets the indexes but keeps the flag, and a press since.
    struct Case {
        const char* container;
        QStringList faces;
    };
    // Only containers declared with pressedNeedsHoveredIndex, Frame9(0) and Picture1(33), withhold
    // the pressed face when no index is hovered. The flag drops either way.
    const Case cases[] = {
        {"Frame1(0)", {"Image5(3)=dh.dll"}},
        {"Picture1(41)", {"Image7(3)=dh.dll"}},
        {"Frame9(0)", {}},
        {"Picture1(33)", {}},
    };
    ResetWindow window;
    for (const Case& c : cases) {
        window.clearFaces();
        window.hover = HoverState();
        window.hover.ButtonHoverFlag = 1;
        window.hover.PressedButtonIndex = 3;
        window.moveOver(QLatin1String(c.container));
        EXPECT_EQ(window.shownFaces(), c.faces) << c.container;
        EXPECT_EQ(window.hover.ButtonHoverFlag, 0) << c.container;
    }
}

TEST(HoverLeaveReset, AnArrowLeftForItsContainerShowsNormalAgainAndAnIndexOfAnotherArrayNothing) {
    ResetWindow window;
    window.move(window.Image8[0]);
    EXPECT_EQ(window.Image8[0]->faceName(), QStringLiteral("arrow2.dll"));
    window.move(window.Image8[1]); // the flag is up: no face, but the index follows the mouse
    EXPECT_EQ(window.Image8[1]->faceName(), QString());
    EXPECT_EQ(window.hover.HoveredArrowIndex, 1);
    window.moveOver(QStringLiteral("Frame1(0)"));
    // Leaving resets the arrow hovered last, Image8(1), rather than the one that received the
    // hover face.
    EXPECT_EQ(window.Image8[1]->faceName(), QStringLiteral("arrow.dll"));
    EXPECT_EQ(window.hover.ArrowHoverFlag, 0);

    // A picker of the entry panel, then straight to the date range bar: Image8 has no member 12.
    window.clearFaces();
    window.move(window.Image1[12]);
    window.hover.ButtonHoverFlag = 1;
    window.hover.PressedButtonIndex = 2;
    window.moveOver(QStringLiteral("Frame1(0)"));
    // Image1(12) keeps arrow2.dll because this bar resets only Image8. Yet the arrow flag drops,
    // and pressed button 2 gets dh.dll.
    EXPECT_EQ(window.shownFaces(), QStringList({"Image1(12)=arrow2.dll", "Image5(2)=dh.dll"}));
    EXPECT_EQ(window.hover.ArrowHoverFlag, 0);
}

TEST(HoverLeaveReset, AnArrowPressedAndLetGoAnywhereShowsPressedThenItsRelease) {
    struct Case {
        const char* what;
        // A pointer to member lets each case pick which of the window's arrays holds its arrow.
        ControlArray<ImageControl> ResetWindow::*array;
        int index;
        const char* releasedFace;
    };
    const Case cases[] = {
        {"a picker of the entry panel", &ResetWindow::Image1, 10, "arrow.dll"},
        {"the diary's font list", &ResetWindow::Image1, 7, "arrow.dll"},
        {"a date button", &ResetWindow::Image8, 1, "arrow.dll"},
        // The member report's pickers release through the picker itself.
        {"a member report picker", &ResetWindow::Image2, 0, "arrow1.dll"},
    };
    ResetWindow window;
    for (const Case& c : cases) {
        window.clearFaces();
        ImageControl* arrow = (window.*c.array)[c.index];
        window.hover.ArrowHoverFlag = 0;
        window.move(arrow);
        window.press(arrow);
        EXPECT_EQ(arrow->faceName(), QStringLiteral("arrow1.dll")) << c.what;
        // The mouse is released over Frame1(3), which has no reset, so only the arrow's own
        // release handling can set its face.
        window.releaseAt(window.bare(QStringLiteral("Frame1(3)")));
        EXPECT_EQ(arrow->faceName(), QLatin1String(c.releasedFace)) << c.what;
        EXPECT_TRUE(arrow->hasFace()) << c.what;
    }
}

TEST(HoverLeaveReset, ThePlanLegendsAmongTheDateButtonsAreLeftAlone) {
    ResetWindow window;
    for (int legend : {10, 11}) {
        // Comparing whole snapshots shows that neither hovering nor clicking a legend changes any
        // part of the hover state.
        const auto before = snapshot(window.hover);
        window.move(window.Image8[legend]);
        window.click(window.Image8[legend]);
        EXPECT_EQ(window.Image8[legend]->faceName(), QStringLiteral("iplane.dll")) << legend;
        EXPECT_EQ(snapshot(window.hover), before) << legend;
    }
    // Calls naming indexes that no picture of their kind carries leave every face empty.
    window.resets.HoverDateButton(99);
    window.resets.PressMemberReportPicker(7);
    window.resets.PressToolImage(30);
    EXPECT_EQ(window.shownFaces(), QStringList());
}
