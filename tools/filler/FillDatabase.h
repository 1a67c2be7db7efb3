#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

struct FillOptions {
    int entries = 1000;      // income entries, and as many expense entries
    quint32 seed = 20261214; // the same seed gives the same records
    QDate lastDay;           // entries end here; today when not set
    QString memberPassword;  // the password of every member it adds; never empty
    // Loans borrowed, and as many lent. They take turns at being never, partly and wholly repaid, so
    // two give one never repaid and one partly repaid, and three or more give every kind.
    int loans = 2;
};

struct FillResult {
    QStringList addedMembers;
};

// Adds realistic random records to a prepared database: members, accounts, the category trees,
// income and expense entries over the years before lastDay, transfers, loans with repayments,
// budgets, plans, diary entries and schedule items. Account totals agree with what was booked.
// The file is opened as the program opens it, by writing the open state into its header, and is left
// in the state it was found in. Only a freshly prepared file is filled: a file that holds records
// already (beyond the first member and a remembered sign-in) is refused, as is a file that is not the
// program's; a refused file is left as it was. Throws DatabaseError with the message for the user.
FillResult FillDatabase(const QString& databasePath, const FillOptions& options);
