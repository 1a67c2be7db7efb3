#pragma once

#include "shell/DatePickerTarget.h"

// The picker's code, targets and pop-up flags are process-wide. Every test that opens the picker starts
// from their initial state and leaves them so.
class PickerProcessState {
public:
    PickerProcessState() { Reset(); }
    ~PickerProcessState() { Reset(); }

    static void Reset() {
        DatePickerTarget::Set(0);
        for (int code = DatePickerTarget::FirstCode; code <= DatePickerTarget::LastCode; ++code)
            DatePickerTarget::Unregister(code);
        PickerOpenFlags::ClearAll();
    }
};

inline void SetAllFlags() {
    for (int entry = 0; entry < PickerOpenFlags::Count; ++entry)
        PickerOpenFlags::Set(entry, 1);
}

inline bool AllFlagsClear() {
    for (int entry = 0; entry < PickerOpenFlags::Count; ++entry)
        if (PickerOpenFlags::Get(entry) != 0) return false;
    return true;
}
