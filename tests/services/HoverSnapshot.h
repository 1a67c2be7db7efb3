#pragma once

#include "services/HoverState.h"

#include <tuple>

// The seven hover variables at once, to compare a whole state in one check.
inline auto snapshot(const HoverState& state) {
    return std::tuple(state.ButtonHoverFlag, state.HoveredButtonIndex, state.PressedButtonIndex,
                      state.ArrowHoverFlag, state.HoveredArrowIndex, state.DiaryToolSelected,
                      state.ToolImageUnderMouse);
}
