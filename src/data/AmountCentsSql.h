#pragma once

#include <QString>
#include <QVariant>
#include <optional>

struct sqlite3;

// Every figure that adds records up adds each amount as the cent it is shown as: rounded as a decimal,
// half away from zero, and summed in whole cents. The rule is three SQL functions of every connection.
// cents(amount) counts one stored amount as CountStoredAmount counts it: a stored 1.005, held as the
// double 1.00499999999999989..., counts the cent 1.01 it reads as; a whole number counts its cents; a
// text counts the cents of the number it begins with; no value gives no value. An amount whose cents
// 64-bit whole numbers can't hold counts its value times 100 as a floating-point number, so that a sum
// still says roughly what is there, and one that is no number gives the text UncountedFigureText, since
// SQLite would read a result that is no number as no value. centsum(cents) adds them up: exactly, as a
// whole number, while the sum stays within 64-bit whole numbers; past that, or once a floating-point
// count joins in, as a floating-point number of cents, so that a sum too large for whole cents is still
// a figure and never an error. Without any value it gives no value. A sum with that text among what it
// adds (an amount that is no number, or +∞ and -∞ together) gives that text. yuan(cents) gives a sum in
// yuan: whole cents as the plain decimal text of every cent, keeping that text.

// Makes cents() and centsum() known on the connection; throws DatabaseError when SQLite refuses them.
void AddAmountCentsFunction(sqlite3* db);

// SQL for the cents of an amount field, a whole number: cents(field).
QString AmountCentsSql(const QString& field);

// SQL for the sum of an expression of cents (AmountCentsSql, or what is made of them): centsum(cents).
// Read it with AmountSum::OfCents.
QString CentsSumSql(const QString& cents);

// SQL for a sum of cents in yuan: yuan(cents).
QString CentsInYuanSql(const QString& cents);

// SQL for the sum of the field's amounts in yuan, added up as cents so that it is exact to the cent
// while whole cents hold it: "yuan(centsum(cents(field)))", no value when no amount is there.
QString AmountSumSql(const QString& field);

// A sum in yuan as AmountSumSql gives it, as a number to draw: none without a value, not a number for a
// sum that can't be counted, else its number.
std::optional<double> SumValue(const QVariant& sum);
