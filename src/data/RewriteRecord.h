#pragma once

#include <QStringList>
#include <QVariantHash>

class Recordset;

// Replaces the current row's record by a new one that carries the row's present values of the listed
// fields (a number, 0 included, is always present; no value and the empty text are not), with the
// given fields taking their new values instead. The new record comes last in the table's natural
// order and keeps every carried value exactly as it was stored, its stamps among them, and what it held
// in columns a file added after the program's fields; a field of the program left out of the list, or
// one that held the empty text, comes back unset. The delete and the add are one change: when the new
// record can't be stored, the old one stays as it was. Throws DatabaseError.
//
// The new values are checked by their fields' rules (Field::setValue), as what a user typed; figures the
// program counted itself (a loan's sums, which may lie past the cents) go in as given.
enum class NewValues { Checked, AsGiven };
void RewriteRecord(Recordset& records, const QStringList& fields, const QVariantHash& newValues,
                   NewValues kind = NewValues::Checked);
