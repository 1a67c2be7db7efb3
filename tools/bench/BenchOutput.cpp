/*
 * Formats bench results as lines on the given stream; each timing or memory line is followed by a
 * ratio line that adds a marker when the ratio exceeds its target.
 */
#include "BenchOutput.h"

namespace {

void printRatio(QTextStream& out, double ratio, double target) {
    out << "比值：" << QString::number(ratio, 'f', 2) << "（目标 ≤ " << QString::number(target, 'f', 1)
        << "）" << (ratio <= target ? "" : "  超出目标") << "\n";
    // Flushed so that each result shows as soon as it is measured.
    out.flush();
}

QString megabytes(qint64 bytes) {
    // Divides by 1024 × 1024 and keeps one decimal: 1572864 bytes print as 1.5 MB.
    return QString::number(double(bytes) / (1024 * 1024), 'f', 1) + QStringLiteral(" MB");
}

} // namespace

void PrintTiming(QTextStream& out, const QString& what, const QString& plainWhat, const Timing& timing,
                 double target) {
    const double ratio = timing.ratio();
    out << what << "：" << QString::number(timing.work, 'f', 1) << " ms；" << plainWhat << "："
        << QString::number(timing.plain, 'f', 1) << " ms\n";
    printRatio(out, ratio, target);
}

void PrintMemory(QTextStream& out, const QString& what, qint64 peakBytes, const QString& fileWhat,
                 qint64 fileBytes, double target) {
    out << what << "：" << megabytes(peakBytes) << "；" << fileWhat << "：" << megabytes(fileBytes) << "\n";
    // An empty file gives a ratio of 0 instead of a division by zero.
    printRatio(out, fileBytes > 0 ? double(peakBytes) / double(fileBytes) : 0, target);
}
