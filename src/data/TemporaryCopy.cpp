#include "data/TemporaryCopy.h"

#include "data/DatabaseError.h"
#include "data/FileBehindLinks.h"
#include "data/SideFiles.h"
#include "data/SyncToDisk.h"
#include "data/WriteFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The files SQLite keeps beside a database, which a copy being checked may have gained.
const QString SideFiles = QStringLiteral("(?<side>-journal|-wal|-shm)?");
const char RandomLetters[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// A file nobody may write, or this user may not: a copy renamed over it would overrule its owner. No
// descriptor of it is opened, since closing one would drop the locks SQLite holds on the same file.
bool isReadOnlyFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0) return false;
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

// Removes what SQLite kept beside a file, by the file's name.
void removeSideFiles(const QByteArray& path) {
    for (const QLatin1StringView side : SideFileEndings)
        ::unlink(QByteArray(path + side.data()).constData());
}

} // namespace

QString TemporaryCopy::NamePart(const QString& fileName, int added) {
    const qsizetype room = NAME_MAX - added - QLatin1StringView("-journal").size();
    QString part = fileName;
    while (QFile::encodeName(part).size() > room)
        part.chop(part.back().isLowSurrogate() ? 2 : 1);
    return part;
}

QString TemporaryCopy::RandomPart() {
    QString part;
    for (int i = 0; i < RandomLength; ++i)
        part +=
            QLatin1Char(RandomLetters[QRandomGenerator::global()->bounded(int(sizeof RandomLetters - 1))]);
    return part;
}

QString TemporaryCopy::RandomPartPattern() {
    return QStringLiteral("[0-9a-z]{%1}").arg(RandomLength);
}

TemporaryCopy::TemporaryCopy(const QString& destination, Readers readers)
    : destination_(destination), placedAt_(FileBehindLinks(destination)) {
    if (isReadOnlyFile(placedAt_))
        throw DatabaseError(QStringLiteral("文件“%1”是只读的，或者没有写入它的权限，它没有改动。")
                                .arg(QDir::toNativeSeparators(destination)));
    const QFileInfo target(placedAt_);
    // In the folder of the file it replaces, so that putting it in place is a rename within one file
    // system; a link to that file stays as it is.
    const QString stem = target.absolutePath() + QStringLiteral("/.") + NamePart(target.fileName()) + Marker;
    const mode_t mode = readers == Readers::Owner ? 0600 : 0666;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        path_ = stem + RandomPart() + QStringLiteral(".tmp");
        fd_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) throw DatabaseError(FolderWriteFault(destination, errno));
    // Held while the file is written, so that a removal of what crashed copies left passes it by.
    ::flock(fd_, LOCK_EX | LOCK_NB);
}

TemporaryCopy::~TemporaryCopy() {
    if (fd_ >= 0) ::close(fd_);
    if (placed_) return;
    const QByteArray path = QFile::encodeName(path_);
    ::unlink(path.constData());
    removeSideFiles(path);
}

void TemporaryCopy::fail(int error) {
    error_ = error;
    throw DatabaseError(FileWriteFault(destination_, error));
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
    if (std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(placedAt_).constData()) != 0)
        fail(errno);
    placed_ = true;
    // A journal SQLite did not play back is no part of the file, and its name now belongs to nothing.
    removeSideFiles(QFile::encodeName(path_));
    SyncToDisk(QFileInfo(placedAt_).absolutePath());
}

void TemporaryCopy::RemoveLeftovers(const QString& folder, const QString& destinationNames) {
    // The names the constructor gives, which nobody types: hidden, the marker and the random part whole.
    const QRegularExpression leftover(
        QStringLiteral("^\\.(?:%1)%2%3\\.tmp%4$")
            .arg(destinationNames, QRegularExpression::escape(Marker), RandomPartPattern(), SideFiles));
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = leftover.match(name);
        if (!match.hasMatch() || !match.captured(u"side").isEmpty()) continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        // A lock that can't be had belongs to a copy still at work; the program makes only plain files.
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(path.constData());
            removeSideFiles(path);
        }
        ::close(fd);
    }
    // Files SQLite kept beside a copy that is gone already.
    for (const QString& name : names) {
        const QRegularExpressionMatch match = leftover.match(name);
        if (!match.hasMatch() || match.captured(u"side").isEmpty()) continue;
        if (!QFileInfo::exists(dir.filePath(name.chopped(match.captured(u"side").size()))))
            ::unlink(QFile::encodeName(dir.filePath(name)).constData());
    }
}

void TemporaryCopy::RemoveLeftoversOf(const QString& destination) {
    const QFileInfo placed(FileBehindLinks(destination));
    RemoveLeftovers(placed.absolutePath(), QRegularExpression::escape(NamePart(placed.fileName())));
}
