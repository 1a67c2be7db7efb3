#pragma once

#include <QString>

// Where a query's text can take its rows' record id as one more result column: the place of its
// outermost FROM. -1 when the text already shows that its rows could not each stand for one record, so
// that the id would only make SQLite refuse the query or cost an aggregate its quick plan: it is no
// plain SELECT, or its outermost select is DISTINCT, groups rows (GROUP BY, HAVING), calls a function
// or holds a parenthesis among its result columns, joins sources, or is compound. Whether the rows
// are records of one table is then for SQLite to say of the compiled query; a grouping it cannot say.
qsizetype RecordIdPlace(const QString& sql);
