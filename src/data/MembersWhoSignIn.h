#pragma once

#include <QString>
#include <QtGlobal>

class Database;

struct sqlite3;

// How many members of 成员表 have both a name and a password, the record `besides` not counted (pass
// no record to count them all): without one, nobody could sign in again. Throws DatabaseError.
int MembersWhoSignIn(const Database& database, qint64 besides);
// The same count, all members, in a file opened by other means (a backup being checked).
int MembersWhoSignIn(sqlite3* db);
