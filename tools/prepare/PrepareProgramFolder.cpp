#include "PrepareProgramFolder.h"

#include "DatabaseSchema.h"
#include "data/DatabaseError.h"
#include "data/OpenDataConnection.h"
#include "data/PasswordHash.h"
#include "data/Statement.h"

#include <QDir>
#include <QFile>
#include <sodium.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

struct Row {
    QString sql;
    QVariantList values;
};

// Builds the file under a temporary name and links it into place, so a half-made file never
// carries the real name and an existing file is never replaced.
bool makeFile(const QString& path, const QStringList& statements, const QList<Row>& rows) {
    if (QFile::exists(path)) return false;
    const QString building = path + QStringLiteral(".preparing");
    QFile::remove(building);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(building.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw DatabaseError(QStringLiteral("无法创建文件“%1”。").arg(building));
    }
    try {
        Statement(db, QStringLiteral("begin")).run();
        for (const QString& sql : statements)
            Statement(db, sql).run();
        for (const Row& row : rows) {
            Statement insert(db, row.sql);
            insert.bindAll(row.values);
            insert.run();
        }
        Statement(db, QStringLiteral("commit")).run();
    } catch (...) {
        sqlite3_close(db);
        QFile::remove(building);
        throw;
    }
    sqlite3_close(db);
    const bool linked =
        ::link(QFile::encodeName(building).constData(), QFile::encodeName(path).constData()) == 0;
    QFile::remove(building);
    if (!linked && !QFile::exists(path)) throw DatabaseError(QStringLiteral("无法创建文件“%1”。").arg(path));
    return linked;
}

} // namespace

PreparedFiles PrepareProgramFolder(const QString& folder, const QString& memberName,
                                   const QString& password) {
    if (memberName.trimmed().isEmpty()) throw DatabaseError(QStringLiteral("首位成员的名字不能为空。"));
    if (password.isEmpty()) throw DatabaseError(QStringLiteral("首位成员的密码不能为空。"));
    QDir().mkpath(folder);
    const QString hash = MakePasswordHashText(password);
    const QDir base(folder);
    PreparedFiles made;
    made.databaseMade =
        makeFile(base.filePath(DatabaseFileName), DatabaseTableStatements(),
                 {{QStringLiteral("insert into \"成员表\" (\"用户名\", \"用户密码\") values (?, ?)"),
                   {memberName, hash}}});
    made.currentUserMade =
        makeFile(base.filePath(CurrentUserFileName), CurrentUserTableStatements(),
                 {{QStringLiteral("insert into \"用户信息\" (\"用户名\", \"用户密码\") values (?, ?)"),
                   {memberName, hash}}});
    return made;
}

QString RandomPassword() {
    if (sodium_init() < 0) throw DatabaseError(QStringLiteral("无法初始化密码组件。"));
    static const char alphabet[] = "abcdefghjkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString password;
    for (int i = 0; i < 12; ++i)
        password += QLatin1Char(alphabet[randombytes_uniform(sizeof alphabet - 1)]);
    return password;
}
