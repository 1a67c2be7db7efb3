/*
 * Opens the path read-only, which works for a folder too, fsyncs it and closes it.
 */
#include "data/SyncToDisk.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

bool SyncToDisk(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}
