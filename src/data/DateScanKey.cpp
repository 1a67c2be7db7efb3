#include "data/DateScanKey.h"

#include <QDate>

namespace {

// Up to a quarter of a year, the period's entries are few beside years of them.
constexpr qint64 IndexedDays = 92;

} // namespace

bool DateIndexServes(const std::optional<ReportPeriod>& period) {
    if (!period) return false;
    const QDate from = QDate::fromString(period->from, Qt::ISODate);
    const QDate to = QDate::fromString(period->to, Qt::ISODate);
    return !from.isValid() || !to.isValid() || from.daysTo(to) < IndexedDays;
}

QString DateScanKey(const QString& field, const std::optional<ReportPeriod>& period) {
    return DateIndexServes(period) ? field : QLatin1Char('+') + field;
}
