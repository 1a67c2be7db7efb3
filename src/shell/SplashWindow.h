#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

// The start-up window: shows the start picture from the program folder and, on the second tick of its
// one-second timer, hands over to the sign-in window. Loading the sign-in window also loads the main
// window, so the splash stays on the screen all that time. It opens no database and writes no file.
// Built on the heap: its hand-over unloads it.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // Starts the picture and the timer at once, as the window's load does. The loader loads the sign-in
    // window hidden and returns it, or null when loading failed.
    explicit SplashWindow(std::function<QWidget*()> loadLoginWindow, QWidget* parent = nullptr);

    // The timer's tick.
    void TickSplash();
    int SplashTickCount() const { return splashTickCount_; }

    // Shows the start picture, animated; the control reaches beyond the window on every side.
    QLabel* Web1;
    QTimer* Timer1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadSplashWindow();

    std::function<QWidget*()> loadLoginWindow_;
    int splashTickCount_ = 0;
    bool centred_ = false;
};
