#pragma once

#include <QString>
#include <QVariant>

// Members' passwords are stored as a salted one-way hash (Argon2id in libsodium's string form,
// which carries its own marker, salt and cost).
QString MakePasswordHashText(const QString& typed);
// An empty stored value matches nothing; a stored value without the hash marker is a plain password
// from an older file and matches only the identical text.
bool PasswordMatches(const QString& typed, const QVariant& stored);
