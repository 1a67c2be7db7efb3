#pragma once

#include <QString>
#include <QStringList>

// The faults met during one piece of work, each told to the user once. The start-up meets a damaged
// database file in several places (the desktop's totals, the user list, the remembered login), and the
// user is to hear of it once, not once for every read.
class FaultReport {
public:
    // A warning box: the context, then the fault's own text. A fault this report has told already, in
    // whatever context, is not told again.
    void Tell(const QString& fault, const QString& context = QString());

private:
    QStringList told_;
};
