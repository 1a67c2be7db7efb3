#pragma once

#include "BenchTimer.h"

#include <QString>
#include <QTextStream>

// A timing with the plain read it was measured against, and its ratio with the ratio it must stay
// within.
void PrintTiming(QTextStream& out, const QString& what, const QString& plainWhat, const Timing& timing,
                 double target);

// The most memory a piece of work held beside the size of the file it read, and their ratio with the
// ratio it must stay within.
void PrintMemory(QTextStream& out, const QString& what, qint64 peakBytes, const QString& fileWhat,
                 qint64 fileBytes, double target);
