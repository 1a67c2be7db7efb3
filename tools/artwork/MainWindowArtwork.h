#pragma once

#include <QImage>
#include <QSize>

// The main window's own pictures: its background, the marker of the current navigation entry and the
// logo. The title, the navigation captions, the clock and the contact line are labels drawn over them.
namespace MainWindowArtwork {

// The window's client area, 14535 x 9135 twips, drawn unscaled from the top-left corner.
inline constexpr QSize surfaceSize{969, 609};
// Narrow enough to stay inside the 1590 to 1620 twips between two navigation entries.
inline constexpr QSize navigationMarkerSize{104, 30};
// The logo picture, 660 x 585 twips.
inline constexpr QSize logoSize{44, 39};

QImage surface();
QImage navigationMarker();
QImage logo();

} // namespace MainWindowArtwork
