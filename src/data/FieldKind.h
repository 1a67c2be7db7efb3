#pragma once

#include <QString>
#include <QVariant>

// What a stored field holds; each kind has its own stored form.
enum class FieldKind { Text, Amount, Date, DateTime, TimeOfDay, WholeNumber, YesNo };

// The kind a column's declared type names in the prepared database files.
FieldKind FieldKindOfDeclaredType(const QString& declaredType);

// No value, or the empty text: what an empty box or cell holds. A number, 0 included, is never empty.
bool IsEmptyValue(const QVariant& value);

// The value as it is stored for a field of that kind: an empty text becomes no value (NULL).
// Throws DatabaseError naming the field (as the caller names it to the user) and the value when the
// value names no amount, day or number, or when it holds a NUL character, which other programs take for
// the end of the text.
QVariant StoredValue(FieldKind kind, const QString& fieldName, const QVariant& value);
