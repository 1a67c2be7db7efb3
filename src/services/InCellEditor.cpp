#include "services/InCellEditor.h"

#include "platform/GridControl.h"
#include "services/GridControlTarget.h"

#include <QEvent>
#include <QLineEdit>

InCellEditor::InCellEditor(GridControl& grid, QLineEdit& box, CellText cellText, QObject* parent)
    : QObject(parent), grid_(&grid), box_(&box), cellText_(std::move(cellText)),
      cell_(GridControlTarget::Of(grid), GridControlTarget::Of(grid)) {
    connect(&box, &QLineEdit::textChanged, this, &InCellEditor::write);
    connect(&grid, &GridControl::cellsMoved, this, &InCellEditor::follow);
    grid.viewport()->installEventFilter(this);
    box.installEventFilter(this);
}

bool InCellEditor::eventFilter(QObject* watched, QEvent* event) {
    // A box that closes while the user types in it hands the keyboard back to its grid: Qt would give it
    // to whichever control comes next, where a key typed would tick a box or start a command unseen.
    if (watched == box_ && event->type() == QEvent::Hide) {
        if (box_->hasFocus() && !grid_.isNull() && grid_->isVisible()) grid_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The grid repaints after every change of its rows: a box over a row refilled or removed without a
    // word to the editor closes then, rather than show its text over another record until typed into.
    // Closed once the paint is over, as a widget is not hidden while another paints.
    if (event->type() == QEvent::Paint && cell_.row() >= 0 && !cell_.holdsCell())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (cell_.row() >= 0 && !cell_.holdsCell()) close();
            },
            Qt::QueuedConnection);
    return false;
}

GridControl* InCellEditor::grid() const {
    return grid_;
}

QLineEdit* InCellEditor::box() const {
    return box_;
}

QRect InCellEditor::place(int row, int column) const {
    const GridControl& grid = *grid_;
    const QRect shown = grid.CellPixels(row, column) & grid.DataPixels();
    QWidget* container = box_->parentWidget();
    const QPoint origin = container != nullptr ? grid.viewport()->mapTo(container, QPoint(0, 0))
                                               : grid.viewport()->mapToGlobal(QPoint(0, 0));
    return shown.translated(origin);
}

void InCellEditor::LayBox(int row, int column) {
    if (grid_.isNull() || box_.isNull()) return;
    // The header row and the selector column are never edited.
    if (row < 1 || row >= grid_->Rows() || column < 1 || column >= grid_->Cols()) return;
    cell_.takeCell(row, column);
    box_->setGeometry(place(row, column));
    // The box takes the cell's text; the cell keeps it as it is.
    placing_ = true;
    box_->setText(grid_->TextMatrix(row, column));
    placing_ = false;
}

void InCellEditor::Hide() {
    if (!box_.isNull()) box_->hide();
}

void InCellEditor::close() {
    Hide();
    cell_.takeCell(-1, -1);
}

void InCellEditor::follow() {
    // A grid not shown has no place on the screen yet; it tells its moves again once shown.
    if (grid_.isNull() || box_.isNull() || cell_.row() < 0 || !grid_->isVisible()) return;
    if (!cell_.holdsCell()) {
        close();
        return;
    }
    if (grid_->ShownCellPixels(cell_.row(), cell_.column()).isEmpty()) {
        close();
        return;
    }
    box_->setGeometry(place(cell_.row(), cell_.column()));
}

void InCellEditor::RowRemoved(int row) {
    if (cell_.row() < 0) return;
    if (cell_.row() == row) {
        close();
        return;
    }
    cell_.takeCell(cell_.row() > row ? cell_.row() - 1 : cell_.row(), cell_.column());
    if (!grid_.isNull() && !box_.isNull()) box_->setGeometry(place(cell_.row(), cell_.column()));
}

void InCellEditor::RowEmptied(int row) {
    if (cell_.row() == row) close();
}

void InCellEditor::GridRefilled() {
    close();
}

void InCellEditor::write(const QString& text) {
    if (placing_ || cell_.row() < 0) return;
    // A cell that no longer shows what it showed when the box was laid takes nothing, and neither does
    // any other: the box closes.
    if (!cell_.write(cellText_ ? cellText_(cell_.column(), text) : text)) close();
}
