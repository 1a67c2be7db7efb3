#pragma once

#include <QString>
#include <memory>

class QLockFile;

// The previous-instance test: a lock the running program holds for its whole life, kept in the program
// folder itself, so that every start on that folder meets it, whoever starts the program and whatever
// their runtime folder, while two installs of the program run side by side. A lock left behind by a
// program that died never blocks the next start.
class SingleInstance {
public:
    explicit SingleInstance(const QString& programFolder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enum class Outcome {
        Held,
        // A running program holds it.
        HeldByAnother,
        // No lock can be made at all (a program folder that can't be written): nothing would keep a second
        // copy from working on the same files.
        Unavailable,
    };
    // Takes the lock, or keeps it when already held.
    Outcome acquire();
    bool held() const { return held_; }
    QString lockFilePath() const { return lockFilePath_; }

private:
    // True when the lock file is gone or was left by no living program, so that trying again may succeed.
    bool clearUnreadableDeadLock();

    QString lockFilePath_;
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
};

// The first step of start-up, before any window or file: when the program already runs, or when there
// is no way to know, tells the user so and returns the outcome, and this start must end at once unless
// it is Held.
SingleInstance::Outcome RefuseSecondInstance(SingleInstance& instance);
