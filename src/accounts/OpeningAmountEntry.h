#pragma once

#include <QString>

// What the 初始金额 cell of the account list shows while its text box is typed into. An amount shows in
// the money form; a text on its way to becoming one (a lone "-", "." or "1,") leaves the cell empty and
// stays in the box, so that a negative or fractional amount can be typed at all; any other text is no
// amount and empties both. The display form itself reads as the amount it shows, so a click on a
// filled cell never empties it.
struct OpeningAmountEntry {
    enum class Kind { Amount, Unfinished, NotAmount };
    Kind kind;
    QString cellText;
};

OpeningAmountEntry ReadOpeningAmountEntry(const QString& typed);
