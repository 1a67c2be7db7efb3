#include "charts/TextGround.h"

#include "platform/ChartCanvas.h"

#include <cmath>

namespace {

// Whether something other than a text colours the pixels.
bool onSomethingDrawn(const ChartCanvas& box, const QRectF& pixels) {
    for (const ChartCanvas::Drawn& item : box.drawn()) {
        if (item.kind == ChartCanvas::Drawn::Kind::Text) continue;
        for (const QRectF& painted : box.paintedAreas(item))
            if (painted.intersects(pixels)) return true;
    }
    return false;
}

} // namespace

void FillTextGround(ChartCanvas& box, const QRectF& ink) {
    // A filled box colours its second corner's pixel too; the ground takes every pixel the text
    // touches.
    const bool filled = true;
    box.Box(box.toUser(QPointF(std::floor(ink.left()), ink.top())),
            box.toUser(QPointF(std::ceil(ink.right()) - 1, ink.bottom() - 1)), box.backgroundColour(),
            filled);
}

void PrintOnOwnGround(ChartCanvas& box, QPointF topLeft, const QString& text, const QFont& font) {
    const QRectF ink = box.inkOf(font, text, box.toPixels().map(topLeft));
    if (!text.trimmed().isEmpty() && onSomethingDrawn(box, ink)) FillTextGround(box, ink);
    box.Print(topLeft, text, font);
}
