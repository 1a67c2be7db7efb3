#pragma once

#include "services/GridCellTarget.h"

#include <QObject>
#include <QPointer>
#include <QtGlobal>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

class QLineEdit;
class QString;
class QWidget;

// What a pick in a pop-up fills, by the code its opener sets: a box, or a cell of a grid. Every opener sets
// the code before it shows its pop-up and the pick reads it; the code outlives the pop-up until the next
// opener overwrites it.
//
// The boxes and grids the codes name belong to the pages, which register their own controls when they are
// built. A registration replaces the code's earlier one and ends when its control is destroyed, so that
// nothing is ever written into a control that is gone. A code without a registered control is no target: a
// pick in it writes nothing.
//
// A grid target is asked for its current cell when the code is set, which is the cell the user clicked,
// and later gets the pick in that cell even when the current cell has moved meanwhile. Once the grid was
// refilled or a row removed since, the pick goes nowhere: the cell may show another record by then. Nor
// once a save has stored the cell's row: the row shows what the file holds, which the pick is not.
//
// The date picker's codes and the pop-up list's modes are the two registries of this kind; each offers the
// registrations its own pop-up needs.
class PopupTargets {
public:
    // For a grid registered without a column of its own: the clicked cell's column.
    static constexpr int ClickedColumn = GridCellTarget::ClickedColumn;

    PopupTargets(int firstCode, int lastCode);

    // For a grid target this takes the grid's current cell as the cell the pick will go to.
    void Set(qint16 code);
    void Unregister(int code);

    // Null when the code has no box registered.
    QLineEdit* Box(int code) const;
    // Null when the code has no grid registered.
    DateGridTarget* Grid(int code) const;

protected:
    qint16 current() const { return current_; }

    // `anchor` is what the pop-up is placed under, the box itself unless given; `afterPick` runs once the
    // box holds the pick, never once the box is gone.
    void registerBox(int code, QLineEdit* box, QWidget* anchor, std::function<void()> afterPick);
    // `column` fixes the column the pick goes to.
    template <typename GridType> void registerGrid(int code, GridType* grid, int column) {
        static_assert(std::is_base_of_v<QObject, GridType> && std::is_base_of_v<DateGridTarget, GridType>,
                      "a target grid is a QObject whose lifetime ends its registration");
        registerCells(code, grid, grid, column);
    }
    // Null when the code has no box registered.
    QWidget* anchor(int code) const;

    // Writes into the target of the current code; false when nothing was written. A box closed to typing
    // takes no pick either: it shows a stored record no one is changing, and a pick written there would
    // show a value the record doesn't hold.
    bool write(const QString& pick);

private:
    struct Target {
        QPointer<QLineEdit> box;
        QPointer<QWidget> anchor;
        std::function<void()> afterPick;
        GridCellTarget cell;
    };

    void registerCells(int code, DateGridTarget* grid, QObject* lifetime, int column);
    Target* targetOf(int code);
    const Target* targetOf(int code) const;

    int firstCode_;
    qint16 current_ = 0;
    // Indexed by the code less the first code.
    std::vector<Target> targets_;
};
