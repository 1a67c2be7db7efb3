#pragma once

#include "services/GridCellTarget.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>

class GridControl;
class QLineEdit;

// The text box of an editable grid, laid over one cell at a time. Every change of its text, typed,
// pasted or set by the program, goes into the cell it was laid over, and only there: the keyboard or a
// command may have moved the grid's current cell since, and the text typed must not land in a cell the
// user is not looking at. Laying it over a cell writes nothing into the grid.
//
// The box belongs to its cell. It lies on the cell's pixels exactly as the grid draws them, never
// beyond the data cells (over the header row, the selector column, or outside the grid): of a column
// that shows in part it covers the part that shows. When the grid scrolls, moves or is resized, the box
// moves with its cell; where the cell's row would no longer show whole, or none of its column would, the
// box closes, what was typed staying in the cell. Once the grid's rows change under it in a way it was
// not told of (a refill, a row removed) or its row's record changes, it closes too, and writes nothing
// more.
//
// The box lies in the grid's container, so that the grid's place and the box's share one origin. A box
// that closes while it holds the keyboard hands it back to the grid. The owner of the grid's editing
// (GridEditing) shows and hides it; once the grid or the box is gone the editor does nothing.
class InCellEditor : public QObject {
    Q_OBJECT
public:
    // What a cell of that column takes for the box's text; without it, the text itself.
    using CellText = std::function<QString(int column, const QString& text)>;

    InCellEditor(GridControl& grid, QLineEdit& box, CellText cellText = {}, QObject* parent = nullptr);

    // Null once it is gone.
    GridControl* grid() const;
    QLineEdit* box() const;
    // The cell the box covers, or -1 while it covers none.
    int row() const { return cell_.row(); }
    int column() const { return cell_.column(); }

    // Lays the box exactly over the cell (row, column) as the grid is scrolled now, with the cell's
    // text, and makes that the cell it writes into. Neither shows nor hides the box, nor moves the
    // keyboard focus. Of a cell that shows only in part, the box covers the part that shows.
    void LayBox(int row, int column);
    void Hide();

    // The grid's row was removed: a box over it is hidden and covers nothing, one over another row
    // stays with its cell, which a later row's moves up.
    void RowRemoved(int row);
    // The row's cells were emptied where it stands: a box over it is hidden and covers nothing, so that
    // the text it still shows is never written back.
    void RowEmptied(int row);
    // The grid was filled anew under the box, with other records in its rows: the box is hidden and
    // covers nothing, so that its text, that of a cell no longer shown, never lands on another record.
    void GridRefilled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void write(const QString& text);
    // Where the box covers the cell: the cell's pixels as the grid draws them, in the box's container, cut
    // to the grid's data cells.
    QRect place(int row, int column) const;
    // After the grid's cells moved on the screen: the box moves with its cell, or closes.
    void follow();
    // Hidden, covering nothing.
    void close();

    QPointer<GridControl> grid_;
    QPointer<QLineEdit> box_;
    CellText cellText_;
    GridCellTarget cell_;
    bool placing_ = false;
};
