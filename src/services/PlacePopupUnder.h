#pragma once

#include <QRect>

class QWidget;

// Moves a pop-up so that its top-left corner is at the bottom-left corner of the anchor: a pop-up window on
// the screen, a pop-up inside a window (the pop-up list) in its parent. The anchor's position is taken
// through every container up to its window, whose client area lies where the window does, as the main
// window has no border. A missing anchor leaves the pop-up where it is.
//
// A pop-up inside a window never runs past its parent's bottom edge, where its last entries could not be
// reached: one that does not fit under the anchor opens above it, its bottom edge on the anchor's top;
// one that fits neither way takes the side with more room and is cut to that room, so that a list scrolls
// to what it does not show.
void PlacePopupUnder(QWidget* popup, QWidget* anchor);
// The same under a cell of a grid, the cell given in the grid's own coordinates.
void PlacePopupUnder(QWidget* popup, QWidget* grid, const QRect& cell);
