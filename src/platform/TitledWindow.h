#pragma once

#include <QWidget>

class TitleBar;

// A small window of the program that draws its own frame: a thin border, its title bar with the title
// and a close box, and under the bar its client area, where its controls lie at their places. It looks
// and closes the same on every desktop, also on one without a window manager, where it would otherwise
// show with no title and nothing to close it by. A tool window: no taskbar button, no minimise or
// maximise command.
class TitledWindow : public QWidget {
    Q_OBJECT
public:
    // A window of the owner that stays above it, or with none a window of its own; its client area has
    // the size given in twips.
    TitledWindow(QWidget* owner, int clientWidthTwips, int clientHeightTwips, Qt::WindowFlags flags = {});

    QWidget* clientArea() const { return clientArea_; }
    TitleBar* titleBar() const { return titleBar_; }

protected:
    // The bar shows the window's title whenever it changes.
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TitleBar* titleBar_;
    QWidget* clientArea_;
};
