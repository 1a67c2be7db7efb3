#include "data/CategoryQueries.h"

#include "data/DatabaseError.h"
#include "data/ProgramSchema.h"

namespace {

// A caller whose query control was never pointed at a file gets the refusal the control gives.
Recordset open(const QString& databasePath, const QString& sql, const QVariantList& parameters = {}) {
    if (databasePath.isEmpty()) throw DatabaseError(QStringLiteral("数据控件没有连接数据库文件。"));
    return Recordset::Open(databasePath, sql, parameters);
}

} // namespace

Recordset MajorCategoryRecords(const QString& databasePath, const SchemaTable& majors) {
    return open(databasePath, QStringLiteral("select %1 from %2 order by rowid")
                                  .arg(majors.field(MajorCategoryNameField), majors.name));
}

Recordset SubcategoryRecords(const QString& databasePath, const SchemaTable& categories,
                             const QString& major) {
    return open(databasePath,
                QStringLiteral("select %1, %2 from %3 where %4 = ? order by rowid")
                    .arg(categories.field(CategoryMinorField), categories.field(CategoryQuickCodeField),
                         categories.name, categories.field(CategoryMajorField)),
                {major});
}
