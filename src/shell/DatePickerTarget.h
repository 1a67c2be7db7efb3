#pragma once

#include "shell/DateGridTarget.h"

#include <QObject>
#include <QtGlobal>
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
namespace DatePickerTarget {
constexpr int FirstCode = 1;
constexpr int LastCode = 24;

qint16 Code();
// For a grid target this takes the grid's current cell, the one whose click opens the picker, as the cell
// the date will go to.
void Set(qint16 code);

namespace detail {
void RegisterGrid(int code, DateGridTarget* grid, QObject* lifetime);
}

// The anchor is what a date button places the picker under: the box itself unless given, or the frame
// drawn around it. A registration replaces the code's earlier one and ends when its control is destroyed.
void RegisterBox(int code, QLineEdit* box, QWidget* anchor = nullptr);
// The grid is a QObject as well, and its registration ends when it is destroyed, so that no date is ever
// written into a grid that is gone.
template <typename Grid> void RegisterGrid(int code, Grid* grid) {
    static_assert(std::is_base_of_v<QObject, Grid> && std::is_base_of_v<DateGridTarget, Grid>,
                  "a date grid is a QObject whose lifetime ends its registration");
    detail::RegisterGrid(code, grid, grid);
}
void Unregister(int code);

// Null when the code has no box registered.
QLineEdit* Box(int code);
QWidget* Anchor(int code);
// Null when the code has no grid registered.
DateGridTarget* Grid(int code);

// Writes into the target of the current code; false when nothing was written.
bool WritePickedDate(const QString& pickedDate);
} // namespace DatePickerTarget

// One 16-bit flag for each pop-up button of the main window: 1 while its pop-up is open, else 0. A button
// opens its pop-up when its flag is 0 and closes it when it is 1, so every unload of the date picker
// clears them all, and the next click on any such button opens rather than closes.
namespace PickerOpenFlags {
constexpr int Count = 18;

// 0 for an entry outside 0..17.
qint16 Get(int entry);
// An entry outside 0..17 is ignored.
void Set(int entry, qint16 value);
void ClearAll();
} // namespace PickerOpenFlags
