#pragma once

#include "BenchTimer.h"

#include <QString>
#include <QTextStream>

// A timing with the plain read it was measured against, and its ratio with the ratio it must stay
// within.
void PrintTiming(QTextStream& out, const QString& what, const QString& plainWhat, const Timing& timing,
                 double target);
