#include "data/ScheduleQueries.h"

#include "data/Connection.h"
#include "data/DataControl.h"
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
    // The count is read inside the insert, so no other write can come between it and the new row.
    Connection::of(databasePath)
        .execute(QStringLiteral(
                     "insert into %1 (日期, 日程内容, 区别) values (?, ?, (select count(*) from %1) + 1)")
                     .arg(QuotedName(ScheduleTableName)),
                 {date, content});
    scope.commit();
}
