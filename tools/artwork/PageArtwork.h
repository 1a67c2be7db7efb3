#pragma once

#include <QImage>
#include <QSize>

// Pictures of the main pages with a tab strip: the page background, the tab faces and the panel behind
// the detail labels of the plan and account report tabs.
namespace PageArtwork {

// The page box, 14160 x 6825 twips, and 6870 twips high where the members page stretches it.
inline constexpr QSize pageSize{944, 458};
// A tab picture, 870 x 1485 twips; its caption label lies right of its middle.
inline constexpr QSize tabSize{58, 99};
// The picture behind the detail labels, 3765 x 1530 twips.
inline constexpr QSize detailPanelSize{251, 102};

QImage page();
// The selected tab carries a white caption, the others a black one.
QImage selectedTab();
QImage otherTab();
QImage detailPanel();

} // namespace PageArtwork
