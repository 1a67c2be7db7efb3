/*
 * Drives the caption-button face logic with real mouse events on one window of Image5, Image6 and
 * Image7 pictures, with Label24 and Label17 captions laid over them. The layout tables say which
 * picture each caption index stands for, and pictureUnder turns a caption index into that picture,
 * so expectations come from the same tables the window is built from. ButtonWindow owns the
 * HoverState that CaptionButtonFaces reads and writes, and tests call reset between cases so faces
 * and state start empty. The last test builds CaptionButtonFaces with no window and calls its
 * methods directly with indexes that have no button.
 */
#include "HoverSnapshot.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "services/CaptionButtonFaces.h"
#include "support/PrintQString.h"
#include "support/TestProgramFolder.h"

#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace {

enum class Family { Image5, Image6, Image7 };

// Gives the name shownFaces writes before each index; any family other than Image5 or Image6 reads
// as Image7.
QString arrayName(Family family) {
    return family == Family::Image5   ? QStringLiteral("Image5")
           : family == Family::Image6 ? QStringLiteral("Image6")
                                      : QStringLiteral("Image7");
}

// Which caption lies over which picture on the tabs: a run of captions over a run of pictures.
struct CaptionRun {
    // Inclusive range of caption indexes; a run with equal ends, such as 27 to 27, covers one
    // caption.
    int firstCaption, lastCaption;
    Family family;
    // Picture under firstCaption; each later caption in the run lies one picture further on.
    int firstPicture;
};
// Captions in no run (0 to 5, 42 to 46, 48 to 54) name no picture; 41 and 47 both name Image6 32,
// each through a run of its own.
const CaptionRun Label24Layout[] = {
    {6, 9, Family::Image5, 0},    {10, 13, Family::Image5, 4},  {14, 26, Family::Image6, 0},
    {27, 27, Family::Image5, 8},  {28, 40, Family::Image6, 13}, {41, 41, Family::Image6, 32},
    {47, 47, Family::Image6, 32}, // stands apart from the picture it names
};
// Each Label17 caption k lies over Image7 k.
const CaptionRun Label17Layout[] = {{0, 24, Family::Image7, 0}};

// Returns the family and picture of the first run holding k: caption 30 falls in {28, 40, Image6,
// 13}, giving Image6 13 + 30 - 28 = 15. Any k outside every run, negative ones included, gives
// nullopt.
std::optional<std::pair<Family, int>> pictureUnder(const CaptionRun* begin, const CaptionRun* end, int k) {
    for (const CaptionRun* run = begin; run != end; ++run)
        if (k >= run->firstCaption && k <= run->lastCaption)
            return std::pair(run->family, run->firstPicture + k - run->firstCaption);
    return std::nullopt;
}

