#pragma once

#include "services/GridCellTarget.h"

#include <QObject>
#include <QPointer>
#include <QtGlobal>
#include <array>
#include <type_traits>

class QLineEdit;
class QString;
class QWidget;

// Which control receives the picked date. Every opener sets the code before it shows the picker and the
// day click reads it; the code outlives the picker until the next opener overwrites it.
//
// The boxes and grids the codes name belong to the pages, which register their own controls when they are
// built. A code without a registered control is no target: the picker writes nothing for it, and a date
// button that serves it does nothing.
class DatePickerTargets {
public:
    static constexpr int FirstCode = 1;
    static constexpr int LastCode = 24;

    qint16 Code() const { return code_; }
    // For a grid target this takes the grid's current cell, the one whose click opens the picker, as the
    // cell the date will go to.
    void Set(qint16 code);

    // The anchor is what a date button places the picker under: the box itself unless given, or the frame
    // drawn around it. A registration replaces the code's earlier one and ends when its control is
    // destroyed.
    void RegisterBox(int code, QLineEdit* box, QWidget* anchor = nullptr);
    // The grid is a QObject as well, and its registration ends when it is destroyed, so that no date is
    // ever written into a grid that is gone.
    template <typename Grid> void RegisterGrid(int code, Grid* grid) {
        static_assert(std::is_base_of_v<QObject, Grid> && std::is_base_of_v<DateGridTarget, Grid>,
                      "a date grid is a QObject whose lifetime ends its registration");
        registerGrid(code, grid, grid);
    }
    void Unregister(int code);

    // Null when the code has no box registered.
    QLineEdit* Box(int code) const;
    QWidget* Anchor(int code) const;
    // Null when the code has no grid registered.
    DateGridTarget* Grid(int code) const;

    // Writes into the target of the current code; false when nothing was written. A box closed to typing
    // takes no date either: it shows a stored record no one is changing, and a date written there would
    // show a value the record doesn't hold.
    bool WritePickedDate(const QString& pickedDate);

private:
    struct Target {
        QPointer<QLineEdit> box;
        QPointer<QWidget> anchor;
        GridCellTarget cell;
    };

    void registerGrid(int code, DateGridTarget* grid, QObject* lifetime);
    Target* targetOf(int code);
    const Target* targetOf(int code) const;

    qint16 code_ = 0;
    std::array<Target, LastCode + 1> targets_;
};
