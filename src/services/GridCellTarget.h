#pragma once

#include "services/DateGridTarget.h"

#include <QObject>
#include <QPointer>

class QString;

// A grid cell that a pop-up fills: the grid, whose destruction ends the target, and the cell that was
// current when the pop-up was opened for it, which is the cell the user clicked. The text goes to that
// cell even when the current cell has moved meanwhile.
class GridCellTarget {
public:
    static constexpr int ClickedColumn = -1;

    GridCellTarget() = default;
    // `column` fixes the column the text goes to; by default it is the clicked cell's.
    GridCellTarget(DateGridTarget* grid, QObject* lifetime, int column = ClickedColumn);

    // Null once the grid is gone.
    DateGridTarget* grid() const;
    void takeCurrentCell();
    // A cell the program names rather than one the user clicked; a negative row or column takes none.
    void takeCell(int row, int column);
    // The cell taken, or -1 while none is.
    int row() const { return row_; }
    int column() const { return column_; }
    // False when the grid is gone or no cell was taken since it was registered.
    bool write(const QString& text);

private:
    DateGridTarget* grid_ = nullptr;
    // The grid itself, seen as a QObject: null once the grid is gone.
    QPointer<QObject> lifetime_;
    int fixedColumn_ = ClickedColumn;
    int row_ = -1;
    int column_ = -1;
};
