/*
 * Test helpers that set every entry of a PickerOpenFlagSet to 1, or check that every entry reads
 * 0.
 */
#pragma once

#include "services/PickerOpenFlagSet.h"

inline void SetAllFlags(PickerOpenFlagSet& flags) {
    for (int entry = 0; entry < PickerOpenFlagSet::Count; ++entry)
        flags.Set(entry, 1);
}

inline bool AllFlagsClear(const PickerOpenFlagSet& flags) {
    for (int entry = 0; entry < PickerOpenFlagSet::Count; ++entry)
        if (flags.Get(entry) != 0) return false;
    return true;
}
