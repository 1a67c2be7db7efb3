#include "data/MemberDebtSeries.h"

#include "data/AmountCentsSql.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/LoanOwingSql.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/ValueText.h"

namespace {

// What the loans of that table still owe per member, in yuan, joined to the members by name as the
// loans' field compares names; no value for a member without such loans. Each table is read through
// once, however many members there are.
QString owedPerMember(const SchemaTable& loans, const QString& alias, const QString& member) {
    return QStringLiteral(" left join (select %1 as 成员, %2 as 金额 from %3 group by %1) %4 on "
                          "%4.成员 = %5")
        .arg(QuotedName(loans.field(LoanMemberField)), CentsInYuanSql(CentsSumSql(LoanOwingCentsSql(loans))),
             QuotedName(loans.name), alias, member);
}

} // namespace

PairedBarSeries MemberDebtSeries(const Database& database) {
    const SchemaTable& members = MemberTable();
    const QString member = QStringLiteral("m.") + QuotedName(members.field(MemberNameField));
    Recordset rs =
        OpenQuery(database, QStringLiteral("select %1, b.金额, l.金额 from %2 m%3%4 order by m._rowid_")
                                .arg(member, QuotedName(members.name),
                                     owedPerMember(BorrowingTable(), QStringLiteral("b"), member),
                                     owedPerMember(LendingTable(), QStringLiteral("l"), member)));
    PairedBarSeries series;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        series.names << ValueText(rs.Value(0));
        series.first.push_back(SumValue(rs.Value(1)).value_or(0));
        series.second.push_back(SumValue(rs.Value(2)).value_or(0));
    }
    return series;
}
