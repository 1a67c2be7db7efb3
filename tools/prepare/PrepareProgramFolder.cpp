#include "PrepareProgramFolder.h"

#include "DatabaseSchema.h"
#include "PlaceNewFile.h"
#include "data/DatabaseError.h"
#include "data/PasswordHash.h"
#include "data/ProgramFolder.h"
#include "data/Statement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <sodium.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Row {
    QString sql;
    QVariantList values;
};

// A folder we make holds the household's records and is for its owner alone; a folder that already
// exists keeps the mode its owner gave it.
void makeProgramFolder(const QString& folder) {
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    const QFileInfo info(path);
    if (info.isDir()) return;
    QDir().mkpath(info.absolutePath());
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) == 0)
        ::chmod(name.constData(), 0700);
    else if (errno != EEXIST || !QFileInfo(path).isDir())
        throw DatabaseError(QStringLiteral("无法创建程序文件夹“%1”。").arg(folder));
}

// Builds the file under a temporary name of its own and then places it, so a half-made file never
// carries the real name and an existing file is never replaced.
bool makeFile(const QString& path, const QStringList& statements, const QList<Row>& rows,
              PlacementWays ways) {
    if (QFile::exists(path)) return false;
    QByteArray building = QFile::encodeName(path + QStringLiteral(".XXXXXX"));
    // Made by mkstemp, the file is its owner's alone (0600) from its first moment; SQLite keeps
    // that mode, and gives it to its journal too.
    const int fd = ::mkstemp(building.data());
    if (fd < 0) throw DatabaseError(QStringLiteral("无法创建文件“%1”。").arg(path));
    ::close(fd);
    const QString buildingPath = QFile::decodeName(building);
    sqlite3* db = nullptr;
    try {
        if (sqlite3_open_v2(building.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw DatabaseError(QStringLiteral("无法创建文件“%1”。").arg(path));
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
        QFile::remove(buildingPath);
        throw;
    }
    sqlite3_close(db);
    return PlaceNewFile(buildingPath, path, ways);
}

} // namespace

PreparedFiles PrepareProgramFolder(const QString& folder, const QString& memberName, const QString& password,
                                   PlacementWays ways) {
    if (memberName.trimmed().isEmpty()) throw DatabaseError(QStringLiteral("首位成员的名字不能为空。"));
    if (password.isEmpty()) throw DatabaseError(QStringLiteral("首位成员的密码不能为空。"));
    makeProgramFolder(folder);
    const QDir base(folder);
    const QString database = base.filePath(DatabaseFileName);
    const QString currentUser = base.filePath(CurrentUserFileName);
    PreparedFiles made;
    // Hashing is slow on purpose; a folder that has both files needs none.
    if (QFile::exists(database) && QFile::exists(currentUser)) return made;
    const QString hash = MakePasswordHashText(password);
    made.databaseMade =
        makeFile(database, DatabaseTableStatements(),
                 {{QStringLiteral("insert into \"成员表\" (\"用户名\", \"用户密码\") values (?, ?)"),
                   {memberName, hash}}},
                 ways);
    made.currentUserMade =
        makeFile(currentUser, CurrentUserTableStatements(),
                 {{QStringLiteral("insert into \"用户信息\" (\"用户名\", \"用户密码\") values (?, ?)"),
                   {memberName, hash}}},
                 ways);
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
