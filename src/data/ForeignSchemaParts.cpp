#include "data/ForeignSchemaParts.h"

#include "data/ProgramSchema.h"
#include "data/SqlTokens.h"
#include "data/Statement.h"

#include <QString>
#include <algorithm>

namespace {

QString quoted(const QString& name) {
    return QStringLiteral("“%1”").arg(name);
}

QString quoted(const QStringList& names) {
    QStringList parts;
    for (const QString& name : names)
        parts << quoted(name);
    return parts.join(QStringLiteral("、"));
}

QString ofColumns(const QString& table, const QStringList& columns, const QString& what) {
    return QStringLiteral("表%1中%2的%3").arg(quoted(table), quoted(columns), what);
}

const SchemaTable* programTable(const QString& name) {
    const auto& tables = DatabaseTables();
    const auto found = std::ranges::find_if(tables, [&name](const SchemaTable& table) {
        return table.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == tables.end() ? nullptr : &*found;
}

bool isFieldOf(const SchemaTable& table, const QString& column) {
    return std::ranges::any_of(table.fields, [&column](const SchemaField& field) {
        return field.name.compare(column, Qt::CaseInsensitive) == 0;
    });
}

// Whether the statement that made a table holds the word CHECK outside its strings, quoted names and
// comments: SQLite tells of no CHECK constraint but in that text.
bool declaresCheck(const QString& sql) {
    SqlTokens tokens(sql);
    for (SqlToken token = tokens.next(); token.kind != SqlTokenKind::End; token = tokens.next())
        if (tokens.isWord(token, QLatin1StringView("check"))) return true;
    return false;
}

QStringList indexColumns(sqlite3* db, const QString& index) {
    Statement columns(db, QStringLiteral("select name from pragma_index_info(?) order by seqno"));
    columns.bind(1, index);
    QStringList names;
    while (columns.step())
        names << columns.value(0).toString();
    return names;
}

// The unique indexes of any table, and what the UNIQUE and PRIMARY KEY constraints of its columns made.
void addUniqueIndexes(sqlite3* db, const QString& table, QStringList& parts) {
    Statement indexes(db, QStringLiteral("select name, origin from pragma_index_list(?) where \"unique\" = 1 "
                                         "order by seq"));
    indexes.bind(1, table);
    while (indexes.step()) {
        const QString name = indexes.value(0).toString();
        const QString origin = indexes.value(1).toString();
        if (origin == QLatin1String("u"))
            parts << ofColumns(table, indexColumns(db, name), QStringLiteral("唯一约束"));
        else if (origin == QLatin1String("pk"))
            parts << ofColumns(table, indexColumns(db, name), QStringLiteral("主键"));
        else
            parts << QStringLiteral("唯一索引%1").arg(quoted(name));
    }
}

bool hasPrimaryKeyIndex(sqlite3* db, const QString& table) {
    Statement index(db, QStringLiteral("select 1 from pragma_index_list(?) where origin = 'pk'"));
    index.bind(1, table);
    return index.step();
}

// What the columns of one of the program's tables carry. An INTEGER PRIMARY KEY is the rowid under
// another name: an added column of that kind fills itself, but on a field the program writes it would
// refuse what the program stores there.
void addColumnConstraints(sqlite3* db, const SchemaTable& table, const QString& sql, QStringList& parts) {
    const bool rowidAlias = !hasPrimaryKeyIndex(db, table.name);
    Statement columns(db,
                      QStringLiteral("select name, \"notnull\", dflt_value, pk from pragma_table_xinfo(?) "
                                     "order by cid"));
    columns.bind(1, table.name);
    while (columns.step()) {
        const QString column = columns.value(0).toString();
        const bool primaryKey = columns.value(3).toInt() > 0;
        if (primaryKey && rowidAlias && isFieldOf(table, column))
            parts << ofColumns(table.name, {column}, QStringLiteral("主键"));
        if (columns.value(1).toInt() != 0 && !primaryKey)
            parts << ofColumns(table.name, {column}, QStringLiteral("非空约束"));
        if (!columns.value(2).isNull()) parts << ofColumns(table.name, {column}, QStringLiteral("默认值"));
    }
    Statement keys(db, QStringLiteral("select \"from\" from pragma_foreign_key_list(?) order by id, seq"));
    keys.bind(1, table.name);
    QStringList referring;
    while (keys.step())
        referring << keys.value(0).toString();
    if (!referring.isEmpty()) parts << ofColumns(table.name, referring, QStringLiteral("外键"));
    if (declaresCheck(sql)) parts << QStringLiteral("表%1的检查约束").arg(quoted(table.name));
}

} // namespace

QStringList ForeignSchemaParts(sqlite3* db) {
    QStringList parts;
    Statement objects(db, QStringLiteral("select type, name, sql from sqlite_master "
                                         "where type in ('table', 'trigger', 'view') order by rowid"));
    while (objects.step()) {
        const QString type = objects.value(0).toString();
        const QString name = objects.value(1).toString();
        if (type == QLatin1String("trigger")) {
            parts << QStringLiteral("触发器%1").arg(quoted(name));
        } else if (type == QLatin1String("view")) {
            parts << QStringLiteral("视图%1").arg(quoted(name));
        } else {
            addUniqueIndexes(db, name, parts);
            // Constraints on a table of the user's own get in the way of no statement of the program.
            if (const SchemaTable* table = programTable(name))
                addColumnConstraints(db, *table, objects.value(2).toString(), parts);
        }
    }
    return parts;
}
