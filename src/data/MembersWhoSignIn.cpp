/*
 * Counts members who have both a name and a password, using one query text. It runs either through
 * OpenQuery with one record to leave out, or on a raw sqlite3 handle with a null bound so that
 * every member is counted.
 */
#include "data/MembersWhoSignIn.h"

#include "data/Database.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/Statement.h"

namespace {

// A null record counts every member: no rowid "is" null.
QString countQuery() {
    const SchemaTable& members = MemberTable();
    // A null name or password makes the comparison with the empty text unknown, so such a member
    // is not counted either.
    return QStringLiteral("select count(*) from %1 where _rowid_ is not ? and %2 <> '' and %3 <> ''")
        .arg(members.name, members.field(MemberNameField), members.field(MemberPasswordField));
}

} // namespace

int MembersWhoSignIn(const Database& database, qint64 besides) {
    Recordset rs = OpenQuery(database, countQuery(), {besides});
    // An empty result gives 0 rather than reading a missing field.
    return rs.IsEOF() ? 0 : rs.Value(0).toInt();
}

int MembersWhoSignIn(sqlite3* db) {
    Statement count(db, countQuery());
    count.bind(1, QVariant());
    return count.step() ? count.value(0).toInt() : 0;
}
