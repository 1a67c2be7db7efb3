#pragma once

#include <QByteArray>
#include <QString>
#include <QTextStream>
#include <vector>

// One step of a start with the CPU time this thread spent in it, in milliseconds.
struct StartPhase {
    QString name;
    double milliseconds = 0;
};

// The steps of one start, timed one after the other on this thread's CPU clock, so that their times add
// up to the whole start.
class StartPhases {
public:
    // No steps yet, and no clock running.
    StartPhases() = default;
    // The clock of this process's first thread, which began with the process: the first step is what
    // went before main, loading the program and its libraries.
    static StartPhases fromProcessStart();

    // Ends the step running now, under this name, and begins the next.
    void lap(const QString& name);

    const std::vector<StartPhase>& phases() const { return phases_; }
    double total() const;

    // One line a step, as the process that ran the start hands them to the bench.
    void write(QTextStream& out) const;
    // The steps as write gave them; none when the text holds no step.
    static StartPhases read(const QByteArray& text);

private:
    std::vector<StartPhase> phases_;
    double lapStart_ = 0;
};
