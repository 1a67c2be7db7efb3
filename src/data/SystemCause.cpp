#include "data/SystemCause.h"

#include <cerrno>
#include <sqlite3.h>

namespace {

// The system's error number behind the failure. SQLite takes it from errno once the call has failed, when
// undoing the transaction may have changed errno already; the database file keeps its own last one.
int systemErrorOf(sqlite3* db) {
    if (const int error = sqlite3_system_errno(db); error != 0) return error;
    int error = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &error) != SQLITE_OK) return 0;
    return error;
}

} // namespace

int WithSystemCause(int code, sqlite3* db) {
    switch (code & 0xff) {
    case SQLITE_IOERR:
        switch (systemErrorOf(db)) {
        // SQLite calls a disk full only when the system wrote part of what it was given.
        case EFBIG:
            return SQLITE_FULL;
        case EACCES:
        case EPERM:
        case EROFS:
            return SQLITE_READONLY;
        default:
            return code;
        }
    case SQLITE_CANTOPEN:
        // Only a file to be written, the journal beside the database, can't be opened for that cause; a
        // read refused a permission is a file that can't be read.
        return systemErrorOf(db) == EROFS ? SQLITE_READONLY : code;
    default:
        return code;
    }
}
