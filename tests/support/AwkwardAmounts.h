#pragma once

#include <QString>
#include <map>

// Entries of December 2026 whose amounts a binary sum gets wrong: 0.1 + 0.2 and 0.7 + 0.1 as the
// computations leave them, millions whose sum is 3,354,992.63 (the item "工资"), a negative, trillions,
// an empty amount and a text that begins with a number. Written as another program writes them,
// without the program's rounding, over the days 2026-12-01 to 2026-12-03, filed under "工资收入" and
// "投资收益", under the accounts "现金", "ICBC" and "icbc".
void AddEntriesWithAwkwardAmounts(const QString& table);

// What reading the entries one by one gives: each amount rounded to the cent on its own, added up per
// value of the field (the day, the category, the account...), over the entries whose day lies between
// the two, both included.
std::map<QString, qint64> PerEntryCents(const QString& table, const QString& field,
                                        const QString& from = QStringLiteral("0000-00-00"),
                                        const QString& to = QStringLiteral("9999-99-99"));
