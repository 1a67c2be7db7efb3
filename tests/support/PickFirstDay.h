#pragma once

#include "services/DatePicker.h"
#include "services/DatePickerDialog.h"

#include <QString>
#include <gtest/gtest.h>

// Picks the first (or the last) cell on display that names a day, and gives the date it names.
inline QString PickDayOnDisplay(DatePicker& picker, bool last) {
    if (!picker.IsLoaded()) {
        ADD_FAILURE() << "the picker is not open";
        return {};
    }
    for (int k = 0; k < 42; ++k) {
        const int i = last ? 41 - k : k;
        const QString picked = picker.window()->layout().PickedDate(i);
        if (picked.isEmpty()) continue;
        picker.PickDay(i);
        return picked;
    }
    ADD_FAILURE() << "no day on display";
    return {};
}

inline QString PickFirstDay(DatePicker& picker) {
    return PickDayOnDisplay(picker, false);
}

// Another day than PickFirstDay's.
inline QString PickLastDay(DatePicker& picker) {
    return PickDayOnDisplay(picker, true);
}
