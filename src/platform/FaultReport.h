#pragma once

#include <QString>
#include <QStringList>

class DatabaseError;

// A fault met in the database or in what it holds, shown the one way every window shows it: a warning
// box under the program's own title, the context first, then the fault's own words. A fault told already
// in the same user action (UserAction), in whatever context, is not told again.
void ShowFault(const QString& fault, const QString& context = QString());
void ShowFault(const DatabaseError& error, const QString& context = QString());

// The faults met during one piece of work, each told to the user once. The start-up meets a damaged
// database file in several places (the desktop's totals, the user list, the remembered login), and the
// user is to hear of it once, not once for every read.
class FaultReport {
public:
    // Shown as ShowFault shows it. A fault this report has told already, in whatever context, is not
    // told again.
    void Tell(const QString& fault, const QString& context = QString());

private:
    QStringList told_;
};
