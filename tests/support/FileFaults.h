#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct sqlite3;

// Faults a user's files can have, made so that they hold also for tests run as root, which can read
// and write any file whatever its mode.

// The user's configuration folder moved to the given place for the life of the object.
class ConfigFolderAt {
public:
    explicit ConfigFolderAt(const QString& folder);
    ~ConfigFolderAt();
    ConfigFolderAt(const ConfigFolderAt&) = delete;
    ConfigFolderAt& operator=(const ConfigFolderAt&) = delete;

private:
    QByteArray previous_;
};

// A file nobody may write or replace for the life of the object: mode 0444 and, where the file system
// allows it, the immutable flag, which binds root as well. applied() is false when neither binds.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    bool applied() const { return applied_; }

private:
    QString path_;
    bool immutable_ = false;
    bool applied_ = false;
};

// Another program's connection to a database file, in the middle of a write transaction for the life
// of the object. An exclusive one keeps every other connection from reading the file too.
class HeldWriteTransaction {
public:
    HeldWriteTransaction(const QString& path, bool exclusive);
    ~HeldWriteTransaction();
    HeldWriteTransaction(const HeldWriteTransaction&) = delete;
    HeldWriteTransaction& operator=(const HeldWriteTransaction&) = delete;
    bool held() const { return held_; }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

// What another program or the user does to a file while the program runs, kept up for the life of the
// object. A read-only file that this file system can't keep from root is no fault at all: made() is
// then false and the case has nothing to test.
enum class FileHold { ReadOnly, WriteTransaction, ExclusiveTransaction };
class HeldFile {
public:
    HeldFile(const QString& path, std::optional<FileHold> hold);
    bool made() const { return made_; }
    // Lets go of the file before the object ends.
    void release();

private:
    std::optional<ReadOnlyFile> readOnly_;
    std::optional<HeldWriteTransaction> transaction_;
    bool made_ = true;
};

// A database file whose first page is garbage but for the magic text it begins with, so that it looks
// like a database until it is opened.
void SpoilFirstPage(const QString& path);

// A file's whole content, or a null array when it can't be read.
QByteArray FileBytes(const QString& path);
void WriteFileBytes(const QString& path, const QByteArray& bytes);
