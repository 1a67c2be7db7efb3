/*
 * Holds a data control's file and record source; Refresh reopens the record set, assigning it only
 * once Open has returned.
 */
#include "data/DataControl.h"

#include "data/DatabaseError.h"

void DataControl::setRecordSource(const QString& source, const QVariantList& parameters) {
    source_ = source;
    parameters_ = parameters;
}

void DataControl::Refresh() {
    if (connection_.isEmpty()) throw DatabaseError(QStringLiteral("数据控件没有连接数据库文件。"));
    records_ = Recordset::Open(connection_, source_, parameters_);
}
