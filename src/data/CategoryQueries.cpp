/*
 * Builds each query on a category table from a SchemaTable's name and field names, filled in with
 * arg, while the values a caller gives are bound as parameters for OpenQuery to run. Ordering by
 * rowid gives the order the records were stored in. MajorCategoryNames reads what
 * MajorCategoryRecords returns, and MajorCategoryOf tries the picked major category before it
 * falls back to the first one in that order.
 */
#include "data/CategoryQueries.h"

#include "data/Database.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/ValueText.h"

Recordset MajorCategoryRecords(const Database& database, const SchemaTable& majors) {
    return OpenQuery(database, QStringLiteral("select %1 from %2 order by rowid")
                                   .arg(majors.field(MajorCategoryNameField), majors.name));
}

Recordset SubcategoryRecords(const Database& database, const SchemaTable& categories, const QString& major) {
    return OpenQuery(database,
                     QStringLiteral("select %1, %2 from %3 where %4 = ? order by rowid")
                         .arg(categories.field(CategoryMinorField), categories.field(CategoryQuickCodeField),
                              categories.name, categories.field(CategoryMajorField)),
                     {major});
}

QStringList MajorCategoryNames(const Database& database, const SchemaTable& majors) {
    QStringList names;
    for (Recordset rs = MajorCategoryRecords(database, majors); !rs.IsEOF(); rs.MoveNext())
        names << ValueText(rs.Value(0));
    return names;
}

std::optional<QString> StoredMajorCategoryName(const Database& database, const SchemaTable& majors,
                                               qint64 record) {
    Recordset rs = OpenQuery(database,
                             QStringLiteral("select %1 from %2 where rowid = ?")
                                 .arg(majors.field(MajorCategoryNameField), majors.name),
                             {record});
    // No row with that rowid gives none; a row whose name is null still gives ValueText's text for
    // it.
    if (rs.IsEOF()) return std::nullopt;
    return ValueText(rs.Value(0));
}

namespace {

// Backslashes are doubled first, so the ones added before % and _ are not doubled again, and the
// trailing % makes it a prefix match: a_% becomes a\_\%% for the escape '\' clause.
QString literalLikePrefix(const QString& typed) {
    QString escaped = typed;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return escaped + QLatin1Char('%');
}

} // namespace

Recordset QuickCodeRecords(const Database& database, const SchemaTable& categories, const QString& major,
                           const QString& typed) {
    const QString code = categories.field(CategoryQuickCodeField);
    // The column loses its own collation inside coalesce, so the comparison names it again.
    return OpenQuery(
        database,
        QStringLiteral("select %1, %2 from %3 where coalesce(%4, '') = ? collate nocase and %2 like ? "
                       "escape '\\' order by rowid")
            .arg(categories.field(CategoryMinorField), code, categories.name,
                 categories.field(CategoryMajorField)),
        {major, literalLikePrefix(typed)});
}

QVariant MajorCategoryOf(const Database& database, const SchemaTable& categories, const QString& picked,
                         const QString& item) {
    // An empty item is answered with a null QVariant before any query runs.
    if (item.isEmpty()) return {};
    const QString major = categories.field(CategoryMajorField);
    const QString minor = categories.field(CategoryMinorField);
    if (!picked.isEmpty()) {
        // The picked category wins only when one of its rows pairs it with this item.
        Recordset rs = OpenQuery(
            database,
            QStringLiteral("select %1 from %2 where %1 = ? and %3 = ?").arg(major, categories.name, minor),
            {picked, item});
        if (!rs.IsEOF()) return rs.Value(0);
    }
    // Otherwise the first row in rowid order that names the item decides, and there is none when
    // no row names it.
    Recordset rs = OpenQuery(
        database,
        QStringLiteral("select %1 from %2 where %3 = ? order by rowid").arg(major, categories.name, minor),
        {item});
    if (rs.IsEOF()) return {};
    return rs.Value(0);
}
