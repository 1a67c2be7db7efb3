#pragma once

#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "platform/ImageControl.h"
#include "services/HoverState.h"

#include <QObject>
#include <QString>
#include <optional>

// The faces of the caption buttons under the mouse: hovered, pressed and released, with the hand
// cursor over them. Three families share one hover state: bookkeeping (Image5 with Label24 captions),
// categories, accounts and borrowing (Image6 with Label24 captions) and lending, plans, members,
// notebook and settings (Image7 with Label17 captions of the same index). Putting a button back when
// the mouse leaves it is the containers' hover-leave reset.
//
// The faces never change what a button does: the controls raise mouse down, mouse up and then the
// click, so these faces are on before the click's command runs.
//
// The pages holding the buttons register their controls here; the arrays are the shared form's. An
// index naming no member of the array addressed changes nothing, as the pages may not be built yet.
class CaptionButtonFaces : public QObject {
public:
    CaptionButtonFaces(HoverState& hover, ControlArray<ImageControl>& Image5,
                       ControlArray<ImageControl>& Image6, ControlArray<ImageControl>& Image7);

    // Puts a picture into its family's array and wires its mouse to the family's handlers.
    void AddImage5(ImageControl* picture);
    void AddImage6(ImageControl* picture);
    void AddImage7(ImageControl* picture);
    // Captions are known by their index only; every member gets the hand cursor, field captions
    // and statistics values included, and a press or release acts on the picture under it.
    void ConnectLabel24(CaptionLabel* caption);
    void ConnectLabel17(CaptionLabel* caption);

    void HoverBookkeepingButton(int i);
    void HoverCategoryAccountBorrowingButton(int i);
    void HoverLendingPlanningMemberButton(int i);
    void PressBookkeepingButton(int i);
    void PressCategoryAccountBorrowingButton(int i);
    void PressLendingPlanningMemberButton(int i);
    void PressLabel17Caption(int i);
    void PressLabel24Caption(int k);
    void ReleaseCategoryAccountBorrowingButton(int i);
    void ReleaseLabel17Caption(int i);
    void ReleaseLabel24Caption(int k);

    // The desktop's chart buttons keep no state: pressed and released faces on the member under the
    // mouse, the hand cursor, no hovered face.
    static void PressChartButton(ControlArray<ImageControl>& Image9, int i);
    static void PressChartCaption(ControlArray<ImageControl>& Image9, int i);
    static void ReleaseChartButton(ControlArray<ImageControl>& Image9, int i);
    static void ReleaseChartCaption(ControlArray<ImageControl>& Image9, int i);
    // Wires the members present now; a caption acts on the picture of its own index.
    static void WireChartButtonFaces(ControlArray<ImageControl>& Image9, ControlArray<CaptionLabel>& Label18);

private:
    void hover(ControlArray<ImageControl>& family, int i);
    // The pressed face on member i; with restorePrevious, the button pressed before first gets its
    // normal face.
    void press(ControlArray<ImageControl>& family, int i, bool restorePrevious);
    void releasePressed(ControlArray<ImageControl>& family);

    HoverState& hover_;
    ControlArray<ImageControl>& Image5_;
    ControlArray<ImageControl>& Image6_;
    ControlArray<ImageControl>& Image7_;
};
