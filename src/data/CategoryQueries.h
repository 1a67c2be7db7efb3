#pragma once

#include "data/Recordset.h"

#include <QString>

struct SchemaTable;

// The reads of the category tables, the income and the expense ones alike: `majors` is
// IncomeMajorCategoryTable() or ExpenseMajorCategoryTable(), `categories` IncomeCategoryTable() or
// ExpenseCategoryTable(). Each gives a record set of its own over the database file and throws
// DatabaseError.

// The major categories' names (类目) in natural order.
Recordset MajorCategoryRecords(const QString& databasePath, const SchemaTable& majors);

// The subcategories (项目小类) of one major category with their quick codes (快速代码), in natural order.
Recordset SubcategoryRecords(const QString& databasePath, const SchemaTable& categories,
                             const QString& major);
