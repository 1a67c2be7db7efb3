#pragma once

#include <QString>

// A value a refusal names, in quotes as the user typed it, but never more than its first 40 characters
// followed by "…": a box holding a whole page of text must not make a message box as large.
QString QuotedForMessage(const QString& value);

// The reason a command gives for leaving a record alone that was changed or deleted since it was read.
extern const QString RecordChangedOrGone;

// What takes a record whose stored amount no account total can take (beyond the cents amounts are held
// in, or no finite number: only another program stores one): a delete takes it whatever its amount.
extern const QString UnbookableRecordRemedy;

// What an action that failed left undone.
enum class UndoneAction { Save, Delete };

// A failure as the user is told it: the reason, then what became of the action ("没有保存" or "没有删除",
// after the subject when one is given) and what stays as it was. The reason names only the cause: the
// same reason (a total past its range, a value that can't be stored) stops a save and a delete alike,
// and only the command knows which of them it was.
QString TellUndone(const QString& reason, UndoneAction action, const QString& kept,
                   const QString& subject = QString());
