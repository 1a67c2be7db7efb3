/*
 * Turns typed dates, date-times and times into values and formats values back as text. Year, month
 * and day may be split by '-', '/' or '.', and impossible days or times give none. Stored text is
 * zero-padded, while picked dates are not. ParseDayText goes through ParseDateTimeText and keeps
 * only the date.
 */
#include "data/DateText.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& dayPattern() {
    // Four-digit year, one- or two-digit month and day, then an optional time after spaces or a
    // 'T', with optional seconds.
    static const QRegularExpression pattern(QStringLiteral(
        "^\\s*(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})(?:[ T]+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?\\s*$"));
    return pattern;
}

std::optional<QTime> timeOf(const QString& h, const QString& m, const QString& s) {
    // Missing seconds count as 0, and QTime rejects hours past 23 or minutes and seconds past 59,
    // so "24:00" gives none.
    const QTime time(h.toInt(), m.toInt(), s.isEmpty() ? 0 : s.toInt());
    if (!time.isValid()) return std::nullopt;
    return time;
}

} // namespace

std::optional<QDate> ParseDayText(const QString& text) {
    const auto stamp = ParseDateTimeText(text);
    if (!stamp) return std::nullopt;
    return stamp->date();
}

std::optional<QDateTime> ParseDateTimeText(const QString& text) {
    const auto match = dayPattern().match(text);
    if (!match.hasMatch()) return std::nullopt;
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!day.isValid()) return std::nullopt;
    QTime time(0, 0, 0);
    // Without a time part, the stamp falls at midnight.
    if (match.hasCaptured(4) && !match.captured(4).isEmpty()) {
        const auto parsed = timeOf(match.captured(4), match.captured(5), match.captured(6));
        if (!parsed) return std::nullopt;
        time = *parsed;
    }
    return QDateTime(day, time);
}

std::optional<QTime> ParseTimeText(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return timeOf(match.captured(1), match.captured(2), match.captured(3));
}

QString StoredDateText(const QDate& day) {
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

QString PickedDateText(const QDate& day) {
    // Unpadded, so month 3 reads "3" where StoredDateText writes "03".
    return QStringLiteral("%1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day());
}

QString StoredDateTimeText(const QDateTime& stamp) {
    return stamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString StoredTimeText(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm:ss"));
}
