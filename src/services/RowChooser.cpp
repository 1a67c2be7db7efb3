#include "services/RowChooser.h"

#include "platform/GridCells.h"
#include "platform/GridControl.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <utility>

RowChooser::RowChooser(GridControl& grid, std::function<void()> chosen)
    : QObject(&grid), grid_(grid), chosen_(std::move(chosen)) {
    // Installed after the grid's own filter of its viewport, it sees a press before the grid does.
    grid.viewport()->installEventFilter(this);
    connect(&grid, &GridControl::rowColChanged, this, [this](int fromRow) {
        if (choosing_ || grid_.Row() < 1 || grid_.Row() == fromRow) return;
        chosenSincePress_ = true;
        if (chosen_) chosen_();
    });
    const auto click = [this] {
        if (std::exchange(chosenSincePress_, false) || grid_.Row() < 1) return;
        if (chosen_) chosen_();
    };
    connect(&grid, &GridControl::clicked, this, click);
    connect(&grid, &GridControl::selectorClicked, this, click);
}

int RowChooser::Row() const {
    return grid_.Row();
}

qint64 RowChooser::Record() const {
    return Row() >= 1 ? grid_.RowRecord(Row()) : GridCells::NoRecord;
}

void RowChooser::Choose(int row) {
    if (row < 1 || row >= grid_.Rows()) row = 0;
    // Nothing chosen stays so without bringing the current column into view.
    if (row == 0 && Row() == 0) return;
    const QScopedValueRollback<bool> own(choosing_, true);
    grid_.setRow(row);
}

void RowChooser::ChooseRecord(qint64 record) {
    Choose(grid_.RowOfRecord(record));
}

void RowChooser::ChooseFirstRow() {
    Choose(grid_.Rows() > 1 && !grid_.IsRowBlank(1) ? 1 : 0);
}

void RowChooser::KeepChoiceAcross(const std::function<void()>& refill) {
    const qint64 record = Record();
    refill();
    ChooseRecord(record);
}

bool RowChooser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_.viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        chosenSincePress_ = false;
    return false;
}
