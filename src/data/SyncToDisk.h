#pragma once

#include <QString>

// Asks the system to write what it holds of the file, or of the folder's entries, to the disk; a rename
// lasts through a power cut only once its folder is written. False when that failed.
bool SyncToDisk(const QString& path);
