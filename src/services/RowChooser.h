#pragma once

#include <QObject>
#include <QScopedValueRollback>
#include <functional>

class GridControl;

// The user's choice of a row in a list whose row tells what a command acts on or what a panel shows: a
// click on a data row, and a move of the highlight by the keys, which chooses the row it reaches as a
// click does. Each choice runs `choose` once, the grid's current row being the row chosen: a press that
// moves the highlight chooses at once, and the click it ends in chooses nothing more.
class RowChooser : public QObject {
public:
    // Lives as long as the grid.
    RowChooser(GridControl& grid, std::function<void()> choose);

    // While it lives, the program's own moves of the highlight choose nothing.
    [[nodiscard]] QScopedValueRollback<bool> Quiet() { return QScopedValueRollback<bool>(quiet_, true); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridControl& grid_;
    std::function<void()> choose_;
    bool quiet_ = false;
    // A move since the last press chose already.
    bool chosenSincePress_ = false;
};
