#pragma once

#include <QString>

// Where the outflow and the inflow chart of the transfers differ: the query that adds up the amounts
// per account and the field of the account's name. Both send their query exactly as written.
struct TransferFlowTwin {
    QString query;
    QString nameField;
};

inline const TransferFlowTwin OutflowTransfers{
    QStringLiteral("select 转出账户,sum(转账金额) as 总金额 from 转账表 group by 转出账户"),
    QStringLiteral("转出账户")};
inline const TransferFlowTwin InflowTransfers{
    QStringLiteral("select 转入账户,sum(转账金额) as 总金额 from 转账表 group by  转入账户"),
    QStringLiteral("转入账户")};
