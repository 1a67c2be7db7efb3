#include "data/DatabaseRestore.h"

#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/DatabaseLeftovers.h"
#include "data/FieldKind.h"
#include "data/FileBehindLinks.h"
#include "data/HeaderGuard.h"
#include "data/MembersWhoSignIn.h"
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

// A file kept in write-ahead mode holds its latest changes in files beside it, which a copy leaves
// behind, and SQLite would make such files beside "qsb.dll": the copy goes back to a rollback journal.
bool usesRollbackJournal(sqlite3* db) {
    Statement change(db, QStringLiteral("pragma journal_mode = delete"));
    return change.step() &&
           change.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) == 0;
}

// The triggers, views and unique indexes a file holds: the program makes none, and each would change what
// its own statements do (a trigger writes where they don't, a unique index refuses what they write).
QStringList foreignObjects(sqlite3* db) {
    Statement objects(db,
                      QStringLiteral("select name from sqlite_master where type in ('trigger', 'view') "
                                     "union all "
                                     "select i.name from sqlite_master as t, pragma_index_list(t.name) as i "
                                     "where t.type = 'table' and i.\"unique\" = 1"));
    QStringList names;
    while (objects.step())
        names << objects.value(0).toString();
    return names;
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

// What SQLite keeps beside a database belongs to the file that was there before; SQLite would play a
// journal back, or a write-ahead log forward, into the one that is there now.
void removeStaleSideFiles(const QString& database) {
    for (const char* side : {"-journal", "-wal", "-shm"})
        QFile::remove(database + QLatin1String(side));
}

bool renameFile(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

const QString RecordsKept = QStringLiteral("数据没有还原，原来的记录保持原样。");

QString notABackup(const QString& chosen) {
    return QStringLiteral("文件“%1”不是本程序的数据库备份，或者已经损坏，数据没有还原。").arg(shown(chosen));
}

} // namespace

DatabaseRestore::DatabaseRestore(const QString& folder, const QString& chosen)
    // Where "qsb.dll" is a link, the file it leads to takes the restored records and the link stays.
    : folder_(folder), database_(FileBehindLinks(ProgramFolder::fileIn(folder, DatabaseFileName))),
      chosen_(chosen) {
    if (SameFile(database_, chosen))
        throw DatabaseError(
            QStringLiteral("“%1”就是数据库文件本身，不能用它还原，它没有改动。").arg(shown(chosen)));
}

void DatabaseRestore::refuse() const {
    throw DatabaseError(notABackup(chosen_));
}

void DatabaseRestore::refuse(const QString& why) {
    copy_.reset();
    throw DatabaseError(why);
}

void DatabaseRestore::copy(const CopyProgress& progress) {
    DatabaseLeftovers::RemoveDatabaseLeftovers(folder_);
    const ChosenFile chosen(chosen_);
    if (!chosen.readable()) {
        if (!QFile::exists(chosen_))
            throw DatabaseError(QStringLiteral("找不到文件“%1”，数据没有还原。").arg(shown(chosen_)));
        throw DatabaseError(QStringLiteral("无法读取文件“%1”，数据没有还原。").arg(shown(chosen_)));
    }
    if (chosen.source().length == 0) refuse();
    try {
        copy_.emplace(database_);
    } catch (const DatabaseError& error) {
        throw DatabaseError(error.message() + RecordsKept);
    }
    try {
        CopyWithProgress(chosen.source(), *copy_, progress);
        copy_->sync();
    } catch (const DatabaseError& error) {
        // The copy is what could not be written, never "qsb.dll" itself, which is untouched.
        switch (copy_->failure()) {
        case TemporaryCopy::Failure::NoRoom:
            refuse(
                QStringLiteral("磁盘空间已满，或者文件已达到系统允许的大小，文件“%1”无法复制到文件夹“%2”。")
                    .arg(shown(chosen_), shown(QDir(folder_).absolutePath())) +
                RecordsKept);
        case TemporaryCopy::Failure::Other:
            refuse(QStringLiteral("复制文件“%1”到文件夹“%2”时出错。")
                       .arg(shown(chosen_), shown(QDir(folder_).absolutePath())) +
                   RecordsKept);
        case TemporaryCopy::Failure::None:
            break;
        }
        refuse(error.message() + RecordsKept);
    }
    try {
        DatabaseHeaderGuard::SetCopyHeaderOpen(copy_->path());
    } catch (const DatabaseError&) {
        copy_.reset();
        refuse();
    }
}

void DatabaseRestore::check() {
    std::optional<QString> refusal;
    {
        sqlite3* db = nullptr;
        const int code = sqlite3_open_v2(QFile::encodeName(copy_->path()).constData(), &db,
                                         SQLITE_OPEN_READWRITE, nullptr);
        // Closed before the copy is removed or moved, taking the files SQLite made beside it along.
        const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closing(db, &sqlite3_close);
        try {
            if (code != SQLITE_OK || !usesRollbackJournal(db) || !holdsEveryTable(db) ||
                !passesIntegrityCheck(db)) {
                refusal = notABackup(chosen_);
            } else if (const QStringList foreign = foreignObjects(db); !foreign.isEmpty()) {
                refusal = QStringLiteral("文件“%1”含有本程序不用的触发器、视图或唯一索引（%2），"
                                         "不是本程序的数据库备份，数据没有还原。")
                              .arg(shown(chosen_), foreign.join(QStringLiteral("、")));
            } else if (MembersWhoSignIn(db) == 0) {
                refusal =
                    QStringLiteral("文件“%1”中没有一个有密码的成员，还原以后谁也无法登录，数据没有还原。"
                                   "至少要保留一个有密码的成员。")
                        .arg(shown(chosen_));
            }
        } catch (const DatabaseError&) {
            // What SQLite can't read is what the plain refusal says.
            refusal = notABackup(chosen_);
        }
    }
    if (refusal) refuse(*refusal);
}

QString DatabaseRestore::keepOldFile() {
    // A second name for the same file costs nothing and can't be left half-made.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString kept = DatabaseLeftovers::NewAsideName(database_);
        if (::link(QFile::encodeName(database_).constData(), QFile::encodeName(kept).constData()) == 0)
            return kept;
        if (errno != EEXIST) break;
    }
    // A file system without hard links gets a copy, under the old file's name only once it is whole,
    // so that a start that misses "qsb.dll" never takes a part of one for it.
    const ChosenFile old(database_);
    if (!old.readable())
        reopenAndFail(DescribeDatabaseFileFault(DatabaseFileFault::Unreadable, database_) + RecordsKept);
    const QString kept = DatabaseLeftovers::NewAsideName(database_);
    try {
        TemporaryCopy copy(kept);
        CopyWithProgress(old.source(), copy, {});
        copy.sync();
        copy.putInPlace();
    } catch (const DatabaseError&) {
        reopenAndFail(QStringLiteral("无法在文件夹“%1”中保留原来的数据库文件，磁盘可能已满。")
                          .arg(shown(QDir(folder_).absolutePath())) +
                      RecordsKept);
    }
    return kept;
}

