#pragma once

#include "data/DataControl.h"
#include "data/Recordset.h"
#include "data/ValueText.h"
#include "services/NavigationTables.h"
#include "services/OpenDataConnection.h"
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
    DataControl control;
    OpenDataConnection(control);
    control.setRecordSource(
        QStringLiteral("select \"%1\" from 账户表 where 账户名称 = ? order by rowid").arg(field), {account});
    control.Refresh();
    return control.Recordset().IsEOF() ? QStringLiteral("(none)") : ValueText(control.Recordset().Value(0));
}

inline QString IncomeTotal(const QString& account) {
    return AccountTotalText(account, QStringLiteral("收入金额"));
}

inline QString ExpenseTotal(const QString& account) {
    return AccountTotalText(account, QStringLiteral("支出金额"));
}

// One field of the income record at a position in natural order, as text.
inline QString IncomeField(int position, const char* field) {
    DataControl control;
    OpenDataConnection(control);
    control.setRecordSource(QStringLiteral("收入表"));
    control.Refresh();
    control.Recordset().setAbsolutePosition(position);
    return ValueText(control.Recordset().Value(QString::fromUtf8(field)));
}
