#pragma once

#include "data/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class Database;

struct SchemaTable;

// The reads of the category tables, the income and the expense ones alike: `majors` is
// IncomeMajorCategoryTable() or ExpenseMajorCategoryTable(), `categories` IncomeCategoryTable() or
// ExpenseCategoryTable(). Each gives a record set of its own over the database file and throws
// DatabaseError.

// The major categories' names (类目) in natural order.
Recordset MajorCategoryRecords(const Database& database, const SchemaTable& majors);

// The same names as texts, a record without a name giving the empty text.
QStringList MajorCategoryNames(const Database& database, const SchemaTable& majors);

// The name the major category record with that identity holds, the empty text for one without a name;
// none when the table holds no such record.
std::optional<QString> StoredMajorCategoryName(const Database& database, const SchemaTable& majors,
                                               qint64 record);

// The subcategories (项目小类) of one major category with their quick codes (快速代码), in natural order.
Recordset SubcategoryRecords(const Database& database, const SchemaTable& categories, const QString& major);

// The subcategories with their quick codes of the major category `major`, whose quick code begins with
// `typed` taken as the characters it holds ("%" and "_" are no wildcards), in natural order. An empty
// `major` stands for the major category stored without a name; names compare without regard to case.
Recordset QuickCodeRecords(const Database& database, const SchemaTable& categories, const QString& major,
                           const QString& typed);

// The major category an entry of that 项目 is filed under: `picked` when it holds that subcategory,
// otherwise the first major category in natural order that does, otherwise none (also for an empty
// item). An entry is never filed under a category it does not belong to, or every category report
// counts it there.
QVariant MajorCategoryOf(const Database& database, const SchemaTable& categories, const QString& picked,
                         const QString& item);
