#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <initializer_list>
#include <utility>

// Adds one row to a table of the test program folder's database through the program's record set.
void AddRow(const QString& table, std::initializer_list<std::pair<const char*, QVariant>> fields);
// The same with the values in the table's field order; a field whose value is not valid stays unset.
void AddRowInFieldOrder(const QString& table, const QVariantList& values);

// Every row of a table of the test program folder's database in natural order, each as its values'
// texts joined by "|": the fields the program gives the table, or every column of another table.
QStringList TableText(const QString& table);
// The same of the fields named ("账户, 金额").
QStringList TableFields(const QString& table, const QString& fields);

// The column "备注2" that AddExtraColumns gives a table, on every row in natural order, as the type of
// its value and its bytes in hexadecimal ("text:41", "blob:00FF", "null:"): exactly what it stores.
QStringList ExtraColumnOfRows(const QString& table);

// A text written in the test's source.
inline QString u(const char* text) {
    return QString::fromUtf8(text);
}
