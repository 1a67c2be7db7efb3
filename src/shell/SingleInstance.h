#pragma once

#include <QString>
#include <memory>

class QLockFile;

// The previous-instance test: a lock the running program holds for its whole life, kept in a folder its
// user owns and named after the program folder, so that two installs of the program run side by side
// while a second start of the same one is recognised. A lock left behind by a program that died never
// blocks the next start.
class SingleInstance {
public:
    explicit SingleInstance(const QString& programFolder, const QString& lockFolder = DefaultLockFolder());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enum class Outcome {
        Held,
        // A running program holds it.
        HeldByAnother,
        // No lock can be made at all (a folder that can't be written): nothing would keep a second copy
        // from working on the same files.
        Unavailable,
    };
    // Takes the lock, or keeps it when already held.
    Outcome acquire();
    bool held() const { return held_; }
    QString lockFilePath() const { return lockFilePath_; }

    // The user's runtime folder, or the user's configuration folder where there is none.
    static QString DefaultLockFolder();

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
