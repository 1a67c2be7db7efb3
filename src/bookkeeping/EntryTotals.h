#pragma once

#include <QString>
#include <QStringList>

class DataControl;

// The texts of an entry list's totals row from its column 2 on: the records, the distinct items, payers
// and accounts (an empty value counting as one of its own), and the sum as "￥3,500.5元".
QStringList EntryTotalsTexts(DataControl& query, const QString& table, int records);
