#include "data/ReportPeriod.h"

#include "data/DateText.h"

// The start box is checked first, so two bad boxes report only the start; valid days are rewritten
// in stored form.
std::variant<ReportPeriod, QString> ReadReportPeriod(const QString& fromText, const QString& toText) {
    const auto from = ParseDayText(fromText);
    if (!from) return QStringLiteral("开始日期不是有效的日期。");
    const auto to = ParseDayText(toText);
    if (!to) return QStringLiteral("结束日期不是有效的日期。");
    return ReportPeriod{StoredDateText(*from), StoredDateText(*to)};
}
