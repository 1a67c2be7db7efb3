#include "data/AccountTotal.h"

QString AccountTotalField(AccountTotal total) {
    switch (total) {
    case AccountTotal::Income:
        return QStringLiteral("收入金额");
    case AccountTotal::Expense:
        return QStringLiteral("支出金额");
    case AccountTotal::Transfer:
        return QStringLiteral("转账金额");
    case AccountTotal::Repayment:
        return QStringLiteral("还款金额");
    case AccountTotal::Loan:
        break;
    }
    return QStringLiteral("借款金额");
}

const QStringList& AccountFields() {
    static const QStringList fields{
        QStringLiteral("账户名称"), QStringLiteral("初始金额"), QStringLiteral("收入金额"),
        QStringLiteral("支出金额"), QStringLiteral("转账金额"), QStringLiteral("还款金额"),
        QStringLiteral("借款金额"), QStringLiteral("区别"),     QStringLiteral("区别1"),
    };
    return fields;
}
