#pragma once

#include <QString>
#include <QVariant>

// The remembered sign-in password, encrypted under a random key that lives in the user's own
// configuration folder (readable by that user alone), never in the program folder beside the data.
// A key that is missing, damaged or open to other users is replaced by a new one first; a key that
// can't be stored throws DatabaseError.
QString MakeProtectedPasswordText(const QString& typed);
// The password back; a stored value without the marker is an older plain value and comes back as it
// is. A value that can no longer be unprotected (another user, a lost or replaced key, a key others
// could read) gives the empty text.
QString ReadProtectedPasswordText(const QVariant& stored);
// The key file's place.
QString ProtectedPasswordKeyPath();
