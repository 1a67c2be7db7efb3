#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

// Drawing steps shared by several pictures.
namespace Shapes {

QImage transparentCanvas(QSize size);
QImage filledCanvas(QSize size, const QColor& colour);

// Antialiasing for every stroke and glyph; pictures are small and jagged edges show at once.
void prepare(QPainter& painter);

QLinearGradient vertical(const QRectF& rect, const QColor& top, const QColor& bottom);
QLinearGradient horizontal(const QRectF& rect, const QColor& left, const QColor& right);

// A blurred drop shadow made of nested rounded outlines, each fainter than the one inside it.
void softShadow(QPainter& painter, const QRectF& rect, qreal radius, int spread, const QColor& colour);

// A line rectangle whose edges fall on pixel centres, so a 1 px line stays sharp.
QRectF crisp(const QRectF& rect);

// The cross of a close button: two strokes through the centre, each reaching that far along both axes.
void closeCross(QPainter& painter, QPointF centre, qreal reach, const QColor& colour);

void triangle(QPainter& painter, QPointF centre, qreal width, qreal height, bool pointingUp,
              const QColor& colour);

void text(QPainter& painter, const QRectF& rect, int flags, const QString& words, const QFont& font,
          const QColor& colour);

// Width of the words in the font, for placing rules after a caption.
qreal textWidth(const QString& words, const QFont& font);

// A dotted horizontal rule, one lit pixel in two, the way a ledger page marks where a figure goes.
void dottedRule(QPainter& painter, qreal x1, qreal x2, qreal y, const QColor& colour);

// A rounded frame whose top edge is left open between gapLeft and gapRight, for a heading to sit in.
void frameWithGap(QPainter& painter, const QRectF& rect, qreal radius, qreal gapLeft, qreal gapRight,
                  const QColor& colour);

} // namespace Shapes
