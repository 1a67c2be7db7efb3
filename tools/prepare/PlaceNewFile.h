#pragma once

#include <QString>

// The ways a finished file can take its final name without replacing a file of that name, tried in
// this order; a way the file system does not offer (USB sticks, network shares) passes to the next.
// Tests switch ways off to reach the later ones on any file system.
struct PlacementWays {
    bool renameNoReplace = true; // one atomic step
    bool hardLink = true;        // link, then drop the temporary name
    // Always offered last: create the final name exclusively and copy the bytes into it.
};

// Gives the finished SQLite file `built` the name `path`, unless a file of that name exists: then it
// returns false and the existing file is untouched. `built` is gone afterwards in every case. A file
// under `path` is never a database before it is whole. Throws DatabaseError when the file cannot be
// placed, leaving no file under `path` that was not there before.
bool PlaceNewFile(const QString& built, const QString& path, PlacementWays ways = {});
