/*
 * Finds which names a list's save changed and carries them into the records naming them: addRow
 * collects rows, carried keeps renames whose old name no other stored row shared, and CarryRenames
 * applies them in one update.
 */
#include "data/RenameInRecords.h"

#include "data/Connection.h"
#include "data/Database.h"
#include "data/NocaseKey.h"

#include <QStringList>

namespace {

// As the stored text fields compare them: only Latin letters without regard to case.
bool sameName(const QString& a, const QString& b) {
    return NocaseKey(a) == NocaseKey(b);
}

} // namespace

bool ListRenames::isRenamed(const QString& before, bool stored, const QString& after) {
    // A row new to the list, an emptied name on either side, or a change of case alone counts as
    // no rename.
    return stored && !before.isEmpty() && !after.isEmpty() && !sameName(before, after);
}

void ListRenames::addRow(const QString& before, bool stored, const QString& after) {
    rows_.push_back({before, stored, after});
}

std::vector<Rename> ListRenames::carried() const {
    std::vector<Rename> renames;
    for (const Row& row : rows_) {
        if (!isRenamed(row.before, row.stored, row.after)) continue;
        int sharing = 0;
        for (const Row& other : rows_)
            if (other.stored && sameName(other.before, row.before)) ++sharing;
        if (sharing == 1) renames.push_back({row.before, row.after});
    }
    return renames;
}

void CarryRenames(const Database& database, const NamingField& naming, const std::vector<Rename>& renames) {
    if (renames.empty()) return;
    const QString field = QuotedName(naming.field);
    // The comparisons take the column's own collation, so they match as every lookup of a name does.
    QStringList cases;
    QStringList named;
    QVariantList values;
    for (const Rename& rename : renames) {
        cases << QStringLiteral("when %1 = ? then ?").arg(field);
        values << rename.from << rename.to;
    }
    for (const Rename& rename : renames) {
        named << QStringLiteral("%1 = ?").arg(field);
        values << rename.from;
    }
    // One case expression reads each record's old name before any change, so rows that swapped two
    // names swap their records; updates run one after another would merge them into one name.
    QString sql = QStringLiteral("update %1 set %2 = case %3 else %2 end where (%4)")
                      .arg(QuotedName(naming.table), field, cases.join(QLatin1Char(' ')),
                           named.join(QStringLiteral(" or ")));
    if (!naming.coveredBy.isEmpty()) {
        QStringList covered;
        for (const QVariant& value : naming.coveredValues) {
            covered << QStringLiteral("%1 = ?").arg(QuotedName(naming.coveredBy));
            values << value;
        }
        sql += QStringLiteral(" and (%1)").arg(covered.join(QStringLiteral(" or ")));
    }
    database.connection().execute(sql, values);
}
