#include "data/RewriteRecord.h"

#include "data/Connection.h"
#include "data/ExtraColumnValues.h"
#include "data/FieldKind.h"
#include "data/Recordset.h"
#include "data/TransactionScope.h"

#include <utility>
#include <vector>

void RewriteRecord(Recordset& records, const QStringList& fields, const QVariantHash& newValues) {
    // The copies belong to this row alone, so that a command that rewrites several rows in turn never
    // carries a value from one into the next. Each is the value exactly as stored.
    std::vector<std::pair<QString, QVariant>> copies;
    for (const QString& field : fields) {
        const auto given = newValues.constFind(field);
        const QVariant value = given != newValues.constEnd() ? given.value() : records.ExactValue(field);
        if (!IsEmptyValue(value)) copies.emplace_back(field, value);
    }
    TransactionScope rewrite(records.DatabasePath());
    const qint64 old = records.RecordId();
    const ExtraColumnValues extra(Connection::of(records.DatabasePath()), records.TableName(),
                                  QStringLiteral("_rowid_ = ?"), {old});
    records.Delete();
    records.AddNew();
    for (const auto& [field, value] : copies)
        records.Fields(field).setValue(value);
    records.Update();
    extra.CopyTo(old, records.RecordId());
    rewrite.commit();
}
