/*
 * A drawing box that keeps every line, box, filled box, circle and text it is given, each with the
 * pixel transform in force when it was drawn. It paints each item onto a cached pixmap at once and
 * replays the whole list when the pixmap is dropped, as on a resize, a background change or a
 * first paint. Coordinates are twips until Scale sets user corners. paintedAreas, inkOf and
 * glyphsOf report which pixels an item covers, so that text can be set clear of what is already
 * drawn. The current point, moved by each drawing call, lets LineOnBy continue from where the last
 * item ended.
 */
#include "platform/ChartCanvas.h"

#include "data/ValueText.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

// The text's baseline lies this far below its top-left. The value is the font's ascent, capped at
// EmSquareAscent ems. paintText and inkOf share it, so the ink that is measured matches the ink
// that is painted.
double ChartCanvas::TextAscent(const QFont& font) {
    const double cell = EmSquareAscent * QFontInfo(font).pixelSize();
    return std::min(QFontMetricsF(font).ascent(), cell);
}

// Estimates the ink from font metrics without painting. Across, it spans the advance from the left
// edge; down, it spans the tight box around the strokes, always reaching the baseline. A blank
// text gets a box of no height on its baseline.
QRectF ChartCanvas::inkOf(const QFont& font, const QString& text, QPointF topLeft) const {
    const QFontMetricsF metrics(font, this);
    const double baseline = PixelEdge(topLeft.y() + TextAscent(font));
    const QRectF strokes = text.trimmed().isEmpty() ? QRectF() : metrics.tightBoundingRect(text);
    return QRectF(
        QPointF(topLeft.x(), baseline + std::min(strokes.top(), 0.0)),
        QPointF(topLeft.x() + metrics.horizontalAdvance(text), baseline + std::max(strokes.bottom(), 0.0)));
}

// Measures by painting the text on white and scanning for other pixels. With a height of 14 and a
// top-left of (10.3, 20.6), room is 14 and whole is (-4, 6), so the text lands at (14.3, 14.6) in
// the image. It keeps the same fractions as on the box, so the same pixels are anti-aliased.
QRectF ChartCanvas::glyphsOf(const QFont& font, const QString& text, QPointF topLeft) const {
    if (text.trimmed().isEmpty()) return {};
    const QFontMetricsF metrics(font, this);
    // Painted alone, off whole pixels by the same fraction as on the box, with room for every overhang.
    const int room = int(std::ceil(metrics.height()));
    const QPoint whole(int(std::floor(topLeft.x())) - room, int(std::floor(topLeft.y())) - room);
    QImage alone(int(std::ceil(metrics.horizontalAdvance(text))) + 3 * room, 4 * room, QImage::Format_RGB32);
    const QRgb ground = qRgb(255, 255, 255);
    alone.fill(ground);
    {
        QPainter painter(&alone);
        painter.setPen(QColor(0, 0, 0));
        paintText(painter, font, topLeft - whole, text);
    }
    int left = alone.width(), right = -1, top = alone.height(), bottom = -1;
    for (int y = 0; y < alone.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
        for (int x = 0; x < alone.width(); ++x)
            if (line[x] != ground) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    // No pixel changed, so the text left no ink.
    if (right < 0) return {};
    return QRectF(QPointF(left, top) + whole, QPointF(right + 1, bottom + 1) + whole);
}

// Maps the item with the transform in force now, not the transform recorded for it.
std::vector<QRectF> ChartCanvas::paintedAreas(const Drawn& item) const {
    const QTransform transform = toPixels();
    const QPointF a = transform.map(item.from);
    const QPointF b = transform.map(item.to);
    const double reach = item.width / 2.0;
    // A line of the pen's width, its ends squared off by half the width, on the rows or columns whose
    // middles it covers.
    const auto stroke = [reach](QPointF from, QPointF to) {
        const QRectF around = QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach);
        if (from.y() != to.y() && from.x() != to.x()) return around;
        return QRectF(QPointF(PixelEdge(around.left()), PixelEdge(around.top())),
                      QPointF(PixelEdge(around.right()), PixelEdge(around.bottom())));
    };
    switch (item.kind) {
    case Drawn::Kind::Line: {
        // A straight line, across or down, is one snapped stroke.
        if (a.x() == b.x() || a.y() == b.y()) return {stroke(a, b)};
        // A slanting line, piece by piece, each at most a pixel long either way: the rectangle round
        // the whole line would take in the room on either side of it, where a text can stand clear
        // of it. Each piece reaches half a pixel further for the rows or columns it touches.
        const int pieces = int(std::ceil(std::max(std::fabs(b.x() - a.x()), std::fabs(b.y() - a.y()))));
        std::vector<QRectF> areas;
        for (int k = 0; k < pieces; ++k) {
            const QPointF from = a + (b - a) * (double(k) / pieces);
            const QPointF to = a + (b - a) * (double(k + 1) / pieces);
            areas.push_back(
                QRectF(from, to).normalized().adjusted(-reach - 0.5, -reach - 0.5, reach + 0.5, reach + 0.5));
        }
        return areas;
    }
    // The four sides are reported as four strokes, so the inside of an outline stays free for
    // text.
    case Drawn::Kind::Box: {
        const QRectF outline = QRectF(a, b).normalized();
        return {stroke(outline.topLeft(), outline.topRight()),
                stroke(outline.topRight(), outline.bottomRight()),
                stroke(outline.bottomLeft(), outline.bottomRight()),
                stroke(outline.topLeft(), outline.bottomLeft())};
    }
    case Drawn::Kind::FilledBox: {
        // The extra pixel right and below matches the rectangle paint fills.
        const QRectF filled = QRectF(a, b).normalized().adjusted(0, 0, 1, 1);
        return {QRectF(QPointF(PixelEdge(filled.left()), PixelEdge(filled.top())),
                       QPointF(PixelEdge(filled.right()), PixelEdge(filled.bottom())))};
    }
    case Drawn::Kind::Circle: {
        // The ring's outer edge lies half the pen width beyond the radius.
        const double radius = QLineF(a, b).length() + reach;
        // From corner to corner: a QSizeF() is not empty but -1 by -1, and would leave the ring's last
        // column and row out.
        return {QRectF(a - QPointF(radius, radius), a + QPointF(radius, radius))};
    }
    case Drawn::Kind::Text:
        return {inkOf(item.font, item.text, a)};
    }
    return {};
}

