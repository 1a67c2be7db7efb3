/*
 * Stores eighteen open flags; an entry out of range reads 0 and ignores writes.
 */
#include "services/PickerOpenFlagSet.h"

qint16 PickerOpenFlagSet::Get(int entry) const {
    if (entry < 0 || entry >= Count) return 0;
    return flags_[entry];
}

void PickerOpenFlagSet::Set(int entry, qint16 value) {
    if (entry < 0 || entry >= Count) return;
    flags_[entry] = value;
}

void PickerOpenFlagSet::ClearAll() {
    flags_.fill(0);
}
