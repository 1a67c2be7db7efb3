#include "services/InCellEditor.h"

#include "platform/GridControl.h"
#include "platform/Twips.h"
#include "services/GridControlTarget.h"

#include <QLineEdit>

InCellEditor::InCellEditor(GridControl& grid, QLineEdit& box, CellText cellText, QObject* parent)
    : QObject(parent), grid_(&grid), box_(&box), cellText_(std::move(cellText)),
      // The editor's cell moves with the row changes it is told of (RowRemoved, RowEmptied,
      // GridRefilled); a row removed below it, as a save's blank last row is, leaves its cell as it was.
      cell_(GridControlTarget::Of(grid), GridControlTarget::Of(grid), GridCellTarget::ClickedColumn,
            GridCellTarget::OnRowChange::OwnerFollows) {
    connect(&box, &QLineEdit::textChanged, this, &InCellEditor::write);
}

GridControl* InCellEditor::grid() const {
    return grid_;
}

QLineEdit* InCellEditor::box() const {
    return box_;
}

void InCellEditor::place(int row, int column) {
    if (grid_.isNull() || box_.isNull()) return;
    const GridControl& grid = *grid_;
    PlaceInTwips(box_, grid.Left() + grid.ColPos(column), grid.Top() + grid.RowPos(row),
                 grid.ColWidth(column), grid.RowHeight(row));
}

void InCellEditor::PlaceCellEditor(int row, int column) {
    if (grid_.isNull() || box_.isNull()) return;
    // The header row and the selector column are never edited.
    if (row < 1 || row >= grid_->Rows() || column < 1 || column >= grid_->Cols()) return;
    place(row, column);
    cell_.takeCell(row, column);
    // The box takes the cell's text; the cell keeps it as it is.
    placing_ = true;
    box_->setText(grid_->TextMatrix(row, column));
    placing_ = false;
}

void InCellEditor::Hide() {
    if (!box_.isNull()) box_->hide();
}

void InCellEditor::RowRemoved(int row) {
    if (cell_.row() < 0) return;
    if (cell_.row() == row) {
        Hide();
        cell_.takeCell(-1, -1);
    } else if (cell_.row() > row) {
        cell_.takeCell(cell_.row() - 1, cell_.column());
        place(cell_.row(), cell_.column());
    }
}

void InCellEditor::RowEmptied(int row) {
    if (cell_.row() == row) GridRefilled();
}

void InCellEditor::GridRefilled() {
    Hide();
    cell_.takeCell(-1, -1);
}

void InCellEditor::write(const QString& text) {
    if (placing_ || cell_.row() < 0) return;
    cell_.write(cellText_ ? cellText_(cell_.column(), text) : text);
}
