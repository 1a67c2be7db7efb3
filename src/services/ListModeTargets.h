#pragma once

#include "services/GridCellTarget.h"

#include <QObject>
#include <QPointer>
#include <QtGlobal>
#include <array>
#include <functional>
#include <type_traits>

class QLineEdit;
class QString;

// What a choice in the pop-up list fills. Every opener sets the mode before it shows the list and the
// choice reads it; the mode outlives the list until the next opener overwrites it.
//
// The boxes and grids the modes name belong to the pages, which register their own controls when they are
// built. A mode without a registered control is no target: a choice in it writes nothing.
//
// A grid cell target takes the same grid as a date column does: it is asked for its current cell when the
// mode is set, which is the cell the user clicked, and later gets the choice in that cell even when the
// current cell has moved meanwhile.
class ListModeTargets {
public:
    static constexpr int FirstMode = 1;
    static constexpr int LastMode = 16;
    // For a grid registered without a column of its own: the clicked cell's column.
    static constexpr int ClickedColumn = GridCellTarget::ClickedColumn;

    qint16 Mode() const { return mode_; }
    // For a grid target this takes the grid's current cell as the cell the choice will go to.
    void Set(qint16 mode);

    // `afterChoice` runs once the box holds the choice, for what a mode does beyond writing the box
    // (the font it sets, the list it refills); it never runs once the box is gone. A registration replaces
    // the mode's earlier one and ends when its control is destroyed.
    void RegisterBox(int mode, QLineEdit* box, std::function<void()> afterChoice = {});
    // The grid is a QObject as well, and its registration ends when it is destroyed, so that no choice is
    // ever written into a grid that is gone. `column` fixes the column the choice goes to.
    template <typename Grid> void RegisterGrid(int mode, Grid* grid, int column = ClickedColumn) {
        static_assert(std::is_base_of_v<QObject, Grid> && std::is_base_of_v<DateGridTarget, Grid>,
                      "a choice grid is a QObject whose lifetime ends its registration");
        registerGrid(mode, grid, grid, column);
    }
    void Unregister(int mode);

    // Null when the mode has no box registered.
    QLineEdit* Box(int mode) const;

    // Writes into the target of the current mode; false when nothing was written. A box closed to typing
    // takes no choice either: it shows a stored record no one is changing, and a choice written there
    // would show a value the record doesn't hold.
    bool WriteChoice(const QString& choice);

private:
    struct Target {
        QPointer<QLineEdit> box;
        std::function<void()> afterChoice;
        GridCellTarget cell;
    };

    void registerGrid(int mode, DateGridTarget* grid, QObject* lifetime, int column);
    Target* targetOf(int mode);
    const Target* targetOf(int mode) const;

    qint16 mode_ = 0;
    std::array<Target, LastMode + 1> targets_;
};
