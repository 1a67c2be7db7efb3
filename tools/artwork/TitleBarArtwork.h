#pragma once

#include <QImage>
#include <QSize>

// The title bar the program's small windows draw for themselves: the strip under the title, cut at the
// window's width, and the close box that lies at its right end.
namespace TitleBarArtwork {

// 330 twips high, as wide as the widest window that carries it and then some.
inline constexpr QSize stripSize{640, 22};
// 450 x 270 twips.
inline constexpr QSize closeBoxSize{30, 18};

QImage strip();
QImage closeBox();

} // namespace TitleBarArtwork
