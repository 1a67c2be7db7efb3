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

// The steps of one start, timed one after the other on this thread's CPU clock from the moment the
// object is made, so that their times add up to the whole start.
class StartPhases {
public:
    StartPhases();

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
