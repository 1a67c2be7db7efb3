#pragma once

#include <QString>
#include <optional>

// The database file is marked closed while the program is not running: two bytes of its header are
// zeroed, so the file opens as a database for no program or tool until the open state is written
// back. Only those two bytes change; the file keeps its length.
namespace DatabaseHeaderGuard {
// Both close every connection to the files of the path's folder first. They write only into an existing file
// of this program's format and throw DatabaseError otherwise.
void SetDatabaseHeaderOpen(const QString& databasePath);
void SetDatabaseHeaderClosed(const QString& databasePath);
// The open state written into a copy that no connection has open, such as a backup being restored:
// the program's connections stay open.
void SetCopyHeaderOpen(const QString& copyPath);

// What a file's first bytes say it is: a database in the open or the closed state, or a file of
// another kind (one too short to carry the header among them). No value when it can't be read.
enum class HeaderState { Open, Closed, Foreign };
std::optional<HeaderState> ReadHeaderState(const QString& path);
} // namespace DatabaseHeaderGuard

// The program's database file in the program folder. Marking it open also opens it: only a file that
// takes the open state and then opens as a database becomes this run's file, and a failure throws.
void SetDatabaseHeaderOpen();
// Writes the closed state only into this run's file, only while that very file (not one put in its place
// since) lies there, and only while it was never called damaged; any other file is left exactly as it
// is, without a word. A file the program
// itself puts in its place (a restore) becomes this run's by being marked open again.
void SetDatabaseHeaderClosed();
// The file at the path has been called damaged: should it be this run's file, it is no longer, so that
// nothing writes the closed state into a file the user was told is broken. Any other file is left alone.
void LetGoOfDamagedDatabaseFile(const QString& path);
