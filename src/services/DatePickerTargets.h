#pragma once

#include "services/PopupTargets.h"

// Which control receives the picked date: the date picker's codes 1 to 24. A date button that serves a
// code without a registered box does nothing.
class DatePickerTargets : public PopupTargets {
public:
    static constexpr int FirstCode = 1;
    static constexpr int LastCode = 24;

    DatePickerTargets() : PopupTargets(FirstCode, LastCode) {}

    qint16 Code() const { return current(); }

    // The anchor is what a date button places the picker under: the box itself unless given, or the frame
    // drawn around it.
    void RegisterBox(int code, QLineEdit* box, QWidget* anchor = nullptr) {
        registerBox(code, box, anchor, {});
    }
    // The date goes to the cell that opened the picker.
    template <typename GridType> void RegisterGrid(int code, GridType* grid) {
        registerGrid(code, grid, ClickedColumn);
    }

    QWidget* Anchor(int code) const { return anchor(code); }

    bool WritePickedDate(const QString& pickedDate) { return write(pickedDate); }
};
