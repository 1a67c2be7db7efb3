#include "platform/ChartCanvas.h"

#include "platform/Twips.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

double ChartCanvas::TextAscent(const QFont& font) {
    const double cell = EmSquareAscent * QFontInfo(font).pixelSize();
    return std::min(QFontMetricsF(font).ascent(), cell);
}

ChartCanvas::ChartCanvas(QWidget* parent) : QWidget(parent), ownFont_(font()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartCanvas::setBackgroundColour(const QColor& colour) {
    background_ = colour;
    surface_ = QPixmap();
    update();
}

void ChartCanvas::Cls() {
    drawn_.clear();
    transforms_.clear();
    current_ = QPointF();
    surface_ = QPixmap();
    update();
}

void ChartCanvas::Scale(double left, double top, double right, double bottom) {
    scale_ = QRectF(QPointF(left, top), QPointF(right, bottom));
}

void ChartCanvas::setFontSize(double points) {
    QFont changed = font();
    changed.setPointSizeF(points);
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
    if (!scale_) return QTransform::fromScale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    const QRectF& s = *scale_;
    const double sx = width() / (s.right() - s.left());
    const double sy = height() / (s.bottom() - s.top());
    return QTransform(sx, 0, 0, sy, -s.left() * sx, -s.top() * sy);
}

void ChartCanvas::ensureSurface() {
    if (!surface_.isNull() && surface_.size() == size()) return;
    surface_ = QPixmap(size().expandedTo(QSize(1, 1)));
    surface_.fill(background_);
    for (size_t i = 0; i < drawn_.size(); ++i)
        paint(drawn_[i], transforms_[i]);
}

void ChartCanvas::paint(const Drawn& item, const QTransform& transform) {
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
    case Drawn::Kind::Text: {
        painter.setPen(item.colour);
        painter.setFont(item.font);
        painter.drawText(QPointF(a.x(), a.y() + TextAscent(item.font)), item.text);
        break;
    }
    }
}

void ChartCanvas::record(const Drawn& item, QPointF newCurrent) {
    drawn_.push_back(item);
    transforms_.push_back(toPixels());
    paint(item, transforms_.back());
    current_ = newCurrent;
    update();
}

void ChartCanvas::Line(QPointF from, QPointF to, std::optional<QColor> colour, bool dotted) {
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
    record({Drawn::Kind::Text, topLeft, topLeft, foreground_, false, text, font.value_or(this->font())},
           topLeft);
}

QString ChartCanvas::NumberText(double number) {
    return (number < 0 ? QString() : QStringLiteral(" ")) + QString::number(number, 'g', 15);
}

void ChartCanvas::PrintNumber(QPointF topLeft, double number) {
    Print(topLeft, NumberText(number));
}

void ChartCanvas::paintEvent(QPaintEvent*) {
    ensureSurface();
    QPainter painter(this);
    painter.drawPixmap(0, 0, surface_);
}

void ChartCanvas::resizeEvent(QResizeEvent*) {
    surface_ = QPixmap();
}
