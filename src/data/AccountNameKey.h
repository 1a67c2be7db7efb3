#pragma once

#include <QString>

// An account's name as two accounts' names are told apart: blanks at its ends and characters that take
// no room (zero-width spaces and joiners, direction marks, soft hyphens) set aside, Latin capitals as
// small letters, every other character as it stands. Two names that read alike in a list have the same
// key; a name of blanks alone has the empty key, as an empty name does.
QString AccountNameKey(const QString& name);
