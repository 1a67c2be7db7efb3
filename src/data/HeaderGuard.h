#pragma once

#include <QString>

// The database file is marked closed while the program is not running: two bytes of its header are
// zeroed, so the file opens as a database for no program or tool until the open state is written
// back. Only those two bytes change; the file keeps its length.
namespace DatabaseHeaderGuard {
// Both close every connection first. They write only into an existing file of this program's
// format and throw DatabaseError otherwise.
void SetDatabaseHeaderOpen(const QString& databasePath);
void SetDatabaseHeaderClosed(const QString& databasePath);
} // namespace DatabaseHeaderGuard

// The program's database file in the program folder.
void SetDatabaseHeaderOpen();
void SetDatabaseHeaderClosed();
