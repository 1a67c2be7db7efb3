#pragma once

#include <QRect>

class QWidget;

// Moves a pop-up so that its top-left corner is at the bottom-left corner of the anchor: a pop-up window on
// the screen (the date picker), a pop-up inside a window (the pop-up list) in its parent. The anchor's
// position is taken through every container up to its window, whose client area lies where the window
// does, as the main window has no border. A missing anchor leaves the pop-up where it is.
//
// Both follow one rule in their room, the parent for a pop-up inside a window and the available part of
// the screen for a window, so that no entry or day lies where it can't be reached: one that does not fit
// under the anchor opens above it, its bottom edge on the anchor's top; one that fits neither way takes
// the side with more room, a list cut to that room so that it scrolls to what it does not show, a window
// (never cut) moved up or down as far as it must to lie wholly in it. One that would end past the room's
// right edge is moved left until it ends there.
void PlacePopupUnder(QWidget* popup, QWidget* anchor);
// The same under a cell of a grid, the cell given in the grid's own coordinates.
void PlacePopupUnder(QWidget* popup, QWidget* grid, const QRect& cell);