// Every caption button of the three families on one window, their captions lying over them as the
// tabs lay them out, with the real artwork; the mouse goes through the window as a real one would.
class ButtonWindow {
public:
    ButtonWindow() {
        // Puts the artwork in the test program folder before any button is built; the first test
        // checks through hasFace that the faces were found.
        folder.addArtwork();
        window.resize(680, 380);
        // Image5 takes row 0, Image6 0 to 25 rows 1 to 3, Image6 32 row 4, and Image7 rows 5 to 7,
        // since place adds index / 10 to the first row.
        for (int i = 0; i <= 8; ++i)
            faces.AddImage5(place(i, 0));
        for (int i = 0; i <= 25; ++i)
            faces.AddImage6(place(i, 1));
        faces.AddImage6(place(32, 1));
        for (int i = 0; i <= 24; ++i)
            faces.AddImage7(place(i, 5));

        int apart = 0; // captions over no picture go on rows of their own
        // All 55 Label24 captions are built, whether or not a picture lies under them, so presses
        // on captions over none can be checked too.
        for (int k = 0; k <= 54; ++k) {
            auto* caption = new CaptionLabel(k, &window);
            caption->setText(QStringLiteral("增加"));
            const auto under = pictureUnder(std::begin(Label24Layout), std::end(Label24Layout), k);
            // Caption 47 names Image6 32 but is set apart like the captions over none, so its
            // press has to reach that picture by its index, not by lying over it.
            if (under && k != 47) {
                lay(caption, picture(under->first, under->second));
            } else {
                // Ten per row from row 9 on, below Image7's last row: the fourth caption set apart
                // lands at x 8 + 3 * 64 = 200, y 8 + 9 * 32 = 296.
                caption->setGeometry(8 + (apart % 10) * 64, 8 + (9 + apart / 10) * 32, 26, 17);
                ++apart;
            }
            faces.ConnectLabel24(caption);
            // Kept by caption index, so tests reach caption k directly and go through the captions
            // in index order.
            Label24[k] = caption;
        }
        for (int i = 0; i <= 24; ++i) {
            auto* caption = new CaptionLabel(i, &window);
            caption->setText(QStringLiteral("保存"));
            lay(caption, Image7[i]);
            faces.ConnectLabel17(caption);
            Label17[i] = caption;
        }
        // Mouse events go to the window handle, so the window has to be shown and exposed before
        // the first one is sent.
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    ImageControl* picture(Family family, int index) {
        // Same chain as arrayName: a family other than Image5 or Image6 reads Image7.
        return (family == Family::Image5 ? Image5 : family == Family::Image6 ? Image6 : Image7)[index];
    }

    // A picture is pressed beside the caption that covers its middle.
    QPoint centre(QWidget* control) {
        const QRect area = control->rect();
        // Captions cover the picture from 16 pixels in on each side, so x 6 lands on the picture
        // itself; a caption is hit at its own centre.
        const QPoint at = qobject_cast<ImageControl*>(control) ? QPoint(6, area.center().y()) : area.center();
        return control->mapTo(&window, at);
    }
    void move(QWidget* control, QPoint offset = {}) {
        // Sent through the window handle, so the event reaches whichever widget is topmost at that
        // point, as a real pointer's would; offset shifts the point in pixels.
        QTest::mouseMove(window.windowHandle(), centre(control) + offset);
    }
    void press(QWidget* control) {
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, centre(control));
    }
    void release(QWidget* control) {
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, centre(control));
    }
    // Press and release at the same point, so the release lands on the widget that took the press.
    void click(QWidget* control) { press(control), release(control); }

    // Faces back to none and the state empty, as before the first mouse event.
    void reset() {
        for (auto* family : {&Image5, &Image6, &Image7})
            for (ImageControl* button : *family)
                button->clearFace();
        // Assigns a fresh HoverState to the same object faces was built with, so faces sees the
        // reset without being rebuilt.
        hover = HoverState();
    }
    // "Image6(3)=msdown.dll" for every picture with a face.
    QStringList shownFaces() {
        QStringList shown;
        // Goes up to 32, the highest index built, and the null check skips indexes at which the
        // family has no button.
        for (Family family : {Family::Image5, Family::Image6, Family::Image7})
            for (int i = 0; i <= 32; ++i)
                if (ImageControl* button = picture(family, i); button && !button->faceName().isEmpty())
                    shown
                        << QStringLiteral("%1(%2)=%3").arg(arrayName(family)).arg(i).arg(button->faceName());
        return shown;
    }

    TestProgramFolder folder;
    HoverState hover;
    ControlArray<ImageControl> Image5, Image6, Image7;
    PictureBox window{-1, nullptr};
    // Declared after hover and the three arrays it takes, as members are built in declaration
    // order.
    CaptionButtonFaces faces{hover, Image5, Image6, Image7};
    std::map<int, CaptionLabel*> Label24, Label17;

private:
    // Ten pictures per row, 64 pixels apart, rows 32 pixels apart: Image6 32 with first row 1 goes
    // to x 8 + 2 * 64 = 136, y 8 + (1 + 3) * 32 = 136.
    ImageControl* place(int index, int firstRow) {
        auto* button = new ImageControl(index, &window);
        PlaceInTwips(button, TwipsFromPixels(8 + (index % 10) * 64),
                     TwipsFromPixels(8 + (firstRow + index / 10) * 32), 870, 375);
        return button;
    }
    // A caption over the middle of its picture, lying on top of it.
    void lay(CaptionLabel* caption, ImageControl* under) {
        // raise puts the caption above the picture in stacking order, so a point inside the
        // caption's rectangle reaches the caption, not the picture.
        caption->setGeometry(under->geometry().adjusted(16, 4, -16, -4));
        caption->raise();
    }
};

