#include "data/AccountQueries.h"

#include "data/LeadingNumber.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/ValueText.h"

namespace {

QString nameField() {
    return AccountTable().fields[AccountNameField].name;
}

QStringList namesOf(const QString& databasePath, const QString& sql) {
    QStringList names;
    for (Recordset rs = Recordset::Open(databasePath, sql); !rs.IsEOF(); rs.MoveNext())
        names << ValueText(rs.Value(0));
    return names;
}

double sumOfAmounts(const QString& databasePath, const SchemaTable& table, const QString& account) {
    Recordset rs = Recordset::Open(
        databasePath,
        QStringLiteral("select sum(%1) as 总金额 from %2 where %3 = ?")
            .arg(table.fields[EntryAmountField].name, table.name, table.fields[EntryAccountField].name),
        {account});
    rs.MoveFirst();
    if (rs.IsEOF()) return 0;
    // The sum as its plain text reads back, so that it carries no more digits than a stored amount.
    return LeadingNumber(ValueText(rs.Value(0)));
}

} // namespace

QStringList AccountNames(const QString& databasePath) {
    return namesOf(databasePath,
                   QStringLiteral("select %1 from %2 order by rowid").arg(nameField(), AccountTable().name));
}

QStringList AccountNamesGrouped(const QString& databasePath) {
    return namesOf(databasePath,
                   QStringLiteral("select %1 from %2 group by %1").arg(nameField(), AccountTable().name));
}

AccountIncomeExpense AccountIncomeExpenseTotals(const QString& databasePath) {
    AccountIncomeExpense totals;
    totals.names = AccountNamesGrouped(databasePath);
    for (const QString& name : totals.names) {
        // An account without a name is matched as the empty text, never as no value.
        const QString account = name.isNull() ? QStringLiteral("") : name;
        totals.income.push_back(sumOfAmounts(databasePath, IncomeTable(), account));
        totals.expense.push_back(sumOfAmounts(databasePath, ExpenseTable(), account));
    }
    return totals;
}
