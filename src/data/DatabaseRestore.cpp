#include "data/DatabaseRestore.h"

#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/FieldKind.h"
#include "data/HeaderGuard.h"
#include "data/OpenDataConnection.h"
#include "data/ProgramFolder.h"
#include "data/ProgramSchema.h"
#include "data/SameFile.h"
#include "data/Statement.h"
#include "data/SyncToDisk.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The chosen file, open for reading for as long as the copy lasts.
class ChosenFile {
public:
    explicit ChosenFile(const QString& path) : path_(path) {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (fd_ >= 0 && ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode)) length_ = info.st_size;
    }
    ~ChosenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    ChosenFile(const ChosenFile&) = delete;
    ChosenFile& operator=(const ChosenFile&) = delete;

    // A file that is there and can be read; a folder is none.
    bool readable() const { return length_ >= 0; }
    CopySource source() const {
        return {path_, length_, [fd = fd_](char* buffer, qint64 size, qint64 offset) {
                    while (size > 0) {
                        const ssize_t read = ::pread(fd, buffer, size_t(size), offset);
                        if (read < 0 && errno == EINTR) continue;
                        if (read <= 0) return false;
                        buffer += read;
                        size -= read;
                        offset += read;
                    }
                    return true;
                }};
    }

private:
    QString path_;
    int fd_ = -1;
    qint64 length_ = -1;
};

// Whether the file holds every table of the program's database with the fields it must have, each of
// the kind the program reads it as.
bool holdsEveryTable(sqlite3* db) {
    for (const SchemaTable& table : DatabaseTables()) {
        const std::vector<ColumnInfo> columns = ReadColumns(db, table.name);
        for (const SchemaField& field : table.fields) {
            const auto found = std::ranges::find_if(columns, [&field](const ColumnInfo& column) {
                return column.name.compare(field.name, Qt::CaseInsensitive) == 0;
            });
            if (found == columns.end() || found->kind != FieldKindOfDeclaredType(field.declaredType))
                return false;
        }
    }
    return true;
}

bool passesIntegrityCheck(sqlite3* db) {
    Statement check(db, QStringLiteral("pragma integrity_check"));
    return check.step() && check.value(0).toString() == QLatin1String("ok") && !check.step();
}

// The database file of the folder opened again; for the program's own folder it becomes this run's file,
// the one marked closed when the program ends.
void openAgain(const QString& folder) {
    if (SameFile(folder, ProgramFolder::path())) {
        SetDatabaseHeaderOpen();
        return;
    }
    const QString path = ProgramFolder::fileIn(folder, DatabaseFileName);
    DatabaseHeaderGuard::SetDatabaseHeaderOpen(path);
    Connection::of(path);
}

// A journal left beside the file belongs to the file that was there before; SQLite would play it back
// into the one that is there now.
void removeStaleJournal(const QString& database) {
    QFile::remove(database + QStringLiteral("-journal"));
}

bool renameFile(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A name of its own beside the database file for the old file while the copy takes its place.
QString reserveAsideName(const QString& database) {
    QByteArray pattern = QFile::encodeName(database + QStringLiteral(".old-XXXXXX"));
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return QString();
    ::close(fd);
    return QFile::decodeName(pattern);
}

} // namespace

DatabaseRestore::DatabaseRestore(const QString& folder, const QString& chosen)
    : folder_(folder), database_(ProgramFolder::fileIn(folder, DatabaseFileName)), chosen_(chosen) {
    if (SameFile(database_, chosen))
        throw DatabaseError(
            QStringLiteral("“%1”就是数据库文件本身，不能用它还原，它没有改动。").arg(shown(chosen)));
}

void DatabaseRestore::refuse() const {
    throw DatabaseError(
        QStringLiteral("文件“%1”不是本程序的数据库备份，或者已经损坏，数据没有还原。").arg(shown(chosen_)));
}

void DatabaseRestore::copy(const CopyProgress& progress) {
    const ChosenFile chosen(chosen_);
    if (!chosen.readable()) {
        if (!QFile::exists(chosen_))
            throw DatabaseError(QStringLiteral("找不到文件“%1”，数据没有还原。").arg(shown(chosen_)));
        throw DatabaseError(QStringLiteral("无法读取文件“%1”，数据没有还原。").arg(shown(chosen_)));
    }
    if (chosen.source().length == 0) refuse();
    copy_.emplace(database_);
    CopyWithProgress(chosen.source(), *copy_, progress);
    copy_->sync();
    try {
        DatabaseHeaderGuard::SetCopyHeaderOpen(copy_->path());
    } catch (const DatabaseError&) {
        copy_.reset();
        refuse();
    }
}

void DatabaseRestore::check() {
    sqlite3* db = nullptr;
    const int code =
        sqlite3_open_v2(QFile::encodeName(copy_->path()).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closing(db, &sqlite3_close);
    bool whole = false;
    try {
        whole = code == SQLITE_OK && holdsEveryTable(db) && passesIntegrityCheck(db);
    } catch (const DatabaseError&) {
        // What SQLite can't read is what the sentence below says.
    }
    if (whole) return;
    copy_.reset();
    refuse();
}

void DatabaseRestore::putInPlace() {
    Connection::closeFolder(folder_);
    const QString aside = reserveAsideName(database_);
    if (aside.isEmpty())
        throw DatabaseError(QStringLiteral("无法在文件夹“%1”中写入，数据没有还原。")
                                .arg(shown(QDir(folder_).absolutePath())));
    if (!renameFile(database_, aside)) {
        ::unlink(QFile::encodeName(aside).constData());
        throw DatabaseError(QStringLiteral("无法移动数据库文件“%1”，数据没有还原。").arg(shown(database_)));
    }
    try {
        copy_->putInPlace();
    } catch (const DatabaseError& error) {
        putOldFileBack(aside, error.message());
    }
    copy_.reset();
    removeStaleJournal(database_);
    SyncToDisk(folder_);
    try {
        openAgain(folder_);
    } catch (const DatabaseError& error) {
        putOldFileBack(aside, error.message());
    }
    ::unlink(QFile::encodeName(aside).constData());
}

void DatabaseRestore::putOldFileBack(const QString& aside, const QString& why) {
    Connection::closeFolder(folder_);
    if (!renameFile(aside, database_))
        throw DatabaseError(
            QStringLiteral("数据没有还原：%1原来的数据库文件没能放回原处，它现在是“%2”，请把它改名为“%3”。")
                .arg(why, shown(aside), DatabaseFileName));
    removeStaleJournal(database_);
    SyncToDisk(folder_);
    try {
        openAgain(folder_);
    } catch (const DatabaseError& error) {
        throw DatabaseError(QStringLiteral("数据没有还原：%1原来的数据库文件已经放回，但是无法打开：%2")
                                .arg(why, error.message()));
    }
    throw DatabaseError(QStringLiteral("数据没有还原：%1原来的数据已经放回。").arg(why));
}

void RestoreDatabaseFile(const QString& folder, const QString& chosen, const CopyProgress& progress) {
    DatabaseRestore restore(folder, chosen);
    restore.copy(progress);
    restore.check();
    restore.putInPlace();
}
