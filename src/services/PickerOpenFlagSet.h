#pragma once

#include <QtGlobal>
#include <array>

// One 16-bit flag for each pop-up button of the main window: 1 while its pop-up is open, else 0. A button
// opens its pop-up when its flag is 0 and closes it when it is 1, so every unload of the date picker
// clears them all, and the next click on any such button opens rather than closes.
class PickerOpenFlagSet {
public:
    static constexpr int Count = 18;

    // 0 for an entry outside 0..17.
    qint16 Get(int entry) const;
    // An entry outside 0..17 is ignored.
    void Set(int entry, qint16 value);
    void ClearAll();

private:
    std::array<qint16, Count> flags_{};
};
