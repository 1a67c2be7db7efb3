#pragma once

#include <QFont>

// The font of the weekday header over a month's day cells. The header stands over its columns through
// its blanks, as spaced for a bold font whose ideographs took 195 twips and blanks 105. The stand-in
// font's blank is far narrower; spacing every character alike so that a weekday and two blanks take as
// much room as they did puts each weekday over its column again.
QFont WeekdayHeaderFont();
