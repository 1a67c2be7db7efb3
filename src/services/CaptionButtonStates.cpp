/*
 * Applies one command's button states: each button listed has its picture enabled or disabled, and
 * its caption too unless marked picture-only; a member missing from its array is passed over.
 */
#include "services/CaptionButtonStates.h"

void EnableCaptionButton(const ControlArray<ImageControl>& pictures,
                         const ControlArray<CaptionLabel>& captions, const CaptionButton& button,
                         bool enabled) {
    if (ImageControl* picture = pictures[button.picture]) picture->setEnabled(enabled);
    if (button.caption == CaptionButton::PictureOnly) return;
    if (CaptionLabel* caption = captions[button.caption]) caption->setEnabled(enabled);
}

void SetCaptionButtonStates(const ControlArray<ImageControl>& pictures,
                            const ControlArray<CaptionLabel>& captions, const CaptionButtonStates& states) {
    // Enables run first, so a button listed in both lists ends disabled.
    for (const CaptionButton& button : states.enables)
        EnableCaptionButton(pictures, captions, button, true);
    for (const CaptionButton& button : states.disables)
        EnableCaptionButton(pictures, captions, button, false);
}
