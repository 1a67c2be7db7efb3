/*
 * Records named steps on the thread's CPU clock. Each lap stores the time since the previous lap
 * and moves the mark forward. Write and read carry the steps between processes as lines of
 * milliseconds, a tab and the name.
 */
#include "StartPhases.h"

#include "BenchTimer.h"

#include <QStringList>
#include <numeric>

StartPhases StartPhases::fromProcessStart() {
    StartPhases start;
    // A mark of zero makes the first lap count all CPU time since the thread began.
    start.lapStart_ = 0;
    start.lap(QStringLiteral("载入程序和程序库（main 之前）"));
    return start;
}

void StartPhases::lap(const QString& name) {
    const double now = ThreadCpuMilliseconds();
    phases_.push_back({name, now - lapStart_});
    lapStart_ = now;
}

double StartPhases::total() const {
    return std::accumulate(phases_.begin(), phases_.end(), 0.0,
                           [](double sum, const StartPhase& phase) { return sum + phase.milliseconds; });
}

void StartPhases::write(QTextStream& out) const {
    for (const StartPhase& phase : phases_)
        out << QString::number(phase.milliseconds, 'f', 3) << '\t' << phase.name << '\n';
    out.flush();
}

StartPhases StartPhases::read(const QByteArray& text) {
    StartPhases read;
    for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        bool number = false;
        const double milliseconds = line.left(tab).toDouble(&number);
        // Lines with no tab, a tab at the start, or a non-numeric time are dropped.
        if (tab > 0 && number) read.phases_.push_back({line.mid(tab + 1), milliseconds});
    }
    return read;
}
