#pragma once

#include <functional>

// What a container puts back when the mouse moves over its bare background: the faces of the caption
// buttons and of the arrow picture the mouse has left for it. A container declares its reset when it
// is added, so the reset travels with the control and no second spelling of its name can miss it.
struct LeaveReset {
    enum class Buttons { None, Image5, Image6, Image7 };
    enum class Arrows { None, Image1, Image2, Image8 };

    Buttons buttons = Buttons::None;
    // The pressed button gets its pressed-and-left face only while a hovered index is held too.
    bool pressedNeedsHoveredIndex = false;
    Arrows arrows = Arrows::None;
    // A container whose own pictures take their faces back in a way of their own (the diary's format
    // bar) runs this in place of the arrow step.
    std::function<void()> ownFaces = {};
};
