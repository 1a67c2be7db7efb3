#pragma once

#include <QString>
#include <QStringList>

class Recordset;
struct EntrySide;

// The texts of an entry list's totals row from its column 2 on, over every record of the table: the
// records, the distinct items, payers and accounts (names told apart as the table's text fields tell
// them, without regard to the case of Latin letters; no value counts as one of its own), and the sum as
// "￥3,500.5元", or nothing without any amount. The records are those just read for the list, so
// opening a long list reads it once.
QStringList EntryTotalsTexts(const EntrySide& side, Recordset& records);
