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

const char* const ToolNormalFaces[] = {"B.dll", "I.dll", "U.dll", "color.dll", "中.dll", "右.dll", "左.dll"};

// Containers of several kinds, each 200 by 120 pixels with its pictures along its top, on one window
// with the real artwork; the mouse goes through the window as a real one would. Each container's
// bottom right corner is bare background.
class ResetWindow {
public:
    ResetWindow() {
        folder.addArtwork();
        window.resize(860, 400);

        QWidget* accounts = container(new PictureBox(33, &window), "Picture1(33)", 0, 0);
        for (int i = 0; i <= 3; ++i)
            buttons.AddImage6(button(i, accounts, i));
        QWidget* transactionBar = container(new QWidget(&window), "Frame1(0)", 1, 0);
        for (int i = 0; i <= 3; ++i)
            buttons.AddImage5(button(i, transactionBar, i));
        for (int i = 0; i <= 1; ++i)
            dates.Register(arrow(i, transactionBar, i, 1), box(transactionBar));
        QWidget* exportQuery = container(new QFrame(&window), "Frame9(0)", 2, 0);
        for (int i = 0; i <= 3; ++i)
            buttons.AddImage7(button(i, exportQuery, i));
        for (int i = 4; i <= 5; ++i)
            dates.Register(arrow(i, exportQuery, i - 4, 1), box(exportQuery));
        container(new QTextEdit(&window), "Text3", 3, 0);

        QWidget* memberBar = container(new QWidget(&window), "Frame1(41)", 0, 1);
        for (int i = 0; i <= 2; ++i)
            resets.AddImage2(arrow(i, memberBar, i, 0));
        QWidget* diaryBar = container(new PictureBox(15, &window), "Picture1(15)", 1, 1);
        for (int i = 0; i <= 9; ++i)
            resets.AddImage1(arrow(i, diaryBar, i % 5, i / 5));
        QWidget* entryPanel = container(new PictureBox(20, &window), "Picture1(20)", 2, 1);
        for (int i = 10; i <= 14; ++i)
            resets.AddImage1(arrow(i, entryPanel, i - 10, 0));
        QWidget* expensePlan = container(new PictureBox(41, &window), "Picture1(41)", 3, 1);
        for (int i = 10; i <= 11; ++i) {
            ImageControl* legend = arrow(i, expensePlan, i - 10, 0);
            legend->setFace(QStringLiteral("iplane.dll"));
            dates.AddLegend(legend);
        }

        container(new QWidget(&window), "Frame1(3)", 0, 2);
        container(new PictureBox(30, &window), "Picture1(30)", 1, 2);

        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // A bare point of the container; successive calls give different points, so that each is a move.
    QPoint bare(const QString& name) {
        QWidget* box = containers.at(name);
        ++moves;
        return box->mapTo(&window, QPoint(190 - moves % 20, 110 - moves % 10));
    }
    void moveOver(const QString& name) { QTest::mouseMove(window.windowHandle(), bare(name)); }
    QPoint centre(QWidget* control) { return control->mapTo(&window, control->rect().center()); }
    void move(QWidget* control) { QTest::mouseMove(window.windowHandle(), centre(control)); }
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
        for (auto* array : {&Image1, &Image2, &Image5, &Image6, &Image7, &Image8})
            for (ImageControl* picture : *array)
                if (picture->faceName() != QStringLiteral("iplane.dll")) picture->clearFace();
    }
    // "Image6(2)=dh.dll" for every picture showing a face, the legends left out.
    QStringList shownFaces() const {
        QStringList shown;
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
    HoverState hover;
    ControlArray<ImageControl> Image1, Image2, Image5, Image6, Image7, Image8;
    QWidget window;
    CaptionButtonFaces buttons{hover, Image5, Image6, Image7};
    HoverLeaveReset resets{hover, Image5, Image6, Image7, Image1, Image2, Image8};
    DatePickerTargets targets;
    PickerOpenFlagSet flags;
    DatePicker picker{targets, flags, &window};
    DateButtons dates{Image8, resets, picker, targets};
    std::map<QString, QWidget*> containers;

private:
    QWidget* container(QWidget* box, const char* name, int column, int row) {
        box->setGeometry(10 + column * 210, 10 + row * 130, 200, 120);
        containers[QLatin1String(name)] = box;
        box->setObjectName(QLatin1String(name));
        resets.AddContainer(box);
        return box;
    }
    ImageControl* button(int index, QWidget* parent, int slot) {
        auto* picture = new ImageControl(index, parent);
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
        PlaceInTwips(picture, TwipsFromPixels(4 + column * 24), TwipsFromPixels(4 + row * 24), 240, 240);
        return picture;
    }

    int moves = 0;
};

} // namespace

