#pragma once

#include "services/PopupTargets.h"

// What a choice in the pop-up list fills: the list's modes 1 to 16.
class ListModeTargets : public PopupTargets {
public:
    static constexpr int FirstMode = 1;
    static constexpr int LastMode = 16;

    ListModeTargets() : PopupTargets(FirstMode, LastMode) {}

    qint16 Mode() const { return current(); }

    // `afterChoice` runs once the box holds the choice, for what a mode does beyond writing the box (the
    // font it sets, the list it refills).
    void RegisterBox(int mode, QLineEdit* box, std::function<void()> afterChoice = {}) {
        registerBox(mode, box, nullptr, std::move(afterChoice));
    }
    // `column` fixes the column the choice goes to; by default it is the clicked cell's.
    template <typename GridType> void RegisterGrid(int mode, GridType* grid, int column = ClickedColumn) {
        registerGrid(mode, grid, column);
    }

    bool WriteChoice(const QString& choice) { return write(choice); }
};
