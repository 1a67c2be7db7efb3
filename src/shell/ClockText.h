#pragma once

#include <QDateTime>
#include <QString>

// The clock at the bottom of the main window: 2011年12月27日, blanks, 9：5：3, blanks, 星期二, numbers
// without leading zeros and full-width colons. The first text of the start-up has four blanks after
// the date and three before the weekday; every tick writes two and two.
enum class ClockBlanks { StartUp, Tick };

QString ClockText(const QDateTime& now, ClockBlanks blanks);
