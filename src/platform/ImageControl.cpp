/*
 * Keeps one picture and paints it, either unscaled from the top-left corner or stretched over the
 * whole control, or paints nothing when it has none. Its mouse signals come from a MouseSignals
 * helper, which is wired to this widget's signals of the same names at construction.
 */
#include "platform/ImageControl.h"

#include "platform/MouseSignals.h"
#include "platform/PictureFace.h"

#include <QPainter>

ImageControl::ImageControl(int index, QWidget* parent) : QWidget(parent), index_(index) {
    ForwardMouseSignals(new MouseSignals(this, index), this);
}

// The name is stored before loading, so a failed load still changes faceName while the old picture
// stays on screen.
bool ImageControl::setFace(const QString& fileName) {
    faceName_ = fileName;
    const QPixmap face = LoadPictureFace(fileName);
    if (face.isNull()) return false;
    face_ = face;
    update();
    return true;
}

void ImageControl::clearFace() {
    faceName_.clear();
    face_ = QPixmap();
    update();
}

void ImageControl::setDesignedFace(const QPixmap& picture) {
    faceName_.clear();
    face_ = picture;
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
