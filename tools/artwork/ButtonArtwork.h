#pragma once

#include "FaceLook.h"

#include <QImage>
#include <QSize>

// Faces of the picture buttons whose caption, if any, is a label laid on top: they carry no words.
namespace ButtonArtwork {

// The command buttons of the pages and the sign-in OK button, 870 x 375 twips.
inline constexpr QSize captionButtonSize{58, 25};
// The chart buttons of the desktop page, 1785 x 660 twips.
inline constexpr QSize chartButtonSize{119, 44};
// The arrows of the picker boxes and the date buttons, 240 x 240 twips.
inline constexpr QSize arrowSize{16, 16};
// The font-size steps of the diary format bar, 210 x 165 twips.
inline constexpr QSize sizeStepSize{14, 11};

QImage captionButton(const FaceLook& look);
QImage chartButton(const FaceLook& look);
QImage arrow(const FaceLook& look, bool pointingUp);
QImage sizeStep(const FaceLook& look, bool up);

} // namespace ButtonArtwork
