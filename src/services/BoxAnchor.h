#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// What a pop-up opened for a box stands by: the box taking typing. Once the box is closed to typing or
// hidden, by itself or with what holds it (a save greying the entry panel, a command hiding the frame
// around it), the pop-up is told to close and the anchor lets go: a pick there would go nowhere without a
// word, as a box closed to typing takes none.
class BoxAnchor : public QObject {
public:
    using Lost = std::function<void()>;

    BoxAnchor() = default;
    ~BoxAnchor() override { Release(); }
    BoxAnchor(const BoxAnchor&) = delete;
    BoxAnchor& operator=(const BoxAnchor&) = delete;

    // Watches the box, letting go of any box taken before; none is taken for a null box.
    void Take(QWidget* box, Lost lost);
    void Release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> box_;
    Lost lost_;
};
