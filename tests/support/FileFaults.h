#pragma once

#include "support/OtherProgram.h"
#include "support/PermissionsEnforced.h"

#include <QByteArray>
#include <QString>
#include <csignal>
#include <optional>

// The user's configuration folder moved to the given place for the life of the object.
class ConfigFolderAt {
public:
    explicit ConfigFolderAt(const QString& folder);
    ~ConfigFolderAt();
    ConfigFolderAt(const ConfigFolderAt&) = delete;
    ConfigFolderAt& operator=(const ConfigFolderAt&) = delete;

private:
    QByteArray previous_;
};

// What the user or another program does to a file while the program runs, kept up for the life of the
// object (or until release()): a file nobody may write, even a test run as root; another program's
// write transaction, which keeps others from writing; an exclusive one, which keeps them from reading
// too. A lock is waited for only a moment.
enum class FileHold { ReadOnly, WriteTransaction, ExclusiveTransaction };
class HeldFile {
public:
    HeldFile(const QString& path, std::optional<FileHold> hold);
    void release();

private:
    std::optional<WriteProtected> writeProtected_;
    std::optional<PermissionsEnforced> enforced_;
    std::optional<ShortBusyWait> shortWait_;
    std::optional<OtherProgram> otherProgram_;
};

// The size the system lets the process give any file, for the life of the object: a write past it fails
// (the program ignores the signal that would otherwise end it).
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long before_ = 0;
};

// For the life of the object, a system call that waits longer than the given seconds (an open or a read
// of a pipe no program writes to) is interrupted and fails, so that a test of something that must never
// wait fails at once instead of hanging its whole test program; interrupted() tells whether it had to.
class InterruptedAfter {
public:
    explicit InterruptedAfter(unsigned seconds);
    ~InterruptedAfter();
    InterruptedAfter(const InterruptedAfter&) = delete;
    InterruptedAfter& operator=(const InterruptedAfter&) = delete;
    bool interrupted() const;

private:
    struct sigaction before_ {};
};

// A database file whose first page is garbage but for the magic text it begins with, so that it looks
// like a database until it is opened.
void SpoilFirstPage(const QString& path);

// A file's whole content, or a null array when it can't be read.
QByteArray FileBytes(const QString& path);
void WriteFileBytes(const QString& path, const QByteArray& bytes);
