#pragma once

#include <QColor>

// One warm scheme for every picture, so that faces drawn by different files sit together. Captions
// that the program lays over the pictures are black, so every surface that carries a caption stays light.
namespace Palette {

inline const QColor paper{0xFF, 0xFD, 0xF6};
inline const QColor cream{0xFB, 0xF3, 0xDF};
inline const QColor creamDeep{0xF3, 0xE4, 0xBE};
inline const QColor sand{0xE8, 0xD3, 0xA0};
inline const QColor honey{0xF0, 0xC7, 0x66};
inline const QColor goldLight{0xF8, 0xE0, 0x9A};
inline const QColor gold{0xE2, 0xB0, 0x4A};
inline const QColor goldDeep{0xB8, 0x86, 0x2B};
inline const QColor bronze{0x8A, 0x62, 0x1E};
inline const QColor leafPale{0xF0, 0xF6, 0xE6};
inline const QColor leafLight{0xDC, 0xEB, 0xCB};
inline const QColor leaf{0x6E, 0x9B, 0x54};
inline const QColor leafBright{0x86, 0xB2, 0x68};
inline const QColor leafDeep{0x3F, 0x6E, 0x36};
inline const QColor pine{0x2E, 0x55, 0x2A};
// The title strips of the windows, darker at the top, and the marks on their buttons.
inline const QColor straw{0xF8, 0xE6, 0xAF};
inline const QColor strawPale{0xFC, 0xF4, 0xDD};
inline const QColor titleMark{0xFF, 0xFB, 0xEE};
inline const QColor ink{0x4A, 0x3B, 0x2A};
inline const QColor inkSoft{0x7A, 0x66, 0x4C};
inline const QColor rule{0xCD, 0xB9, 0x8C};
inline const QColor shade{0x5A, 0x46, 0x1E, 0x40};
inline const QColor closeRed{0xC0, 0x4A, 0x3A};

// The charts fill their bars with these pure colours; a legend swatch must match them exactly.
inline const QColor chartRed{0xFF, 0x00, 0x00};
inline const QColor chartBlue{0x00, 0x00, 0xFF};
inline const QColor chartGreen{0x00, 0xFF, 0x00};

} // namespace Palette
