#pragma once

#include <QImage>
#include <QSize>

// The legend strips under the charts: a white strip with swatches in the charts' own bar colours.
// Where the program lays caption labels over a strip, the strip carries no words, and each swatch stands
// just left of where its caption begins.
namespace LegendArtwork {

// Plan charts: captions 20 (or 24) and 110 pixels from the strip's left end; 2955 x 315 twips.
inline constexpr QSize planSize{197, 21};
// Account charts, same frame as the member chart's strip: captions 20 and 82 pixels in.
inline constexpr QSize accountSize{144, 22};
// Member totals chart, drawn with the window: captions 20 and 80 pixels in.
inline constexpr QSize memberSize{144, 22};
// Debt chart, 1335 x 315 twips: no labels over it, so the strip names its two colours itself.
inline constexpr QSize debtSize{89, 21};

QImage plan();
QImage account();
QImage member();
QImage debt();

} // namespace LegendArtwork
