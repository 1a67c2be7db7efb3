#pragma once

#include "FaceLook.h"

#include <QImage>
#include <QSize>

// The format tools of the diary bar, 330 x 330 twips: each shows its mark on a face of FaceLook.
namespace DiaryToolArtwork {

inline constexpr QSize toolSize{22, 22};

enum class Tool { Bold, Italic, Underline, Colour, Centre, Right, Left };

QImage tool(Tool tool, const FaceLook& look);

} // namespace DiaryToolArtwork
