#include "data/MemberDebtSeries.h"

#include "data/Connection.h"
#include "data/LoanOwingSql.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/ValueText.h"

namespace {

// What the loans of that table naming the member still owe, in yuan; no value without such loans. The
// member's name is matched as the loans' field compares names.
QString owedTo(const SchemaTable& loans, const QString& member) {
    return QStringLiteral("(select sum(%1) / 100.0 from %2 where %3 = %4)")
        .arg(LoanOwingCentsSql(loans), QuotedName(loans.name), QuotedName(loans.field(LoanMemberField)),
             member);
}

} // namespace

PairedBarSeries MemberDebtSeries(const QString& databasePath) {
    const SchemaTable& members = MemberTable();
    const QString member =
        QuotedName(members.name) + QLatin1Char('.') + QuotedName(members.field(MemberNameField));
    Recordset rs =
        OpenQuery(databasePath, QStringLiteral("select %1, %2, %3 from %4 order by %4._rowid_")
                                    .arg(member, owedTo(BorrowingTable(), member),
                                         owedTo(LendingTable(), member), QuotedName(members.name)));
    PairedBarSeries series;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        series.names << ValueText(rs.Value(0));
        series.first.push_back(AmountValue(rs.Value(1)));
        series.second.push_back(AmountValue(rs.Value(2)));
    }
    return series;
}
