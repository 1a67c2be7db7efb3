#include "shell/SingleInstance.h"

#include "data/ProgramFolder.h"
#include "platform/MessageService.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Long enough for a starting program to get from creating its lock file to locking it.
constexpr qint64 UnreadableLockGraceMs = 2000;

} // namespace

SingleInstance::SingleInstance(const QString& programFolder)
    : lockFilePath_(ProgramFolder::fileIn(programFolder, LockFileName)),
      lock_(std::make_unique<QLockFile>(lockFilePath_)) {
    // Only a lock whose process is gone counts as stale: a program that has run for a long time still
    // holds its lock.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::acquire() {
    if (held_) return Outcome::Held;
    held_ = lock_->tryLock(0);
    if (!held_ && lock_->error() == QLockFile::LockFailedError && clearUnreadableDeadLock())
        held_ = lock_->tryLock(0);
    if (held_) return Outcome::Held;
    return lock_->error() == QLockFile::LockFailedError ? Outcome::HeldByAnother : Outcome::Unavailable;
}

// A program that dies between creating its lock file and writing its process id into it leaves a file
// that names no process, which would block every later start. A living holder keeps the file locked
// for as long as it runs, so a nameless file nobody locks belongs to nobody.
bool SingleInstance::clearUnreadableDeadLock() {
    qint64 pid = 0;
    QString hostname;
    QString appname;
    if (lock_->getLockInfo(&pid, &hostname, &appname)) return false;
    const QFileInfo info(lockFilePath_);
    // Its holder has just ended: nothing blocks any more.
    if (!info.exists()) return true;
    // A stamp in the future says nothing of a fresh write, only of a clock that was put back.
    if (qAbs(info.lastModified().msecsTo(QDateTime::currentDateTime())) < UnreadableLockGraceMs) return false;
    const QByteArray path = QFile::encodeName(lockFilePath_);
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.constData()) == 0;
    ::close(fd);
    return removed;
}

SingleInstance::Outcome RefuseSecondInstance(SingleInstance& instance) {
    const SingleInstance::Outcome outcome = instance.acquire();
    switch (outcome) {
    case SingleInstance::Outcome::Held:
        break;
    case SingleInstance::Outcome::HeldByAnother:
        MessageService::Show(QStringLiteral("程序已经运行！"));
        break;
    case SingleInstance::Outcome::Unavailable:
        // Two copies on one database file would overwrite each other's records: without the lock the
        // program does not start.
        MessageService::Show(
            QStringLiteral("无法在文件夹“%1”中建立锁文件，不能确保只运行一份程序，程序将退出。")
                .arg(QDir::toNativeSeparators(QFileInfo(instance.lockFilePath()).absolutePath())),
            QString(), MessageIcon::Critical);
        break;
    }
    return outcome;
}