// What a picture shows right after each event of one click on a control, the click's command last.
template <class Control>
QStringList faceSequence(ButtonWindow& window, Control* control, ImageControl* picture) {
    QStringList seen;
    // Reads the picture's face when each signal fires; Qt calls the slots of one signal in the
    // order they were connected, so these run after any slot connected while the window was built.
    const auto record = [&seen, picture](const char* event) {
        seen << QStringLiteral("%1 %2").arg(QLatin1String(event), picture->faceName());
    };
    const QList<QMetaObject::Connection> connections = {
        QObject::connect(control, &Control::mouseDown, [&] { record("down"); }),
        QObject::connect(control, &Control::mouseUp, [&] { record("up"); }),
        QObject::connect(control, &Control::clicked, [&] { record("command"); }),
    };
    window.click(control);
    // The lambdas hold seen by reference and the window outlives this call, so they are
    // disconnected before seen goes; left connected they would also record later clicks.
    for (const auto& connection : connections)
        QObject::disconnect(connection);
    return seen;
}

} // namespace

TEST(CaptionButtonFaces, AClickShowsThePressedAndReleasedFacesOfItsFamilyBeforeTheCommandRuns) {
    using enum Family;
    enum Kind { Picture, Caption24, Caption17 };
    struct Case {
        const char* what;
        Kind kind;
        int control;
        Family family;
        int picture;
        QStringList expected;
    };
    // The sequence when the release puts back the up face, and below it the one when the picture
    // keeps its down face through release and command.
    const QStringList releases = {"down msdown.dll", "up msup.dll", "command msup.dll"};
    const QStringList staysPressed = {"down msdown.dll", "up msdown.dll", "command msdown.dll"};
    const Case cases[] = {
        {"增加 of the income major categories", Caption24, 14, Image6, 0, releases},
        {"an Image6 picture", Picture, 0, Image6, 0, releases},
        {"an Image5 picture", Picture, 4, Image5, 4, staysPressed},
        {"a bookkeeping caption", Caption24, 10, Image5, 4, releases},
        {"刷新 of the transaction report", Caption24, 27, Image5, 8, releases},
        {"an Image7 picture", Picture, 0, Image7, 0, staysPressed},
        {"a Label17 caption", Caption17, 3, Image7, 3, releases},
        {"the first 刷新 of the debt report", Caption24, 41, Image6, 32, staysPressed},
        {"the second 刷新 of the debt report", Caption24, 47, Image6, 32, releases},
    };
    ButtonWindow window;
    for (const Case& c : cases) {
        // One window serves every case, so each starts from no faces and a fresh hover state.
        window.reset();
        ImageControl* picture = window.picture(c.family, c.picture);
        QStringList seen;
        if (c.kind == Picture)
            seen = faceSequence(window, picture, picture);
        else
            seen = faceSequence(window, (c.kind == Caption24 ? window.Label24 : window.Label17)[c.control],
                                picture);
        EXPECT_EQ(seen, c.expected) << c.what;
        // The press leaves the picture's index, not the caption's: caption 14 leaves 0.
        EXPECT_EQ(window.hover.PressedButtonIndex, c.picture) << c.what;
        EXPECT_TRUE(picture->hasFace()) << c.what; // the artwork was found
        // Only the clicked picture shows a face; shownFaces lists every picture whose face name is
        // not empty.
        EXPECT_EQ(window.shownFaces().size(), 1) << c.what;
    }
}

TEST(CaptionButtonFaces, APressOnACaptionActsOnThePictureUnderItAndCaptionsOverNoneChangeNothing) {
    ButtonWindow window;
    const auto check = [&](const std::map<int, CaptionLabel*>& captions, const CaptionRun* begin,
                           const CaptionRun* end, const char* name) {
        for (const auto& [k, caption] : captions) {
            window.reset();
            window.hover.PressedButtonIndex = 99; // names no button
            window.press(caption);
            // The expectation comes from the table the window was laid out by: caption 30 expects
            // Image6(15)=msdown.dll, while captions 0 to 5 expect no face and 99 left in place.
            const auto under = pictureUnder(begin, end, k);
            if (under) {
                const QString pressed =
                    QStringLiteral("%1(%2)=msdown.dll").arg(arrayName(under->first)).arg(under->second);
                EXPECT_EQ(window.shownFaces(), QStringList(pressed)) << name << " " << k;
                EXPECT_EQ(window.hover.PressedButtonIndex, under->second) << name << " " << k;
            } else {
                EXPECT_EQ(window.shownFaces(), QStringList()) << name << " " << k;
                EXPECT_EQ(window.hover.PressedButtonIndex, 99) << name << " " << k;
            }
            // Released before the next caption, so the next press starts with no button held.
            window.release(caption);
        }
    };
    check(window.Label24, std::begin(Label24Layout), std::end(Label24Layout), "Label24");
    // Label17 has a single run covering 0 to 24, so every Label17 caption names a picture.
    check(window.Label17, std::begin(Label17Layout), std::end(Label17Layout), "Label17");
}

