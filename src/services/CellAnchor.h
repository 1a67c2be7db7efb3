#pragma once

#include "platform/GridControl.h"

#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QtGlobal>
#include <functional>

class QWidget;

// Where a pop-up opened over a grid cell stands: under that cell, wherever the grid is scrolled, moved
// or resized to. Once the cell's row no longer shows whole, or the grid's rows were emptied, removed or
// cut off under it, the pop-up has no cell to stand under: it is told to close, and the anchor lets go,
// so that a choice never lands in a row out of view or in a row that now shows another record.
class CellAnchor {
public:
    // Where the cell shows now, in the pixels of `viewport` (the grid's viewport).
    using Place = std::function<void(QWidget* viewport, const QRect& cell)>;
    using Lost = std::function<void()>;

    CellAnchor() = default;
    ~CellAnchor() { Release(); }
    CellAnchor(const CellAnchor&) = delete;
    CellAnchor& operator=(const CellAnchor&) = delete;

    // Takes the cell and places the pop-up under it at once; a cell that does not show whole is lost at
    // once. Lets go of any cell taken before.
    void Take(GridControl& grid, int row, int column, Place place, Lost lost);
    void Release();
    // The grid of the cell held; null while none is.
    GridControl* grid() const { return grid_; }

private:
    void follow();

    QPointer<GridControl> grid_;
    int row_ = -1;
    int column_ = -1;
    quint64 generation_ = 0;
    Place place_;
    Lost lost_;
    QMetaObject::Connection moves_;
    QMetaObject::Connection renewals_;
};
