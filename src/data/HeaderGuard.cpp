#include "data/HeaderGuard.h"

#include "data/Connection.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/ProgramFolder.h"

#include <QFileInfo>
#include <cerrno>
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

DatabaseHeaderGuard::HeaderState stateOf(const char header[16]) {
    using State = DatabaseHeaderGuard::HeaderState;
    if (header[0] != Magic[0] || std::memcmp(header + 3, Magic + 3, 13) != 0) return State::Foreign;
    if (std::memcmp(header + 1, OpenBytes, 2) == 0) return State::Open;
    if (std::memcmp(header + 1, ClosedBytes, 2) == 0) return State::Closed;
    return State::Foreign;
}

std::optional<DatabaseHeaderGuard::HeaderState> headerStateOf(int fd) {
    char header[16] = {};
    const ssize_t read = ::pread(fd, header, sizeof header, 0);
    if (read < 0) return std::nullopt;
    if (read < ssize_t(sizeof header)) return DatabaseHeaderGuard::HeaderState::Foreign;
    return stateOf(header);
}

[[noreturn]] void refuseForeign(const QString& name) {
    throw DatabaseError(QStringLiteral("文件“%1”不是本程序的数据库，没有改动它。").arg(name));
}

enum class Connections { Close, NoneOpen };

void writeState(const QString& path, const char state[2], Connections connections = Connections::Close) {
    if (connections == Connections::Close) Database::of(QFileInfo(path).path()).closeConnections();
    const QString name = QFileInfo(path).fileName();
    // No O_CREAT: a missing file is reported, never made.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            throw DatabaseError(DescribeDatabaseFileFault(DatabaseFileFault::Missing, path));
        // A file we may only read is still told apart from another program's file.
        const auto header = DatabaseHeaderGuard::ReadHeaderState(path);
        if (error == EISDIR || header == DatabaseHeaderGuard::HeaderState::Foreign) refuseForeign(name);
        throw DatabaseError(DescribeDatabaseFileFault(
            header ? DatabaseFileFault::FileNotWritable : DatabaseFileFault::Unreadable, path));
    }
    const auto header = headerStateOf(fd);
    if (header != DatabaseHeaderGuard::HeaderState::Open &&
        header != DatabaseHeaderGuard::HeaderState::Closed) {
        ::close(fd);
        if (!header) throw DatabaseError(DescribeDatabaseFileFault(DatabaseFileFault::Unreadable, path));
        refuseForeign(name);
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

void DatabaseHeaderGuard::SetCopyHeaderOpen(const QString& copyPath) {
    writeState(copyPath, OpenBytes, Connections::NoneOpen);
}

std::optional<DatabaseHeaderGuard::HeaderState> DatabaseHeaderGuard::ReadHeaderState(const QString& path) {
    // A pipe of that name would keep an opening for reading waiting for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const auto state = headerStateOf(fd);
    ::close(fd);
    return state;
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

void LetGoOfDamagedDatabaseFile(const QString& path) {
    auto& opened = fileOpenedThisRun();
    if (!opened) return;
    // SQLite names the file by a path of its own making: the file itself decides.
    const auto damaged = identify(path);
    if (damaged && damaged->device == opened->device && damaged->inode == opened->inode) opened.reset();
}
