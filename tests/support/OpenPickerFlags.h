#pragma once

#include "services/PickerOpenFlagSet.h"

#include <QString>
#include <QStringList>

// The entries of the picker flags that are set, by number: what a test expects to stay open.
inline QStringList OpenPickerFlags(const PickerOpenFlagSet& flags) {
    QStringList open;
    for (int i = 0; i < PickerOpenFlagSet::Count; ++i)
        if (flags.Get(i) != 0) open << QString::number(i);
    return open;
}
