#include "platform/ImageControl.h"

#include "platform/PictureFace.h"
#include "platform/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

ImageControl::ImageControl(int index, QWidget* parent) : QWidget(parent), index_(index) {
    setMouseTracking(true);
}

void ImageControl::setFace(const QString& fileName) {
    faceName_ = fileName;
    face_ = LoadPictureFace(fileName);
    update();
}

void ImageControl::clearFace() {
    faceName_.clear();
    face_ = QPixmap();
    update();
}

void ImageControl::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void ImageControl::setHandCursor(bool hand) {
    if (hand)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (face_.isNull()) return;
    QPainter painter(this);
    if (stretch_)
        painter.drawPixmap(rect(), face_);
    else
        painter.drawPixmap(0, 0, face_);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
    clicks_.press(event);
    const QPoint at = TwipsFromPosition(event->position());
    emit mouseDown(index_, event->button(), at.x(), at.y());
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const QPoint at = TwipsFromPosition(event->position());
    emit mouseMove(index_, event->buttons(), at.x(), at.y());
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPoint at = TwipsFromPosition(event->position());
    const bool click = clicks_.release(event, this);
    const int index = index_;
    // A release may close the window that holds the control.
    const QPointer<ImageControl> alive(this);
    emit mouseUp(index, event->button(), at.x(), at.y());
    if (click && alive) emit clicked(index);
}
