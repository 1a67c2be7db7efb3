#pragma once

#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "platform/ImageControl.h"

#include <vector>

// One caption button as a command sets it: its picture and the caption label laid on it, by their
// indexes in their arrays. Both are set together unless the caption keeps its state.
struct CaptionButton {
    static constexpr int PictureOnly = -1;
    int picture;
    int caption = PictureOnly;
};

// What one command does to the caption buttons of its grid. A button left out keeps its state.
struct CaptionButtonStates {
    std::vector<CaptionButton> enables;
    std::vector<CaptionButton> disables;
    // Buttons a save closes in its first steps, whatever follows, and opens again by `enables` only
    // once it completes.
    std::vector<CaptionButton> firstDisables{};
};

// A disabled picture or caption takes no click, so a command stays within reach through whichever of
// the two is still enabled. A member not built (yet) is passed over.
void EnableCaptionButton(const ControlArray<ImageControl>& pictures,
                         const ControlArray<CaptionLabel>& captions, const CaptionButton& button,
                         bool enabled);
void SetCaptionButtonStates(const ControlArray<ImageControl>& pictures,
                            const ControlArray<CaptionLabel>& captions, const CaptionButtonStates& states);
