#include "data/MembersWhoSignIn.h"

#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"

int MembersWhoSignIn(const QString& databasePath, qint64 besides) {
    const SchemaTable& members = MemberTable();
    Recordset rs =
        OpenQuery(databasePath,
                  QStringLiteral("select count(*) from %1 where _rowid_ <> ? and %2 <> '' and %3 <> ''")
                      .arg(members.name, members.field(MemberNameField), members.field(MemberPasswordField)),
                  {besides});
    return rs.IsEOF() ? 0 : rs.Value(0).toInt();
}
