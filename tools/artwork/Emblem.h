#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// The program's mark: a ripe ear of grain on a gold coin, for the logo, the window icon, the splash and
// the sign-in cover.
namespace Emblem {

struct EarColours {
    QColor grainLight;
    QColor grainDeep;
    QColor edge;
    QColor stem;
};

const EarColours& goldenEar();

// An ear whose stem starts at base and rises length pixels, leaning by lean degrees to the right.
// awns adds the fine bristles, which only pay off above a few dozen pixels; plump widens the grains and
// the stem, so that an ear of a dozen pixels still reads as one.
void ear(QPainter& painter, QPointF base, qreal length, qreal lean, const EarColours& colours, bool awns,
         qreal plump = 1.0);

// A leaf growing from base, bending to the right when towardsRight.
void leaf(QPainter& painter, QPointF base, qreal length, qreal lean, bool towardsRight, const QColor& light,
          const QColor& deep);

// The coin with its ear, filling the largest circle inside square. glint, 0 to 1, moves a light sheen
// across the coin for the splash; below 0 there is none.
void coin(QPainter& painter, const QRectF& square, qreal glint = -1);

} // namespace Emblem
