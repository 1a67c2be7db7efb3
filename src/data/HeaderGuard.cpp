#include "data/HeaderGuard.h"

#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/OpenDataConnection.h"
#include "data/ProgramFolder.h"

#include <QFileInfo>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An SQLite file starts with "SQLite format 3\0"; the state lives in its bytes 1 and 2.
constexpr char OpenBytes[2] = {'Q', 'L'};
constexpr char ClosedBytes[2] = {0, 0};
constexpr char Magic[] = "SQLite format 3";

void writeState(const QString& path, const char state[2]) {
    Connection::closeAll();
    const QString name = QFileInfo(path).fileName();
    // No O_CREAT: a missing file is reported, never made.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) throw DatabaseError(QStringLiteral("找不到数据库文件“%1”，或者无法写入。").arg(name));
    char header[16] = {};
    const bool read = ::pread(fd, header, sizeof header, 0) == ssize_t(sizeof header);
    const bool ours =
        read && header[0] == Magic[0] && std::memcmp(header + 3, Magic + 3, 13) == 0 &&
        (std::memcmp(header + 1, OpenBytes, 2) == 0 || std::memcmp(header + 1, ClosedBytes, 2) == 0);
    if (!ours) {
        ::close(fd);
        throw DatabaseError(QStringLiteral("文件“%1”不是本程序的数据库，没有改动它。").arg(name));
    }
    const bool written = ::pwrite(fd, state, 2, 1) == 2 && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) throw DatabaseError(QStringLiteral("无法写入数据库文件“%1”。").arg(name));
}

} // namespace

void DatabaseHeaderGuard::SetDatabaseHeaderOpen(const QString& databasePath) {
    writeState(databasePath, OpenBytes);
}

void DatabaseHeaderGuard::SetDatabaseHeaderClosed(const QString& databasePath) {
    writeState(databasePath, ClosedBytes);
}

namespace {

// Which file this run marked open and found to be a database: a foreign, damaged or missing file never
// becomes it, so closing can't spoil another program's file or one the user was told is broken.
struct FileIdentity {
    QString path;
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity>& fileOpenedThisRun() {
    static std::optional<FileIdentity> opened;
    return opened;
}

std::optional<FileIdentity> identify(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return FileIdentity{path, info.st_dev, info.st_ino};
}

} // namespace

void SetDatabaseHeaderOpen() {
    const QString path = ProgramFolder::file(DatabaseFileName);
    fileOpenedThisRun().reset();
    DatabaseHeaderGuard::SetDatabaseHeaderOpen(path);
    Connection::of(path);
    fileOpenedThisRun() = identify(path);
}

void SetDatabaseHeaderClosed() {
    const QString path = ProgramFolder::file(DatabaseFileName);
    const auto& opened = fileOpenedThisRun();
    if (!opened || identify(path) != opened) return;
    DatabaseHeaderGuard::SetDatabaseHeaderClosed(path);
    fileOpenedThisRun().reset();
}
