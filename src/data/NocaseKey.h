#pragma once

#include <QString>

// The text as the tables' text fields compare it (SQLite's NOCASE): Latin capitals as small letters,
// every other character as it stands. Two texts a field holds equal have the same key.
QString NocaseKey(const QString& text);
