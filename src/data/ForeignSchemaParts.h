#pragma once

#include <QStringList>

struct sqlite3;

// What a database file carries that this program never makes, each part named in a short phrase shown to
// the user. Anywhere in the file: triggers, views and unique indexes (a UNIQUE or PRIMARY KEY column
// makes one). On the program's own tables: a CHECK or FOREIGN KEY constraint, a NOT NULL or a DEFAULT on
// a column, a generated column, STRICT typing, an index on an expression, a partial index or one by a
// collation SQLite lacks, a field of the program's that is the rowid under another name, and a field
// whose collation or type affinity differs from the program's. Each would change what the program's own
// statements do: a write they make refused (a NOT NULL column they leave empty, a CHECK on an amount, an
// expression that fails on a large amount, a collation that is missing), a write they don't make done,
// or their values compared and added up otherwise ("cash" apart from "Cash", amounts stored as text). A table
// of the user's own may carry constraints, which none of the program's statements meet. Throws DatabaseError
// when the tables can't be read.
QStringList ForeignSchemaParts(sqlite3* db);