ChartCanvas::ChartCanvas(QWidget* parent) : QWidget(parent), ownFont_(font()) {
    // Opaque, since paintEvent covers the whole box with the surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartCanvas::setBackgroundColour(const QColor& colour) {
    background_ = colour;
    surface_ = QPixmap();
    update();
}

// Drops every item and the surface, but the Scale, colours and pen width stay as they were.
void ChartCanvas::Cls() {
    drawn_.clear();
    transforms_.clear();
    current_ = QPointF();
    surface_ = QPixmap();
    update();
}

// A corner given larger than its opposite flips that axis. Scale(0, 100, 10, 0) on a box 200 by
// 100 maps user y 0 to the bottom row and y 100 to the top.
void ChartCanvas::Scale(double left, double top, double right, double bottom) {
    scale_ = QRectF(QPointF(left, top), QPointF(right, bottom));
}

void ChartCanvas::setFontSize(double points) {
    QFont changed = font();
    changed.setPointSizeF(points);
    // Raised while the size changes, so changeEvent does not take the resized font as the box's
    // own.
    settingSize_ = true;
    setFont(changed);
    settingSize_ = false;
}

void ChartCanvas::changeEvent(QEvent* event) {
    // A font given by the window, or passed down from the frame around the box, is the box's own.
    if (event->type() == QEvent::FontChange && !settingSize_) ownFont_ = font();
    QWidget::changeEvent(event);
}

QTransform ChartCanvas::toPixels() const {
    // Without Scale, user units are twips.
    if (!scale_) return QTransform::fromScale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    const QRectF& s = *scale_;
    const double sx = width() / (s.right() - s.left());
    const double sy = height() / (s.bottom() - s.top());
    return QTransform(sx, 0, 0, sy, -s.left() * sx, -s.top() * sy);
}

// The inverse of toPixels, from a pixel back to user units.
QPointF ChartCanvas::toUser(QPointF pixels) const {
    if (!scale_) return pixels * TwipsPerPixel;
    const QRectF& s = *scale_;
    return {s.left() + pixels.x() * ((s.right() - s.left()) / width()),
            s.top() + pixels.y() * ((s.bottom() - s.top()) / height())};
}