TEST(HoverLeaveReset, EachContainerRestoresTheArraysItsNameStandsFor) {
    struct Case {
        const char* container;
        int arrowIndex;
        QStringList faces;
        int buttonFlag, arrowFlag; // after the move
    };
    const Case cases[] = {
        {"Picture1(33)", 1, {"Image6(1)=dq.dll", "Image6(2)=dh.dll"}, 0, 1},
        {"Frame1(0)", 1, {"Image5(1)=dq.dll", "Image5(2)=dh.dll", "Image8(1)=arrow.dll"}, 0, 0},
        {"Frame9(0)", 4, {"Image7(1)=dq.dll", "Image7(2)=dh.dll", "Image8(4)=arrow.dll"}, 0, 0},
        {"Text3", 1, {"Image7(1)=dq.dll", "Image7(2)=dh.dll"}, 0, 1},
        {"Frame1(41)", 2, {"Image2(2)=arrow.dll", "Image7(1)=dq.dll", "Image7(2)=dh.dll"}, 0, 0},
        {"Picture1(20)", 12, {"Image1(12)=arrow.dll", "Image5(1)=dq.dll", "Image5(2)=dh.dll"}, 0, 0},
        {"Picture1(41)", 1, {"Image7(1)=dq.dll", "Image7(2)=dh.dll"}, 0, 1},
        // The diary bar puts back the tool last under the mouse, not the arrays.
        {"Picture1(15)", 1, {"Image1(3)=color.dll"}, 1, 0},
        // Without a reset.
        {"Frame1(3)", 1, {}, 1, 1},
        {"Picture1(30)", 1, {}, 1, 1},
    };
    ResetWindow window;
    for (const Case& c : cases) {
        window.clearFaces();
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
}

TEST(HoverLeaveReset, TheResetHandlersReachTheContainersOfTheirNames) {
    struct Case {
        const char* what;
        std::function<void(HoverLeaveReset&)> reset;
        QStringList faces;
    };
    const QStringList image5 = {"Image5(1)=dq.dll", "Image5(2)=dh.dll"};
    const QStringList image6 = {"Image6(1)=dq.dll", "Image6(2)=dh.dll"};
    const QStringList image7 = {"Image7(1)=dq.dll", "Image7(2)=dh.dll"};
    const Case cases[] = {
        {"Frame1(10)", [](HoverLeaveReset& r) { r.ResetHoverOverFrame(10); }, image6},
        {"Frame1(28)", [](HoverLeaveReset& r) { r.ResetHoverOverFrame(28); }, image7},
        {"Frame9(4)", [](HoverLeaveReset& r) { r.ResetHoverOverSettingsFrame(4); }, image7},
        {"Frame48(0)", [](HoverLeaveReset& r) { r.ResetHoverOverDiaryFrame(); }, image7},
        {"Frame51", [](HoverLeaveReset& r) { r.ResetHoverOverScheduleFrame(); }, image7},
        {"Text3", [](HoverLeaveReset& r) { r.ResetHoverOverDiaryText(); }, image7},
        {"Picture1(44)", [](HoverLeaveReset& r) { r.ResetHoverOverPageBox(44); }, image5},
        {"Frame1(3)", [](HoverLeaveReset& r) { r.ResetHoverOverFrame(3); }, {}},
        {"Frame9(2)", [](HoverLeaveReset& r) { r.ResetHoverOverSettingsFrame(2); }, {}},
        {"Picture1(35)", [](HoverLeaveReset& r) { r.ResetHoverOverPageBox(35); }, {}},
        {"an unknown name", [](HoverLeaveReset& r) { r.ResetHoverOver(QStringLiteral("Frame1(99)")); }, {}},
    };
    ResetWindow window;
    // A missing container wires nothing.
    window.resets.AddContainer(nullptr);
    for (const Case& c : cases) {
        window.clearFaces();
        window.hover = HoverState();
        window.hover.ButtonHoverFlag = 1;
        window.hover.HoveredButtonIndex = 1;
        window.hover.PressedButtonIndex = 2;
        c.reset(window.resets);
        EXPECT_EQ(window.shownFaces(), c.faces) << c.what;
        EXPECT_EQ(window.hover.ButtonHoverFlag, c.faces.isEmpty() ? 1 : 0) << c.what;
    }
}

TEST(HoverLeaveReset, TheButtonLeftLastShowsNormalAndThePressedOnePressedAndLeft) {
    ResetWindow window;
    ImageControl* first = window.Image6[0];
    ImageControl* second = window.Image6[1];
    window.move(first);
    window.click(first);
    EXPECT_EQ(first->faceName(), QStringLiteral("msup.dll"));
    window.moveOver(QStringLiteral("Picture1(33)"));
    EXPECT_EQ(first->faceName(), QStringLiteral("dh.dll")); // normal first, then pressed-and-left
    EXPECT_TRUE(first->hasFace());
    EXPECT_EQ(window.hover.ButtonHoverFlag, 0);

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
    EXPECT_EQ(window.Image8[1]->faceName(), QStringLiteral("arrow.dll"));
    EXPECT_EQ(window.hover.ArrowHoverFlag, 0);

    // A picker of the entry panel, then straight to the date range bar: Image8 has no member 12.
    window.clearFaces();
    window.move(window.Image1[12]);
    window.hover.ButtonHoverFlag = 1;
    window.hover.PressedButtonIndex = 2;
    window.moveOver(QStringLiteral("Frame1(0)"));
    EXPECT_EQ(window.shownFaces(), QStringList({"Image1(12)=arrow2.dll", "Image5(2)=dh.dll"}));
    EXPECT_EQ(window.hover.ArrowHoverFlag, 0);
}

TEST(HoverLeaveReset, AnArrowPressedAndLetGoAnywhereShowsPressedThenItsRelease) {
    struct Case {
        const char* what;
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
        window.releaseAt(window.bare(QStringLiteral("Frame1(3)")));
        EXPECT_EQ(arrow->faceName(), QLatin1String(c.releasedFace)) << c.what;
        EXPECT_TRUE(arrow->hasFace()) << c.what;
    }
}

TEST(HoverLeaveReset, ThePlanLegendsAmongTheDateButtonsAreLeftAlone) {
    ResetWindow window;
    for (int legend : {10, 11}) {
        const auto before = snapshot(window.hover);
        window.move(window.Image8[legend]);
        window.click(window.Image8[legend]);
        EXPECT_EQ(window.Image8[legend]->faceName(), QStringLiteral("iplane.dll")) << legend;
        EXPECT_EQ(snapshot(window.hover), before) << legend;
    }
    window.resets.HoverDateButton(99);
    window.resets.PressMemberReportPicker(7);
    window.resets.PressToolImage(30);
    EXPECT_EQ(window.shownFaces(), QStringList());
}

TEST(HoverLeaveReset, ABoldToolPressedStaysSelectedAndTheToolLeftGoesBackToNormal) {
    ResetWindow window;
    window.hover.DiaryToolSelected = 10; // as the tools page opens
    window.hover.HoveredArrowIndex = 0;
    ImageControl* bold = window.Image1[0];
    ImageControl* italic = window.Image1[1];

    window.move(bold);
    EXPECT_EQ(bold->faceName(), QStringLiteral("B move.dll"));
    EXPECT_EQ(window.hover.ToolImageUnderMouse, 0);
    EXPECT_EQ(window.hover.HoveredArrowIndex, 0);
    window.press(bold);
    EXPECT_EQ(window.hover.DiaryToolSelected, 0);
    EXPECT_EQ(bold->faceName(), QStringLiteral("B down.dll"));
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(window.Image1[k]->faceName(), QString::fromUtf8(ToolNormalFaces[k])) << k;
    window.releaseAt(window.centre(bold));
    EXPECT_EQ(bold->faceName(), QStringLiteral("B up.dll"));
    window.moveOver(QStringLiteral("Picture1(15)"));
    EXPECT_EQ(bold->faceName(), QStringLiteral("B up.dll"));
    EXPECT_EQ(window.hover.ArrowHoverFlag, 0);

    // From the italic tool onto the bar while bold is selected: the tools in between keep what they show.
    window.move(italic);
    EXPECT_EQ(italic->faceName(), QStringLiteral("I move.dll"));
    window.clearFaces();
    window.moveOver(QStringLiteral("Picture1(15)"));
    EXPECT_EQ(window.shownFaces(), QStringList({"Image1(0)=B up.dll", "Image1(1)=I.dll"}));
    EXPECT_TRUE(italic->hasFace());
}

TEST(HoverLeaveReset, APickerPressedOnAnotherPageUnselectsEveryFormatTool) {
    ResetWindow window;
    window.click(window.Image1[0]);
    window.press(window.Image1[10]);
    EXPECT_EQ(window.hover.DiaryToolSelected, 10);
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(window.Image1[k]->faceName(), QString::fromUtf8(ToolNormalFaces[k])) << k;
    EXPECT_EQ(window.Image1[10]->faceName(), QStringLiteral("arrow1.dll"));
    window.releaseAt(window.centre(window.Image1[10]));
    EXPECT_EQ(window.Image1[10]->faceName(), QStringLiteral("arrow.dll"));
}

TEST(HoverLeaveReset, TheFontSizeButtonsHaveNoHoveredFaceButPressedAndReleasedOnes) {
    struct Case {
        int index;
        const char* pressed;
        const char* released;
    };
    const Case cases[] = {{8, "upmd.dll", "uptowoard.dll"}, {9, "dmd.dll", "dtowoard.dll"}};
    ResetWindow window;
    for (const Case& c : cases) {
        window.clearFaces();
        ImageControl* button = window.Image1[c.index];
        window.move(button);
        EXPECT_EQ(button->faceName(), QString()) << c.index;
        EXPECT_EQ(window.hover.ToolImageUnderMouse, c.index);
        EXPECT_EQ(window.hover.ArrowHoverFlag, 0) << c.index;
        window.press(button);
        EXPECT_EQ(button->faceName(), QLatin1String(c.pressed)) << c.index;
        window.releaseAt(window.centre(button));
        EXPECT_EQ(button->faceName(), QLatin1String(c.released)) << c.index;
        EXPECT_TRUE(button->hasFace()) << c.index;
    }
}

TEST(HoverLeaveReset, TheFontListArrowLeftForTheBarShowsNormalOnceAnArrowWasHovered) {
    ResetWindow window;
    // Right after the tools page opens the arrow index is 0, which names no arrow of the bar.
    window.hover.ArrowHoverFlag = 1;
    window.hover.HoveredArrowIndex = 0;
    window.hover.DiaryToolSelected = 10;
    window.hover.ToolImageUnderMouse = 7;
    window.moveOver(QStringLiteral("Picture1(15)"));
    EXPECT_EQ(window.shownFaces(), QStringList());
    EXPECT_EQ(window.hover.ArrowHoverFlag, 0);

    window.move(window.Image1[7]);
    EXPECT_EQ(window.Image1[7]->faceName(), QStringLiteral("arrow2.dll"));
    EXPECT_EQ(window.hover.HoveredArrowIndex, 7);
    window.moveOver(QStringLiteral("Picture1(15)"));
    EXPECT_EQ(window.shownFaces(), QStringList("Image1(7)=arrow.dll"));
}
