#pragma once

#include <QLatin1StringView>

// The files SQLite keeps beside a database file, by what it appends to that file's name: the rollback
// journal, the write-ahead log and the log's index. SQLite deletes or plays back a file of such a name,
// whoever wrote it.
inline constexpr QLatin1StringView SideFileEndings[] = {QLatin1StringView("-journal"),
                                                        QLatin1StringView("-wal"), QLatin1StringView("-shm")};
