#include "data/ForeignSchemaParts.h"

#include "data/Connection.h"
#include "data/ProgramSchema.h"
#include "data/SqlTokens.h"
#include "data/Statement.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <sqlite3.h>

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

enum class Affinity { Integer, Text, Blob, Real, Numeric };

// The affinity SQLite gives a column of that declared type, by its own rules in their order: it decides
// how a value written to the column is stored, and so how it compares and adds up.
Affinity affinityOf(const QString& declaredType) {
    const QString type = declaredType.toUpper();
    const auto holds = [&type](const char* part) { return type.contains(QLatin1String(part)); };
    if (holds("INT")) return Affinity::Integer;
    if (holds("CHAR") || holds("CLOB") || holds("TEXT")) return Affinity::Text;
    if (holds("BLOB") || type.trimmed().isEmpty()) return Affinity::Blob;
    if (holds("REAL") || holds("FLOA") || holds("DOUB")) return Affinity::Real;
    return Affinity::Numeric;
}

// The collation the program gives a field: the one its declared type names, else SQLite's own.
QString collationOf(const SchemaField& field) {
    static const QRegularExpression collate(QStringLiteral("\\bCOLLATE\\s+(\\w+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = collate.match(field.declaredType);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("BINARY");
}

// The collation a column of the file compares its values by, as SQLite reads the table's definition.
QString fileCollation(sqlite3* db, const QString& table, const QString& column) {
    const char* collation = nullptr;
    if (sqlite3_table_column_metadata(db, "main", table.toUtf8().constData(), column.toUtf8().constData(),
                                      nullptr, &collation, nullptr, nullptr, nullptr) != SQLITE_OK ||
        collation == nullptr)
        return QString();
    return QString::fromUtf8(collation);
}

// The collations SQLite always has; an index by any other can't take a row in this program.
bool isBuiltInCollation(const QString& name) {
    return name.compare(QLatin1String("BINARY"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("RTRIM"), Qt::CaseInsensitive) == 0;
}

bool isStrict(sqlite3* db, const QString& table) {
    Statement list(db, QStringLiteral("select strict from pragma_table_list(?) where schema = 'main'"));
    list.bind(1, table);
    return list.step() && list.integer(0) != 0;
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

// What the indexes of one of the program's tables compute as a row is written: an expression or a
// condition, which can fail on a value the program stores, or a collation the program lacks.
void addIndexParts(sqlite3* db, const SchemaTable& table, QStringList& parts) {
    Statement indexes(db, QStringLiteral("select name, partial from pragma_index_list(?) order by seq"));
    indexes.bind(1, table.name);
    while (indexes.step()) {
        const QString index = indexes.value(0).toString();
        if (indexes.integer(1) != 0)
            parts << QStringLiteral("表%1的部分索引%2").arg(quoted(table.name), quoted(index));
        Statement columns(db, QStringLiteral("select cid, coll from pragma_index_xinfo(?) where key = 1 "
                                             "order by seqno"));
        columns.bind(1, index);
        bool expression = false;
        QStringList collations;
        while (columns.step()) {
            if (columns.integer(0) == -2) expression = true;
            const QString collation = columns.value(1).toString();
            if (!isBuiltInCollation(collation) && !collations.contains(collation)) collations << collation;
        }
        if (expression) parts << QStringLiteral("表%1的表达式索引%2").arg(quoted(table.name), quoted(index));
        for (const QString& collation : collations)
            parts << QStringLiteral("表%1的索引%2的排序规则%3")
                         .arg(quoted(table.name), quoted(index), quoted(collation));
    }
}

// What the columns of one of the program's tables carry. An INTEGER PRIMARY KEY is the rowid under
// another name: an added column of that kind fills itself, but on a field the program writes it would
// refuse what the program stores there. A field of the program's keeps the program's collation and the
// affinity of its declared type, which decide how its values compare, group and add up; a generated
// column computes its value from what the program writes, which can fail.
void addColumnConstraints(sqlite3* db, const SchemaTable& table, const QString& sql, QStringList& parts) {
    QString rowidAlias;
    for (const ColumnInfo& column : ReadColumns(db, table.name))
        if (column.rowidAlias) rowidAlias = column.name;
    if (isStrict(db, table.name)) parts << QStringLiteral("表%1的严格类型（STRICT）").arg(quoted(table.name));
    Statement columns(db, QStringLiteral("select name, \"notnull\", dflt_value, pk, type, hidden "
                                         "from pragma_table_xinfo(?) order by cid"));
    columns.bind(1, table.name);
    while (columns.step()) {
        const QString column = columns.value(0).toString();
        const bool primaryKey = columns.value(3).toInt() > 0;
        const SchemaField* field = table.fieldNamed(column);
        if (field && column == rowidAlias) parts << ofColumns(table.name, {column}, QStringLiteral("主键"));
        if (columns.value(1).toInt() != 0 && !primaryKey)
            parts << ofColumns(table.name, {column}, QStringLiteral("非空约束"));
        if (!columns.value(2).isNull()) parts << ofColumns(table.name, {column}, QStringLiteral("默认值"));
        // SQLite marks a generated column hidden, 2 when computed as read and 3 when stored.
        if (columns.integer(5) >= 2) parts << ofColumns(table.name, {column}, QStringLiteral("生成列"));
        if (!field) continue;
        const QString type = columns.value(4).toString();
        if (affinityOf(type) != affinityOf(field->declaredType))
            parts << ofColumns(table.name, {column},
                               type.trimmed().isEmpty() ? QStringLiteral("类型（没有声明）")
                                                        : QStringLiteral("类型%1").arg(quoted(type)));
        const QString collation = fileCollation(db, table.name, column);
        if (collation.compare(collationOf(*field), Qt::CaseInsensitive) != 0)
            parts << ofColumns(table.name, {column}, QStringLiteral("排序规则%1").arg(quoted(collation)));
    }
    Statement keys(db, QStringLiteral("select \"from\" from pragma_foreign_key_list(?) order by id, seq"));
    keys.bind(1, table.name);
    QStringList referring;
    while (keys.step())
        referring << keys.value(0).toString();
    if (!referring.isEmpty()) parts << ofColumns(table.name, referring, QStringLiteral("外键"));
    if (declaresCheck(sql)) parts << QStringLiteral("表%1的检查约束").arg(quoted(table.name));
    addIndexParts(db, table, parts);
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
