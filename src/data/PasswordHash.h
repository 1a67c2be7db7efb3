#pragma once

#include <QString>
#include <QVariant>

// Members' passwords are stored as a salted one-way hash (Argon2id in libsodium's string form,
// which carries its own marker, salt and cost).
QString MakePasswordHashText(const QString& typed);
// An empty stored value matches nothing; a stored value without the hash marker is a plain password
// from an older file and matches only the identical text. A stored hash whose costs lie beyond
// libsodium's moderate limits, or whose form can't be read, matches nothing and is never computed:
// a planted hash must not be able to hold up the sign-in.
bool PasswordMatches(const QString& typed, const QVariant& stored);
// Whether a stored value is already a hash, rather than a plain password from an older file.
bool IsPasswordHashText(const QString& stored);
// The hash that stands for a password PasswordMatches has just found in the stored value: that hash
// itself, so that a sign-in runs the costly hash once; only a plain password from an older file is
// hashed afresh.
QString HashOfMatchedPassword(const QString& typed, const QVariant& stored);

// How many hashes this process has made or verified: what a sign-in waits on.
quint64 PasswordHashRuns();

// The costs of the hashes made from now on. The program always makes them with libsodium's
// interactive costs; tests choose its least costs so that their many sign-ins stay quick.
enum class PasswordHashCost { Interactive, Least };
void SetPasswordHashCost(PasswordHashCost cost);
