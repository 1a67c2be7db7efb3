#include "data/MemberQueries.h"

#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/ValueText.h"

QStringList MemberNames(const QString& databasePath) {
    const SchemaTable& table = MemberTable();
    QStringList names;
    for (Recordset rs = OpenQuery(databasePath, QStringLiteral("select %1 from %2 order by rowid")
                                                    .arg(table.field(MemberNameField), table.name));
         !rs.IsEOF(); rs.MoveNext())
        names << ValueText(rs.Value(0));
    return names;
}
