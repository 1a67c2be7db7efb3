#include "data/Database.h"

#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/ProgramFolder.h"
#include "data/ProgramSchema.h"
#include "data/SystemCause.h"
#include "data/TargetRefusal.h"
#include "data/TemporaryCopy.h"

#include <QDir>
#include <memory>
#include <sqlite3.h>

namespace {

const std::vector<SchemaTable>& tablesOf(const QString& fileName) {
    return fileName == CurrentUserFileName ? CurrentUserTables() : DatabaseTables();
}

QString fileHolding(const QString& table) {
    for (const QString& fileName : {DatabaseFileName, CurrentUserFileName})
        for (const SchemaTable& known : tablesOf(fileName))
            if (known.name == table) return fileName;
    throw DatabaseError(QStringLiteral("数据库中缺少表“%1”。").arg(table));
}

QString cleanedFolder(const QString& folder) {
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// Copies through SQLite's online backup, which reads the source as one consistent snapshot however
// large it is.
void backUp(sqlite3* source, const QString& sourcePath, const QString& copyPath, const QString& destination) {
    sqlite3* copy = nullptr;
    int code = sqlite3_open_v2(copyPath.toUtf8().constData(), &copy, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closing(copy, &sqlite3_close);
    if (code != SQLITE_OK)
        throw DatabaseError(
            DescribeSqliteFailure(code, QString::fromUtf8(sqlite3_errmsg(copy)), destination));
    sqlite3_extended_result_codes(copy, 1);
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
    if (!backup)
        throw DatabaseError(DescribeSqliteFailure(sqlite3_extended_errcode(copy),
                                                  QString::fromUtf8(sqlite3_errmsg(copy)), destination));
    code = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (code == SQLITE_DONE) return;
    // The copy's own connection holds the fault when writing it failed; otherwise reading the source did.
    const int copyCode = WithSystemCause(sqlite3_extended_errcode(copy), copy);
    if (copyCode != SQLITE_OK)
        throw DatabaseError(
            DescribeSqliteFailure(copyCode, QString::fromUtf8(sqlite3_errmsg(copy)), destination));
    throw DatabaseError(DescribeSqliteFailure(code, QString::fromUtf8(sqlite3_errstr(code)), sourcePath));
}

} // namespace

Database& Database::of(const QString& folder) {
    static std::map<QString, std::unique_ptr<Database>> databases;
    // Written two ways, one folder still has one set of counters.
    const QString key = cleanedFolder(folder);
    auto found = databases.find(key);
    if (found != databases.end()) return *found->second;
    std::unique_ptr<Database> database(new Database(folder));
    return *databases.emplace(key, std::move(database)).first->second;
}

Database& Database::ofProgramFolder() {
    return of(ProgramFolder::path());
}

Database::Database(const QString& folder) : folder_(folder) {
    for (const QString& fileName : {DatabaseFileName, CurrentUserFileName})
        for (const SchemaTable& table : tablesOf(fileName))
            changeCounts_[table.name] = 0;
}

QString Database::filePath(const QString& fileName) const {
    // Built as the program folder's paths are, so that both reach the one connection to the file.
    return ProgramFolder::fileIn(folder_, fileName);
}

Connection& Database::connection(const QString& fileName) const {
    return Connection::of(filePath(fileName));
}

TransactionScope Database::begin(const QString& fileName) const {
    return TransactionScope(filePath(fileName));
}

quint64 Database::changeCount(const QString& table) {
    noteChanges(fileHolding(table));
    return changeCounts_.at(table);
}

void Database::noteChanges(const QString& fileName) {
    Connection& connection = Connection::of(filePath(fileName));
    // Asked first: when the file can't be read now, what this program committed is still there to be
    // taken at the next look.
    const bool othersCommitted = connection.othersCommitted();
    const QStringList written = connection.writtenTables().takeCommitted();
    quint64& last = lastConnection_[fileName];
    const bool reopened = last != connection.serial();
    last = connection.serial();
    // Another program says only that it committed, not what: every table may have changed.
    if (othersCommitted || reopened) {
        for (const SchemaTable& table : tablesOf(fileName))
            ++changeCounts_[table.name];
        return;
    }
    for (const QString& table : written) {
        auto counted = changeCounts_.find(table);
        if (counted != changeCounts_.end()) ++counted->second;
    }
}

void Database::copyFileTo(const QString& destination, const QString& fileName) {
    const QString source = filePath(fileName);
    if (const std::optional<QString> refusal =
            TargetRefusal(folder_, destination, QStringLiteral("不能复制到它")))
        throw DatabaseError(*refusal);
    Connection& connection = Connection::of(source);
    if (sqlite3_get_autocommit(connection.handle()) == 0)
        throw DatabaseError(QStringLiteral("还有操作没有完成，数据库文件“%1”现在不能复制。").arg(fileName));

    TemporaryCopy::RemoveLeftoversOf(destination);
    TemporaryCopy copy(destination);
    backUp(connection.handle(), source, copy.path(), destination);
    copy.sync();
    copy.putInPlace();
}

void Database::closeConnections() {
    Connection::closeFolder(folder_);
}
