#include "data/Connection.h"

#include "data/AmountCentsSql.h"
#include "data/DatabaseError.h"
#include "data/DatedRows.h"
#include "data/ProgramTables.h"
#include "data/Statement.h"
#include "data/UserAction.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <sqlite3.h>

namespace {
std::map<QString, std::unique_ptr<Connection>>& registry() {
    static std::map<QString, std::unique_ptr<Connection>> connections;
    return connections;
}
} // namespace

QString QuotedName(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

Connection& Connection::of(const QString& path) {
    auto& connections = registry();
    auto found = connections.find(path);
    if (found != connections.end()) return *found->second;
    std::unique_ptr<Connection> connection(new Connection(path));
    return *connections.emplace(path, std::move(connection)).first->second;
}

void Connection::closeAll() {
    registry().clear();
}

void Connection::closeFolder(const QString& folder) {
    const QString cleaned = QDir::cleanPath(QDir(folder).absolutePath());
    auto& connections = registry();
    for (auto it = connections.begin(); it != connections.end();) {
        if (QDir::cleanPath(QFileInfo(it->first).absolutePath()) == cleaned)
            it = connections.erase(it);
        else
            ++it;
    }
}

namespace {
int busyWaitMilliseconds = 3000;
} // namespace

void Connection::setBusyWait(int milliseconds) {
    busyWaitMilliseconds = milliseconds;
}

int Connection::busyWait() {
    return busyWaitMilliseconds;
}

namespace {

using SteadyClock = std::chrono::steady_clock;

// The action in which a wait for another program's lock ran out. It speaks for the rest of that action:
// each statement after it (a refill after a refused write, a read after a check, the next read of a page
// once its box is answered) would otherwise wait as long again while the window stands still. The next
// action waits again, from its own start.
quint64 lockWaitSpentIn = 0;
// When the wait for the lock the statement now meets began.
SteadyClock::time_point lockWaitBegan;

// SQLite's busy handler: waits up to the connection's time for another program's lock, in steps that grow
// as SQLite's own timeout's do.
int waitForLock(void* milliseconds, int attempt) {
    const int wait = int(reinterpret_cast<std::intptr_t>(milliseconds));
    if (lockWaitSpentIn == CurrentUserAction()) return 0;
    const SteadyClock::time_point now = SteadyClock::now();
    if (attempt == 0) lockWaitBegan = now;
    const auto left =
        wait - std::chrono::duration_cast<std::chrono::milliseconds>(now - lockWaitBegan).count();
    if (left <= 0) {
        lockWaitSpentIn = CurrentUserAction();
        return 0;
    }
    static constexpr int Steps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    sqlite3_sleep(
        int(std::min<qint64>(Steps[std::min<size_t>(size_t(attempt), std::size(Steps) - 1)], left)));
    return 1;
}

quint64 nextSerial() {
    static quint64 opened = 0;
    return ++opened;
}

// A handle on the file, without reading it yet; the file is never created.
sqlite3* openHandle(const QString& path) {
    sqlite3* db = nullptr;
    const int code =
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        const QString detail = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        throw DatabaseError(DescribeSqliteFailure(code, detail, path));
    }
    // A read-only folder or a moved file is only told apart by the extended codes.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_handler(db, waitForLock, reinterpret_cast<void*>(std::intptr_t(busyWaitMilliseconds)));
    try {
        // Every figure that adds records up rounds each amount through this one rule, and finds the
        // records of a month or a period through the other.
        AddAmountCentsFunction(db);
        AddDateKeyFunctions(db);
    } catch (const DatabaseError&) {
        sqlite3_close(db);
        throw;
    }
    return db;
}

} // namespace

Connection::Connection(const QString& path) : path_(path) {
    const QFileInfo info(path);
    if (!info.exists()) throw DatabaseError(DescribeDatabaseFileFault(DatabaseFileFault::Missing, path));
    if (!info.isFile()) throw DatabaseError(DescribeDatabaseFileFault(DatabaseFileFault::Foreign, path));
    open();
    writtenTables_ = std::make_unique<WrittenTables>(db_);
    serial_ = nextSerial();
}

void Connection::open() {
    db_ = openHandle(path_);
    try {
        // Reading the schema is the first thing that reaches the file's content: a foreign file, a
        // busy one, or one whose header is in the closed state fails here rather than in the middle
        // of an action.
        {
            Statement check(db_, QStringLiteral("select count(*) from sqlite_master"));
            check.step();
        }
        refuseAnotherProgramsFile();
        useRollbackJournal();
        dataVersion_ = currentDataVersion();
    } catch (const DatabaseError&) {
        sqlite3_close(db_);
        throw;
    }
}

bool Connection::reopen() {
    sqlite3* fresh = nullptr;
    try {
        // Opening reads nothing yet, so the locks the old handle may still hold can't stand in its way;
        // the file was checked when it was first opened.
        fresh = openHandle(path_);
    } catch (const DatabaseError&) {
        return false;
    }
    writtenTables_.reset();
    // SQLite undoes the old handle's transaction as it closes it, once any statement still open on it
    // has been finalized.
    sqlite3_close_v2(db_);
    db_ = fresh;
    writtenTables_ = std::make_unique<WrittenTables>(db_);
    failedUndo_.clear();
    // A connection opened anew: whoever counts changes takes every table of the file for changed.
    serial_ = nextSerial();
    try {
        dataVersion_ = currentDataVersion();
    } catch (const DatabaseError&) {
        // Taken at the next look; the new serial already makes that look count every table.
    }
    return true;
}

