#pragma once

#include <QString>
#include <stdexcept>

// A failure of the database or of a stored file, carrying the Chinese text the user is shown.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Why a database file can't be used. Each calls for something different from the user: a busy or a
// read-only file is healthy and must never be called damaged, or the user may throw it away.
enum class DatabaseFileFault {
    Missing,
    Busy,
    FileNotWritable,
    FolderNotWritable,
    Unreadable,
    // Carries this program's closed state: it opens again once the program has signed in.
    ClosedState,
    Foreign,
    Damaged,
    // No room to write: the disk is full, or the file has reached the size the system allows it.
    DiskFull,
};

// The sentence for the fault, naming the file of that path.
QString DescribeDatabaseFileFault(DatabaseFileFault fault, const QString& path);

// Turns an SQLite result code (extended codes included) on the file of that path into a sentence a
// user can act on, naming the file. detail is the engine's own text: it is only read, never shown.
QString DescribeSqliteFailure(int code, const QString& detail, const QString& path);
