#pragma once

#include "data/Database.h"
#include "data/OpenQuery.h"
#include "data/Recordset.h"
#include "data/ValueText.h"
#include "services/NavigationTables.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QStringList>
#include <stdexcept>

// The page "收支记账" of the navigation bar.
inline const NavigationEntry& bookkeepingEntry() {
    for (const NavigationEntry& entry : NavigationTables::entries())
        if (entry.index == 1) return entry;
    throw std::logic_error("no bookkeeping entry");
}

// A stored running total of the first account of that name, as text.
inline QString AccountTotalText(const QString& account, const QString& field) {
    const Recordset rs = OpenQuery(
        Database::ofProgramFolder(),
        QStringLiteral("select \"%1\" from 账户表 where 账户名称 = ? order by rowid").arg(field), {account});
    return rs.IsEOF() ? QStringLiteral("(none)") : ValueText(rs.Value(0));
}

inline QString IncomeTotal(const QString& account) {
    return AccountTotalText(account, QStringLiteral("收入金额"));
}

inline QString ExpenseTotal(const QString& account) {
    return AccountTotalText(account, QStringLiteral("支出金额"));
}

// One field of the income record at a position in natural order, as text.
inline QString IncomeField(int position, const char* field) {
    Recordset rs = OpenQuery(Database::ofProgramFolder(), QStringLiteral("收入表"));
    rs.setAbsolutePosition(position);
    return ValueText(rs.Value(QString::fromUtf8(field)));
}
