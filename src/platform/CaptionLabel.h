#pragma once

#include "platform/FittedText.h"
#include "platform/PlainLabel.h"

#include <QColor>

// A caption of a control array. It may lie on a picture; the mouse events over it are its own and
// the picture under it gets none. Transparent unless given a background colour; plain text, top-left
// and wrapped at its width unless told otherwise, so that a narrow caption reads from top to bottom;
// a caption only one line high never wraps.
// Its lines are one em apart, as with the fonts the stored layouts were sized for: the stand-in fonts'
// own line spacing is nearly half as much again and would cut captions off at their bottom edge.
class CaptionLabel : public PlainLabel {
    Q_OBJECT
public:
    CaptionLabel(int index, QWidget* parent);

    int index() const { return index_; }

    void setHandCursor(bool hand);
    void setTextColour(const QColor& colour);
    void setBackgroundColour(const QColor& colour);
    // The text as it is drawn and its font: a single line that may not wrap, or that a caption only
    // one line high holds, smaller where it is too wide, or its start before "…" (FitTextToWidth).
    FittedText shownText() const;

signals:
    void mouseDown(int index, Qt::MouseButton button, int xTwips, int yTwips);
    void mouseMove(int index, Qt::MouseButtons buttons, int xTwips, int yTwips);
    void mouseUp(int index, Qt::MouseButton button, int xTwips, int yTwips);
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool wrapsLines() const;

    int index_;
};
