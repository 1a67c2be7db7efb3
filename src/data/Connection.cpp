#include "data/Connection.h"

#include "data/DatabaseError.h"
#include "data/Statement.h"

#include <QFileInfo>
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

Connection::Connection(const QString& path) : path_(path) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw DatabaseError(QStringLiteral("找不到数据库文件“%1”。").arg(QFileInfo(path).fileName()));
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &db_,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_close(db_);
        throw DatabaseError(DescribeSqliteFailure(code, QString()));
    }
    sqlite3_busy_timeout(db_, 3000);
    // Reading the schema is the first thing that reaches the file's content: a foreign file, or one
    // whose header is in the closed state, fails here rather than in the middle of an action.
    try {
        Statement check(db_, QStringLiteral("select count(*) from sqlite_master"));
        check.step();
    } catch (const DatabaseError&) {
        sqlite3_close(db_);
        throw DatabaseError(
            QStringLiteral("文件“%1”不是本程序的数据库，或者已经损坏。").arg(QFileInfo(path).fileName()));
    }
}

Connection::~Connection() {
    sqlite3_close(db_);
}

const std::vector<ColumnInfo>& Connection::columnsOf(const QString& table) {
    const QString key = table.toLower();
    auto found = columns_.find(key);
    if (found != columns_.end()) return found->second;
    std::vector<ColumnInfo> columns;
    Statement info(db_, QStringLiteral("select name, type from pragma_table_info(?)"));
    info.bind(1, table);
    while (info.step())
        columns.push_back({info.value(0).toString(), FieldKindOfDeclaredType(info.value(1).toString())});
    if (columns.empty()) throw DatabaseError(QStringLiteral("数据库中缺少表“%1”。").arg(table));
    return columns_.emplace(key, std::move(columns)).first->second;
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
