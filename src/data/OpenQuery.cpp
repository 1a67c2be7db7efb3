#include "data/OpenQuery.h"

#include "data/DatabaseError.h"

void RequireDatabaseFile(const QString& databasePath) {
    if (databasePath.isEmpty()) throw DatabaseError(QStringLiteral("数据控件没有连接数据库文件。"));
}

Recordset OpenQuery(const QString& databasePath, const QString& sql, const QVariantList& parameters) {
    RequireDatabaseFile(databasePath);
    return Recordset::Open(databasePath, sql, parameters);
}
