#include "data/ScheduleQueries.h"

#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/InsertCountedRow.h"
#include "data/OpenQuery.h"
#include "data/TransactionScope.h"

namespace {

const QString ScheduleTableName = QStringLiteral("日程表");

} // namespace

Recordset& ScheduleItemRecords(DataControl& adodc3) {
    adodc3.setRecordSource(
        QStringLiteral("select 日期,日程内容 from %1 order by _rowid_").arg(QuotedName(ScheduleTableName)));
    adodc3.Refresh();
    return adodc3.Recordset();
}

void AddScheduleItem(const QString& databasePath, const QString& date, const QString& content) {
    RequireDatabaseFile(databasePath);
    TransactionScope scope(databasePath);
    InsertCountedRow(databasePath, ScheduleTableName, {QStringLiteral("日期"), QStringLiteral("日程内容")},
                     {date, content}, QStringLiteral("区别"));
    scope.commit();
}
