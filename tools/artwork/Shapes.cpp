/*
 * Small drawing helpers shared by the artwork files. They cover premultiplied ARGB canvases, the
 * render hints each picture turns on, two-stop gradients across a rectangle, a ring-based soft
 * shadow, and a half-pixel inset for sharp one-pixel outlines. There are also a few marks and text
 * calls. Helpers that change the pen, brush or hints wrap their work in save and restore, except
 * closeCross, which leaves its pen set on the caller's painter.
 */
#include "Shapes.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

namespace Shapes {

QImage transparentCanvas(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage filledCanvas(QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QLinearGradient vertical(const QRectF& rect, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

QLinearGradient horizontal(const QRectF& rect, const QColor& left, const QColor& right) {
    QLinearGradient gradient(rect.topLeft(), rect.topRight());
    gradient.setColorAt(0, left);
    gradient.setColorAt(1, right);
    return gradient;
}

void softShadow(QPainter& painter, const QRectF& rect, qreal radius, int spread, const QColor& colour) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (int step = spread; step >= 1; --step) {
        QColor ring = colour;
        // Rings fade outward. With spread 3, the outermost ring (step 3) gets 1/4 / 2 = 1/8 of the
        // colour's alpha, step 2 gets 2/8 and step 1 gets 3/8. A spread of 0 or less draws
        // nothing.
        ring.setAlphaF(colour.alphaF() * (spread - step + 1) / (spread + 1) / 2.0);
        painter.setPen(QPen(ring, 1.0));
        // Each ring grows by step - 0.5 on every side, so the 1-pixel pen falls on the whole
        // pixels just outside a rect whose edges lie on whole pixels. The corner radius grows with
        // the ring to keep the corners concentric.
        painter.drawRoundedRect(rect.adjusted(-step + 0.5, -step + 0.5, step - 0.5, step - 0.5),
                                radius + step, radius + step);
    }
    painter.restore();
}

QRectF crisp(const QRectF& rect) {
    // Shrinking by half a pixel on each side centres a 1-pixel pen on the rect's outermost rows
    // and columns, so the outline covers whole pixels and stays inside the rect.
    return rect.adjusted(0.5, 0.5, -0.5, -0.5);
}

void closeCross(QPainter& painter, QPointF centre, qreal reach, const QColor& colour) {
    // The pen is not restored; it stays set on the painter after return.
    painter.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-reach, -reach), centre + QPointF(reach, reach));
    painter.drawLine(centre + QPointF(-reach, reach), centre + QPointF(reach, -reach));
}

void triangle(QPainter& painter, QPointF centre, qreal width, qreal height, bool pointingUp,
              const QColor& colour) {
    // tip is the apex's signed offset from the centre, and the base lies opposite it. With
    // pointingUp and height 10, the base is at y + 5 and the apex at y - 5.
    const qreal tip = pointingUp ? -height / 2 : height / 2;
    QPolygonF shape;
    shape << QPointF(centre.x() - width / 2, centre.y() - tip)
          << QPointF(centre.x() + width / 2, centre.y() - tip) << QPointF(centre.x(), centre.y() + tip);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(shape);
    painter.restore();
}

void text(QPainter& painter, const QRectF& rect, int flags, const QString& words, const QFont& font,
          const QColor& colour) {
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, flags, words);
    painter.restore();
}

qreal textWidth(const QString& words, const QFont& font) {
    // A fractional width in pixels, for laying out words in that font.
    return QFontMetricsF(font).horizontalAdvance(words);
}

void dottedRule(QPainter& painter, qreal x1, qreal x2, qreal y, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Dots fall on every second pixel from int(x1) to int(x2) inclusive, on row int(y).
    // Antialiasing is off, so each dot is one solid pixel.
    for (int x = int(x1); x <= int(x2); x += 2)
        painter.drawRect(QRect(x, int(y), 1, 1));
    painter.restore();
}

void frameWithGap(QPainter& painter, const QRectF& rect, qreal radius, qreal gapLeft, qreal gapRight,
                  const QColor& colour) {
    // The path starts at gapLeft on the top edge and runs left around all four corners. It stops
    // at gapRight on the top edge, so the top edge between gapLeft and gapRight stays undrawn.
    // Both are x coordinates in the painter's space, not offsets from the rect.
    const QRectF r = crisp(rect);
    QPainterPath path;
    path.moveTo(gapLeft, r.top());
    path.lineTo(r.left() + radius, r.top());
    path.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 90, 90);
    path.lineTo(r.left(), r.bottom() - radius);
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * radius, 2 * radius, 2 * radius), 180, 90);
    path.lineTo(r.right() - radius, r.bottom());
    path.arcTo(QRectF(r.right() - 2 * radius, r.bottom() - 2 * radius, 2 * radius, 2 * radius), 270, 90);
    path.lineTo(r.right(), r.top() + radius);
    path.arcTo(QRectF(r.right() - 2 * radius, r.top(), 2 * radius, 2 * radius), 0, 90);
    path.lineTo(gapRight, r.top());
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 1.0));
    painter.drawPath(path);
    painter.restore();
}

} // namespace Shapes
