#pragma once

#include <QPointer>

class QWidget;

// While one lives, the real message boxes and file choices belong to its window whenever that window
// is shown: they are its children and stand over it. Otherwise they take the active window, and with
// none they stand alone. A box that stands alone counts as a window of the program of its own, so that
// closing it while no other such window shows ends the program.
class MessageBoxOwner {
public:
    explicit MessageBoxOwner(QWidget* window);
    ~MessageBoxOwner();
    MessageBoxOwner(const MessageBoxOwner&) = delete;
    MessageBoxOwner& operator=(const MessageBoxOwner&) = delete;

    // The window a box opens over: the shown window of the latest owner, else the active window, else
    // none.
    static QWidget* BoxParent();

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> previous_;
};
