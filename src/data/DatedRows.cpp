#include "data/DatedRows.h"

#include "data/DatabaseError.h"
#include "data/DateText.h"

#include <optional>
#include <sqlite3.h>

namespace {

bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// One or two digits from `at` on, followed by no other digit; moves `at` past them.
std::optional<int> shortNumber(const unsigned char* text, int size, int& at) {
    if (at >= size || !isDigit(text[at])) return std::nullopt;
    int number = text[at++] - '0';
    if (at < size && isDigit(text[at])) number = number * 10 + (text[at++] - '0');
    if (at < size && isDigit(text[at])) return std::nullopt;
    return number;
}

// The day the text names, as "YYYY-MM-DD" into `day`; false when it names none. Worked on the bytes
// without a QString: a month's figure asks it of every row of the year.
bool dayOfText(const unsigned char* text, int size, char (&day)[10]) {
    if (size < 8) return false;
    for (int i = 0; i < 4; ++i)
        if (!isDigit(text[i])) return false;
    if (text[4] != '-') return false;
    int at = 5;
    const std::optional<int> month = shortNumber(text, size, at);
    if (!month || at >= size || text[at] != '-') return false;
    ++at;
    const std::optional<int> dayOfMonth = shortNumber(text, size, at);
    if (!dayOfMonth) return false;
    const int year = (text[0] - '0') * 1000 + (text[1] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
    if (!QDate::isValid(year, *month, *dayOfMonth)) return false;
    for (int i = 0; i < 4; ++i)
        day[i] = char(text[i]);
    day[4] = '-';
    day[5] = char('0' + *month / 10);
    day[6] = char('0' + *month % 10);
    day[7] = '-';
    day[8] = char('0' + *dayOfMonth / 10);
    day[9] = char('0' + *dayOfMonth % 10);
    return true;
}

// daykey(date) and monthkey(date): the first ten or seven characters of the day the date names.
template <int Length> void dateKey(sqlite3_context* context, int, sqlite3_value** arguments) {
    sqlite3_value* date = arguments[0];
    if (sqlite3_value_type(date) != SQLITE_TEXT) {
        sqlite3_result_null(context);
        return;
    }
    const unsigned char* text = sqlite3_value_text(date);
    char day[10];
    if (text == nullptr || !dayOfText(text, sqlite3_value_bytes(date), day))
        sqlite3_result_null(context);
    else
        sqlite3_result_text(context, day, Length, SQLITE_TRANSIENT);
}

void refuseFunction(int code) {
    if (code != SQLITE_OK)
        throw DatabaseError(
            QStringLiteral("无法准备日期的比较（%1）。").arg(QString::fromUtf8(sqlite3_errstr(code))));
}

// Every text that begins with the prefix lies from the prefix on and before the prefix with its last
// character raised, so the date index finds them without reading the whole table.
QVariantList beginningWith(const QString& prefix) {
    QString after = prefix;
    after.back() = QChar(after.back().unicode() + 1);
    return {prefix, after};
}

QString yearPrefix(int year) {
    return QString::number(year).rightJustified(4, QLatin1Char('0')) + QLatin1Char('-');
}

// The dates that can name a day of the years: each begins with its year, "-" and a digit, so they lie
// from the first year's "YYYY-" on and before the last year's "YYYY-:". A date field is declared as a
// date, and SQLite compares it with a bound text that reads as a number ("2026.") as with that number,
// which every text exceeds: no bound may read as one.
QVariantList yearsBounds(int first, int last) {
    return {yearPrefix(first), QString(yearPrefix(last) + QLatin1Char(':'))};
}

} // namespace

void AddDateKeyFunctions(sqlite3* db) {
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    refuseFunction(
        sqlite3_create_function_v2(db, "daykey", 1, flags, nullptr, dateKey<10>, nullptr, nullptr, nullptr));
    refuseFunction(
        sqlite3_create_function_v2(db, "monthkey", 1, flags, nullptr, dateKey<7>, nullptr, nullptr, nullptr));
}

QString DayKeyOfDate(const QString& date) {
    const QByteArray text = date.toUtf8();
    char day[10];
    if (!dayOfText(reinterpret_cast<const unsigned char*>(text.constData()), int(text.size()), day))
        return QString();
    return QString::fromLatin1(day, 10);
}

QString MonthOfRowSql(const QString& dateField) {
    return QStringLiteral("monthkey(%1)").arg(dateField);
}

QString DayOfRowSql(const QString& dateField) {
    return QStringLiteral("daykey(%1)").arg(dateField);
}

DatedRows RowsOfMonth(const QString& dateField, const QString& monthKey) {
    // The month's dates begin "2026-03" or "2026-3-": two stretches of the index.
    const QString year = monthKey.left(5);
    const QString shortMonth = year + QString::number(monthKey.mid(5).toInt()) + QLatin1Char('-');
    return {QStringLiteral("(%1 >= ? and %1 < ? or %1 >= ? and %1 < ?) and %2 = ?")
                .arg(dateField, MonthOfRowSql(dateField)),
            beginningWith(monthKey) + beginningWith(shortMonth) + QVariantList{monthKey}};
}

DatedRows RowsOfYear(const QString& dateField, int year) {
    return {QStringLiteral("%1 >= ? and %1 < ? and %2 is not null").arg(dateField, DayOfRowSql(dateField)),
            yearsBounds(year, year)};
}

DatedRows RowsOfDays(const QString& dateField, const ReportPeriod& period) {
    return RowsOfDays(dateField, QDate::fromString(period.from, Qt::ISODate),
                      QDate::fromString(period.to, Qt::ISODate));
}

DatedRows RowsOfDay(const QString& dateField, const QString& day) {
    const std::optional<QDate> named = ParseDayText(day);
    if (!named) return {QStringLiteral("0"), {}};
    return RowsOfDays(dateField, *named, *named);
}

DatedRows RowsOfDays(const QString& dateField, const QDate& first, const QDate& last) {
    QVariantList parameters = yearsBounds(first.year(), last.year());
    parameters << StoredDateText(first) << StoredDateText(last);
    return {
        QStringLiteral("%1 >= ? and %1 < ? and %2 between ? and ?").arg(dateField, DayOfRowSql(dateField)),
        parameters};
}
