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
    // What a taken cell becomes once the grid's rows are refilled or one is removed.
    enum class OnRowChange {
        // It is forgotten until a cell is taken again.
        Forget,
        // It stays: its owner is told of every such change and moves or forgets the cell itself.
        OwnerFollows,
    };

    GridCellTarget() = default;
    // `column` fixes the column the text goes to; by default it is the clicked cell's.
    GridCellTarget(DateGridTarget* grid, QObject* lifetime, int column = ClickedColumn,
                   OnRowChange onRowChange = OnRowChange::Forget);

    // Null once the grid is gone.
    DateGridTarget* grid() const;
    void takeCurrentCell();
    // A cell the program names rather than one the user clicked; a negative row or column takes none.
    void takeCell(int row, int column);
    // The cell taken, or -1 while none is.
    int row() const { return row_; }
    int column() const { return column_; }
    // False when the grid is gone, no cell was taken since it was registered, or the cell taken was
    // forgotten with a change of the grid's rows or of the record its row shows.
    bool write(const QString& text);

private:
    DateGridTarget* grid_ = nullptr;
    // The grid itself, seen as a QObject: null once the grid is gone.
    QPointer<QObject> lifetime_;
    int fixedColumn_ = ClickedColumn;
    OnRowChange onRowChange_ = OnRowChange::Forget;
    int row_ = -1;
    int column_ = -1;
    // The grid's row generation and the record the row showed when the cell was taken.
    quint64 rowGeneration_ = 0;
    DateGridTarget::ShownRecord shownRecord_;
};
