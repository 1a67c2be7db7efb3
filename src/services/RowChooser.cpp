#include "services/RowChooser.h"

#include "platform/GridCells.h"
#include "platform/GridControl.h"
#include "services/TypedInputMove.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <utility>

RowChooser::RowChooser(GridControl& grid, std::function<void()> chosen, ClickOnChosen clickOnChosen)
    : QObject(&grid), grid_(grid), chosen_(std::move(chosen)) {
    // Installed after the grid's own filter of its viewport, it sees a press before the grid does; and a
    // key before the grid moves its row.
    grid.viewport()->installEventFilter(this);
    grid.installEventFilter(this);
    connect(&grid, &GridControl::rowColChanged, this, [this](int fromRow) {
        if (choosing_ || grid_.Row() < 1 || grid_.Row() == fromRow) return;
        chosenSincePress_ = true;
        if (chosen_) chosen_();
    });
    if (clickOnChosen == ClickOnChosen::ReadsNothing) return;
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
    if (replaying_) return false;
    if (watched == &grid_ && event->type() == QEvent::KeyPress)
        return keyFirstAsks(*static_cast<QKeyEvent*>(event));
    if (watched != grid_.viewport() ||
        (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick))
        return false;
    chosenSincePress_ = false;
    return pressFirstAsks(*static_cast<QMouseEvent*>(event));
}

bool RowChooser::pressFirstAsks(const QMouseEvent& press) {
    const QPoint at = press.position().toPoint();
    const int row = grid_.RowAt(at);
    if (press.button() != Qt::LeftButton || !grid_.isEnabled() || row < 1 || row == Row()) return false;
    if (!AnyHoldsTypedInput(dependents_)) return false;
    // Known by its record, or by its name where it shows none: a save the user answers "是" for may list
    // the rows anew.
    const ClickedRow clicked{grid_.RowRecord(row), grid_.TextMatrix(row, 1), row, grid_.RowGeneration()};
    const int column = grid_.ColAt(at);
    // The press never reaches the grid while the user is asked: the question would come between the
    // press and its release. Once the user lets the move go on, the click is made again where it was.
    const TypedInputMove move(dependents_);
    if (move) replayClick(clicked, column);
    return true;
}

int RowChooser::rowNow(const ClickedRow& clicked) const {
    if (clicked.record != GridCells::NoRecord) return grid_.RowOfRecord(clicked.record);
    if (grid_.RowGeneration() == clicked.generation) return clicked.row;
    for (int row = 1; row < grid_.Rows(); ++row)
        if (grid_.RowRecord(row) == GridCells::NoRecord && grid_.TextMatrix(row, 1) == clicked.name)
            return row;
    return 0;
}

void RowChooser::replayClick(const ClickedRow& clicked, int column) {
    const int row = rowNow(clicked);
    if (row < 1 || row >= grid_.Rows()) return;
    grid_.ShowRow(row);
    const QRect cell = column >= 1 ? grid_.CellPixels(row, column) : grid_.CellPixels(row, 1);
    const QPoint at = column >= 1 ? cell.center() : QPoint(grid_.DataPixels().left() / 2, cell.center().y());
    const QScopedValueRollback<bool> again(replaying_, true);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, at, grid_.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid_.viewport(), &click);
    }
}

bool RowChooser::keyFirstAsks(const QKeyEvent& key) {
    const std::optional<GridControl::Cell> cell = grid_.CellAfterKey(key);
    if (!cell || cell->row == Row() || !AnyHoldsTypedInput(dependents_)) return false;
    // The key never reaches the grid while the user is asked; once the move may go on it does, from the
    // row chosen then (a save may have listed the rows anew).
    const TypedInputMove move(dependents_);
    if (!move) return true;
    QKeyEvent again(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), key.count());
    const QScopedValueRollback<bool> replay(replaying_, true);
    QCoreApplication::sendEvent(&grid_, &again);
    return true;
}
