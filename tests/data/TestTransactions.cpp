#include "data/DataControl.h"
#include "data/DatabaseError.h"
#include "data/TransactionScope.h"
#include "services/OpenDataConnection.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace {

QStringList rows(const QString& table) {
    DataControl control;
    OpenDataConnection(control);
    control.setRecordSource(table);
    control.Refresh();
    QStringList list;
    Recordset& rs = control.Recordset();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList fields;
        for (int f = 0; f < rs.FieldCount(); ++f)
            fields << rs.Value(f).toString();
        list << fields.join(QLatin1Char('|'));
    }
    return list;
}

void addAccount(Recordset& rs, const QString& name, const QVariant& opening) {
    rs.AddNew();
    rs.Fields(QStringLiteral("账户名称")).setValue(name);
    rs.Fields(QStringLiteral("初始金额")).setValue(opening);
    rs.Update();
}

} // namespace

TEST(Transactions, AFailureHalfwayThroughAnActionLeavesEveryTableAsItWas) {
    TestProgramFolder folder;
    DataControl accounts;
    OpenDataConnection(accounts);
    accounts.setRecordSource(QStringLiteral("账户表"));
    accounts.Refresh();
    addAccount(accounts.Recordset(), QStringLiteral("现金"), 100);
    const QStringList accountsBefore = rows(QStringLiteral("账户表"));
    const QStringList membersBefore = rows(QStringLiteral("成员表"));

    // The action empties one table, writes another, then meets a value it cannot store.
    try {
        TransactionScope action;
        DataControl members;
        OpenDataConnection(members);
        members.setRecordSource(QStringLiteral("成员表"));
        members.Refresh();
        members.Recordset().Delete();
        Recordset& rs = accounts.Recordset();
        rs.MoveFirst();
        rs.Delete();
        addAccount(rs, QStringLiteral("银行"), 50);
        addAccount(rs, QStringLiteral("钱包"), QStringLiteral("五十"));
        action.commit();
        FAIL() << "the bad amount was stored";
    } catch (const DatabaseError&) {
    }
    EXPECT_EQ(rows(QStringLiteral("账户表")), accountsBefore);
    EXPECT_EQ(rows(QStringLiteral("成员表")), membersBefore);
}

TEST(Transactions, CommittedActionsAndNestedScopesKeepTheirWrites) {
    TestProgramFolder folder;
    DataControl accounts;
    OpenDataConnection(accounts);
    accounts.setRecordSource(QStringLiteral("账户表"));
    accounts.Refresh();
    {
        TransactionScope outer;
        addAccount(accounts.Recordset(), QStringLiteral("甲"), 1);
        {
            TransactionScope inner;
            addAccount(accounts.Recordset(), QStringLiteral("乙"), 2);
            // not committed: only the inner writes are undone
        }
        outer.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("账户表")).size(), 1);
    EXPECT_TRUE(rows(QStringLiteral("账户表")).first().startsWith(QStringLiteral("甲|1")));
}
