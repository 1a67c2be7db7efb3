#include "data/MemberQueries.h"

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

Recordset MemberNameRecords(const QString& databasePath) {
    return OpenQuery(databasePath, namesQuery());
}

Recordset MemberPasswordRecords(const QString& databasePath, const QString& userName) {
    const SchemaTable& table = MemberTable();
    return OpenQuery(databasePath,
                     QStringLiteral("select %1 from %2 where %3 = ? order by rowid")
                         .arg(table.field(MemberPasswordField), table.name, table.field(MemberNameField)),
                     {userName});
}
