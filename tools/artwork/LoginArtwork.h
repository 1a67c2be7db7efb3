#pragma once

#include <QImage>
#include <QSize>

// The sign-in window's background: an open ledger whose white left page holds the fields and whose
// green cover on the right holds the OK button and, in its top right corner, the close mark. The
// window's labels and boxes lie on top, so the picture carries no words.
namespace LoginArtwork {

// The window's client area, 6390 x 3405 twips.
inline constexpr QSize windowSize{426, 229};

QImage background();

} // namespace LoginArtwork
