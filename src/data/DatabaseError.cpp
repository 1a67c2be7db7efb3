/*
 * Builds the Chinese sentences users see for database failures. DescribeSqliteFailure maps an
 * SQLite result code onto a DatabaseFileFault or a sentence of its own, first by exact extended
 * code and then by the primary code in its low byte. A file SQLite won't take as a database is
 * told apart by its header as missing, unreadable, closed, read-only, foreign or damaged, and a
 * damaged file is let go of before it is named. DatabaseError carries the sentence both as a
 * QString and as the runtime_error text.
 */
#include "data/DatabaseError.h"

#include "data/HeaderGuard.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

DatabaseError::DatabaseError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

namespace {

// Opening for writing changes nothing in the file; it is the one test that holds whoever runs us.
bool isWritableFile(const QString& path) {
    // O_CLOEXEC keeps the descriptor out of any child process started meanwhile; any failure to
    // open, for permissions or otherwise, counts as not writable.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// A file SQLite does not take for a database: told apart by its first bytes, so that neither a file
// of ours in the closed state nor another program's file is called damaged.
DatabaseFileFault faultOfUnopenableFile(const QString& path) {
    using State = DatabaseHeaderGuard::HeaderState;
    if (!QFileInfo::exists(path)) return DatabaseFileFault::Missing;
    const auto header = DatabaseHeaderGuard::ReadHeaderState(path);
    if (!header) return DatabaseFileFault::Unreadable;
    switch (*header) {
    case State::Closed:
        // A closed file is reported as closed only when it can also be written; otherwise the
        // read-only sentence is shown instead.
        return isWritableFile(path) ? DatabaseFileFault::ClosedState : DatabaseFileFault::FileNotWritable;
    case State::Foreign:
        return DatabaseFileFault::Foreign;
    case State::Open:
        break;
    }
    // Only a header in this program's open state falls through to Damaged.
    return DatabaseFileFault::Damaged;
}

// Whoever is told a file is damaged must be able to trust that the program leaves it as it is.
QString damaged(const QString& path) {
    LetGoOfDamagedDatabaseFile(path);
    return DescribeDatabaseFileFault(DatabaseFileFault::Damaged, path);
}

// The name SQLite's text gives after its fixed beginning ("no such table: 收入表"), or none.
QString namedAfter(const QString& detail, QLatin1String beginning) {
    // For "no such table: 收入表" with the beginning "no such table:", this yields "收入表"; any other
    // text yields an empty string, which the callers take as no name.
    return detail.startsWith(beginning) ? detail.mid(beginning.size()).trimmed() : QString();
}

} // namespace

QString DescribeDatabaseFileFault(DatabaseFileFault fault, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    switch (fault) {
    case DatabaseFileFault::Missing:
        return QStringLiteral("找不到数据库文件“%1”。").arg(name);
    case DatabaseFileFault::Busy:
        return QStringLiteral("数据库文件“%1”正被其他程序占用，请关闭那个程序或者稍后再试。").arg(name);
    case DatabaseFileFault::FileNotWritable:
        return QStringLiteral("无法以写入方式打开数据库文件“%1”：文件是只读的，或者没有写入它的权限。")
            .arg(name);
    case DatabaseFileFault::FolderNotWritable:
        return QStringLiteral("数据库文件“%1”所在的文件夹不允许写入，修改无法保存。").arg(name);
    case DatabaseFileFault::Unreadable:
        return QStringLiteral("无法读取数据库文件“%1”：没有读取它的权限，或者读取时出错。").arg(name);
    case DatabaseFileFault::ClosedState:
        return QStringLiteral("数据库文件“%1”处于关闭状态，请重新启动本程序。").arg(name);
    case DatabaseFileFault::Foreign:
        return QStringLiteral("文件“%1”不是本程序的数据库。").arg(name);
    case DatabaseFileFault::Damaged:
        return QStringLiteral("数据库文件“%1”已经损坏。").arg(name);
    case DatabaseFileFault::DiskFull:
        return QStringLiteral("磁盘空间已满，或者文件已达到系统允许的大小，数据库文件“%1”无法保存。")
            .arg(name);
    }
    // Reached only for a value outside the enumerators.
    return QString();
}

QString DescribeSqliteFailure(int code, const QString& detail, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    switch (code) {
    // Extended codes are checked before masking, because their primary code SQLITE_READONLY would
    // otherwise call the file read-only.
    case SQLITE_READONLY_DIRECTORY:
        return DescribeDatabaseFileFault(DatabaseFileFault::FolderNotWritable, path);
    case SQLITE_READONLY_DBMOVED:
        return DescribeDatabaseFileFault(DatabaseFileFault::Missing, path);
    default:
        break;
    }
    // The low byte of an extended code is its primary code: SQLITE_IOERR_READ (266) masks to
    // SQLITE_IOERR (10).
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DescribeDatabaseFileFault(DatabaseFileFault::Busy, path);
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return DescribeDatabaseFileFault(DatabaseFileFault::FileNotWritable, path);
    case SQLITE_NOTADB: {
        const DatabaseFileFault fault = faultOfUnopenableFile(path);
        return fault == DatabaseFileFault::Damaged ? damaged(path) : DescribeDatabaseFileFault(fault, path);
    }
    case SQLITE_CORRUPT:
        return damaged(path);
    case SQLITE_CANTOPEN:
        // A file that exists but can't be opened is called unreadable, never missing.
        return DescribeDatabaseFileFault(
            QFileInfo::exists(path) ? DatabaseFileFault::Unreadable : DatabaseFileFault::Missing, path);
    case SQLITE_FULL:
        return DescribeDatabaseFileFault(DatabaseFileFault::DiskFull, path);
    case SQLITE_IOERR:
        return QStringLiteral("读写数据库文件“%1”时出错。").arg(name);
    case SQLITE_NOMEM:
        return QStringLiteral("内存不足，数据库文件“%1”无法完成这项操作。").arg(name);
    case SQLITE_TOOBIG:
        return QStringLiteral("要保存的内容太长，数据库文件“%1”无法保存。").arg(name);
    case SQLITE_ERROR:
        if (const QString table = namedAfter(detail, QLatin1String("no such table:")); !table.isEmpty())
            return QStringLiteral("数据库中缺少表“%1”。").arg(table);
        if (const QString field = namedAfter(detail, QLatin1String("no such column:")); !field.isEmpty())
            return QStringLiteral("数据库中缺少字段“%1”。").arg(field);
        // An SQL error that names neither a table nor a column falls through to the generic
        // sentence carrying the code.
        break;
    default:
        break;
    }
    return QStringLiteral("数据库文件“%1”无法完成这项操作（错误代码 %2）。").arg(name, QString::number(code));
}
