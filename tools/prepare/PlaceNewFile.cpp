#include "PlaceNewFile.h"

#include "data/DatabaseError.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An SQLite file names itself in its first 16 bytes. Written last, they keep a file that is still
// being copied from being taken for a database: SQLite and the program's header guard both refuse it.
constexpr off_t MagicSize = 16;

enum class Outcome { Placed, Exists, NotOffered };

QByteArray nameOf(const QString& path) {
    return QFile::encodeName(path);
}

Outcome fromErrno() {
    return errno == EEXIST ? Outcome::Exists : Outcome::NotOffered;
}

Outcome renameNoReplace(const QString& built, const QString& path) {
    if (::renameat2(AT_FDCWD, nameOf(built).constData(), AT_FDCWD, nameOf(path).constData(),
                    RENAME_NOREPLACE) == 0)
        return Outcome::Placed;
    return fromErrno();
}

Outcome hardLink(const QString& built, const QString& path) {
    if (::link(nameOf(built).constData(), nameOf(path).constData()) != 0) return fromErrno();
    ::unlink(nameOf(built).constData());
    return Outcome::Placed;
}

bool writeAll(int fd, const char* data, size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size, offset);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= size_t(written);
        offset += written;
    }
    return true;
}

// Copies from `offset` to the end of `in` into `out` at the same offsets.
bool copyFrom(int in, int out, off_t offset) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::pread(in, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        if (!writeAll(out, buffer, size_t(got), offset)) return false;
        offset += got;
    }
}

bool copyInto(const QString& built, int out) {
    const int in = ::open(nameOf(built).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    char magic[MagicSize];
    const bool copied = ::pread(in, magic, sizeof magic, 0) == ssize_t(sizeof magic) &&
                        copyFrom(in, out, MagicSize) && ::fsync(out) == 0 &&
                        writeAll(out, magic, sizeof magic, 0) && ::fsync(out) == 0;
    ::close(in);
    return copied;
}

Outcome exclusiveCopy(const QString& built, const QString& path) {
    const int out = ::open(nameOf(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        if (errno == EEXIST) return Outcome::Exists;
        throw DatabaseError(QStringLiteral("无法创建文件“%1”。").arg(path));
    }
    // The umask may have taken more than the group's and others' bits.
    bool copied = ::fchmod(out, 0600) == 0 && copyInto(built, out);
    copied = ::close(out) == 0 && copied;
    if (!copied) {
        // The name is ours alone since the exclusive create; an unfinished file must not keep it.
        ::unlink(nameOf(path).constData());
        throw DatabaseError(QStringLiteral("无法写入文件“%1”。").arg(path));
    }
    ::unlink(nameOf(built).constData());
    return Outcome::Placed;
}

// The new name lives in the folder's entries; they are made durable too.
void syncFolderOf(const QString& path) {
    const int folder =
        ::open(nameOf(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

} // namespace

bool PlaceNewFile(const QString& built, const QString& path, PlacementWays ways) {
    Outcome outcome = Outcome::NotOffered;
    try {
        if (ways.renameNoReplace) outcome = renameNoReplace(built, path);
        if (outcome == Outcome::NotOffered && ways.hardLink) outcome = hardLink(built, path);
        if (outcome == Outcome::NotOffered) outcome = exclusiveCopy(built, path);
    } catch (...) {
        ::unlink(nameOf(built).constData());
        throw;
    }
    if (outcome == Outcome::Exists) {
        ::unlink(nameOf(built).constData());
        return false;
    }
    syncFolderOf(path);
    return true;
}
