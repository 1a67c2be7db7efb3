#pragma once

#include <QString>
#include <QTextStream>

// One timing and, under it, its ratio to the plain read it is measured against, with the ratio it must
// stay within.
void PrintTiming(QTextStream& out, const QString& what, double milliseconds);
void PrintRatio(QTextStream& out, double milliseconds, double plainMilliseconds, double target);
