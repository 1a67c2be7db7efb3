/*
 * Sets or clears the immutable attribute on a file through the Linux file-system flags ioctl. The
 * constructor sets it and records whether that worked, and the destructor clears it only when it
 * was set.
 */
#include "support/UnchangeableFile.h"

#include <QFile>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

bool setUnchangeable(const QString& path, bool unchangeable) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (set) {
        // Read, change one bit, write back: every other attribute flag the file has stays as it
        // was.
        flags = unchangeable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return set;
}

} // namespace

UnchangeableFile::UnchangeableFile(const QString& path) : path_(path), made_(setUnchangeable(path, true)) {}

UnchangeableFile::~UnchangeableFile() {
    if (made_) setUnchangeable(path_, false);
}
