#include "services/RowChooser.h"

#include "platform/GridControl.h"

#include <QEvent>
#include <utility>

RowChooser::RowChooser(GridControl& grid, std::function<void()> choose)
    : QObject(&grid), grid_(grid), choose_(std::move(choose)) {
    // Installed after the grid's own filter of its viewport, it sees a press before the grid does.
    grid.viewport()->installEventFilter(this);
    connect(&grid, &GridControl::rowColChanged, this, [this] {
        if (quiet_ || grid_.Row() < 1) return;
        chosenSincePress_ = true;
        choose_();
    });
    connect(&grid, &GridControl::clicked, this, [this] {
        if (std::exchange(chosenSincePress_, false)) return;
        choose_();
    });
}

bool RowChooser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_.viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        chosenSincePress_ = false;
    return false;
}
