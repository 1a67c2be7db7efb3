/*
 * Paints the palette's window colour through auto-fill, then an unscaled face and an optional grey
 * border. Its mouse helper is limited to the bare background, and only three signals are forwarded
 * because the box declares no click signal.
 */
#include "platform/PictureBox.h"

#include "platform/MouseSignals.h"
#include "platform/PictureFace.h"

#include <QPainter>
#include <QPalette>

PictureBox::PictureBox(int index, QWidget* parent) : QWidget(parent), index_(index) {
    ForwardMouseSignals(new MouseSignals(this, index, MouseSignals::Reach::BareBackground), this);
    setAutoFillBackground(true);
}

bool PictureBox::setFace(const QString& fileName) {
    faceName_ = fileName;
    const QPixmap face = LoadPictureFace(fileName);
    if (face.isNull()) return false;
    face_ = face;
    update();
    return true;
}

void PictureBox::clearFace() {
    faceName_.clear();
    face_ = QPixmap();
    update();
}

void PictureBox::setDesignedFace(const QPixmap& picture) {
    faceName_.clear();
    face_ = picture;
    update();
}

void PictureBox::setBackgroundColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
}

void PictureBox::setBorder(bool border) {
    border_ = border;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    // With neither a picture nor a border, auto-fill has already painted the background, so no
    // painter is needed.
    if (face_.isNull() && !border_) return;
    QPainter painter(this);
    if (!face_.isNull()) painter.drawPixmap(0, 0, face_);
    if (border_) {
        painter.setPen(QColor(128, 128, 128));
        // The rectangle is shrunk by one pixel so the pen's right and bottom lines fall inside the
        // widget. For example, a 100 by 50 box is outlined from 0,0 to 99,49.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
