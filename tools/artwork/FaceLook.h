#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// The states a picture button passes through under the mouse. Every button family (caption buttons,
// chart buttons, arrows, diary tools) draws them alike, so that a state reads the same everywhere.
struct FaceLook {
    QColor top;
    QColor bottom;
    QColor border;
    QColor highlight;
    bool sunken = false;
};

namespace FaceLooks {

const FaceLook& resting();
const FaceLook& hovered();
const FaceLook& pressed();
const FaceLook& released();
// The button the user pressed last, once the mouse has gone: resting colours with a green rim, so that
// the last command stays findable.
const FaceLook& lastPressed();
// A diary format tool that is switched on.
const FaceLook& switchedOn();
// A diary format tool at rest: almost flat, so that a row of seven reads as one toolbar.
const FaceLook& flat();

} // namespace FaceLooks

void drawFace(QPainter& painter, const QRectF& rect, qreal radius, const FaceLook& look);
