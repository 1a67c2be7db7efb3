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

// The member, the accounts and the days that AddHalfCentRecords writes its records under.
inline const QString HalfCentMember = QStringLiteral("妈妈");
inline const QString HalfCentMonth = QStringLiteral("2026-12");

// Records of every table that holds amounts, written as another program writes them, with amounts
// between two cents: 0.005, 1.005 and 2.675 are held a hair below the half cent in binary, so that a
// sum of the doubles, or rounding them as doubles, comes out a cent or more below the cents they are
// shown as; -0.005, a whole number and a text among them. Entries and transfers of 2026-12-10 and
// 2026-12-11, by HalfCentMember, under the accounts "现金" and "ICBC", the categories "投资收益" (items
// "利息", "分红") and "餐饮" (item "早餐"); loans of both sides to HalfCentMember, one of them without
// a stored remainder; the month's budget of "餐饮"; plans named "存钱" over December; the opening
// amounts and running totals of both accounts.
void AddHalfCentRecords();

// Every amount that AddHalfCentRecords wrote becomes the largest the program stores (2^46 yuan) and every
// record is copied 511 times, so that the amounts of each table, and most of the groups the pages add up,
// sum past what 64-bit whole cents hold.
void RaiseAmountsPastWholeCents();
