#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <initializer_list>
#include <utility>

// Adds one row to a table of the test program folder's database through the program's record set.
void AddRow(const QString& table, std::initializer_list<std::pair<const char*, QVariant>> fields);
// The same with the values in the table's field order; a field whose value is not valid stays unset.
void AddRowInFieldOrder(const QString& table, const QVariantList& values);
