#pragma once

#include <QStringList>
#include <QVariantHash>
#include <functional>

class Field;
class Recordset;

// Replaces the current row's record by a new one that carries the row's present values of the listed
// fields (a number, 0 included, is always present; no value and the empty text are not), with the
// given fields taking their new values instead. The new record comes last in the table's natural
// order and keeps every carried value exactly as it was stored, its stamps among them, and what it held
// in columns a file added after the program's fields; a field of the program left out of the list, or
// one that held the empty text, comes back unset. The delete and the add are one change: when the new
// record can't be stored, the old one stays as it was. Throws DatabaseError.
// `storeNew` stores a new value into its field where the field's own rule (Field::setValue) is not the
// one to store it by.
void RewriteRecord(Recordset& records, const QStringList& fields, const QVariantHash& newValues,
                   const std::function<void(Field, const QVariant&)>& storeNew = {});
