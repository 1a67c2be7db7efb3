#include "services/RowChooser.h"

#include "platform/GridCells.h"
#include "platform/GridControl.h"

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

bool RowChooser::SettleDependents() const {
    return SettleTypedInputs(dependents_);
}

void RowChooser::chooseAsUser(int row, int column) {
    if (row < 1 || row >= grid_.Rows()) return;
    grid_.setFocus(Qt::MouseFocusReason);
    if (column >= 1) grid_.setCol(column);
    grid_.setRow(row);
}

bool RowChooser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &grid_ && event->type() == QEvent::KeyPress)
        return keyFirstSettles(*static_cast<QKeyEvent*>(event));
    if (watched != grid_.viewport() ||
        (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick))
        return false;
    chosenSincePress_ = false;
    const auto* press = static_cast<QMouseEvent*>(event);
    const QPoint at = press->position().toPoint();
    const int row = grid_.RowAt(at);
    if (press->button() != Qt::LeftButton || !grid_.isEnabled() || row < 1 || row == Row()) return false;
    const std::vector<TypedInput*> held = HeldTypedInputs(dependents_);
    if (held.empty()) return false;
    // The press never reaches the grid while the user is asked: the question would come between the
    // press and its release. Once the user lets the move go on, the row is chosen as the press would have.
    if (SettleHeldTypedInputs(held)) chooseAsUser(row, grid_.ColAt(at));
    return true;
}

bool RowChooser::keyFirstSettles(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        break;
    default:
        return false;
    }
    const std::vector<TypedInput*> held = HeldTypedInputs(dependents_);
    if (held.empty()) return false;
    // The key never reaches the grid while the user is asked; once the move may go on it does, from the
    // row chosen then (a save may have listed the rows anew).
    if (!SettleHeldTypedInputs(held)) return true;
    QKeyEvent again(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), key.count());
    QCoreApplication::sendEvent(&grid_, &again);
    return true;
}
