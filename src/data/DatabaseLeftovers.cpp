#include "data/DatabaseLeftovers.h"

#include "data/DatabasePages.h"
#include "data/FileBehindLinks.h"
#include "data/HeaderGuard.h"
#include "data/ProgramFolder.h"
#include "data/SyncToDisk.h"
#include "data/TemporaryCopy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The old file's second name: hidden, the database file's name, the program's marker, "old-" and the
// random part; nobody would type it, so no file of the user's ever bears it.
const QString AsideKind = QStringLiteral("old-");

// The part of the database file's name its second names carry: short enough that a copy to such a
// name, itself hidden beside it, still has a name the folder takes.
QString asideNamePart(const QString& name) {
    return TemporaryCopy::NamePart(name, 2 * TemporaryCopy::AddedLength);
}

// The pattern of the second names of the database file `name`, without anchors.
QString asideNamesOf(const QString& name) {
    return QStringLiteral("\\.%1%2%3%4")
        .arg(QRegularExpression::escape(asideNamePart(name)),
             QRegularExpression::escape(TemporaryCopy::Marker), AsideKind,
             TemporaryCopy::RandomPartPattern());
}

QStringList asideFilesIn(const QDir& dir, const QString& name) {
    return dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)
        .filter(QRegularExpression(QStringLiteral("^%1$").arg(asideNamesOf(name))));
}

// A database file of this program, open or closed, that holds every page its header counts: a file cut
// short by a crash while it was being copied is none.
bool isCompleteDatabaseFile(const QString& path) {
    using State = DatabaseHeaderGuard::HeaderState;
    const auto state = DatabaseHeaderGuard::ReadHeaderState(path);
    if (state != State::Open && state != State::Closed) return false;
    // Never waits: a pipe given that name is no database file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    unsigned char header[DatabaseHeaderLength] = {};
    const bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                      ::pread(fd, header, sizeof header, 0) == ssize_t(sizeof header);
    ::close(fd);
    if (!read) return false;
    const std::optional<DatabasePages> pages = DatabasePagesOf(header);
    if (!pages) return false;
    const qint64 length = info.st_size;
    // Without a count that holds, a whole number of pages is all a length can show.
    if (pages->count) return length >= pages->pageSize * *pages->count;
    return length >= pages->pageSize && length % pages->pageSize == 0;
}

} // namespace

QString DatabaseLeftovers::NewAsideName(const QString& database) {
    const QFileInfo file(database);
    for (;;) {
        const QString name = file.absolutePath() + QStringLiteral("/.") + asideNamePart(file.fileName()) +
                             TemporaryCopy::Marker + AsideKind + TemporaryCopy::RandomPart();
        struct stat info {};
        if (::lstat(QFile::encodeName(name).constData(), &info) != 0) return name;
    }
}

std::optional<QString> DatabaseLeftovers::PutBackDatabaseFile(const QString& folder) {
    // Where "qsb.dll" is a link, the records and their second name lie beside the file it leads to.
    const QString database = FileBehindLinks(ProgramFolder::fileIn(folder, DatabaseFileName));
    const QDir dir = QFileInfo(database).absoluteDir();
    struct stat info {};
    if (::lstat(QFile::encodeName(database).constData(), &info) == 0 || errno != ENOENT) return std::nullopt;
    QString newest;
    QDateTime newestTime;
    for (const QString& name : asideFilesIn(dir, QFileInfo(database).fileName())) {
        const QString path = dir.filePath(name);
        if (!isCompleteDatabaseFile(path)) continue;
        const QDateTime modified = QFileInfo(path).lastModified();
        if (newest.isEmpty() || modified > newestTime) {
            newest = name;
            newestTime = modified;
        }
    }
    if (newest.isEmpty()) return std::nullopt;
    if (std::rename(QFile::encodeName(dir.filePath(newest)).constData(),
                    QFile::encodeName(database).constData()) != 0)
        return QStringLiteral("找不到数据库文件“%1”。还原数据时留下的原数据库文件“%2”无法改回原来的名字，"
                              "请把它改名为“%3”。")
            .arg(DatabaseFileName, QDir::toNativeSeparators(dir.filePath(newest)),
                 QDir::toNativeSeparators(database));
    SyncToDisk(dir.path());
    // Named by its path where it lies outside the program folder.
    const bool inFolder = dir == QDir(folder);
    return QStringLiteral("找不到数据库文件“%1”：上次还原数据没有做完。还原以前的数据库文件“%2”还在，"
                          "已经把它改回“%1”，记录是还原以前的。")
        .arg(DatabaseFileName, inFolder ? newest : QDir::toNativeSeparators(dir.filePath(newest)));
}

void DatabaseLeftovers::RemoveDatabaseLeftovers(const QString& folder) {
    using State = DatabaseHeaderGuard::HeaderState;
    const QString database = FileBehindLinks(ProgramFolder::fileIn(folder, DatabaseFileName));
    const auto state = DatabaseHeaderGuard::ReadHeaderState(database);
    if (state != State::Open && state != State::Closed) return;
    const QFileInfo file(database);
    const QDir dir = file.absoluteDir();
    for (const QString& name : asideFilesIn(dir, file.fileName()))
        ::unlink(QFile::encodeName(dir.filePath(name)).constData());
    // The copies of the backups being restored, and of the old file where no hard link could keep it.
    TemporaryCopy::RemoveLeftovers(
        dir.path(),
        QStringLiteral("%1|%2").arg(QRegularExpression::escape(TemporaryCopy::NamePart(file.fileName())),
                                    asideNamesOf(file.fileName())));
}
