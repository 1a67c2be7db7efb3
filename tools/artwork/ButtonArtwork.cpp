/*
 * Draws the picture-button faces, each on a transparent canvas of the button's fixed size. Every
 * face is painted by `drawFace` with a per-button number and the given `FaceLook`; the `sunken`
 * flag of the look also moves or recolours the decoration. The caption button adds a shade line
 * under its face, and the chart button a soft shadow and a small bar chart. The arrow and
 * size-step buttons add a triangle.
 */
#include "ButtonArtwork.h"

#include "Palette.h"
#include "Shapes.h"

namespace ButtonArtwork {

QImage captionButton(const FaceLook& look) {
    QImage image = Shapes::transparentCanvas(captionButtonSize);
    QPainter painter(&image);
    Shapes::prepare(painter);
    // The body is one pixel shorter than the canvas, leaving row 24 free for the shade line.
    // `body.bottom()` is 24, so the line at 24.5 falls on that row, running from x=4 to x=54.
    const QRectF body(0, 0, captionButtonSize.width(), captionButtonSize.height() - 1);
    painter.setPen(QPen(Palette::shade, 1.0));
    // Drawn before the face, so the face covers it wherever the two overlap.
    painter.drawLine(QPointF(4, body.bottom() + 0.5), QPointF(body.right() - 4, body.bottom() + 0.5));
    drawFace(painter, body, 5, look);
    return image;
}

QImage chartButton(const FaceLook& look) {
    QImage image = Shapes::transparentCanvas(chartButtonSize);
    QPainter painter(&image);
    Shapes::prepare(painter);
    // Inset by 1 on the left, top and right and by 3 at the bottom: a 117x40 body at (1,1),
    // leaving room below for the shadow moved 1.5 down.
    const QRectF body(1, 1, chartButtonSize.width() - 2, chartButtonSize.height() - 4);
    Shapes::softShadow(painter, body.translated(0, 1.5), 9, 2, Palette::shade);
    drawFace(painter, body, 9, look);

    // A small bar chart left of where the caption lies, so that the row reads as chart choices.
    const qreal sink = look.sunken ? 1 : 0;
    // The baseline sits at 29, or 30 when sunken, so the chart sinks with the pressed face. The
    // bars start at x 8, 12.5 and 17 with tops at 22, 17 and 20 when not sunken.
    const qreal floor = 29 + sink;
    const QColor bars[] = {Palette::leaf, Palette::gold, Palette::leafDeep};
    const qreal heights[] = {7, 12, 9};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(bars[i]);
        painter.drawRoundedRect(QRectF(8 + i * 4.5, floor - heights[i], 3.5, heights[i]), 0.8, 0.8);
    }
    painter.setPen(QPen(Palette::inkSoft, 1.0));
    painter.drawLine(QPointF(6.5, floor + 0.5), QPointF(22.5, floor + 0.5));
    return image;
}

QImage arrow(const FaceLook& look, bool pointingUp) {
    QImage image = Shapes::transparentCanvas(arrowSize);
    QPainter painter(&image);
    Shapes::prepare(painter);
    const QRectF body(0, 0, arrowSize.width(), arrowSize.height());
    drawFace(painter, body, 3, look);
    // A sunken arrow moves half a pixel down as well as turning bronze.
    const QPointF centre = body.center() + QPointF(0, look.sunken ? 0.5 : 0);
    Shapes::triangle(painter, centre, 8, 4.5, pointingUp, look.sunken ? Palette::bronze : Palette::ink);
    return image;
}

QImage sizeStep(const FaceLook& look, bool up) {
    QImage image = Shapes::transparentCanvas(sizeStepSize);
    QPainter painter(&image);
    Shapes::prepare(painter);
    const QRectF body(0, 0, sizeStepSize.width(), sizeStepSize.height());
    drawFace(painter, body, 2, look);
    // Unlike the arrow, the size step's triangle stays put when sunken; only its colour changes.
    Shapes::triangle(painter, body.center(), 6, 3.5, up, look.sunken ? Palette::bronze : Palette::ink);
    return image;
}

} // namespace ButtonArtwork
