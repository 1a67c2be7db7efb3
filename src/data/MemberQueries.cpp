#include "data/MemberQueries.h"

#include "data/DataControl.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/ValueText.h"

namespace {

QString namesQuery() {
    const SchemaTable& table = MemberTable();
    return QStringLiteral("select %1 from %2 order by rowid").arg(table.field(MemberNameField), table.name);
}

} // namespace

QStringList MemberNames(const QString& databasePath) {
    QStringList names;
    for (Recordset rs = OpenQuery(databasePath, namesQuery()); !rs.IsEOF(); rs.MoveNext())
        names << ValueText(rs.Value(0));
    return names;
}

Recordset& MemberNameRecords(DataControl& adodc1) {
    adodc1.setRecordSource(namesQuery());
    adodc1.Refresh();
    return adodc1.Recordset();
}

Recordset& MemberPasswordRecords(DataControl& adodc1, const QString& userName) {
    const SchemaTable& table = MemberTable();
    adodc1.setRecordSource(
        QStringLiteral("select %1 from %2 where %3 = ? order by rowid")
            .arg(table.field(MemberPasswordField), table.name, table.field(MemberNameField)),
        {userName});
    adodc1.Refresh();
    return adodc1.Recordset();
}
