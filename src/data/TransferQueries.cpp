#include "data/TransferQueries.h"

#include "data/AmountCentsSql.h"
#include "data/Database.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/ValueText.h"

namespace {

const QString SumField = QStringLiteral("总金额");

// The inflow's query has always been sent with two spaces before its group field; the text stays as
// it was so that what the control shows of it does not change.
TransferFlowTwin flowTwin(TransferTableField account, const QString& groupSpace) {
    const SchemaTable& table = TransferTable();
    const QString name = table.field(account);
    return {QStringLiteral("select %1,%2 as %3 from %4 group by%5%1")
                .arg(name, AmountSumSql(table.field(TransferAmountField)), SumField, table.name, groupSpace),
            name};
}

} // namespace

Recordset TransferRecords(const Database& database) {
    return OpenQuery(database, TransferTable().name);
}

Recordset StoredTransfer(const Database& database, qint64 record) {
    const SchemaTable& table = TransferTable();
    return OpenQuery(database,
                     QStringLiteral("select %1, %2, %3 from %4 where _rowid_ = ?")
                         .arg(table.field(TransferFromField), table.field(TransferToField),
                              table.field(TransferAmountField), table.name),
                     {record});
}

const TransferFlowTwin& OutflowTransfers() {
    static const TransferFlowTwin twin = flowTwin(TransferFromField, QStringLiteral(" "));
    return twin;
}

const TransferFlowTwin& InflowTransfers() {
    static const TransferFlowTwin twin = flowTwin(TransferToField, QStringLiteral("  "));
    return twin;
}

BarSeries TransferFlowSeries(const Database& database, const TransferFlowTwin& twin) {
    Recordset rs = OpenQuery(database, twin.query);
    BarSeries series;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        // A group of transfers without an account, on either side, gets an empty label.
        series.names << ValueText(rs.Value(twin.nameField));
        // A sum that can't be counted reads so, never as the 0 its text begins with.
        series.values.push_back(SumValue(rs.Value(SumField)).value_or(0));
    }
    return series;
}
