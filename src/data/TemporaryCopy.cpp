#include "data/TemporaryCopy.h"

#include "data/DatabaseError.h"
#include "data/SyncToDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

TemporaryCopy::TemporaryCopy(const QString& destination, Readers readers) : destination_(destination) {
    const QFileInfo target(destination);
    // In the destination's own folder, so that putting it in place is a rename within one file system.
    const QString stem = target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1Char('.');
    const mode_t mode = readers == Readers::Owner ? 0600 : 0666;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        path_ = stem + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp");
        fd_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0)
        throw DatabaseError(
            QStringLiteral("无法在文件“%1”所在的文件夹中写入。").arg(QDir::toNativeSeparators(destination)));
}

TemporaryCopy::~TemporaryCopy() {
    if (fd_ >= 0) ::close(fd_);
    if (!placed_) ::unlink(QFile::encodeName(path_).constData());
}

void TemporaryCopy::fail(int error) const {
    const QString name = QDir::toNativeSeparators(destination_);
    if (error == ENOSPC || error == EDQUOT || error == EFBIG)
        throw DatabaseError(
            QStringLiteral("磁盘空间已满，或者文件已达到系统允许的大小，文件“%1”无法写完。").arg(name));
    throw DatabaseError(QStringLiteral("写入文件“%1”时出错。").arg(name));
}

void TemporaryCopy::write(const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        data += written;
        size -= written;
    }
}

void TemporaryCopy::sync() {
    const bool synced = ::fsync(fd_) == 0;
    const int error = errno;
    // Closed whatever became of the sync: the file is either put aside below or removed with the object.
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!synced || !closed) fail(synced ? errno : error);
}

void TemporaryCopy::putInPlace() {
    if (std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(destination_).constData()) != 0)
        fail(errno);
    placed_ = true;
    SyncToDisk(QFileInfo(destination_).absolutePath());
}
