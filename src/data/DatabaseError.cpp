#include "data/DatabaseError.h"

#include <sqlite3.h>

DatabaseError::DatabaseError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

QString DescribeSqliteFailure(int code, const QString& detail) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("数据库文件正被其他程序占用，请稍后再试。");
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return QStringLiteral("数据库文件是只读的，无法保存。");
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return QStringLiteral("数据库文件已损坏，或不是本程序的数据库。");
    case SQLITE_CANTOPEN:
        return QStringLiteral("无法打开数据库文件。");
    case SQLITE_FULL:
        return QStringLiteral("磁盘空间已满，无法保存。");
    case SQLITE_IOERR:
        return QStringLiteral("读写数据库文件时出错。");
    default:
        return QStringLiteral("数据库操作失败：%1").arg(detail);
    }
}
