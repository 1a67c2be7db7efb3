#pragma once

#include "services/DateGridTarget.h"

#include <QObject>
#include <QPointer>
#include <QtGlobal>

class QString;

// A grid cell that a pop-up fills: the grid, whose destruction ends the target, and the cell that was
// current when the pop-up was opened for it, which is the cell the user clicked. The text goes to that
// cell even when the current cell has moved meanwhile, but nowhere once the grid was refilled or a row
// removed since the cell was taken: the cell may then show another record, or a row that slid into its
// place. Nor once a save has stored the cell's row, or rewritten the record it shows: the pop-up was
// opened for the row as it stood before the save, and its text would show, in a row that now stands for
// what the file holds, a value the file doesn't hold.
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
    // Whether a cell is taken, the grid is there, and neither its rows nor the record of the cell's row
    // changed since the cell was taken.
    bool holdsCell() const;
    // False, writing nothing, where holdsCell() is false.
    bool write(const QString& text);

private:
    DateGridTarget* grid_ = nullptr;
    // The grid itself, seen as a QObject: null once the grid is gone.
    QPointer<QObject> lifetime_;
    int fixedColumn_ = ClickedColumn;
    int row_ = -1;
    int column_ = -1;
    // The grid's row generation and the record the row showed when the cell was taken.
    quint64 rowGeneration_ = 0;
    DateGridTarget::ShownRecord shownRecord_;
};
