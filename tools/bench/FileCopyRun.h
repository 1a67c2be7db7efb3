#pragma once

#include <QString>
#include <QTextStream>

// The backup and the restore of the filled file, each against a plain copy of the same file followed by
// its fsync, in time on the wall since both mostly wait for the disk; the restore's integrity check on a
// line of its own.
void RunFileCopyBench(const QString& folder, QTextStream& out);
