#pragma once

#include <QPoint>

class QWidget;

// A borderless window is moved by pressing any mouse button on its bare background and moving the
// mouse. Positions are in twips, relative to the window; the grabbed point stays under the pointer.
class WindowDrag {
public:
    void begin(int xTwips, int yTwips);
    // Moves the window by how far the pointer has gone from the press, while a drag is on.
    void drag(QWidget* window, int xTwips, int yTwips) const;
    void end() { flag_ = 0; }

    // -1 while a button pressed on the background is held, otherwise 0.
    int flag() const { return flag_; }

private:
    int flag_ = 0;
    QPoint pressed_;
};