void ChartCanvas::ensureSurface() {
    // The surface is rebuilt only when there is none or the box's size has changed; it is at least
    // 1 by 1 pixel.
    if (!surface_.isNull() && surface_.size() == size()) return;
    surface_ = QPixmap(size().expandedTo(QSize(1, 1)));
    surface_.fill(background_);
    // Each item replays with the transform recorded for it, so a later Scale does not move what
    // was drawn before.
    for (size_t i = 0; i < drawn_.size(); ++i)
        paint(drawn_[i], transforms_[i]);
}

void ChartCanvas::paint(const Drawn& item, const QTransform& transform) {
    // Before the first paint there is no surface; ensureSurface replays the item later.
    if (surface_.isNull()) return;
    QPainter painter(&surface_);
    const QPointF a = transform.map(item.from);
    const QPointF b = transform.map(item.to);
    switch (item.kind) {
    case Drawn::Kind::Line:
        painter.setPen(QPen(item.colour, item.width, item.dotted ? Qt::DotLine : Qt::SolidLine));
        painter.drawLine(a, b);
        break;
    case Drawn::Kind::Box:
        painter.setPen(QPen(item.colour, item.width));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(a, b).normalized());
        break;
    case Drawn::Kind::Circle: {
        painter.setPen(QPen(item.colour, item.width));
        painter.setBrush(Qt::NoBrush);
        const double radius = QLineF(a, b).length();
        painter.drawEllipse(a, radius, radius);
        break;
    }
    case Drawn::Kind::FilledBox:
        painter.fillRect(QRectF(a, b).normalized().adjusted(0, 0, 1, 1), item.colour);
        break;
    case Drawn::Kind::Text:
        painter.setPen(item.colour);
        paintText(painter, item.font, a, item.text);
        break;
    }
}

void ChartCanvas::paintText(QPainter& painter, const QFont& font, QPointF topLeft, const QString& text) {
    painter.setFont(font);
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + TextAscent(font)), text);
}

// drawn_ and transforms_ grow together, one transform per item, which ensureSurface relies on.
void ChartCanvas::record(const Drawn& item, QPointF newCurrent) {
    drawn_.push_back(item);
    transforms_.push_back(toPixels());
    paint(item, transforms_.back());
    current_ = newCurrent;
    update();
}

void ChartCanvas::Line(QPointF from, QPointF to, std::optional<QColor> colour, bool dotted) {
    // The end point becomes the current point, so LineOnBy continues from it.
    record({Drawn::Kind::Line, from, to, colour.value_or(foreground_), dotted, {}, {}, drawWidth_}, to);
}

void ChartCanvas::LineBy(QPointF from, QPointF offset, std::optional<QColor> colour, bool dotted) {
    Line(from, from + offset, colour, dotted);
}

void ChartCanvas::LineOnBy(QPointF offset, std::optional<QColor> colour, bool dotted) {
    Line(current_, current_ + offset, colour, dotted);
}

void ChartCanvas::Box(QPointF corner, QPointF opposite, QColor colour, bool filled) {
    record({filled ? Drawn::Kind::FilledBox : Drawn::Kind::Box,
            corner,
            opposite,
            colour,
            false,
            {},
            {},
            drawWidth_},
           opposite);
}

void ChartCanvas::Circle(QPointF centre, double radius, std::optional<QColor> colour) {
    // The radius is stored as a point that far to the right of the centre; the current point stays
    // at the centre.
    record({Drawn::Kind::Circle,
            centre,
            centre + QPointF(radius, 0),
            colour.value_or(foreground_),
            false,
            {},
            {},
            drawWidth_},
           centre);
}

void ChartCanvas::Print(QPointF topLeft, const QString& text, std::optional<QFont> font) {
    // Without a font, the text takes the box's font at the time of the call.
    record({Drawn::Kind::Text, topLeft, topLeft, foreground_, false, text, font.value_or(this->font())},
           topLeft);
}

QString ChartCanvas::NumberText(double number) {
    // Every digit down to the cent and never an exponent: fifteen significant digits would print a day
    // of 30,000,000,000,000.01 as 30000000000000, and from 10^15 on "7.2e+15".
    return (number < 0 ? QString() : QStringLiteral(" ")) + ValueText(number);
}

void ChartCanvas::paintEvent(QPaintEvent*) {
    // The surface is built at the first paint and rebuilt after each resize.
    ensureSurface();
    QPainter painter(this);
    painter.drawPixmap(0, 0, surface_);
}

void ChartCanvas::resizeEvent(QResizeEvent*) {
    // Dropped so that the next paint rebuilds the surface at the new size.
    surface_ = QPixmap();
}
