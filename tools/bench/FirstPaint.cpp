#include "FirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> then)
        : QObject(&window), window_(window), then_(std::move(then)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window whose children cover it all is not painted itself: the first paint of any of its
        // widgets begins the pass.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            qApp->removeEventFilter(this);
            // The window paints first and its children after it, in the same pass: the pass is over
            // when the events posted meanwhile come round.
            QTimer::singleShot(0, [then = then_] { then(); });
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> then_;
};

} // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> then) {
    new FirstPaintWatch(window, std::move(then));
}
