#include "charts/BarNames.h"

#include "platform/ChartCanvas.h"

#include <QFontMetricsF>
#include <algorithm>

BarSlot NameSlotOf(int i, int n, double m, double border) {
    const BarSlot bar = BarSlotOf(i, n, m);
    if (i >= n) return {bar.left, border * m};
    return {bar.left, BarSlotOf(i + 1, n, m).left};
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