void Connection::rollBack() noexcept {
    // A commit that failed may have ended the transaction itself.
    if (sqlite3_get_autocommit(db_) != 0) return;
    QString fault;
    try {
        execute(QStringLiteral("rollback"));
    } catch (const DatabaseError& error) {
        fault = error.message();
    } catch (...) {
        fault = DescribeSqliteFailure(SQLITE_ERROR, QString(), path_);
    }
    if (fault.isEmpty() && sqlite3_get_autocommit(db_) != 0) return;
    endFault_ = fault.isEmpty() ? DescribeSqliteFailure(SQLITE_ERROR, QString(), path_) : fault;
    // Nothing of the transaction may reach the file, and nothing may go on inside it: a fresh handle
    // ends it. Should even the file not open now, the old handle keeps the transaction until the next
    // action tries again.
    reopen();
}

void Connection::refuseUnfinished() {
    if (!endFault_.isEmpty()) {
        if (sqlite3_get_autocommit(db_) == 0) rollBack();
        const bool ended = sqlite3_get_autocommit(db_) != 0;
        const QString told =
            QStringLiteral("上一次操作没能正常结束：%1%2")
                .arg(endFault_,
                     ended ? QStringLiteral("它所做的修改已经撤销，这次的操作没有进行，请再做一次。")
                           : QStringLiteral("它所做的修改还没能撤销，这次的操作没有进行，请稍后再试。"));
        // Told once it is over; until then every action is refused with it.
        if (ended) endFault_.clear();
        throw DatabaseError(told);
    }
    if (sqlite3_get_autocommit(db_) == 0)
        throw DatabaseError(
            QStringLiteral("数据库文件“%1”上还有一项操作没有结束，这次的操作没有进行，请稍后再试。")
                .arg(QFileInfo(path_).fileName()));
}

void Connection::refuseAnotherProgramsFile() {
    // SQLite takes an empty file for an empty database, and another program's database opens as well as
    // ours; neither holds a table of this program. Refused here, either is told as what it is by
    // whichever step meets it first, and nothing is ever written into it.
    bool anyTable = false;
    bool ours = false;
    Statement tables(db_, QStringLiteral("select name from sqlite_master where type = 'table'"));
    while (tables.step()) {
        anyTable = true;
        if (IsProgramTable(tables.value(0).toString())) ours = true;
    }
    if (QFileInfo(path_).size() == 0 || (anyTable && !ours))
        throw DatabaseError(DescribeDatabaseFileFault(DatabaseFileFault::Foreign, path_));
}

void Connection::useRollbackJournal() {
    {
        // Finished before the change below, which can't run while this statement still reads.
        Statement mode(db_, QStringLiteral("pragma journal_mode"));
        mode.step();
        if (mode.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) return;
    }
    // Another tool left the file in write-ahead mode, which keeps recent changes in files beside it:
    // going back to the rollback journal folds them in and leaves one self-contained file.
    QString result;
    try {
        Statement change(db_, QStringLiteral("pragma journal_mode = delete"));
        if (change.step()) result = change.value(0).toString();
    } catch (const DatabaseError&) {
        // Only a writer may fold the changes in; SQLite's own code for a read-only file here names
        // the lock it could not take.
        if (sqlite3_db_readonly(db_, "main") == 1)
            throw DatabaseError(DescribeDatabaseFileFault(DatabaseFileFault::FileNotWritable, path_));
        throw;
    }
    if (result.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
        throw DatabaseError(DescribeDatabaseFileFault(sqlite3_db_readonly(db_, "main") == 1
                                                          ? DatabaseFileFault::FileNotWritable
                                                          : DatabaseFileFault::Busy,
                                                      path_));
}

Connection::~Connection() {
    writtenTables_.reset();
    sqlite3_close(db_);
}

qint64 Connection::currentDataVersion() {
    Statement version(db_, QStringLiteral("pragma data_version"));
    version.step();
    return version.integer(0);
}

bool Connection::othersCommitted() {
    const qint64 now = currentDataVersion();
    const bool changed = now != dataVersion_;
    dataVersion_ = now;
    return changed;
}

std::vector<ColumnInfo> ReadColumns(sqlite3* db, const QString& table) {
    std::vector<ColumnInfo> columns;
    std::vector<size_t> keys;
    Statement info(db, QStringLiteral("select name, type, pk from pragma_table_info(?)"));
    info.bind(1, table);
    while (info.step()) {
        if (info.integer(2) > 0) keys.push_back(columns.size());
        columns.push_back({info.value(0).toString(), FieldKindOfDeclaredType(info.value(1).toString())});
    }
    // SQLite makes an index for every primary key but the one that is the rowid itself.
    if (keys.size() == 1) {
        Statement index(db, QStringLiteral("select 1 from pragma_index_list(?) where origin = 'pk'"));
        index.bind(1, table);
        columns[keys.front()].rowidAlias = !index.step();
    }
    return columns;
}

const std::vector<ColumnInfo>& Connection::columnsOf(const QString& table) {
    const QString key = table.toLower();
    auto found = columns_.find(key);
    if (found != columns_.end()) return found->second;
    std::vector<ColumnInfo> columns = ReadColumns(db_, table);
    if (columns.empty()) throw DatabaseError(QStringLiteral("数据库中缺少表“%1”。").arg(table));
    return columns_.emplace(key, std::move(columns)).first->second;
}

FieldKind Connection::kindOf(const QString& table, const QString& field) {
    for (const ColumnInfo& column : columnsOf(table))
        if (column.name.compare(field, Qt::CaseInsensitive) == 0) return column.kind;
    throw DatabaseError(QStringLiteral("表“%1”中没有字段“%2”。").arg(table, field));
}

void Connection::execute(const QString& sql, const QVariantList& parameters) {
    Statement statement(db_, sql);
    statement.bindAll(parameters);
    statement.run();
}

int Connection::changes() const {
    return sqlite3_changes(db_);
}

qint64 Connection::lastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}
