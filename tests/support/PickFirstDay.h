#pragma once

#include "services/DatePicker.h"
#include "services/DatePickerDialog.h"

#include <QString>
#include <gtest/gtest.h>

// Picks the first cell on display that names a day, and gives the date it names.
inline QString PickFirstDay(DatePicker& picker) {
    if (!picker.IsLoaded()) {
        ADD_FAILURE() << "the picker is not open";
        return {};
    }
    for (int i = 0; i < 42; ++i) {
        const QString picked = picker.window()->layout().PickedDate(i);
        if (picked.isEmpty()) continue;
        picker.PickDay(i);
        return picked;
    }
    ADD_FAILURE() << "no day on display";
    return {};
}
