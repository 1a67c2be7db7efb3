/*
 * Keeps the preset looks as function-local statics, built on first call and returned by reference.
 * drawFace paints any of them: a gradient body with a one-pixel border, then an inner outline on
 * the top half only. For raised looks that outline is a light line; for sunken ones (pressed and
 * switchedOn) it is a darker, wider shade.
 */
#include "FaceLook.h"

#include "Palette.h"
#include "Shapes.h"

namespace FaceLooks {

const FaceLook& resting() {
    static const FaceLook look{QColor(0xFF, 0xFA, 0xEB), QColor(0xF2, 0xDF, 0xAE), QColor(0xC4, 0xA0, 0x58),
                               QColor(255, 255, 255, 200), false};
    return look;
}

const FaceLook& hovered() {
    static const FaceLook look{QColor(0xFF, 0xF4, 0xC8), QColor(0xF6, 0xCF, 0x6C), Palette::goldDeep,
                               QColor(255, 255, 255, 230), false};
    return look;
}

const FaceLook& pressed() {
    static const FaceLook look{QColor(0xE6, 0xBD, 0x5E), QColor(0xF7, 0xDE, 0x98), Palette::bronze,
                               QColor(0x8A, 0x62, 0x1E, 110), true};
    return look;
}

const FaceLook& released() {
    static const FaceLook look{QColor(0xFF, 0xF7, 0xD8), QColor(0xF3, 0xD6, 0x88), Palette::goldDeep,
                               QColor(255, 255, 255, 230), false};
    return look;
}

const FaceLook& lastPressed() {
    static const FaceLook look{QColor(0xFB, 0xFB, 0xEC), QColor(0xE3, 0xEB, 0xC6), Palette::leaf,
                               QColor(255, 255, 255, 200), false};
    return look;
}

const FaceLook& switchedOn() {
    static const FaceLook look{QColor(0xE9, 0xF2, 0xDC), QColor(0xC9, 0xDE, 0xB2), Palette::leafDeep,
                               QColor(0x3F, 0x6E, 0x36, 70), true};
    return look;
}

const FaceLook& flat() {
    static const FaceLook look{QColor(0xFF, 0xFD, 0xF6), QColor(0xF8, 0xF0, 0xDC), QColor(0xDD, 0xCB, 0xA0),
                               QColor(255, 255, 255, 160), false};
    return look;
}

} // namespace FaceLooks

void drawFace(QPainter& painter, const QRectF& rect, qreal radius, const FaceLook& look) {
    const QRectF body = Shapes::crisp(rect);
    painter.save();
    painter.setPen(QPen(look.border, 1.0));
    painter.setBrush(Shapes::vertical(body, look.top, look.bottom));
    painter.drawRoundedRect(body, radius, radius);

    // A sunken face gets its shade along the inside of the top edge, a raised one a light line there.
    const QRectF inner = body.adjusted(1, 1, -1, -1);
    painter.setBrush(Qt::NoBrush);
    // The clip keeps just the upper half of the inner outline, so the line shows along the top
    // edge and the upper part of the sides.
    painter.setClipRect(QRectF(inner.left(), inner.top(), inner.width(), inner.height() / 2));
    painter.setPen(QPen(look.highlight, look.sunken ? 1.5 : 1.0));
    // The inner radius is one less, so the line follows the outer curve. It is never negative, so
    // a radius of 0 stays square.
    painter.drawRoundedRect(inner, qMax(0.0, radius - 1), qMax(0.0, radius - 1));
    painter.restore();
}
