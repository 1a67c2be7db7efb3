#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

// Stored forms: days "YYYY-MM-DD", stamps "YYYY-MM-DD HH:MM:SS", times of day "HH:MM:SS".

// The day a text names: year-month-day with "-", "/" or "." between, with or without leading
// zeros, optionally followed by a time of day. No value when the text names no real day.
std::optional<QDate> ParseDayText(const QString& text);
std::optional<QDateTime> ParseDateTimeText(const QString& text);
std::optional<QTime> ParseTimeText(const QString& text);

QString StoredDateText(const QDate& day);
// A day as the date picker writes it, without leading zeros: "2012-3-5".
QString PickedDateText(const QDate& day);
QString StoredDateTimeText(const QDateTime& stamp);
QString StoredTimeText(const QTime& time);
