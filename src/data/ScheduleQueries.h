#pragma once

#include "data/Recordset.h"

#include <QString>

class Database;

// The schedule's items, 日程表: a date and what is planned, both text stored exactly as the user gave
// them (a picked "2026-3-5" or a date typed by hand), and the item's ordinal. Items are only ever added.

// The date and the content of every item in the order they were stored. Throws DatabaseError.
Recordset ScheduleItemRecords(const Database& database);

// Adds one item in one transaction; its ordinal 区别 is the number of items the table holds with it.
// Throws DatabaseError, and a failure leaves the table as it was.
void AddScheduleItem(const Database& database, const QString& date, const QString& content);
