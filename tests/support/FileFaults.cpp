#include "support/FileFaults.h"

#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <iostream>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool setImmutable(const QString& path, bool immutable) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace

ConfigFolderAt::ConfigFolderAt(const QString& folder) : previous_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
}

ConfigFolderAt::~ConfigFolderAt() {
    qputenv("XDG_CONFIG_HOME", previous_);
}

ReadOnlyFile::ReadOnlyFile(const QString& path) : path_(path) {
    ::chmod(QFile::encodeName(path).constData(), 0444);
    if (::geteuid() != 0) {
        applied_ = ::access(QFile::encodeName(path).constData(), W_OK) != 0;
        return;
    }
    immutable_ = setImmutable(path, true);
    applied_ = immutable_;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (immutable_) setImmutable(path_, false);
    ::chmod(QFile::encodeName(path_).constData(), 0644);
}

HeldWriteTransaction::HeldWriteTransaction(const QString& path, bool exclusive) {
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
    held_ =
        sqlite3_exec(db_, exclusive ? "begin exclusive" : "begin immediate", nullptr, nullptr, nullptr) ==
            SQLITE_OK &&
        sqlite3_exec(db_, "create table held_by_another_program (x)", nullptr, nullptr, nullptr) == SQLITE_OK;
}

HeldWriteTransaction::~HeldWriteTransaction() {
    sqlite3_exec(db_, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
}

HeldFile::HeldFile(const QString& path, std::optional<FileHold> hold) {
    if (!hold) return;
    if (*hold == FileHold::ReadOnly) {
        readOnly_.emplace(path);
        made_ = readOnly_->applied();
        if (!made_) std::cout << "[  SKIPPED ] this file system can't make a file read-only for root\n";
        return;
    }
    transaction_.emplace(path, *hold == FileHold::ExclusiveTransaction);
    if (!transaction_->held())
        ADD_FAILURE() << "no write transaction could be held on " << path.toStdString();
}

void HeldFile::release() {
    transaction_.reset();
    readOnly_.reset();
}

void SpoilFirstPage(const QString& path) {
    QByteArray bytes = FileBytes(path);
    bytes.replace(16, 84, QByteArray(84, '\xff'));
    WriteFileBytes(path, bytes);
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}
