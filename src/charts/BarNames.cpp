#include "charts/BarNames.h"

#include "platform/ChartCanvas.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

BarSlot NameSlotOf(int i, int n, double m, double border) {
    const BarSlot bar = BarSlotOf(i, n, m);
    const double next = bar.right + (bar.right - bar.left);
    const double right = border * m;
    // Compared by size, as a chart turned over by a negative m runs the other way.
    return {bar.left, std::fabs(next) < std::fabs(right) ? next : right};
}

void PrintBarName(ChartCanvas& box, QPointF topLeft, double slotRight, const QString& name,
                  std::optional<QFont> font) {
    const QFont shown = font.value_or(box.font());
    const QTransform toPixels = box.toPixels();
    const double room = toPixels.map(QPointF(slotRight, 0)).x() - toPixels.map(QPointF(topLeft.x(), 0)).x();
    const QFontMetricsF metrics(shown, &box);
    const QString text = metrics.horizontalAdvance(name) <= room
                             ? name
                             : metrics.elidedText(name, Qt::ElideRight, std::max(room, 0.0));
    box.Print(topLeft, text, shown);
}
