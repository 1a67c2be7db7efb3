#pragma once

#include <QString>

// A name as the names of a list (accounts, the major categories of a side, the subcategories of one)
// are told apart: in one Unicode form (NFC); characters that take no room (zero-width spaces and
// joiners, direction marks, soft hyphens) and variation selectors set aside; every kind of blank (a
// no-break or a wide space) as a plain space, and blanks at the ends set aside; Latin capitals as small
// letters, as the stored fields compare them, every other character as it stands. Two names that read
// alike in a list have the same key; a name of blanks alone has the empty key, as an empty name does.
QString NameKey(const QString& name);
