#include "data/DatabaseBackup.h"

#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/ProgramFolder.h"
#include "data/Statement.h"
#include "data/TargetRefusal.h"
#include "data/TemporaryCopy.h"

#include <QDir>
#include <sqlite3.h>

namespace {

// Holds SQLite's shared lock on the file from the first read to the end: a writer can't commit meanwhile,
// and the file holds no change half-written (a rollback journal keeps those out of it until commit).
class ReadTransaction {
public:
    explicit ReadTransaction(Connection& connection) : connection_(connection) {
        // This connection's own unfinished writes may already lie in the file.
        if (sqlite3_get_autocommit(connection.handle()) == 0)
            throw DatabaseError(QStringLiteral("还有操作没有完成，数据库文件“%1”现在不能备份。")
                                    .arg(QDir::toNativeSeparators(connection.path())));
        connection.execute(QStringLiteral("begin"));
        try {
            Statement(connection.handle(), QStringLiteral("select count(*) from sqlite_master")).step();
        } catch (...) {
            end();
            throw;
        }
    }
    ~ReadTransaction() { end(); }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    // Nothing was written, and nothing may go on inside the transaction once the copy is taken.
    void end() noexcept { connection_.rollBack(); }
    Connection& connection_;
};

// The file as the connection itself has it open: a second descriptor of the file, once closed, would
// drop the locks SQLite holds through the first.
CopySource databaseFileOf(Connection& connection) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(connection.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        file == nullptr || file->pMethods == nullptr)
        throw DatabaseError(DescribeDatabaseFileFault(DatabaseFileFault::Unreadable, connection.path()));
    sqlite3_int64 length = 0;
    if (file->pMethods->xFileSize(file, &length) != SQLITE_OK)
        throw DatabaseError(DescribeDatabaseFileFault(DatabaseFileFault::Unreadable, connection.path()));
    return {connection.path(), length, [file](char* buffer, qint64 size, qint64 offset) {
                return file->pMethods->xRead(file, buffer, int(size), offset) == SQLITE_OK;
            }};
}

} // namespace

void BackUpDatabaseFile(const QString& folder, const QString& target, const CopyProgress& progress) {
    const QString database = ProgramFolder::fileIn(folder, DatabaseFileName);
    // Before anything is written anywhere, the leftovers beside the target included.
    if (const std::optional<QString> refusal = TargetRefusal(folder, target, QStringLiteral("不能备份到它")))
        throw DatabaseError(*refusal);
    // Backups to this name that a crash stopped left their copies beside it.
    TemporaryCopy::RemoveLeftoversOf(target);
    TemporaryCopy copy(target);
    {
        Connection& connection = Connection::of(database);
        ReadTransaction reading(connection);
        CopyWithProgress(databaseFileOf(connection), copy, progress);
    }
    copy.sync();
    copy.putInPlace();
}
