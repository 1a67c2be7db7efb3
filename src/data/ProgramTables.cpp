#include "data/ProgramTables.h"

const QStringList& ProgramTables() {
    static const QStringList tables{
        QStringLiteral("收入表"),     QStringLiteral("支出表"),     QStringLiteral("账户表"),
        QStringLiteral("转账表"),     QStringLiteral("借入表"),     QStringLiteral("借出表"),
        QStringLiteral("借入还款表"), QStringLiteral("借出还款表"), QStringLiteral("收入大类"),
        QStringLiteral("支出大类"),   QStringLiteral("收入分类表"), QStringLiteral("支出分类表"),
        QStringLiteral("预算表"),     QStringLiteral("收入计划表"), QStringLiteral("支出计划表"),
        QStringLiteral("成员表"),     QStringLiteral("日记表"),     QStringLiteral("日程表"),
        QStringLiteral("登录表"),     QStringLiteral("用户信息"),
    };
    return tables;
}

bool IsProgramTable(const QString& name) {
    return ProgramTables().contains(name, Qt::CaseInsensitive);
}
