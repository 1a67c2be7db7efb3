#include "data/DateScanKey.h"

#include <QDate>

namespace {

// Up to a quarter of a year, the period's entries are few beside years of them.
constexpr qint64 IndexedDays = 92;

} // namespace

QString DateScanKey(const QString& field, const std::optional<ReportPeriod>& period) {
    if (period) {
        const QDate from = QDate::fromString(period->from, Qt::ISODate);
        const QDate to = QDate::fromString(period->to, Qt::ISODate);
        if (!from.isValid() || !to.isValid() || from.daysTo(to) < IndexedDays) return field;
    }
    return QLatin1Char('+') + field;
}
