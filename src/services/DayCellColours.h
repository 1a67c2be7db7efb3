#pragma once

#include <QColor>

// The colours of the day cells of the month calendars, the date picker's and the diary tab's.

// The ground of a cell: white, or the blue of the mark on the chosen day.
QColor DayCellGround(bool onMark);

// The colour a cell's number is written in: a neighbouring month's day yellow, which stands out on the
// mark as it is; a day of the month on the mark white, as the window's dark text is all but lost on the
// blue; any other in the window's text colour.
QColor DayNumberColour(bool neighbouringMonth, bool onMark, const QColor& windowText);
