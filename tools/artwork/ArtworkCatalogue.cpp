/*
 * Builds the list of every picture entry: file name, where it goes, how it is encoded, and a
 * function that draws it on demand. Nothing is drawn while the list is built; each entry's draw
 * function runs only when a caller invokes it, for example to encode or check the file. `picture`
 * wraps a one-image drawing as a PNG entry, and `addDiaryTool` adds the four faces of one diary
 * tool. Entries appear in the order they are appended in `all`.
 */
#include "ArtworkCatalogue.h"

#include "ButtonArtwork.h"
#include "DesktopArtwork.h"
#include "DiaryToolArtwork.h"
#include "FaceLook.h"
#include "IconArtwork.h"
#include "LegendArtwork.h"
#include "LoginArtwork.h"
#include "MainWindowArtwork.h"
#include "PageArtwork.h"
#include "SplashArtwork.h"
#include "TitleBarArtwork.h"

namespace ArtworkCatalogue {

namespace {

// Wraps a drawing that makes one image into the list form `Artwork::draw` expects, always with PNG
// encoding. `draw` is captured by value, so the entry keeps its own function and can be called
// long after this returns.
Artwork picture(const QString& name, std::function<QImage()> draw,
                Destination destination = Destination::ProgramFolder) {
    // The brace order follows the fields of `Artwork`: name, destination, encoding, draw.
    return {name, destination, Encoding::Png, [draw] { return QList<QImage>{draw()}; }};
}

// Adds four entries per tool, one for each face. `which` is captured by value so each lambda still
// draws the right tool when called later. For stem "B" the names are "B.dll", "B move.dll", "B
// down.dll" and "B up.dll".
void addDiaryTool(QList<Artwork>& list, const QString& stem, DiaryToolArtwork::Tool which) {
    // The program reads a tool's four faces as its stem followed by these endings.
    list << picture(stem + QStringLiteral(".dll"),
                    [which] { return DiaryToolArtwork::tool(which, FaceLooks::flat()); });
    list << picture(stem + QStringLiteral(" move.dll"),
                    [which] { return DiaryToolArtwork::tool(which, FaceLooks::hovered()); });
    list << picture(stem + QStringLiteral(" down.dll"),
                    [which] { return DiaryToolArtwork::tool(which, FaceLooks::pressed()); });
    // The "up" ending carries the switched-on face, not the released face the caption buttons use.
    list << picture(stem + QStringLiteral(" up.dll"),
                    [which] { return DiaryToolArtwork::tool(which, FaceLooks::switchedOn()); });
}

} // namespace

// Builds a fresh list of 60 entries on every call: 32 single pictures, seven diary tools of four
// faces each, an icon and an animation.
QList<Artwork> all() {
    using namespace ButtonArtwork;
    QList<Artwork> list;

    list << picture(QStringLiteral("surface.dll"), MainWindowArtwork::surface);
    list << picture(QStringLiteral("logo1.dll"), MainWindowArtwork::logo);
    list << picture(QStringLiteral("djd.dll"), MainWindowArtwork::navigationMarker);
    list << picture(QStringLiteral("frame.dll"), PageArtwork::page);
    list << picture(QStringLiteral("ce.dll"), PageArtwork::selectedTab);
    list << picture(QStringLiteral("ce1.dll"), PageArtwork::otherTab);
    // `DesktopArtwork::page` is listed twice: here as a PNG in the program folder, and further
    // down as a pixel picture for the window layout.
    list << picture(QStringLiteral("zm.dll"), DesktopArtwork::page);
    list << picture(QStringLiteral("tercle.dll"), PageArtwork::detailPanel);

    // Five caption-button faces, each drawn by one function that differs only in its `FaceLook`.
    list << picture(QStringLiteral("dq.dll"), [] { return captionButton(FaceLooks::resting()); });
    list << picture(QStringLiteral("msmove.dll"), [] { return captionButton(FaceLooks::hovered()); });
    list << picture(QStringLiteral("msdown.dll"), [] { return captionButton(FaceLooks::pressed()); });
    list << picture(QStringLiteral("msup.dll"), [] { return captionButton(FaceLooks::released()); });
    list << picture(QStringLiteral("dh.dll"), [] { return captionButton(FaceLooks::lastPressed()); });

    // Chart buttons have no hovered face; the released face is also their face at rest.
    list << picture(QStringLiteral("dat.dll"), [] { return chartButton(FaceLooks::resting()); });
    // The pressed chart-button face.
    list << picture(QStringLiteral("daa.dll"), [] { return chartButton(FaceLooks::pressed()); });

    // The pressed arrow also marks a picker whose list is open, so it points the way the list closes.
    list << picture(QStringLiteral("arrow.dll"), [] { return arrow(FaceLooks::resting(), false); });
    list << picture(QStringLiteral("arrow2.dll"), [] { return arrow(FaceLooks::hovered(), false); });
    // Only the pressed arrow has `pointingUp` set to true; the resting and hovered arrows both
    // point down.
    list << picture(QStringLiteral("arrow1.dll"), [] { return arrow(FaceLooks::pressed(), true); });

    // The first two entries draw the upward step, resting then pressed; the last two draw the
    // downward step.
    list << picture(QStringLiteral("uptowoard.dll"), [] { return sizeStep(FaceLooks::resting(), true); });
    list << picture(QStringLiteral("upmd.dll"), [] { return sizeStep(FaceLooks::pressed(), true); });
    list << picture(QStringLiteral("dtowoard.dll"), [] { return sizeStep(FaceLooks::resting(), false); });
    list << picture(QStringLiteral("dmd.dll"), [] { return sizeStep(FaceLooks::pressed(), false); });

    addDiaryTool(list, QStringLiteral("B"), DiaryToolArtwork::Tool::Bold);
    addDiaryTool(list, QStringLiteral("I"), DiaryToolArtwork::Tool::Italic);
    addDiaryTool(list, QStringLiteral("U"), DiaryToolArtwork::Tool::Underline);
    addDiaryTool(list, QStringLiteral("color"), DiaryToolArtwork::Tool::Colour);
    addDiaryTool(list, QStringLiteral("中"), DiaryToolArtwork::Tool::Centre);
    addDiaryTool(list, QStringLiteral("右"), DiaryToolArtwork::Tool::Right);
    addDiaryTool(list, QStringLiteral("左"), DiaryToolArtwork::Tool::Left);

    list << picture(QStringLiteral("iplane.dll"), LegendArtwork::plan);
    list << picture(QStringLiteral("income.dll"), LegendArtwork::account);
    list << picture(QStringLiteral("lence.dll"), LegendArtwork::debt);

    // `IconArtwork::sizes` already returns a list of images, so it becomes the draw function
    // directly; `picture` cannot be used because it always sets PNG.
    list << Artwork{QStringLiteral("图标文件.ico"), Destination::ProgramFolder, Encoding::Icon,
                    IconArtwork::sizes};
    list << Artwork{QStringLiteral("start.gif"), Destination::ProgramFolder, Encoding::AnimatedGif,
                    SplashArtwork::frames};

    // Built by hand rather than with `picture`, which always chooses PNG encoding.
    list << Artwork{QStringLiteral("login-window.pixels"), Destination::WindowLayout, Encoding::Pixels,
                    [] { return QList<QImage>{LoginArtwork::background()}; }};
    list << Artwork{QStringLiteral("desktop-page.pixels"), Destination::WindowLayout, Encoding::Pixels,
                    [] { return QList<QImage>{DesktopArtwork::page()}; }};
    // `picture` with its destination overridden: still PNG, but for the window layout.
    list << picture(QStringLiteral("member-legend.png"), LegendArtwork::member, Destination::WindowLayout);
    list << picture(QStringLiteral("title-bar.png"), TitleBarArtwork::strip, Destination::WindowLayout);
    list << picture(QStringLiteral("close-box.png"), TitleBarArtwork::closeBox, Destination::WindowLayout);
    return list;
}

} // namespace ArtworkCatalogue
