#pragma once

#include "data/Connection.h"

#include <QString>
#include <sqlite3.h>

// Another program with a database file open, in the middle of what its statements started (a write
// transaction holds the file until the object goes).
class OtherProgram {
public:
    OtherProgram(const QString& path, const char* statements) {
        sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        result_ = sqlite3_exec(db_, statements, nullptr, nullptr, nullptr);
    }
    ~OtherProgram() { sqlite3_close(db_); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    bool ready() const { return result_ == SQLITE_OK; }

private:
    sqlite3* db_ = nullptr;
    int result_ = SQLITE_ERROR;
};

// A lock held by another program is waited for only a moment before it is reported.
class ShortBusyWait {
public:
    explicit ShortBusyWait(int milliseconds = 50) : before_(Connection::busyWait()) {
        Connection::setBusyWait(milliseconds);
    }
    ~ShortBusyWait() { Connection::setBusyWait(before_); }
    ShortBusyWait(const ShortBusyWait&) = delete;
    ShortBusyWait& operator=(const ShortBusyWait&) = delete;

private:
    int before_;
};
