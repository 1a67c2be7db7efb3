#pragma once

#include "charts/BarSlot.h"

#include <QFont>
#include <QPointF>
#include <QString>
#include <optional>

class ChartCanvas;

// The stretch of the axis a name under bar i of n (counting from 1) may take, on a frame whose right
// border stands at border times m: from the bar's left edge to the next bar's, and for the last bar to
// the border, so that neighbouring names never meet.
BarSlot NameSlotOf(int i, int n, double m, double border = 1.2);

// Prints a name with its top-left corner at the point, in the font or else the box's, shortened to
// end with "…" where it would run past x = slotRight.
void PrintBarName(ChartCanvas& box, QPointF topLeft, double slotRight, const QString& name,
                  std::optional<QFont> font = std::nullopt);
