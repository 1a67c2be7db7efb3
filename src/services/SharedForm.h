#pragma once

#include "platform/ControlArray.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "services/CaptionButtonFaces.h"
#include "services/CommandRegistry.h"
#include "services/DateButtons.h"
#include "services/DatePicker.h"
#include "services/DatePickerTargets.h"
#include "services/HoverLeaveReset.h"
#include "services/HoverState.h"
#include "services/ListModeTargets.h"
#include "services/PickerOpenFlagSet.h"

#include <QPointer>
#include <array>

class PopupChoiceList;
class QWidget;

// What the pages of the main window share: the controls a shared service finds by their index, the state
// two pages read and write, and what a page switch must reach. The main window owns it and hands it to
// every page it builds; a page keeps everything else to itself.
//
// The controls are the pages' and the main window's own: each registers its members here when it is
// built, and the arrays only look them up. Only the two pop-ups every page shares are the form's own.
class SharedForm {
public:
    // The date picker is a tool window of `window`, staying above it; the pop-up list and the chooser panel
    // are children of it.
    explicit SharedForm(QWidget* window);
    ~SharedForm();
    SharedForm(const SharedForm&) = delete;
    SharedForm& operator=(const SharedForm&) = delete;

    // Hides the pop-up list List1 and the category chooser panel Picture1(17), and unloads the date picker,
    // as every page switch does.
    void HideSharedPopups();

    // The arrow pictures and pickers, the tab pictures, the caption buttons of the three families and the
    // date buttons with the plan legends.
    ControlArray<ImageControl> Image1, Image2, Image3, Image5, Image6, Image7, Image8;
    // Every page box and tab view that is a member of Picture1, the pop-up panels included.
    ControlArray<PictureBox> Picture1;
    HoverState Hover;
    // The flags of the tab positions 1 to 3; entry 0 is unused.
    std::array<int, 4> SubTabSelected{};

    // What a choice in the pop-up list fills; the pages register the boxes and grids of their modes here.
    ListModeTargets ListMode;

    DatePickerTargets DatePickerTarget;
    PickerOpenFlagSet PickerOpenFlags;
    // The one date picker of every date box and date column.
    DatePicker Picker;

    // The one pop-up list of the pages, List1, placed under the box it fills.
    PopupChoiceList* const List1;
    // The category chooser panel Picture1(17), a member of Picture1 that the bookkeeping page fills. Both
    // pop-ups are children of the form's window, built hidden with the form, so that a page finds them
    // whoever builds it; the window raises them over its pages.
    PictureBox* const CategoryChooserPanel;

    // The commands of every page's buttons and arrows, by family and index.
    CommandRegistry Commands;

    CaptionButtonFaces ButtonFaces{Hover, Image5, Image6, Image7};
    HoverLeaveReset LeaveResets{Hover, Image5, Image6, Image7, Image1, Image2, Image8};
    // The date buttons Image8 0 to 7 of the report tabs and the export query, registered by their pages.
    DateButtons Dates{Image8, LeaveResets, Picker, DatePickerTarget};

private:
    // The two pop-ups while they last: a window that goes before the form takes them with it.
    QPointer<QWidget> ownList_, ownChooserPanel_;
};
