#include "data/RewriteRecord.h"

#include "data/Connection.h"
#include "data/ExtraColumnValues.h"
#include "data/FieldKind.h"
#include "data/Recordset.h"
#include "data/TransactionScope.h"

#include <utility>
#include <vector>

void RewriteRecord(Recordset& records, const QStringList& fields, const QVariantHash& newValues,
                   NewValues kind) {
    // The copies belong to this row alone, so that a command that rewrites several rows in turn never
    // carries a value from one into the next. Each is the value exactly as stored.
    struct Copy {
        QString field;
        QVariant value;
        // Carried as the record held it (or given as a counted figure), whatever a field of its kind would
        // make of a value given anew: an odd value another program stored goes on as it was, rather than
        // refusing the rewrite.
        bool asStored;
    };
    std::vector<Copy> copies;
    for (const QString& field : fields) {
        const auto given = newValues.constFind(field);
        const bool carried = given == newValues.constEnd();
        const QVariant value = carried ? records.ExactValue(field) : given.value();
        if (!IsEmptyValue(value)) copies.push_back({field, value, carried || kind == NewValues::AsGiven});
    }
    TransactionScope rewrite(records.DatabasePath());
    const qint64 old = records.RecordId();
    const ExtraColumnValues extra(Connection::of(records.DatabasePath()), records.TableName(),
                                  QStringLiteral("_rowid_ = ?"), {old});
    records.Delete();
    records.AddNew();
    for (const Copy& copy : copies) {
        Field field = records.Fields(copy.field);
        if (copy.asStored)
            field.setExactValue(copy.value);
        else
            field.setValue(copy.value);
    }
    records.Update();
    extra.CopyTo(old, records.RecordId());
    rewrite.commit();
}
