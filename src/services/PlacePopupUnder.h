#pragma once

#include <QRect>

class QWidget;

// Moves a pop-up so that its top-left corner is at the bottom-left corner of the anchor: a pop-up window on
// the screen, a pop-up inside a window (the pop-up list) in its parent. The anchor's position is taken
// through every container up to its window, whose client area lies where the window does, as the main
// window has no border. A missing anchor leaves the pop-up where
// it is.
void PlacePopupUnder(QWidget* popup, QWidget* anchor);
// The same under a cell of a grid, the cell given in the grid's own coordinates.
void PlacePopupUnder(QWidget* popup, QWidget* grid, const QRect& cell);
