#include "data/EmptyTables.h"

#include "data/Connection.h"
#include "data/Database.h"
#include "data/TransactionScope.h"

const QStringList& InitialisedTables() {
    static const QStringList tables{
        QStringLiteral("借出还款表"), QStringLiteral("借出表"),     QStringLiteral("借入还款表"),
        QStringLiteral("借入表"),     QStringLiteral("转账表"),     QStringLiteral("日记表"),
        QStringLiteral("日程表"),     QStringLiteral("收入表"),     QStringLiteral("收入大类"),
        QStringLiteral("收入分类表"), QStringLiteral("收入计划表"), QStringLiteral("预算表"),
        QStringLiteral("支出表"),     QStringLiteral("支出大类"),   QStringLiteral("支出分类表"),
        QStringLiteral("支出计划表"), QStringLiteral("账户表"),
    };
    return tables;
}

void EmptyTables(const Database& database, const QStringList& tables) {
    TransactionScope transaction = database.begin();
    Connection& connection = database.connection();
    for (const QString& table : tables)
        connection.execute(QStringLiteral("delete from ") + QuotedName(table));
    transaction.commit();
}
