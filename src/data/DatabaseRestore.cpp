#include "data/DatabaseRestore.h"

#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/DatabaseLeftovers.h"
#include "data/DatabasePages.h"
#include "data/FieldKind.h"
#include "data/FileBehindLinks.h"
#include "data/ForeignSchemaParts.h"
#include "data/HeaderGuard.h"
#include "data/MembersWhoSignIn.h"
#include "data/ProgramFolder.h"
#include "data/ProgramSchema.h"
#include "data/SameFile.h"
#include "data/SpecialFileKind.h"
#include "data/Statement.h"
#include "data/SyncToDisk.h"
#include "data/WriteFault.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The chosen file, open for reading for as long as the copy lasts.
class ChosenFile {
public:
    explicit ChosenFile(const QString& path) : path_(path) {
        // Never waits: opening a pipe for reading would wait for a writer.
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat info {};
        if (fd_ < 0 || ::fstat(fd_, &info) != 0) return;
        special_ = SpecialFileKind(info.st_mode);
        if (!special_) length_ = info.st_size;
    }
    ~ChosenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    ChosenFile(const ChosenFile&) = delete;
    ChosenFile& operator=(const ChosenFile&) = delete;

    // A regular file that is there and can be read.
    bool readable() const { return length_ >= 0; }
    // What the file is when it is there but no regular file: a folder, a pipe, a device.
    const std::optional<QString>& special() const { return special_; }
    // The whole file.
    CopySource source() const { return sourceOf(length_); }
    // As much of it as SQLite counts as the database where its header says so: never the bytes a file
    // was padded with after its last page.
    CopySource databasePages() const {
        unsigned char header[DatabaseHeaderLength] = {};
        if (::pread(fd_, header, sizeof header, 0) != ssize_t(sizeof header)) return source();
        const std::optional<DatabasePages> pages = DatabasePagesOf(header);
        if (!pages || !pages->count) return source();
        return sourceOf(std::min(length_, pages->pageSize * *pages->count));
    }

private:
    CopySource sourceOf(qint64 length) const {
        return {path_, length, [fd = fd_](char* buffer, qint64 size, qint64 offset) {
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

    QString path_;
    int fd_ = -1;
    qint64 length_ = -1;
    std::optional<QString> special_;
};

// Whether the file holds every table of the program's database with the fields it must have, and, where
// asked, each of the kind the program reads it as.
enum class FieldKinds { Ignored, Checked };
bool holdsEveryTable(sqlite3* db, FieldKinds kinds) {
    for (const SchemaTable& table : DatabaseTables()) {
        const std::vector<ColumnInfo> columns = ReadColumns(db, table.name);
        for (const SchemaField& field : table.fields) {
            const auto found = std::ranges::find_if(columns, [&field](const ColumnInfo& column) {
                return column.name.compare(field.name, Qt::CaseInsensitive) == 0;
            });
            if (found == columns.end()) return false;
            if (kinds == FieldKinds::Checked && found->kind != FieldKindOfDeclaredType(field.declaredType))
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

// What SQLite reads beside a database file along with it: the journal of a transaction a writer left
// half-done, which it rolls back, and the write-ahead log, whose commits it reads.
const char* const ReadBeside[] = {"-journal", "-wal"};

// What a copy into the folder that stopped says, by the system's error number; the file that could not
// be copied is named.
QString copyFault(int error, const QString& source, const QString& folder) {
    const QString into = shown(QDir(folder).absolutePath());
    if (IsWantOfRoom(error))
        return QStringLiteral("%1，文件“%2”无法复制到文件夹“%3”。")
                   .arg(WriteFaultCause(error), shown(source), into) +
               RecordsKept;
    return QStringLiteral("复制文件“%1”到文件夹“%2”时出错：%3。")
               .arg(shown(source), into, WriteFaultCause(error)) +
           RecordsKept;
}

// Whether SQLite, reading the chosen file, finds something to read in the file of that name beside it. A
// name too long for a folder names no file, and SQLite passes by an empty file there and a journal whose
// header a commit has cleared. What can't be looked at counts, so that the refusal names it.
bool sqliteReadsBeside(const QString& path, bool journal) {
    // Never waits: opening a pipe for reading would wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno != ENOENT && errno != ENAMETOOLONG;
    struct stat info {};
    bool reads = true;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        unsigned char first = 0;
        reads = info.st_size > 0 && (!journal || ::pread(fd, &first, 1, 0) != 1 || first != 0);
    }
    ::close(fd);
    return reads;
}

// Copies a file SQLite reads beside the chosen one to the same place beside the copy, so that SQLite
// plays it into the copy while the user's files stay as they are. What went wrong, if anything.
std::optional<QString> copyBeside(const QString& chosen, const QString& from, const QString& to,
                                  const QString& folder) {
    const QString unreadable =
        QStringLiteral("无法读取文件“%1”旁边的“%2”，数据没有还原。").arg(shown(chosen), shown(from));
    const ChosenFile side(from);
    if (side.special())
        return QStringLiteral("文件“%1”旁边的“%2”不是普通文件，而是一个%3，数据没有还原。")
            .arg(shown(chosen), shown(from), *side.special());
    if (!side.readable()) return unreadable;
    const int fd = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return copyFault(errno, from, folder);
    std::optional<QString> fault;
    const auto write = [&](const char* data, qint64 size) {
        while (size > 0) {
            const ssize_t written = ::write(fd, data, size_t(size));
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) {
                fault = copyFault(errno, from, folder);
                throw DatabaseError(*fault);
            }
            data += written;
            size -= written;
        }
    };
    try {
        CopyWithProgress(side.source(), write, {});
    } catch (const DatabaseError&) {
        // Only the write says what stopped it; a read that failed says nothing.
        if (!fault) fault = unreadable;
    }
    ::close(fd);
    return fault;
}

} // namespace

DatabaseRestore::DatabaseRestore(const QString& folder, const QString& chosen)
    // Where "qsb.dll" is a link, the file it leads to takes the restored records and the link stays.
    : folder_(folder), database_(FileBehindLinks(ProgramFolder::fileIn(folder, DatabaseFileName))),
      chosen_(chosen) {
    // Links that lead round in a circle reach no file: the copy would replace one of them.
    struct stat info {};
    if (::lstat(QFile::encodeName(database_).constData(), &info) == 0 && S_ISLNK(info.st_mode))
        throw DatabaseError(
            QStringLiteral("数据库文件“%1”是一串首尾相连的链接，不指向任何文件，数据没有还原，"
                           "这些链接都没有改动。")
                .arg(shown(ProgramFolder::fileIn(folder, DatabaseFileName))));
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
        if (chosen.special())
            throw DatabaseError(QStringLiteral("“%1”不是普通文件，而是一个%2，数据没有还原。")
                                    .arg(shown(chosen_), *chosen.special()));
        if (!QFile::exists(chosen_))
            throw DatabaseError(QStringLiteral("找不到文件“%1”，数据没有还原。").arg(shown(chosen_)));
        throw DatabaseError(QStringLiteral("无法读取文件“%1”，数据没有还原。").arg(shown(chosen_)));
    }
    if (chosen.source().length == 0) refuse();
    // SQLite looks for them beside the file the chosen name leads to, through any links.
    const QString sqliteReads = FileBehindLinks(chosen_);
    besideChosen_.clear();
    for (const char* side : ReadBeside)
        if (sqliteReadsBeside(sqliteReads + QLatin1String(side), QLatin1String(side) == "-journal"))
            besideChosen_ << side;
    // What a journal plays back may lie past the pages the header counts, and a log may hold pages of
    // its own: with either beside it the file is copied whole, and the copy cut to what SQLite counts
    // once it has read them.
    copyInto(copy_, besideChosen_.isEmpty() ? chosen.databasePages() : chosen.source(), progress);
    for (const QString& side : besideChosen_)
        if (const auto fault = copyBeside(chosen_, sqliteReads + side, copy_->path() + side, folder_))
            refuse(*fault);
}

void DatabaseRestore::copyInto(std::optional<TemporaryCopy>& copy, const CopySource& source,
                               const CopyProgress& progress) {
    try {
        copy.emplace(database_);
    } catch (const DatabaseError& error) {
        throw DatabaseError(error.message() + RecordsKept);
    }
    try {
        CopyWithProgress(source, *copy, progress);
        copy->sync();
    } catch (const DatabaseError& error) {
        // The copy is what could not be written, never "qsb.dll" itself, which is untouched.
        const int failure = copy->failure();
        copy.reset();
        if (failure != 0) throw DatabaseError(copyFault(failure, chosen_, folder_));
        throw DatabaseError(error.message() + RecordsKept);
    }
    try {
        DatabaseHeaderGuard::SetCopyHeaderOpen(copy->path());
    } catch (const DatabaseError&) {
        copy.reset();
        refuse();
    }
}

DatabaseRestore::Examined DatabaseRestore::examine(const QString& copyPath) const {
    sqlite3* db = nullptr;
    const int code =
        sqlite3_open_v2(QFile::encodeName(copyPath).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Closed before the copy is removed or moved, taking the files SQLite made beside it along.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closing(db, &sqlite3_close);
    try {
        // The first read plays the journal or the log copied beside the copy into it.
        if (code != SQLITE_OK || !usesRollbackJournal(db) || !holdsEveryTable(db, FieldKinds::Ignored))
            return {Examined::Damaged, notABackup(chosen_)};
        // Before the checks of the fields' kinds and of the file's integrity, which fails on an index by a
        // collation SQLite lacks: the refusal names what the file carries.
        if (QStringList foreign = ForeignSchemaParts(db); !foreign.isEmpty()) {
            // A few name the fault; a file carrying hundreds would fill the screen.
            constexpr qsizetype Named = 5;
            if (foreign.size() > Named) {
                foreign.resize(Named);
                foreign.last() += QStringLiteral("等");
            }
            return {Examined::Foreign,
                    QStringLiteral("文件“%1”含有本程序不用的%2，不是本程序的数据库备份，数据没有还原。")
                        .arg(shown(chosen_), foreign.join(QStringLiteral("、")))};
        }
        if (!holdsEveryTable(db, FieldKinds::Checked) || !passesIntegrityCheck(db))
            return {Examined::Damaged, notABackup(chosen_)};
        if (MembersWhoSignIn(db) == 0)
            return {Examined::Foreign,
                    QStringLiteral("文件“%1”中没有一个有密码的成员，还原以后谁也无法登录，数据没有还原。"
                                   "至少要保留一个有密码的成员。")
                        .arg(shown(chosen_))};
        Statement pages(db, QStringLiteral("select page_count * page_size from pragma_page_count, "
                                           "pragma_page_size"));
        if (!pages.step()) return {Examined::Damaged, notABackup(chosen_)};
        return {Examined::Whole, {}, pages.integer(0)};
    } catch (const DatabaseError&) {
        // What SQLite can't read is what the plain refusal says.
        return {Examined::Damaged, notABackup(chosen_)};
    }
}

void DatabaseRestore::check() {
    const Examined copy = examine(copy_->path());
    if (copy.verdict == Examined::Whole) {
        // Bytes past the last page are none of the database's: the records take no more room than theirs.
        const QByteArray path = QFile::encodeName(copy_->path());
        struct stat info {};
        if (::stat(path.constData(), &info) != 0 ||
            (info.st_size > copy.databaseLength && ::truncate(path.constData(), copy.databaseLength) != 0))
            refuse(copyFault(errno, chosen_, folder_));
        return;
    }
    if (copy.verdict == Examined::Damaged && !besideChosen_.isEmpty()) {
        // Played into the file, the journal or log beside it spoiled it: they were another file's.
        const ChosenFile chosen(chosen_);
        std::optional<TemporaryCopy> alone;
        try {
            copyInto(alone, chosen.databasePages(), {});
        } catch (const DatabaseError&) {
            refuse(copy.refusal);
        }
        if (examine(alone->path()).verdict != Examined::Damaged) {
            QStringList sides;
            for (const QString& side : besideChosen_)
                sides << QStringLiteral("“%1”").arg(shown(FileBehindLinks(chosen_) + side));
            refuse(QStringLiteral("文件“%1”本身完好，但是它旁边的%2不属于它，和它一起读出的数据已经损坏，"
                                  "数据没有还原。")
                       .arg(shown(chosen_), sides.join(QStringLiteral("、"))));
        }
    }
    refuse(copy.refusal);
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
