#pragma once

#include "data/Recordset.h"

#include <QString>

// A window's data-source control: a database file, a record source (a bare table name or an SQL
// text) and the record set of the last Refresh.
class DataControl {
public:
    void setConnectionString(const QString& databasePath) { connection_ = databasePath; }
    const QString& ConnectionString() const { return connection_; }
    void setRecordSource(const QString& source, const QVariantList& parameters = {});
    const QString& RecordSource() const { return source_; }
    // Runs the record source; the new record set is positioned on its first row. On failure the
    // control keeps the record set it had.
    void Refresh();
    class Recordset& Recordset() {
        return records_;
    }

private:
    QString connection_;
    QString source_;
    QVariantList parameters_;
    class Recordset records_;
};
