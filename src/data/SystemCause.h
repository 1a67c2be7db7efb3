#pragma once

struct sqlite3;

// The result code of a failed SQLite call on the connection with the system's own cause folded in where it
// says more to the user than the code: a write past the size the system allows a file is a full disk, and
// a write the system refuses (no permission, a read-only disk, a file made unchangeable) is a file that
// can't be written rather than a fault of the disk or a file that can't be read.
int WithSystemCause(int code, sqlite3* db);
