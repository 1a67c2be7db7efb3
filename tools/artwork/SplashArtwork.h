#pragma once

#include <QImage>
#include <QList>
#include <QSize>

// The frames of the start-up picture: the mark, the program's name, grain swaying on a field and a
// progress light running along its track while the program loads.
namespace SplashArtwork {

// The splash window's client area, 7065 x 3570 twips; the picture fills it exactly.
inline constexpr QSize frameSize{471, 238};
// One round lasts about the splash's two seconds. Every frame shown is decoded while the program loads,
// so the round has no more frames than the sway needs to read as smooth.
inline constexpr int frameCount = 16;
inline constexpr int frameDelayCentiseconds = 12;

QList<QImage> frames();

} // namespace SplashArtwork
