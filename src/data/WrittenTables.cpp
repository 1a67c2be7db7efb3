#include "data/WrittenTables.h"

#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace {

void addOnce(std::vector<std::string>& names, const char* name) {
    const auto same = [name](const std::string& known) { return std::strcmp(known.c_str(), name) == 0; };
    if (std::none_of(names.begin(), names.end(), same)) names.emplace_back(name);
}

void addAll(std::vector<std::string>& names, const std::vector<std::string>& more) {
    for (const std::string& name : more)
        addOnce(names, name.c_str());
}

} // namespace

struct WrittenTablesHooks {
    static void rowWritten(void* self, int, const char* database, const char* table, sqlite3_int64) {
        if (std::strcmp(database, "main") != 0) return;
        addOnce(static_cast<WrittenTables*>(self)->levels_.back(), table);
    }

    static int committing(void* self) {
        auto& written = *static_cast<WrittenTables*>(self);
        for (const auto& level : written.levels_)
            addAll(written.committing_, level);
        return 0;
    }

    static void rolledBack(void* self) {
        auto& written = *static_cast<WrittenTables*>(self);
        written.committing_.clear();
        // The savepoints' scopes still close one by one afterwards.
        for (auto& level : written.levels_)
            level.clear();
    }

    // A delete without a condition would otherwise empty the table in one step that reports no row;
    // this keeps it row by row, so the update hook sees it. A drop asks the same question of the
    // table it drops, right after naming it, and there the same answer would quietly cancel the drop;
    // SQLite's own tables are left alone for the same reason.
    static int authorize(void* self, int action, const char* table, const char*, const char*, const char*) {
        std::string& dropping = static_cast<WrittenTables*>(self)->dropping_;
        if (action == SQLITE_DROP_TABLE || action == SQLITE_DROP_TEMP_TABLE) {
            dropping = table ? table : "";
            return SQLITE_OK;
        }
        if (action != SQLITE_DELETE || !table || std::strncmp(table, "sqlite_", 7) == 0) return SQLITE_OK;
        if (dropping == table) {
            dropping.clear();
            return SQLITE_OK;
        }
        return SQLITE_IGNORE;
    }
};

WrittenTables::WrittenTables(sqlite3* db) : db_(db) {
    sqlite3_update_hook(db_, &WrittenTablesHooks::rowWritten, this);
    sqlite3_commit_hook(db_, &WrittenTablesHooks::committing, this);
    sqlite3_rollback_hook(db_, &WrittenTablesHooks::rolledBack, this);
    sqlite3_set_authorizer(db_, &WrittenTablesHooks::authorize, this);
}

WrittenTables::~WrittenTables() {
    sqlite3_update_hook(db_, nullptr, nullptr);
    sqlite3_commit_hook(db_, nullptr, nullptr);
    sqlite3_rollback_hook(db_, nullptr, nullptr);
    sqlite3_set_authorizer(db_, nullptr, nullptr);
}

void WrittenTables::savepointOpening() {
    // A commit seen before this transaction must not be mistaken for part of it.
    settle();
    levels_.emplace_back();
}

void WrittenTables::savepointReleased() {
    if (levels_.size() > 1) {
        Names released = std::move(levels_.back());
        levels_.pop_back();
        addAll(levels_.back(), released);
    }
    settle();
}

void WrittenTables::savepointRolledBack() {
    if (levels_.size() > 1) levels_.pop_back();
}

void WrittenTables::commitFailed() {
    committing_.clear();
}

QStringList WrittenTables::takeCommitted() {
    settle();
    QStringList tables;
    for (const std::string& name : committed_)
        tables << QString::fromStdString(name);
    committed_.clear();
    return tables;
}

void WrittenTables::settle() {
    if (sqlite3_get_autocommit(db_) == 0) return;
    addAll(committed_, committing_);
    committing_.clear();
    for (auto& level : levels_)
        level.clear();
}
