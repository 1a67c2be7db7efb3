#include "BenchOutput.h"

void PrintTiming(QTextStream& out, const QString& what, double milliseconds) {
    out << what << "：" << QString::number(milliseconds, 'f', 1) << " ms\n";
}

void PrintRatio(QTextStream& out, double milliseconds, double plainMilliseconds, double target) {
    const double ratio = milliseconds / plainMilliseconds;
    out << "比值：" << QString::number(ratio, 'f', 2) << "（目标 ≤ " << QString::number(target, 'f', 1)
        << "）" << (ratio <= target ? "" : "  超出目标") << "\n";
    out.flush();
}
