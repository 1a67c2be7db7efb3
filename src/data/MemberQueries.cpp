/*
 * Reads of the member table, each opened through OpenQuery on a record set of its own and ordered
 * by rowid so that lists keep stored order. MemberNames and MemberNameRecords share one query
 * text, so the names they give come in the same order.
 */
#include "data/MemberQueries.h"

#include "data/Database.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/ValueText.h"

namespace {

QString namesQuery() {
    const SchemaTable& table = MemberTable();
    // The field and table names come from the schema and go into the text as they are, without
    // quoting.
    return QStringLiteral("select %1 from %2 order by rowid").arg(table.field(MemberNameField), table.name);
}

} // namespace

QStringList MemberNames(const Database& database) {
    QStringList names;
    // The loop reads from where the record set opens, with no MoveFirst, and stops at end of file.
    for (Recordset rs = OpenQuery(database, namesQuery()); !rs.IsEOF(); rs.MoveNext())
        names << ValueText(rs.Value(0));
    return names;
}

Recordset MemberListRecords(const Database& database) {
    const SchemaTable& members = MemberTable();
    return OpenQuery(
        database,
        QStringLiteral("select %1 from %2 order by rowid")
            .arg(members.fieldList({MemberNameField, MemberPasswordField, MemberNoteField}), members.name));
}

Recordset MemberNameRecords(const Database& database) {
    return OpenQuery(database, namesQuery());
}

// The name is bound as a parameter rather than placed in the text. Several members sharing that
// name give several records, and a name with no member gives none.
Recordset MemberPasswordRecords(const Database& database, const QString& userName) {
    const SchemaTable& table = MemberTable();
    return OpenQuery(database,
                     QStringLiteral("select %1 from %2 where %3 = ? order by rowid")
                         .arg(table.field(MemberPasswordField), table.name, table.field(MemberNameField)),
                     {userName});
}
