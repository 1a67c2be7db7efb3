#pragma once

#include <QString>

// Why the system refused a write into a file or its folder, in words for the user (no sentence end):
// a full disk, a size or quota limit, a read-only disk, a missing permission, a name too long for the
// folder, or the system's error number where the fault is none of those.
QString WriteFaultCause(int error);

// Whether the fault is a want of room: a full disk, a quota, or the size the system lets a file have.
bool IsWantOfRoom(int error);

// The sentence of a write into the file that stopped, naming the file and the cause.
QString FileWriteFault(const QString& file, int error);

// The sentence of a new file that can't be made in the folder of the file named, naming it and the cause.
QString FolderWriteFault(const QString& file, int error);
