#pragma once

#include <optional>

// The shared memory of which picture button the mouse is over or pressed. Everything starts
// empty: an empty flag reads as 0, an empty index names no control.
struct HoverState {
    int ButtonHoverFlag = 0;
    std::optional<int> HoveredButtonIndex;
    std::optional<int> PressedButtonIndex;
    int ArrowHoverFlag = 0;
    std::optional<int> HoveredArrowIndex;
    std::optional<int> DiaryToolSelected;
    std::optional<int> ToolImageUnderMouse;
};

// What a page or tab switch does to the hover state. ToolImageUnderMouse is never cleared.
struct HoverReset {
    bool clearButtonIndexes = false;
    bool buttonFlagToZero = false;
    bool arrowFlagToZero = false;
    enum class ArrowIndex { Keep, Clear, Zero } arrowIndex = ArrowIndex::Keep;
    bool diaryToolToTen = false;

    void applyTo(HoverState& state) const {
        if (clearButtonIndexes) {
            state.HoveredButtonIndex.reset();
            state.PressedButtonIndex.reset();
        }
        if (buttonFlagToZero) state.ButtonHoverFlag = 0;
        if (arrowFlagToZero) state.ArrowHoverFlag = 0;
        if (arrowIndex == ArrowIndex::Clear) state.HoveredArrowIndex.reset();
        if (arrowIndex == ArrowIndex::Zero) state.HoveredArrowIndex = 0;
        if (diaryToolToTen) state.DiaryToolSelected = 10;
    }
};
