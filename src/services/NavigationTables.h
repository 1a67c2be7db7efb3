#pragma once

#include "services/HoverState.h"
#include "services/LeaveReset.h"

#include <QRect>
#include <QString>
#include <optional>
#include <vector>

// A place in twips: left, top, width, height.
struct TwipsPlace {
    int left, top, width, height;
};

// One entry of the navigation bar: its picture Image4(index), the caption lying over it and the page
// box it opens.
struct NavigationEntry {
    int index;
    TwipsPlace picture;
    const char* captionName;
    TwipsPlace caption;
    const char* captionText;
    int pageBox; // the Picture1 member
    HoverReset reset;
};

// How a tab view is known in the window: a member of Picture1, Frame56, Frame48, Frame9, or Frame51.
struct TabViewName {
    const char* array; // "Picture1", "Frame56", "Frame48", "Frame9", "Frame51"
    int index;         // -1 for a control that is no array member
    QString name() const;
    bool isPicture1Member() const;
    // The frames of the 实用工具 and 系统设置 pages sit further in than the picture tab views.
    bool isInsetFrame() const;
};

// What a tab's switch hides before it fills its view. Each tab hides what its own handler hides and no
// more: several leave an open pop-up list in place on purpose, so that a choice can still be made in it.
struct TabSwitchHides {
    bool popupList = false;    // List1
    bool chooserPanel = false; // Picture1(17), the category chooser panel
};

// One tab of a page's strip: its picture Image3(index), its position k on the strip (1 to 3), its
// caption and the view it opens.
struct TabEntry {
    int page; // the navigation index of the page that holds it
    int k;
    int index;
    int left, top;
    const char* captionName;
    TwipsPlace caption;
    const char* captionText;
    TabViewName view;
    HoverReset reset;
    TabSwitchHides hides;
    // What the view puts back when the mouse moves over it; a view without one leaves the faces on.
    std::optional<LeaveReset> viewReset;
};

namespace NavigationTables {
inline constexpr int TabWidth = 870;
inline constexpr int TabHeight = 1485;

const std::vector<NavigationEntry>& entries();
const std::vector<TabEntry>& tabs();
// The tabs of one page, top to bottom.
std::vector<TabEntry> tabsOf(int page);
// Null for the desktop page's index and any index without a tab.
const TabEntry* tabByIndex(int index);
} // namespace NavigationTables
