#pragma once

#include <QtGlobal>
#include <optional>

// The length of an SQLite file's header, which holds what DatabasePagesOf reads.
inline constexpr int DatabaseHeaderLength = 100;

// What the header of an SQLite database file says of its size: the page size, and how many pages the
// database has where the header's count holds. The count is written together with the change counter it
// matches; a file last written by an older writer has a stale one, and SQLite then counts the file's
// whole pages instead, as a reader of the header must too.
struct DatabasePages {
    qint64 pageSize = 0;
    std::optional<qint64> count;
};

// None when the header names no valid page size.
std::optional<DatabasePages> DatabasePagesOf(const unsigned char (&header)[DatabaseHeaderLength]);
