#pragma once

#include <QImage>
#include <QSize>

// The desktop page's background: the frame around the chart box, the captions of the nine totals with
// the rule lines their figures stand on, and the band under the chart buttons. The figures, the chart
// and the row title are controls laid on top.
namespace DesktopArtwork {

// The desktop page box, 13755 x 6855 twips.
inline constexpr QSize pageSize{917, 457};

QImage page();

} // namespace DesktopArtwork
