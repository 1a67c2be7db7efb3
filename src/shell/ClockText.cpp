/*
 * Writes the clock as date, a run of blanks, time, another run of blanks, then the weekday name.
 * Only the blank counts depend on the ClockBlanks value. A Sunday has dayOfWeek 7, which picks
 * index 6, 星期日.
 */
#include "shell/ClockText.h"

QString ClockText(const QDateTime& now, ClockBlanks blanks) {
    // Qt counts Monday as 1 and Sunday as 7.
    static const char* const weekdays[] = {"星期一", "星期二", "星期三", "星期四",
                                           "星期五", "星期六", "星期日"};
    const QDate date = now.date();
    const QTime time = now.time();
    const bool startUp = blanks == ClockBlanks::StartUp;
    return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day()) +
           QString(startUp ? 4 : 2, QLatin1Char(' ')) +
           QStringLiteral("%1：%2：%3").arg(time.hour()).arg(time.minute()).arg(time.second()) +
           QString(startUp ? 3 : 2, QLatin1Char(' ')) + QString::fromUtf8(weekdays[date.dayOfWeek() - 1]);
}
