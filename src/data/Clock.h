#pragma once

#include <QDate>
#include <QDateTime>

// The program's one source of "now", so that tests can set the day and hour.
namespace Clock {
QDateTime now();
QDate today();
void setNow(const QDateTime& frozen);
void reset();
} // namespace Clock
