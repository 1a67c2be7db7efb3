#include "platform/PictureBox.h"

#include "platform/PictureFace.h"
#include "platform/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

PictureBox::PictureBox(int index, QWidget* parent) : QWidget(parent), index_(index) {
    setMouseTracking(true);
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

void PictureBox::paintEvent(QPaintEvent*) {
    if (face_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, face_);
}

// Qt hands a child's unwanted mouse events on to its parent; a control lying on the box keeps them,
// whether or not it does anything with them.
bool PictureBox::overChild(const QMouseEvent* event) const {
    return childAt(event->position().toPoint()) != nullptr;
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    handlePress(event, false);
}

// Qt's own handler would take the second press of a double click for a new press.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    handlePress(event, true);
}

void PictureBox::handlePress(QMouseEvent* event, bool doubleClick) {
    event->accept();
    if (overChild(event)) {
        pressedHere_ &= ~event->button();
        return;
    }
    // The release of a double click's second press is the box's own too, with no mouse-down before it.
    pressedHere_ |= event->button();
    if (!clicks_.raisesDown(event, doubleClick)) return;
    const QPoint at = TwipsFromPosition(event->position());
    emit mouseDown(index_, event->button(), at.x(), at.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // With a button held the mouse belongs to wherever that button went down.
    const bool ours =
        event->buttons() == Qt::NoButton ? !overChild(event) : bool(event->buttons() & pressedHere_);
    if (!ours) return;
    const QPoint at = TwipsFromPosition(event->position());
    emit mouseMove(index_, event->buttons(), at.x(), at.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!(pressedHere_ & event->button())) return;
    pressedHere_ &= ~event->button();
    clicks_.completesClick(event, this);
    const QPoint at = TwipsFromPosition(event->position());
    emit mouseUp(index_, event->button(), at.x(), at.y());
}
