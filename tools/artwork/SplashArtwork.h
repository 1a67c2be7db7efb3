#pragma once

#include <QImage>
#include <QList>
#include <QSize>

// The frames of the start-up picture: the mark, the program's name, grain swaying on a field and a
// progress light running along its track while the program loads.
namespace SplashArtwork {

// The splash window's client area, 7065 x 3570 twips; the picture fills it exactly.
inline constexpr QSize frameSize{471, 238};
inline constexpr int frameCount = 20;
inline constexpr int frameDelayCentiseconds = 8;

QList<QImage> frames();

} // namespace SplashArtwork