TEST(CaptionButtonFaces, APressGivesTheButtonPressedBeforeItsNormalFaceOnlyWhereItsFamilySaysSo) {
    using enum Family;
    enum Kind { Picture, Caption24, Caption17 };
    struct Control {
        Kind kind;
        Family family; // of a picture
        int index;
    };
    struct Case {
        const char* what;
        Control first, second;
        Family family; // of the first picture
        int firstPicture;
        const char* firstFace; // after the second click
        int pressed;           // PressedButtonIndex after the second click
    };
    // In the last case caption 42 names no picture, so the index 1 left by the first click stands.
    const Case cases[] = {
        {"Image6 1, then 增加 over Image6 0",
         {Picture, Image6, 1},
         {Caption24, Image6, 14},
         Image6,
         1,
         "dq.dll",
         0},
        {"Image5 4, then Image5 5", {Picture, Image5, 4}, {Picture, Image5, 5}, Image5, 4, "msdown.dll", 5},
        {"Image5 0, then a caption over Image5 4",
         {Picture, Image5, 0},
         {Caption24, Image5, 10},
         Image5,
         0,
         "dq.dll",
         4},
        {"Image5 0, then 刷新 27", {Picture, Image5, 0}, {Caption24, Image5, 27}, Image5, 0, "msdown.dll", 8},
        {"Image7 0, then Image7 1", {Picture, Image7, 0}, {Picture, Image7, 1}, Image7, 0, "dq.dll", 1},
        {"Image7 0, then Label17 1", {Picture, Image7, 0}, {Caption17, Image7, 1}, Image7, 0, "dq.dll", 1},
        {"Label17 2, then Image7 1", {Caption17, Image7, 2}, {Picture, Image7, 1}, Image7, 2, "dq.dll", 1},
        {"Image6 1, then Image6 2", {Picture, Image6, 1}, {Picture, Image6, 2}, Image6, 1, "msup.dll", 2},
        {"Image6 12, then 刷新 41",
         {Picture, Image6, 12},
         {Caption24, Image6, 41},
         Image6,
         12,
         "msup.dll",
         32},
        {"Image6 1, then 刷新 47", {Picture, Image6, 1}, {Caption24, Image6, 47}, Image6, 1, "msup.dll", 32},
        {"Image6 1, then the statistics label 42",
         {Picture, Image6, 1},
         {Caption24, Image6, 42},
         Image6,
         1,
         "msup.dll",
         1},
    };
    ButtonWindow window;
    const auto widget = [&](const Control& control) -> QWidget* {
        switch (control.kind) {
        case Picture:
            return window.picture(control.family, control.index);
        case Caption24:
            return window.Label24[control.index];
        case Caption17:
            return window.Label17[control.index];
        }
        return nullptr;
    };
    for (const Case& c : cases) {
        // Only the first click follows a reset; the second sees whatever faces and hover state the
        // first left.
        window.reset();
        window.click(widget(c.first));
        window.click(widget(c.second));
        // Checks the first picture after both clicks and the index the second click left pressed:
        // a caption gives its picture's index, so caption 41 gives 32.
        EXPECT_EQ(window.picture(c.family, c.firstPicture)->faceName(), QLatin1String(c.firstFace)) << c.what;
        EXPECT_EQ(window.hover.PressedButtonIndex, c.pressed) << c.what;
    }
}

