#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

// A container of a control array: a page box, a panel, a window's background. It paints its
// background colour and an optional face, unscaled from its top-left corner, under its children.
// It reports the mouse only over its bare background, as the controls on it take their own events:
// moves there put hover faces back, and a press there starts dragging a borderless window. Once a
// press on the background has begun, the moves and the release that follow are its own wherever the
// mouse goes, so that a drag carries on over the children.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(int index, QWidget* parent);

    int index() const { return index_; }

    // Loads the file anew each time. A file that can't be read leaves the box with the picture it has,
    // and gives false.
    bool setFace(const QString& fileName);
    void clearFace();
    // The picture designed into the window, shown until a face is first loaded from a file.
    void setDesignedFace(const QPixmap& picture);
    // The name last set, kept even when its file could not be read; empty after clearFace and while
    // the designed picture shows.
    QString faceName() const { return faceName_; }
    // Whether the box shows a picture.
    bool hasFace() const { return !face_.isNull(); }

    void setBackgroundColour(const QColor& colour);
    // A thin single line around the box, over its picture.
    void setBorder(bool border);

signals:
    void mouseDown(int index, Qt::MouseButton button, int xTwips, int yTwips);
    void mouseMove(int index, Qt::MouseButtons buttons, int xTwips, int yTwips);
    void mouseUp(int index, Qt::MouseButton button, int xTwips, int yTwips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int index_;
    QString faceName_;
    QPixmap face_;
    bool border_ = false;
};
