#pragma once

#include <QtGlobal>

// The most memory this process has held in RAM at once, in bytes: since the last ResetPeakMemory, or
// since it started.
qint64 PeakMemory();

// Starts the peak afresh from what the process holds now, so that the fill before a measure does not
// decide it; false where the system does not allow it.
bool ResetPeakMemory();
