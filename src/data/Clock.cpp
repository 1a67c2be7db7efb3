/*
 * While a frozen moment set by setNow is valid, it stands in for the system clock; reset clears
 * it, and today follows now.
 */
#include "data/Clock.h"

namespace {
QDateTime& frozenNow() {
    static QDateTime value;
    return value;
}
} // namespace

QDateTime Clock::now() {
    return frozenNow().isValid() ? frozenNow() : QDateTime::currentDateTime();
}
QDate Clock::today() {
    return now().date();
}
void Clock::setNow(const QDateTime& frozen) {
    frozenNow() = frozen;
}
void Clock::reset() {
    frozenNow() = QDateTime();
}
