#pragma once

#include <QStringList>

struct sqlite3;

// What a database file carries that this program never makes, each part named in a short phrase shown to
// the user: triggers, views and unique indexes, and on any table a UNIQUE or PRIMARY KEY column (other
// than the rowid on a field of its own), a CHECK or FOREIGN KEY constraint, a NOT NULL or a DEFAULT on a
// column. Each would change what the program's own statements do: a write they make refused (a NOT NULL
// column they leave empty, a CHECK on an amount), or a write they don't make done. Throws DatabaseError
// when the file's tables can't be read.
QStringList ForeignSchemaParts(sqlite3* db);
