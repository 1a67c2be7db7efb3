#include "data/StoredRecord.h"

#include "data/Connection.h"
#include "data/OpenQuery.h"

Recordset StoredRecord(const Database& database, const QString& table, qint64 record) {
    return OpenQuery(database, QStringLiteral("select * from %1 where _rowid_ = ?").arg(QuotedName(table)),
                     {record});
}
