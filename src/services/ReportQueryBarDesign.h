#pragma once

#include "services/CommandButtons.h"
#include "services/LeaveReset.h"
#include "services/PickerBox.h"

#include <QRect>
#include <functional>
#include <optional>
#include <vector>

// The list box of a bar with the arrow picture (Image1) at its frame's right end: what the arrow opens, and
// the pop-up list's mode a choice fills the box by.
struct ReportListBox {
    PickerBoxPlace place;
    int mode;
    std::function<void()> open;
};

// Date boxes whose buttons are arrow pictures (Image1) of their page rather than date buttons: what each
// arrow opens, and the date picker's codes the boxes receive the picked day by.
struct ReportDateArrows {
    int fromTarget;
    int toTarget;
    std::function<void()> openFrom;
    std::function<void()> openTo;
};

struct ReportOption {
    const char* name;
    const char* caption; // UTF-8
    QRect place;
};

// A plain caption of the bar, such as "从" before a date box.
struct ReportCaption {
    const char* name;
    const char* text; // UTF-8
    QRect place;
};

// Two options of the bar, such as 收入/支出; the first is chosen when built.
struct ReportOptionPair {
    ReportOption first;
    ReportOption second;
};

// A report's query bar, places in twips. Its parts are built in the order they are declared, which is
// the order the keyboard moves through them.
struct ReportQueryBarDesign {
    int frame; // Frame1(frame)
    QRect place;
    // What the bar puts back when the mouse moves over it: the faces of its button and its arrows.
    LeaveReset leaveReset;
    // On a white ground, for a report whose view around the bar is white.
    bool white = false;
    std::optional<ReportListBox> list = std::nullopt;
    PickerBoxPlace fromDate;
    PickerBoxPlace toDate;
    // Without them the date boxes' buttons are the date buttons Image8 of their places.
    std::optional<ReportDateArrows> dateArrows = std::nullopt;
    std::optional<ReportOptionPair> options = std::nullopt;
    // The button that runs the report's query, bound to the page that owns its row.
    BoundCommandButton command;
    // The page's caption array the button's caption goes into as well, if it keeps one.
    ControlArray<CaptionLabel>* captions = nullptr;
    // Plain captions in the bar, in the bar's font.
    std::vector<ReportCaption> labels = {};
};
