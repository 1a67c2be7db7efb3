#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class ChartCanvas;

// Fills every pixel of the ink (in pixels, as ChartCanvas::inkOf gives it) with the box's background,
// so that a text printed over it next stands on a ground of its own.
void FillTextGround(ChartCanvas& box, const QRectF& ink);

// Prints the text with its top-left corner at topLeft (user units), on a ground of the box's
// background where something drawn before colours a pixel its strokes reach: a bar running down
// through a name, a dotted stem through a name or a dotted grid line through a value, which would
// otherwise read as strokes of it ("2060.13" as "2060:13").
void PrintOnOwnGround(ChartCanvas& box, QPointF topLeft, const QString& text, const QFont& font);