TEST(CaptionButtonFaces, OnlyTheFirstButtonHoveredAfterAResetShowsItsHoveredFaceAndEveryButtonHasTheHand) {
    ButtonWindow window;
    // A freshly built window with no reset, so this is the first hover since it was made.
    window.move(window.Image6[0]);
    EXPECT_EQ(window.shownFaces(), QStringList("Image6(0)=msmove.dll"));
    EXPECT_EQ(window.hover.ButtonHoverFlag, 1);
    EXPECT_EQ(window.hover.HoveredButtonIndex, 0);

    // Straight on to the neighbouring button, its caption, and a button of another family.
    window.move(window.Label24[15]);
    window.move(window.Image6[1]);
    window.move(window.Image7[4]);
    // None of the three moves changed a face or the hovered index while the flag stayed raised.
    EXPECT_EQ(window.shownFaces(), QStringList("Image6(0)=msmove.dll"));
    EXPECT_EQ(window.hover.HoveredButtonIndex, 0);

    // Once a container's reset has lowered the flag, the next button takes its hovered face.
    window.hover.ButtonHoverFlag = 0;
    window.move(window.Label17[4]);
    EXPECT_EQ(window.hover.ButtonHoverFlag, 0); // a caption only shows the hand
    // Two pixels right of the earlier move to this picture, so the pointer is sent to a position
    // it is not already at.
    window.move(window.Image7[4], {2, 0});
    EXPECT_EQ(window.Image7[4]->faceName(), QStringLiteral("msmove.dll"));
    EXPECT_EQ(window.hover.HoveredButtonIndex, 4);

    // Collects the indexes of buttons and captions whose cursor is not the pointing hand; any
    // entry fails the check below.
    QStringList withoutHand;
    for (auto* family : {&window.Image5, &window.Image6, &window.Image7})
        for (ImageControl* button : *family)
            if (button->cursor().shape() != Qt::PointingHandCursor)
                withoutHand << QString::number(button->index());
    for (const auto* captions : {&window.Label24, &window.Label17})
        for (const auto& [k, caption] : *captions)
            if (caption->cursor().shape() != Qt::PointingHandCursor) withoutHand << QString::number(k);
    EXPECT_EQ(withoutHand, QStringList()); // the field caption 时间, Label24 0, included
}

TEST(CaptionButtonFaces, ButtonsNotYetBuiltOrForgottenByASwitchChangeNothing) {
    // Built with no window, holding only Image6 0 to 2, so any other index has no button.
    HoverState hover;
    ControlArray<ImageControl> Image5, Image6, Image7;
    QWidget page;
    CaptionButtonFaces faces(hover, Image5, Image6, Image7);
    for (int i = 0; i <= 2; ++i)
        faces.AddImage6(new ImageControl(i, &page));

    // Caption 14 names Image6 0, so a press and release leave its up face.
    faces.PressLabel24Caption(14);
    faces.ReleaseLabel24Caption(14);
    EXPECT_EQ(Image6[0]->faceName(), QStringLiteral("msup.dll"));
    // A double click whose command switched the tab: the switch forgets the index, and the second
    // press and release come after it.
    HoverReset{.clearButtonIndexes = true, .buttonFlagToZero = true}.applyTo(hover);
    Image6[0]->clearFace();
    // After the reset no index is held as pressed, so neither release puts a face back on Image6
    // 0.
    faces.ReleaseLabel24Caption(14);
    faces.ReleaseCategoryAccountBorrowingButton(0);
    EXPECT_EQ(Image6[0]->faceName(), QString());

    // Image6 1 is pressed before the snapshot, so the calls that follow are shown to leave a held
    // press as they found it.
    faces.PressCategoryAccountBorrowingButton(1);
    const auto before = snapshot(hover);
    faces.PressLabel24Caption(20); // over Image6 6, not built
    faces.PressLabel17Caption(3);  // no Image7 at all
    faces.PressLendingPlanningMemberButton(-1);
    faces.PressBookkeepingButton(9);
    faces.HoverBookkeepingButton(0);
    faces.HoverCategoryAccountBorrowingButton(7);
    faces.PressLabel24Caption(-5);
    faces.PressLabel24Caption(1000);
    faces.ReleaseLabel24Caption(6); // Image5 1 names nothing
    faces.ReleaseLabel17Caption(0);
    // None of those calls changed the hover state, the down face of Image6 1 or the blank face of
    // Image6 2.
    EXPECT_EQ(snapshot(hover), before);
    EXPECT_EQ(Image6[1]->faceName(), QStringLiteral("msdown.dll"));
    EXPECT_EQ(Image6[2]->faceName(), QString());

    ControlArray<ImageControl> Image9;
    // No expectation follows: the test holds as long as these calls on an empty array with
    // out-of-range indexes return.
    CaptionButtonFaces::PressChartButton(Image9, 3);
    CaptionButtonFaces::ReleaseChartCaption(Image9, -1);
}
