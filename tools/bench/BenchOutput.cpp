#include "BenchOutput.h"

void PrintTiming(QTextStream& out, const QString& what, const QString& plainWhat, const Timing& timing,
                 double target) {
    const double ratio = timing.ratio();
    out << what << "：" << QString::number(timing.work, 'f', 1) << " ms；" << plainWhat << "："
        << QString::number(timing.plain, 'f', 1) << " ms\n";
    out << "比值：" << QString::number(ratio, 'f', 2) << "（目标 ≤ " << QString::number(target, 'f', 1)
        << "）" << (ratio <= target ? "" : "  超出目标") << "\n";
    out.flush();
}