void DatabaseRestore::reopenAndFail(const QString& why) {
    copy_.reset();
    try {
        openAgain(folder_);
    } catch (const DatabaseError& error) {
        throw DatabaseError(why + error.message());
    }
    throw DatabaseError(why);
}

void DatabaseRestore::putInPlace() {
    Connection::closeFolder(folder_);
    const QString kept = keepOldFile();
    SyncToDisk(folder_);
    // From here on the database file is always there: the rename puts the copy in its place in one step.
    try {
        copy_->putInPlace();
    } catch (const DatabaseError&) {
        ::unlink(QFile::encodeName(kept).constData());
        reopenAndFail(QStringLiteral("无法把文件“%1”的副本放到数据库文件“%2”的位置。")
                          .arg(shown(chosen_), DatabaseFileName) +
                      RecordsKept);
    }
    copy_.reset();
    removeStaleSideFiles(database_);
    SyncToDisk(folder_);
    try {
        openAgain(folder_);
    } catch (const DatabaseError& error) {
        putOldFileBack(kept, error.message());
    }
    ::unlink(QFile::encodeName(kept).constData());
    SyncToDisk(folder_);
}

void DatabaseRestore::putOldFileBack(const QString& kept, const QString& why) {
    Connection::closeFolder(folder_);
    // Renamed over the restored file, again in one step.
    if (!renameFile(kept, database_))
        throw DatabaseError(
            QStringLiteral("数据没有还原：%1原来的数据库文件没能放回原处，它现在是“%2”，请把它改名为“%3”。")
                .arg(why, shown(kept), DatabaseFileName));
    removeStaleSideFiles(database_);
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
