#pragma once

#include "data/Connection.h"

#include <QString>
#include <sqlite3.h>

// Whether the commit the reads fail after stores the write, or fails itself and undoes it, as the
// commit into a file another program holds alone, or one made unchangeable, does.
enum class TheCommit { Stores, Fails };

// Reads that fail once the program has committed a write to the file, as when another program takes
// the file away between the write and the next read: from the first commit on, the next `failing`
// statements that read are refused (all of them when it is negative). The write itself is untouched
// unless the commit is to fail.
class ReadsFailAfterCommit {
public:
    explicit ReadsFailAfterCommit(const QString& path, int failing = -1, TheCommit commit = TheCommit::Stores)
        : db_(Connection::of(path).handle()), failing_(failing), commitFails_(commit == TheCommit::Fails) {
        sqlite3_commit_hook(db_, &ReadsFailAfterCommit::committed, this);
        sqlite3_set_authorizer(db_, &ReadsFailAfterCommit::authorize, this);
    }
    ~ReadsFailAfterCommit() {
        sqlite3_commit_hook(db_, nullptr, nullptr);
        sqlite3_set_authorizer(db_, nullptr, nullptr);
    }
    ReadsFailAfterCommit(const ReadsFailAfterCommit&) = delete;
    ReadsFailAfterCommit& operator=(const ReadsFailAfterCommit&) = delete;

    int refused() const { return refused_; }

private:
    static int committed(void* self) {
        auto& fault = *static_cast<ReadsFailAfterCommit*>(self);
        fault.committed_ = true;
        // Non-zero turns the commit into a rollback.
        return fault.commitFails_ ? 1 : 0;
    }
    static int authorize(void* self, int action, const char*, const char*, const char*, const char*) {
        auto& fault = *static_cast<ReadsFailAfterCommit*>(self);
        if (action != SQLITE_SELECT || !fault.committed_ || fault.failing_ == 0) return SQLITE_OK;
        if (fault.failing_ > 0) --fault.failing_;
        ++fault.refused_;
        return SQLITE_DENY;
    }

    sqlite3* db_;
    int failing_;
    bool commitFails_;
    bool committed_ = false;
    int refused_ = 0;
};
