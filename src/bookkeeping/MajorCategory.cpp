/*
 * Looks up an item's major category in up to two steps. Each step replaces the one query control's
 * record source and refreshes it.
 */
#include "bookkeeping/MajorCategory.h"

#include "data/DataControl.h"
#include "data/Recordset.h"

QVariant MajorCategoryOf(DataControl& query, const QString& subcategoryTable, const QString& picked,
                         const QString& item) {
    // An empty item gets no category, and the query is not touched.
    if (item.isEmpty()) return {};
    if (!picked.isEmpty()) {
        query.setRecordSource(
            QStringLiteral("select 项目大类 from \"%1\" where 项目大类 = ? and 项目小类 = ?")
                .arg(subcategoryTable),
            {picked, item});
        query.Refresh();
        if (!query.Recordset().IsEOF()) return query.Recordset().Value(0);
    }
    // Ordering by rowid makes the first match the earliest row stored.
    query.setRecordSource(
        QStringLiteral("select 项目大类 from \"%1\" where 项目小类 = ? order by rowid").arg(subcategoryTable),
        {item});
    query.Refresh();
    if (query.Recordset().IsEOF()) return {};
    return query.Recordset().Value(0);
}
