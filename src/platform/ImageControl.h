#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture of a control array: shows a face, or nothing so that whatever lies under it shows through,
// and reports the mouse with its index and positions in twips. Moves are reported without a button held
// too, as the windows give hover faces and the hand cursor on every move.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    ImageControl(int index, QWidget* parent);

    int index() const { return index_; }

    // Loads the file anew each time. A file that can't be read leaves the control with the picture it
    // has, and gives false.
    bool setFace(const QString& fileName);
    // No picture at all, so that whatever lies under the control shows through.
    void clearFace();
    // A picture built into the program rather than read from the program folder.
    void setDesignedFace(const QPixmap& picture);
    // The name last set, kept even when its file could not be read, so that the face a window chose is
    // known without the artwork; empty after clearFace and while a built-in picture shows.
    QString faceName() const { return faceName_; }
    // Whether the control shows a picture.
    bool hasFace() const { return !face_.isNull(); }

    // Unscaled from the top-left corner unless stretched over the whole control.
    void setStretch(bool stretch);
    void setHandCursor(bool hand);

signals:
    void mouseDown(int index, Qt::MouseButton button, int xTwips, int yTwips);
    void mouseMove(int index, Qt::MouseButtons buttons, int xTwips, int yTwips);
    void mouseUp(int index, Qt::MouseButton button, int xTwips, int yTwips);
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int index_;
    QString faceName_;
    QPixmap face_;
    bool stretch_ = false;
};
