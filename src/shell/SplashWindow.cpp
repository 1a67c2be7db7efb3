#include "shell/SplashWindow.h"

#include "data/ProgramFolder.h"
#include "platform/PlainLabel.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QMovie>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int Web1Left = -180;
constexpr int Web1Top = -240;

bool anotherWindowVisible(const QWidget* except) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [except](const QWidget* window) { return window != except && window->isVisible(); });
}

} // namespace

SplashWindow::SplashWindow(std::function<QWidget*()> loadLoginWindow, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      loadLoginWindow_(std::move(loadLoginWindow)) {
    setFixedSize(PixelsFromTwips(7065), PixelsFromTwips(3570));

    Web1 = new PlainLabel(this);
    PlaceInTwips(Web1, Web1Left, Web1Top, 10095, 5415);
    // A browser shows a picture inside its border and the page's margin; the control's offset cancels
    // them, so the picture starts at the window's corner and fills it, as the artwork is drawn to.
    Web1->setContentsMargins(PixelsFromTwips(-Web1Left), PixelsFromTwips(-Web1Top), 0, 0);
    Web1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Web1->setAutoFillBackground(true);
    QPalette page = Web1->palette();
    page.setColor(QPalette::Window, Qt::white);
    Web1->setPalette(page);

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &SplashWindow::TickSplash);

    LoadSplashWindow();
}

void SplashWindow::LoadSplashWindow() {
    // A missing or unreadable picture leaves the window blank; the ticks come all the same.
    auto* movie = new QMovie(ProgramFolder::file(QStringLiteral("start.gif")), QByteArray(), Web1);
    if (movie->isValid()) {
        Web1->setMovie(movie);
        movie->start();
    } else {
        delete movie;
    }

    Timer1->setInterval(1000);
    Timer1->start();
}

void SplashWindow::TickSplash() {
    ++splashTickCount_;
    // Loading the sign-in window may let ticks through, for instance while a message box is up; they
    // find the count past 2, so the sign-in window is loaded only once.
    if (splashTickCount_ != 2) return;

    QWidget* loginWindow = loadLoginWindow_ ? loadLoginWindow_() : nullptr;
    Timer1->stop();
    close();
    deleteLater();
    if (loginWindow) {
        loginWindow->show();
    } else if (!anotherWindowVisible(this)) {
        // The splash alone doesn't keep the program running once it is closed, so with no sign-in
        // window nothing would be left to end it.
        QCoreApplication::quit();
    }
}

void SplashWindow::showEvent(QShowEvent* event) {
    if (!centred_ && screen()) {
        centred_ = true;
        QRect placed(QPoint(), size());
        placed.moveCenter(screen()->geometry().center());
        move(placed.topLeft());
    }
    QWidget::showEvent(event);
}
