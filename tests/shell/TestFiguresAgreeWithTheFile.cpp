#include "accounts/AccountListTab.h"
#include "accounts/AccountsPage.h"
#include "bookkeeping/BookkeepingPage.h"
#include "bookkeeping/TransactionReportTab.h"
#include "categories/CategoriesPage.h"
#include "categories/CategoryReportTab.h"
#include "data/AccountQueries.h"
#include "data/Database.h"
#include "data/EntryQueries.h"
#include "data/MemberQueries.h"
#include "data/PlanQueries.h"
#include "data/ProgramSchema.h"
#include "data/TransferQueries.h"
#include "desktop/Bar3DChart.h"
#include "desktop/DashboardTotals.h"
#include "desktop/DesktopPage.h"
#include "members/MemberReportTab.h"
#include "members/MembersPage.h"
#include "plans/BudgetTab.h"
#include "plans/PlanTab.h"
#include "plans/PlansPage.h"
#include "platform/ChartCanvas.h"
#include "platform/GridControl.h"
#include "services/SharedForm.h"
#include "support/PageUnderTest.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sqlite3.h>
#include <string>
#include <variant>
#include <vector>

// Files another program wrote, with amounts of every kind SQLite stores, opened on every page that adds
// them up: each figure a page shows is compared with the figure the file itself gives by the one rule
// every figure follows, worked out here from the file alone, with nothing of the program's own sums:
// - no value counts nothing;
// - a whole number counts its yuan exactly; a floating-point number counts as the cent its shortest
//   decimal rounds to, half away from zero, and past 2^46 yuan, where the files hold only whole yuan of
//   them, as that whole number exactly (the sums of these files stay within 64-bit whole cents);
// - a floating-point +∞ or -∞ makes every sum holding it 无法计算;
// - a text, or the bytes of a blob, counts as the number it begins with (blanks, a sign, digits and one
//   point), "inf" and "abc" as 0;
// - a record lies on the day its date text names: the four-digit year, "-", a month and "-" and a day
//   of one or two digits each, followed by no other digit ("2026-12-5", "2026-1-5", "2026-12-05
//   08:30:00" and "2026-12-05 " name a day); every figure of a month, a year or a period keeps the
//   records of its days.

namespace {

// The case list: each case one file, made by a generator from its seed.
struct FileCase {
    unsigned seed;
    // Records of each table.
    int records;
    // Of every hundred amounts, how many are stored as +∞ or -∞ (or NaN, which SQLite stores as no value)
    // and how many lie from 10^13 yuan up to the largest amount the program stores.
    int endless;
    int large;
    // Of every hundred amounts, how many lie past the largest amount the program stores, as far as
    // 2^53 + 1 stored as a whole number.
    int huge = 0;
    // Of every hundred dates, how many are written as other programs write them, some in earlier
    // months of the year.
    int oddDates = 0;
};

const FileCase Cases[] = {
    {101, 10, 0, 0},          {202, 12, 0, 25},         {303, 14, 1, 10},          {404, 8, 6, 10},
    {505, 16, 0, 60},         {606, 10, 2, 20},         {707, 6, 15, 5},           {808, 14, 0, 100},
    {909, 20, 0, 0},          {1010, 20, 1, 0},         {1111, 4, 0, 50},          {1212, 4, 25, 25},
    {1313, 18, 0, 40},        {1414, 12, 3, 30},        {1515, 24, 0, 15},         {1616, 2, 0, 0},
    {1717, 2, 50, 0},         {1818, 16, 1, 80},        {1919, 10, 0, 35},         {2020, 8, 4, 0},
    {2121, 22, 0, 5},         {2222, 14, 2, 50},        {2323, 6, 0, 90},          {2424, 12, 8, 8},
    {3131, 14, 0, 10, 0, 40}, {3232, 16, 0, 0, 30, 50}, {3333, 12, 1, 10, 30, 30}, {3434, 20, 0, 0, 40, 0},
    {3535, 10, 0, 0, 60, 60},
};

const QDate Today(2026, 12, 20);

// ---- What the generator writes ----

// A stored value of any kind, as another program binds it.
struct Stored {
    enum class Kind { Null, Integer, Real, Text, Blob };
    Kind kind = Kind::Null;
    qint64 integer = 0;
    double real = 0;
    std::string bytes;
};

class Generator {
public:
    Generator(const FileCase& c) : c_(c), random_(c.seed) {}

    int below(int n) { return int(random_() % unsigned(n)); }
    qint64 between(qint64 low, qint64 high) { return low + qint64(random_() % quint64(high - low + 1)); }
    template <typename T> const T& pick(const std::vector<T>& from) {
        return from[size_t(below(int(from.size())))];
    }

    Stored amount() {
        Stored value;
        const int roll = below(100);
        const int sign = below(4) == 0 ? -1 : 1;
        if (roll < c_.endless) {
            value.kind = Stored::Kind::Real;
            value.real = below(5) == 0 ? std::nan("") : sign * INFINITY;
        } else if (roll < c_.endless + c_.large) {
            // From 10^13 yuan up to the largest amount, whole cents or between two.
            value.kind = Stored::Kind::Real;
            const qint64 largest = qint64(1) << 46;
            const qint64 cents =
                below(6) == 0 ? largest * 100 : between(qint64(10'000'000'000'000) * 100, largest * 100);
            value.real = sign * (below(3) == 0 ? double(cents) / 100 + 0.005 : double(cents) / 100);
        } else if (roll < c_.endless + c_.large + c_.huge) {
            // Past the largest amount: whole numbers a double can't hold, doubles of whole yuan, and
            // cents beside them that a sum in doubles would lose.
            static const std::vector<Stored> huge = {
                {Stored::Kind::Integer, 9007199254740993, 0, {}},
                {Stored::Kind::Integer, -9007199254740993, 0, {}},
                {Stored::Kind::Integer, 92233720368547758 / 64, 0, {}},
                {Stored::Kind::Real, 0, 1e15 + 0.01, {}},
                {Stored::Kind::Real, 0, -4503599627370497.0, {}},
                {Stored::Kind::Real, 0, 0.01, {}},
            };
            value = pick(huge);
        } else {
            const int kind = below(100);
            if (kind < 40) {
                value.kind = Stored::Kind::Real;
                value.real = sign * double(between(0, 100'000'000)) / 100;
            } else if (kind < 55) {
                // Between two cents, as a computation leaves it: 1.005 is held a hair below the half cent.
                value.kind = Stored::Kind::Real;
                value.real = sign * (double(between(0, 1'000'000)) * 10 + 5) / 1000;
            } else if (kind < 62) {
                value.kind = Stored::Kind::Integer;
                value.integer = sign * between(0, 1'000'000);
            } else if (kind < 72) {
                value.kind = Stored::Kind::Text;
                static const std::vector<std::string> numbers = {"12.5",  "1.005", " -3.2", "+7",
                                                                 "0.125", "2.675", "100",   "-0.005"};
                value.bytes = pick(numbers);
            } else if (kind < 82) {
                value.kind = Stored::Kind::Text;
                static const std::vector<std::string> words = {"inf",
                                                               "-inf",
                                                               "12abc",
                                                               "abc",
                                                               "",
                                                               "无法计算",
                                                               "1,234.5",
                                                               "￥12",
                                                               "nan",
                                                               "1e5",
                                                               "1" + std::string(400, '0')};
                value.bytes = pick(words);
            } else if (kind < 87) {
                value.kind = Stored::Kind::Blob;
                static const std::vector<std::string> blobs = {"12.5", std::string("\x00\xff", 2), "7元"};
                value.bytes = pick(blobs);
            }
        }
        return value;
    }

    QString day() {
        if (c_.oddDates == 0 || below(100) >= c_.oddDates) return isoDay();
        // Another program's forms, of a day of these weeks or of an earlier month of the year.
        const QDate day = below(3) == 0 ? QDate(Today.year(), 1 + below(12), 1 + below(28))
                                        : Today.addDays(-between(0, 25));
        switch (below(4)) {
        case 0:
            return QStringLiteral("%1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day());
        case 1:
            return day.toString(Qt::ISODate) + QStringLiteral(" 08:30:00");
        case 2:
            return day.toString(Qt::ISODate) + QStringLiteral(" ");
        default:
            return QStringLiteral("%1-%2-%3 23:59:59").arg(day.year()).arg(day.month()).arg(day.day());
        }
    }

    QString isoDay() {
        // From the last days of November up to today.
        return Today.addDays(-between(0, 25)).toString(Qt::ISODate);
    }

private:
    FileCase c_;
    std::mt19937_64 random_;
};

const std::vector<QString> Accounts = {QStringLiteral("现金"), QStringLiteral("银行"),
                                       QStringLiteral("信用卡")};
const std::vector<QString> Members = {TestProgramFolder::MemberName, QStringLiteral("妈妈"),
                                      QStringLiteral("外人")};
const std::map<QString, std::vector<QString>> IncomeItems = {
    {QStringLiteral("工资收入"), {QStringLiteral("工资"), QStringLiteral("奖金")}},
    {QStringLiteral("投资收益"), {QStringLiteral("利息")}}};
const std::map<QString, std::vector<QString>> ExpenseItems = {
    {QStringLiteral("餐饮"), {QStringLiteral("早餐"), QStringLiteral("晚餐")}},
    {QStringLiteral("交通"), {QStringLiteral("车费")}}};

// A value to bind: a text field's QString, or an amount as the generator made it.
using Value = std::variant<QString, Stored>;

class FileWriter {
public:
    explicit FileWriter(const QString& path) {
        sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db_, "begin", nullptr, nullptr, nullptr);
    }
    ~FileWriter() {
        sqlite3_exec(db_, "commit", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }

    void insert(const char* table, const std::vector<const char*>& fields, const std::vector<Value>& values) {
        std::string sql = std::string("insert into ") + table + " (";
        std::string places;
        for (size_t i = 0; i < fields.size(); ++i) {
            sql += (i ? ", " : "") + std::string(fields[i]);
            places += i ? ", ?" : "?";
        }
        sql += ") values (" + places + ")";
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        for (size_t i = 0; i < values.size(); ++i) {
            const int at = int(i) + 1;
            if (const QString* text = std::get_if<QString>(&values[i])) {
                const QByteArray bytes = text->toUtf8();
                sqlite3_bind_text(statement, at, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
                continue;
            }
            const Stored& stored = std::get<Stored>(values[i]);
            switch (stored.kind) {
            case Stored::Kind::Null:
                sqlite3_bind_null(statement, at);
                break;
            case Stored::Kind::Integer:
                sqlite3_bind_int64(statement, at, stored.integer);
                break;
            case Stored::Kind::Real:
                sqlite3_bind_double(statement, at, stored.real);
                break;
            case Stored::Kind::Text:
                sqlite3_bind_text(statement, at, stored.bytes.data(), int(stored.bytes.size()),
                                  SQLITE_TRANSIENT);
                break;
            case Stored::Kind::Blob:
                sqlite3_bind_blob(statement, at, stored.bytes.data(), int(stored.bytes.size()),
                                  SQLITE_TRANSIENT);
                break;
            }
        }
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sql;
        sqlite3_finalize(statement);
    }

private:
    sqlite3* db_ = nullptr;
};

void writeFile(const QString& path, const FileCase& c) {
    Generator g(c);
    FileWriter file(path);
    for (size_t i = 1; i < Members.size() - 1; ++i)
        file.insert("成员表", {"用户名"}, {Members[i]});
    for (const auto& [major, items] : ExpenseItems) {
        file.insert("支出大类", {"类目"}, {major});
        for (const QString& item : items)
            file.insert("支出分类表", {"项目大类", "项目小类"}, {major, item});
    }
    for (const QString& account : Accounts)
        file.insert("账户表",
                    {"账户名称", "初始金额", "收入金额", "支出金额", "转账金额", "还款金额", "借款金额"},
                    {account, g.amount(), g.amount(), g.amount(), g.amount(), g.amount(), g.amount()});
    for (const auto* items : {&IncomeItems, &ExpenseItems}) {
        const char* table = items == &IncomeItems ? "收入表" : "支出表";
        for (int i = 0; i < c.records; ++i) {
            auto major = items->begin();
            std::advance(major, g.below(int(items->size())));
            file.insert(table, {"时间", "项目大类", "项目", "收付款人", "账户", "金额"},
                        {g.day(), major->first, g.pick(major->second), g.pick(Members), g.pick(Accounts),
                         g.amount()});
        }
    }
    for (int i = 0; i < c.records; ++i) {
        const QString from = g.pick(Accounts);
        QString to = g.pick(Accounts);
        file.insert("转账表", {"转账时间", "转出账户", "转入账户", "转账金额"},
                    {g.day(), from, to, g.amount()});
    }
    for (const auto& [table, member] : {std::pair{"借入表", "借款人"}, {"借出表", "放款人"}}) {
        for (int i = 0; i < c.records / 2; ++i)
            file.insert(table, {"时间", "账户", member, "借款金额", "已还款", "剩余金额"},
                        {g.day(), g.pick(Accounts), g.pick(Members), g.amount(), g.amount(), g.amount()});
    }
    for (const char* table : {"借入还款表", "借出还款表"})
        for (int i = 0; i < c.records / 2; ++i)
            file.insert(table, {"还款日期", "还款金额"}, {g.day(), g.amount()});
    for (int i = 0; i < c.records; ++i) {
        auto major = ExpenseItems.begin();
        std::advance(major, g.below(int(ExpenseItems.size())));
        file.insert("预算表", {"日期", "项目大类", "项目小类", "预算金额"},
                    {g.day(), major->first, g.pick(major->second), g.amount()});
    }
    const std::vector<QString> plans = {QStringLiteral("存钱"), QStringLiteral("旅游"),
                                        QStringLiteral("装修")};
    for (const char* table : {"收入计划表", "支出计划表"})
        for (int i = 0; i < c.records / 2 + 1; ++i) {
            QString start = g.isoDay();
            QString end = g.isoDay();
            if (end < start) std::swap(start, end);
            file.insert(table, {"计划名称", "开始时间", "结束时间", "计划金额"},
                        {g.pick(plans), start, end, g.amount()});
        }
}

// ---- The file as it reads, and the one rule ----

struct Row {
    std::vector<Stored> values;
    const Stored& operator[](size_t i) const { return values[i]; }
};

Stored storedOf(sqlite3_stmt* row, int column) {
    Stored value;
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        value.kind = Stored::Kind::Integer;
        value.integer = sqlite3_column_int64(row, column);
        break;
    case SQLITE_FLOAT:
        value.kind = Stored::Kind::Real;
        value.real = sqlite3_column_double(row, column);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        value.kind =
            sqlite3_column_type(row, column) == SQLITE_TEXT ? Stored::Kind::Text : Stored::Kind::Blob;
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
        value.bytes.assign(bytes == nullptr ? "" : bytes, size_t(sqlite3_column_bytes(row, column)));
        break;
    }
    default:
        break;
    }
    return value;
}

// The rows of a query on the file, read on a connection of the oracle's own.
std::vector<Row> readRows(const QString& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::vector<Row> rows;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    } else {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Row row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                row.values.push_back(storedOf(statement, c));
            rows.push_back(std::move(row));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

QString textOf(const Stored& value) {
    switch (value.kind) {
    case Stored::Kind::Null:
        return {};
    case Stored::Kind::Integer:
        return QString::number(value.integer);
    case Stored::Kind::Real:
        return QString::number(value.real);
    default:
        return QString::fromUtf8(value.bytes.data(), qsizetype(value.bytes.size()));
    }
}

// Cents of a decimal written as digits with at most one point, rounded half away from zero; the sign
// apart.
__int128 centsOfDigits(const std::string& digits) {
    const size_t point = digits.find('.');
    const std::string whole = digits.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
    __int128 cents = 0;
    for (char d : whole)
        cents = cents * 10 + (d - '0');
    for (size_t i = 0; i < 2; ++i)
        cents = cents * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    if (fraction.size() > 2 && fraction[2] >= '5') ++cents;
    return cents;
}

// The shortest decimal that reads back as the double, in plain digits.
std::string shortestDigits(double magnitude) {
    char text[400];
    const auto written = std::to_chars(std::begin(text), std::end(text), magnitude, std::chars_format::fixed);
    return std::string(text, written.ptr);
}

struct Count {
    bool nothing = true;
    bool uncounted = false;
    __int128 cents = 0;
};

Count countOfNumber(double number) {
    if (!std::isfinite(number)) return {false, true, 0};
    if (std::fabs(number) > 0x1p46 && std::trunc(number) == number)
        return {false, false, __int128(number) * 100};
    const __int128 cents = centsOfDigits(shortestDigits(std::fabs(number)));
    return {false, false, number < 0 ? -cents : cents};
}

// The number a text begins with: blanks, a sign, digits and at most one point.
double leadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            digits = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += text[i];
    }
    return digits ? std::strtod(number.c_str(), nullptr) : 0.0;
}

Count countOf(const Stored& value) {
    switch (value.kind) {
    case Stored::Kind::Null:
        return {};
    case Stored::Kind::Integer:
        return {false, false, __int128(value.integer) * 100};
    case Stored::Kind::Real:
        return countOfNumber(value.real);
    default:
        return countOfNumber(leadingNumber(value.bytes));
    }
}

// A sum by the rule, in whole cents.
struct Sum {
    bool any = false;
    bool uncounted = false;
    __int128 cents = 0;

    Sum& add(const Count& count) {
        if (count.nothing) return *this;
        any = true;
        uncounted = uncounted || count.uncounted;
        cents += count.cents;
        return *this;
    }
    Sum& add(const Stored& value) { return add(countOf(value)); }
    Sum& add(const Sum& other) {
        if (!other.any) return *this;
        any = true;
        uncounted = uncounted || other.uncounted;
        cents += other.cents;
        return *this;
    }
    Sum minus(const Sum& other) const {
        Sum difference = *this;
        difference.any = any || other.any;
        difference.uncounted = uncounted || other.uncounted;
        difference.cents = cents - other.cents;
        return difference;
    }
    // As a chart is handed it: not a number where it can't be counted, 0 when empty.
    double value() const;
};

std::string digitsOf(__int128 magnitude) {
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return digits;
}

const QString Uncounted = QStringLiteral("无法计算");

double Sum::value() const {
    if (uncounted) return std::nan("");
    const std::string digits = (cents < 0 ? "-" : "") + digitsOf(cents < 0 ? -cents : cents) + "e-2";
    return std::strtod(digits.c_str(), nullptr);
}

// The sum as plain decimal text, without trailing zeros.
QString plain(const Sum& sum) {
    if (sum.uncounted) return Uncounted;
    const __int128 magnitude = sum.cents < 0 ? -sum.cents : sum.cents;
    std::string text = digitsOf(magnitude / 100);
    const int fraction = int(magnitude % 100);
    if (fraction != 0) {
        text += '.';
        text += char('0' + fraction / 10);
        if (fraction % 10 != 0) text += char('0' + fraction % 10);
    }
    if (sum.cents < 0) text.insert(text.begin(), '-');
    return QString::fromStdString(text);
}

// The sum laid out with thousands separators and `places` decimals (one or two), rounded half away
// from zero, between the prefix and the suffix.
QString grouped(const Sum& sum, int places, const QString& prefix = {}, const QString& suffix = {}) {
    if (sum.uncounted) return Uncounted;
    __int128 magnitude = sum.cents < 0 ? -sum.cents : sum.cents;
    if (places == 1) magnitude = magnitude / 10 + (magnitude % 10 >= 5 ? 1 : 0);
    const __int128 unit = places == 1 ? 10 : 100;
    std::string whole = digitsOf(magnitude / unit);
    for (int at = int(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(size_t(at), ",");
    std::string fraction = digitsOf(magnitude % unit);
    fraction.insert(fraction.begin(), size_t(places) - fraction.size(), '0');
    const bool negative = sum.cents < 0 && magnitude != 0;
    return (negative ? QStringLiteral("-") : QString()) + prefix +
           QString::fromStdString(whole + "." + fraction) + suffix;
}

bool isPlainNumber(const std::string& text) {
    const QString trimmed = QString::fromStdString(text).trimmed();
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return plainNumber.match(trimmed).hasMatch();
}

// A record's own amount as a list shows it: a number as the cent it counts as (plain, or laid out as
// money with the prefix where the list lays amounts out so); a text or a blob as it is stored, but a
// plain number written with more decimals than cents shown as its cent too; an endless amount as
// "inf" or "-inf".
QString shownAmount(const Stored& value, bool asMoney) {
    const auto cents = [&](const Count& count) {
        Sum sum;
        sum.add(count);
        return asMoney ? grouped(sum, 2, QStringLiteral("￥")) : plain(sum);
    };
    switch (value.kind) {
    case Stored::Kind::Null:
        return {};
    case Stored::Kind::Integer:
        return cents(countOf(value));
    case Stored::Kind::Real:
        if (!std::isfinite(value.real))
            return value.real > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
        return cents(countOf(value));
    default: {
        const QString text = textOf(value);
        if (!isPlainNumber(value.bytes)) return text;
        const std::string digits = text.trimmed().toStdString();
        const size_t point = digits.find('.');
        if (!asMoney && (point == std::string::npos || digits.size() - point - 1 <= 2)) return text;
        // Rounded from its own digits, as they read.
        const bool negative = digits[0] == '-';
        const std::string unsignedDigits = digits[0] == '-' || digits[0] == '+' ? digits.substr(1) : digits;
        const __int128 magnitude =
            centsOfDigits(unsignedDigits[0] == '.' ? "0" + unsignedDigits : unsignedDigits);
        return cents({false, false, negative ? -magnitude : magnitude});
    }
    }
}

// The day a stored date names, as "YYYY-MM-DD"; empty for one that names none.
QString dayOf(const Stored& date) {
    if (date.kind != Stored::Kind::Text) return {};
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?!\\d)"));
    const QRegularExpressionMatch match = form.match(textOf(date));
    if (!match.hasMatch()) return {};
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    return day.isValid() ? day.toString(Qt::ISODate) : QString();
}

// The rows of a query whose first column is a date, kept where the test passes the day it names, with
// that day in place of the date.
std::vector<Row> rowsOnDays(const QString& path, const QString& sql,
                            const std::function<bool(const QString& day)>& keep) {
    std::vector<Row> kept;
    for (Row& row : readRows(path, sql.toStdString())) {
        const QString day = dayOf(row[0]);
        if (day.isEmpty() || !keep(day)) continue;
        row.values[0] = {Stored::Kind::Text, 0, 0, day.toStdString()};
        kept.push_back(std::move(row));
    }
    return kept;
}

std::function<bool(const QString&)> inMonth(const QString& key) {
    return [key](const QString& day) { return day.left(7) == key; };
}

std::function<bool(const QString&)> fromTo(const QString& first, const QString& last) {
    return [first, last](const QString& day) { return day >= first && day <= last; };
}

// ---- What the pages show ----

QStringList gridRows(const GridControl& grid, int firstColumn = 1) {
    QStringList rows;
    for (int r = 1; r < grid.Rows(); ++r) {
        QStringList cells;
        for (int c = firstColumn; c < grid.Cols(); ++c)
            cells << grid.TextMatrix(r, c);
        if (cells.join(QString()).isEmpty()) continue;
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList drawnTexts(const ChartCanvas& box) {
    QStringList texts;
    for (const ChartCanvas::Drawn& item : box.drawn())
        if (item.kind == ChartCanvas::Drawn::Kind::Text) texts << item.text;
    return texts;
}

// A figure a chart is handed: not a number where the file says it can't be counted, else the double
// nearest the sum, which a double holds to the cent up to 2^53 cents; past that as near as a double holds
// it.
bool sameFigure(double shown, const Sum& file) {
    if (file.uncounted) return std::isnan(shown);
    const double exact = file.value();
    const __int128 wholeCents = __int128(1) << 53;
    if (file.cents < wholeCents && file.cents > -wholeCents) return shown == exact;
    return std::fabs(shown - exact) <= std::fabs(exact) * 1e-15;
}

QString figureText(double value) {
    return std::isnan(value) ? Uncounted : QString::number(value, 'f', 2);
}

// Where a page and the file disagree, for the failure's report.
class Differences {
public:
    void expect(const QString& figure, const QString& shown, const QString& file) {
        if (shown != file)
            list_ << QStringLiteral("%1: shown %2, the file gives %3").arg(figure, shown, file);
    }
    void expect(const QString& figure, const QStringList& shown, const QStringList& file) {
        expect(figure, shown.join(QStringLiteral(" / ")), file.join(QStringLiteral(" / ")));
    }
    void expectFigure(const QString& figure, double shown, const Sum& file) {
        if (!sameFigure(shown, file)) expect(figure, figureText(shown), figureText(file.value()));
    }
    const QStringList& list() const { return list_; }

private:
    QStringList list_;
};

// The amounts of the query's rows, one per row of the list from its first, as the list shows them in
// the column.
void expectListedAmounts(Differences& differences, const QString& figure, const std::vector<Row>& rows,
                         size_t amount, const GridControl& list, int column, bool asMoney) {
    QStringList file;
    for (const Row& entry : rows)
        file << shownAmount(entry[amount], asMoney);
    QStringList listed;
    for (int r = 1; r <= int(file.size()); ++r)
        listed << list.TextMatrix(r, column);
    differences.expect(figure, listed, file);
}

const QString ThisMonth = Today.toString(QStringLiteral("yyyy-MM"));
const QString LastMonth = Today.addMonths(-1).toString(QStringLiteral("yyyy-MM"));
const QString MonthStart = QDate(Today.year(), Today.month(), 1).toString(Qt::ISODate);
const QString TodayText = Today.toString(Qt::ISODate);

QString text(const Stored& value) {
    return textOf(value);
}

// Sums of the rows by a key: the key's text and the sum of the amount in the given column.
std::map<QString, Sum> sumsBy(const std::vector<Row>& rows, size_t key, size_t amount) {
    std::map<QString, Sum> sums;
    for (const Row& row : rows)
        sums[text(row[key])].add(row[amount]);
    return sums;
}

Sum sumOf(const std::vector<Row>& rows, size_t amount) {
    Sum sum;
    for (const Row& row : rows)
        sum.add(row[amount]);
    return sum;
}

QString shownOrEmpty(const Sum& sum, const QString& empty, const std::function<QString(const Sum&)>& layOut) {
    return sum.any ? layOut(sum) : empty;
}

// ---- The pages, one after another ----

void compareDesktop(const QString& path, Differences& differences) {
    const auto amounts = [&](const char* table, const std::function<bool(const QString&)>& keep) {
        return rowsOnDays(path, QStringLiteral("select 时间, 金额 from %1").arg(u(table)), keep);
    };
    const auto every = [&](const char* table) {
        return readRows(path, QStringLiteral("select 金额 from %1").arg(u(table)).toStdString());
    };
    const auto money = [](const Sum& sum, const QString& empty) {
        return shownOrEmpty(sum, empty, [](const Sum& s) { return grouped(s, 2); });
    };
    const QString none = QStringLiteral("0.00");
    std::map<int, QString> totals = {
        {1, money(sumOf(amounts("收入表", inMonth(ThisMonth)), 1), none)},
        {8, money(sumOf(amounts("收入表", inMonth(LastMonth)), 1), none)},
        {7, money(sumOf(amounts("支出表", inMonth(ThisMonth)), 1), none)},
        {9, money(sumOf(amounts("支出表", inMonth(LastMonth)), 1), none)},
        {10, money(sumOf(every("收入表"), 0), none)},
        {11, money(sumOf(every("支出表"), 0), none)},
    };
    for (const auto& [label, table] : {std::pair{12, "借入表"}, {13, "借出表"}}) {
        Sum owing;
        for (const Row& loan : readRows(path, std::string("select 剩余金额, 借款金额 from ") + table)) {
            const Count remainder = countOf(loan[0]);
            owing.add(remainder.nothing ? countOf(loan[1]) : remainder);
        }
        totals[label] = money(owing, none);
    }
    const std::vector<Row> accounts = readRows(
        path, "select 初始金额, 收入金额, 支出金额, 转账金额, 还款金额, 借款金额 from 账户表 order by rowid");
    Sum all;
    std::vector<Sum> balances;
    for (const Row& account : accounts) {
        Sum balance;
        for (size_t field : {0, 1, 3, 4, 5})
            balance.add(account[field]);
        balance = balance.minus(Sum().add(account[2]));
        balances.push_back(balance);
        all.add(balance);
    }
    totals[14] = money(all, none);

    SharedForm form(nullptr);
    DesktopPage page(form, nullptr);
    page.ShowDesktopContent();
    for (const auto& [label, figure] : totals)
        differences.expect(QStringLiteral("桌面 %1").arg(DashboardTotalName(label)),
                           page.Label15[label]->text(), figure);

    // The flags of the balance chart, and what the chart buttons draw.
    if (const auto series = ReadAccountBalanceSeries(Database::ofProgramFolder())) {
        for (size_t i = 0; i < balances.size() && i < series->values.size(); ++i)
            differences.expectFigure(QStringLiteral("桌面 账户图 %1").arg(i + 1), series->values[i],
                                     balances[i]);
        bool uncounted = false;
        double largest = -INFINITY;
        for (const Sum& balance : balances) {
            uncounted = uncounted || balance.uncounted;
            if (!balance.uncounted) largest = std::max(largest, balance.value());
        }
        if (largest > 0)
            differences.expect(QStringLiteral("桌面 账户图说无法计算"),
                               QString::number(drawnTexts(*page.Picture2).contains(Uncounted)),
                               QString::number(uncounted));
    }
    for (const auto& [table, entries] : {std::pair{"收入表", &IncomeTable()}, {"支出表", &ExpenseTable()}}) {
        const std::vector<double> months =
            MonthlyAmounts(Database::ofProgramFolder(), *entries, Today.year());
        for (int m = 1; m <= 12; ++m) {
            const QString key = QStringLiteral("%1-%2").arg(Today.year()).arg(m, 2, 10, QLatin1Char('0'));
            const Sum sum = sumOf(amounts(table, inMonth(key)), 1);
            differences.expectFigure(QStringLiteral("桌面 %1 %2月").arg(u(table)).arg(m),
                                     months[size_t(m - 1)], sum);
        }
        const CategoryTotals categories = CategoryTotalsByName(Database::ofProgramFolder(), *entries);
        const auto file = sumsBy(readRows(path, std::string("select 项目大类, 金额 from ") + table), 0, 1);
        for (qsizetype i = 0; i < categories.names.size(); ++i)
            differences.expectFigure(QStringLiteral("桌面 %1 大类 %2").arg(u(table), categories.names[i]),
                                     categories.totals[size_t(i)], file.at(categories.names[i]));
        const QStringList members = MemberNames(Database::ofProgramFolder());
        const std::vector<double> payees = PayeeAmounts(Database::ofProgramFolder(), *entries, members);
        const auto byPayee = sumsBy(readRows(path, std::string("select 收付款人, 金额 from ") + table), 0, 1);
        for (qsizetype i = 0; i < members.size(); ++i) {
            const auto found = byPayee.find(members[i]);
            differences.expectFigure(QStringLiteral("桌面 %1 成员 %2").arg(u(table), members[i]),
                                     payees[size_t(i)], found == byPayee.end() ? Sum() : found->second);
        }
    }
}

void compareAccounts(const QString& path, Differences& differences) {
    const std::vector<Row> accounts =
        readRows(path, "select 账户名称, 初始金额, 收入金额, 支出金额, 转账金额, 还款金额, 借款金额 from "
                       "账户表 order by rowid");
    PageUnderTest<AccountsPage> shown(3, &AccountsPage::ShowAccountsPage);
    const AccountListTab& list = *shown.page.List;
    QStringList fileRows;
    std::array<Sum, 7> columns;
    std::vector<std::optional<double>> chart;
    std::vector<Sum> balances;
    for (const Row& account : accounts) {
        QStringList cells{text(account[0])};
        Sum balance;
        for (size_t field = 1; field <= 6; ++field) {
            cells << shownAmount(account[field], false);
            columns[field - 1].add(account[field]);
            if (field != 3) balance.add(account[field]);
        }
        balance = balance.minus(Sum().add(account[3]));
        cells << plain(balance);
        columns[6].add(balance);
        fileRows << cells.join(QLatin1Char('|'));
        balances.push_back(balance);
    }
    QStringList shownRows;
    for (int r = 1; r <= int(accounts.size()); ++r) {
        QStringList cells;
        for (int c = 1; c <= 8; ++c)
            cells << list.MS18->TextMatrix(r, c);
        shownRows << cells.join(QLatin1Char('|'));
    }
    differences.expect(QStringLiteral("账户管理 列表"), shownRows, fileRows);
    QStringList totals;
    QStringList fileTotals;
    for (int c = 2; c <= 8; ++c) {
        totals << list.totalsRow->TextMatrix(0, c);
        fileTotals << grouped(columns[size_t(c - 2)], 1, QStringLiteral("￥"));
    }
    differences.expect(QStringLiteral("账户管理 总计"), totals, fileTotals);
    for (size_t i = 0; i < balances.size() && i < list.chartBalances().size(); ++i) {
        const std::optional<double>& bar = list.chartBalances()[i];
        if (balances[i].uncounted || balances[i].value() > 0)
            differences.expectFigure(QStringLiteral("账户管理 余额图 %1").arg(i + 1), bar.value_or(0),
                                     balances[i]);
        else
            differences.expect(QStringLiteral("账户管理 余额图 %1").arg(i + 1),
                               QString::number(bar.has_value()), u("0"));
    }

    // The income and expense of each account name, and the transfers out of and into each.
    const PairedBarSeries incomeExpense = AccountIncomeExpenseSeries(Database::ofProgramFolder());
    const auto income = sumsBy(readRows(path, "select 账户, 金额 from 收入表"), 0, 1);
    const auto expense = sumsBy(readRows(path, "select 账户, 金额 from 支出表"), 0, 1);
    for (qsizetype i = 0; i < incomeExpense.names.size(); ++i) {
        const QString& name = incomeExpense.names[i];
        const auto sumOfName = [&name](const std::map<QString, Sum>& sums) {
            const auto found = sums.find(name);
            return found == sums.end() ? Sum() : found->second;
        };
        differences.expectFigure(QStringLiteral("账户管理 收入图 %1").arg(name),
                                 incomeExpense.first[size_t(i)], sumOfName(income));
        differences.expectFigure(QStringLiteral("账户管理 支出图 %1").arg(name),
                                 incomeExpense.second[size_t(i)], sumOfName(expense));
    }
    for (const auto* twin : {&OutflowTransfers(), &InflowTransfers()}) {
        const BarSeries flow = TransferFlowSeries(Database::ofProgramFolder(), *twin);
        const auto file = sumsBy(
            readRows(path,
                     QStringLiteral("select %1, 转账金额 from 转账表").arg(twin->nameField).toStdString()),
            0, 1);
        for (qsizetype i = 0; i < flow.names.size(); ++i)
            differences.expectFigure(QStringLiteral("账户转账 %1 %2").arg(twin->nameField, flow.names[i]),
                                     flow.values[size_t(i)], file.at(flow.names[i]));
    }
}

// The days of this month up to today, the period the reports open on.
std::function<bool(const QString&)> thisMonthSoFar() {
    return fromTo(MonthStart, TodayText);
}

// This and last month's sums of an entry tab's table, and their difference, and its list's total.
void compareEntryTabs(const QString& path, Differences& differences) {
    PageUnderTest<BookkeepingPage> shown(1, &BookkeepingPage::ShowBookkeepingPage);
    for (const bool expense : {false, true}) {
        const char* table = expense ? "支出表" : "收入表";
        EntryTab& tab = expense ? shown.page.Expense : shown.page.Income;
        if (expense) shown.page.ShowExpenseEntryTab();
        const std::array<int, 3> labels = expense ? std::array{42, 43, 44} : std::array{45, 46, 48};
        const auto month = [&](const QString& key) {
            return sumOf(
                rowsOnDays(path, QStringLiteral("select 时间, 金额 from %1").arg(u(table)), inMonth(key)), 1);
        };
        const Sum last = month(LastMonth);
        const Sum current = month(ThisMonth);
        QStringList shownFigures;
        for (int label : labels)
            shownFigures << shown.page.Label24[label]->text();
        differences.expect(
            QStringLiteral("%1 收支统计").arg(u(table)), shownFigures,
            QStringList{grouped(last, 2), grouped(current, 2), grouped(current.minus(last), 2)});
        // Laid out as "￥#,###.0元": no digit before the point of a sum below one yuan.
        const Sum all = sumOf(readRows(path, std::string("select 金额 from ") + table), 0);
        const QString total = grouped(all, 1, QStringLiteral("￥"), QStringLiteral("元"))
                                  .replace(QStringLiteral("￥0."), QStringLiteral("￥."));
        differences.expect(QStringLiteral("%1 总计").arg(u(table)), tab.totals->TextMatrix(0, 5),
                           all.any ? total : QString());
    }
}

void compareTransactionReport(const QString& path, Differences& differences) {
    PageUnderTest<BookkeepingPage> shown(1, &BookkeepingPage::ShowBookkeepingPage);
    shown.page.ShowTransactionReportTab();
    TransactionReportTab& tab = *shown.page.Report;
    const auto ofDay = [&](const char* table) {
        return sumsBy(
            rowsOnDays(path, QStringLiteral("select 时间, 金额 from %1").arg(u(table)), thisMonthSoFar()), 0,
            1);
    };
    const std::map<QString, Sum> income = ofDay("收入表");
    const std::map<QString, Sum> expense = ofDay("支出表");
    std::set<QString> days;
    for (const auto* sums : {&income, &expense})
        for (const auto& [day, sum] : *sums)
            days.insert(day);
    QStringList fileDays;
    Sum allIncome;
    Sum allExpense;
    const auto money = [](const std::map<QString, Sum>& sums, const QString& day) {
        const auto found = sums.find(day);
        Sum sum = found == sums.end() ? Sum() : found->second;
        return grouped(sum, 2, QStringLiteral("￥"));
    };
    for (const QString& day : days) {
        fileDays << QStringList{day, money(income, day), money(expense, day)}.join(QLatin1Char('|'));
        if (income.contains(day)) allIncome.add(income.at(day));
        if (expense.contains(day)) allExpense.add(expense.at(day));
    }
    differences.expect(QStringLiteral("流水报表 日"), gridRows(*tab.MS3[0]), fileDays);
    differences.expect(QStringLiteral("流水报表 总计"),
                       QStringList{tab.Totals->TextMatrix(0, 2), tab.Totals->TextMatrix(0, 3)},
                       QStringList{grouped(allIncome, 1, QStringLiteral("￥"), QStringLiteral("元")),
                                   grouped(allExpense, 1, QStringLiteral("￥"), QStringLiteral("元"))});
    // The first day's details lay amounts out as money; another day's, clicked, list them as their cents.
    int row = 1;
    for (const QString& day : days) {
        if (row > 2) break;
        if (row > 1) ClickGridCell(*tab.MS3[0], row, 1);
        for (const auto& [list, table] : {std::pair{1, "收入表"}, {2, "支出表"}})
            expectListedAmounts(
                differences, QStringLiteral("流水报表 %1 %2 明细").arg(day, u(table)),
                rowsOnDays(path, QStringLiteral("select 时间, 金额 from %1 order by rowid").arg(u(table)),
                           fromTo(day, day)),
                1, *tab.MS3[list], 3, row == 1);
        ++row;
    }
}

void compareCategoryReport(const QString& path, Differences& differences) {
    PageUnderTest<CategoriesPage> shown(2, &CategoriesPage::ShowCategoriesPage);
    shown.page.ShowCategoryReportTab();
    CategoryReportTab& tab = *shown.page.Report;
    const auto byName = [](const GridControl& grid) {
        std::map<QString, QString> sums;
        for (int r = 1; r < grid.Rows(); ++r)
            if (!grid.TextMatrix(r, 1).isEmpty()) sums[grid.TextMatrix(r, 1)] = grid.TextMatrix(r, 2);
        return sums;
    };
    const auto fileByName = [](const std::map<QString, Sum>& sums) {
        std::map<QString, QString> texts;
        for (const auto& [name, sum] : sums)
            if (!name.isEmpty()) texts[name] = sum.any ? plain(sum) : QString();
        return texts;
    };
    const auto expectMap = [&](const QString& figure, const std::map<QString, QString>& shownSums,
                               const std::map<QString, QString>& file) {
        QStringList a;
        QStringList b;
        for (const auto& [name, sum] : shownSums)
            a << name + u("=") + sum;
        for (const auto& [name, sum] : file)
            b << name + u("=") + sum;
        differences.expect(figure, a, b);
    };
    // Income over every date, as the tab opens.
    expectMap(u("分类报表 收入大类"), byName(*tab.MS12),
              fileByName(sumsBy(readRows(path, "select 项目大类, 金额 from 收入表"), 0, 1)));
    const QString category = tab.MS12->TextMatrix(1, 1);
    expectMap(
        u("分类报表 收入小类"), byName(*tab.MS14),
        fileByName(sumsBy(readRows(path, QStringLiteral("select 项目, 金额 from 收入表 where 项目大类 = '%1'")
                                             .arg(category)
                                             .toStdString()),
                          0, 1)));
    const QString item = tab.MS14->TextMatrix(1, 1);
    expectListedAmounts(
        differences, u("分类报表 明细"),
        readRows(path, QStringLiteral("select 金额 from 收入表 where 项目 = '%1' order by rowid")
                           .arg(item)
                           .toStdString()),
        0, *tab.MS16, 3, false);
    // Expenses of this month, at 刷新.
    tab.Option4->setChecked(true);
    tab.RefreshCategoryReport();
    expectMap(u("分类报表 本月支出大类"), byName(*tab.MS12),
              fileByName(sumsBy(
                  rowsOnDays(path, u("select 时间, 项目大类, 金额 from 支出表"), thisMonthSoFar()), 1, 2)));
}

void compareMemberReport(const QString& path, Differences& differences) {
    PageUnderTest<MembersPage> shown(6, &MembersPage::ShowMembersPage);
    shown.page.ShowMemberReportTab();
    MemberReportTab& tab = *shown.page.Report;
    const QString member = tab.Text32[2]->text();
    for (const auto& [grid, table] : {std::pair{tab.MSF7, "收入表"}, {tab.MSF8, "支出表"}}) {
        QStringList file;
        for (const auto& [day, sum] : sumsBy(
                 rowsOnDays(
                     path,
                     QStringLiteral("select 时间, 金额 from %1 where 收付款人 = '%2'").arg(u(table), member),
                     thisMonthSoFar()),
                 0, 1))
            file << day + u("|") + (sum.any ? grouped(sum, 2, QStringLiteral("￥")) : QString());
        QStringList listed;
        for (int r = 1; r < grid->Rows(); ++r)
            if (!grid->TextMatrix(r, 1).isEmpty())
                listed << grid->TextMatrix(r, 1) + u("|") + grid->TextMatrix(r, 2);
        differences.expect(QStringLiteral("人员报表 %1 %2").arg(member, u(table)), listed, file);
    }
    // The entries of every member on the first day of income.
    const QString day = tab.MSF7->TextMatrix(1, 1);
    if (day.isEmpty()) return;
    expectListedAmounts(differences, QStringLiteral("人员报表 %1 明细").arg(day),
                        rowsOnDays(path, u("select 时间, 金额 from 收入表 order by rowid"), fromTo(day, day)),
                        1, *tab.MSF5, 3, true);
}

void comparePlans(const QString& path, Differences& differences) {
    PageUnderTest<PlansPage> shown(5, &PlansPage::ShowBudgetPlanPage);
    for (const bool expense : {false, true}) {
        const char* plans = expense ? "支出计划表" : "收入计划表";
        const char* entries = expense ? "支出表" : "收入表";
        if (expense)
            shown.page.ShowExpensePlanTab();
        else
            shown.page.ShowIncomePlanTab();
        PlanTab& tab = expense ? *shown.page.ExpensePlans : *shown.page.IncomePlans;
        const std::vector<Row> rows =
            readRows(path, std::string("select 计划名称, 开始时间, 结束时间, 计划金额 from ") + plans +
                               " order by rowid");
        differences.expect(QStringLiteral("%1 总额").arg(u(plans)), tab.TotalsRow->TextMatrix(0, 4),
                           u("总额：") + grouped(sumOf(rows, 3), 2, QStringLiteral("￥")));
        // Each plan's details, and its slot of the chart.
        PlanSums sums(Database::ofProgramFolder(), expense ? ExpensePlanTable() : IncomePlanTable(),
                      expense ? ExpenseTable() : IncomeTable());
        std::vector<PlanSlot> planSlots;
        for (const Row& plan : rows)
            planSlots.push_back({text(plan[0]), text(plan[1]), text(plan[2])});
        const PairedBarSeries chart = PlanChartSeries(sums, planSlots);
        for (size_t r = 0; r < rows.size(); ++r) {
            const Row& plan = rows[r];
            const Sum reached =
                sumOf(rowsOnDays(path, QStringLiteral("select 时间, 金额 from %1").arg(u(entries)),
                                 fromTo(text(plan[1]), text(plan[2]))),
                      1);
            Sum planned;
            for (const Row& other : rows)
                if (text(other[0]) == text(plan[0])) planned.add(other[3]);
            const QString name = QStringLiteral("%1 第%2行").arg(u(plans)).arg(r + 1);
            differences.expectFigure(name + u(" 图 计划"), chart.first[r], planned);
            differences.expectFigure(name + u(" 图 完成"), chart.second[r], reached);

            ClickGridCell(*tab.Grid, int(r) + 1, 1);
            const bool figures =
                !expense || (!text(plan[0]).isEmpty() && !shownAmount(plan[3], false).isEmpty());
            const Sum missing = Sum().add(plan[3]).minus(reached);
            differences.expect(name + u(" 明细"),
                               QStringList{tab.DetailValues[2]->text(), tab.DetailValues[3]->text()},
                               figures ? QStringList{reached.any ? plain(reached) : u("0.00"),
                                                     expense ? grouped(missing, 2) : plain(missing)}
                                       : QStringList{QString(), QString()});
        }
    }
}

void compareBudgets(const QString& path, Differences& differences) {
    PageUnderTest<PlansPage> shown(5, &PlansPage::ShowBudgetPlanPage);
    shown.page.ShowBudgetTab();
    BudgetTab& tab = *shown.page.Budget;
    const std::vector<Row> budgets =
        rowsOnDays(path, u("select 日期, 项目大类, 项目小类, 预算金额 from 预算表"), inMonth(ThisMonth));
    QStringList file;
    for (const auto& [name, sum] : sumsBy(budgets, 1, 3))
        file << name + u("=") + (sum.any ? plain(sum) : QString());
    QStringList listed;
    for (int r = 1; r < tab.MSF1->Rows(); ++r)
        if (!tab.MSF1->TextMatrix(r, 1).isEmpty())
            listed << tab.MSF1->TextMatrix(r, 1) + u("=") + tab.MSF1->TextMatrix(r, 2);
    listed.sort();
    file.sort();
    differences.expect(u("收支预算 本月预算"), listed, file);

    // Each subcategory of the first category set against the month's spending on it.
    if (tab.MSF1->TextMatrix(1, 1).isEmpty()) return;
    ClickGridCell(*tab.MSF1, 1, 1);
    const std::map<QString, Sum> spending =
        sumsBy(rowsOnDays(path, u("select 时间, 项目, 金额 from 支出表"), inMonth(ThisMonth)), 1, 2);
    const std::map<QString, Sum> budget = sumsBy(budgets, 2, 3);
    QStringList fileRows;
    for (int r = 1; r < tab.MSF2->Rows(); ++r) {
        const QString item = tab.MSF2->TextMatrix(r, 1);
        const Sum spent = spending.contains(item) ? spending.at(item) : Sum();
        const Sum budgeted = budget.contains(item) ? budget.at(item) : Sum();
        fileRows << QStringList{item, spent.any ? plain(spent) : QString(),
                                budgeted.any ? plain(budgeted) : QString(), plain(spent.minus(budgeted))}
                        .join(QLatin1Char('|'));
    }
    differences.expect(u("收支预算 预算差额"), gridRows(*tab.MSF2), fileRows);
}

// Every table the generator wrote, each row with the kind of each value, for a failure's report.
QString fileDump(const QString& path) {
    QStringList lines;
    for (const char* table :
         {"账户表", "收入表", "支出表", "转账表", "借入表", "借出表", "预算表", "收入计划表", "支出计划表"}) {
        lines << u(table);
        for (const Row& row : readRows(path, std::string("select * from ") + table + " order by rowid")) {
            QStringList cells;
            for (const Stored& value : row.values) {
                static const char* kinds[] = {"null", "int", "real", "text", "blob"};
                cells << QStringLiteral("%1:%2").arg(
                    u(kinds[int(value.kind)]),
                    value.kind == Stored::Kind::Real ? QString::number(value.real, 'g', 17) : textOf(value));
            }
            lines << u("  ") + cells.join(u(" | "));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// A seeded generator writes program files as another program would, with amounts of every kind: ordinary,
// between two cents, from 10^13 yuan up to the largest the program stores and past it (2^53 + 1 as a
// whole number among them), ±∞ and NaN, texts of numbers and of words, blobs and no value, in entries,
// accounts, transfers, loans, repayments, budgets and plans; and dates as other programs write them
// ("2026-1-5", "2026-12-05 08:30:00", a blank after the day). Every figure the pages show agrees with
// what the file gives by the one rule: 桌面's totals and charts, 账户管理's list, totals and charts,
// 账户转账's charts, both entry tabs' month figures and totals, the plans' 总额, details and chart,
// 流水报表's days, totals and details, 分类报表, 人员报表 and the budget query.
TEST(FiguresAgreeWithTheFile, EveryFigureOfEveryPageIsTheFilesByTheOneRule) {
    for (const FileCase& c : Cases) {
        SCOPED_TRACE(c.seed);
        TestProgramFolder folder;
        FrozenClock clock(QDateTime(Today, QTime(10, 0)));
        writeFile(folder.databasePath(), c);
        Differences differences;
        compareDesktop(folder.databasePath(), differences);
        compareAccounts(folder.databasePath(), differences);
        compareEntryTabs(folder.databasePath(), differences);
        compareTransactionReport(folder.databasePath(), differences);
        compareCategoryReport(folder.databasePath(), differences);
        compareMemberReport(folder.databasePath(), differences);
        comparePlans(folder.databasePath(), differences);
        compareBudgets(folder.databasePath(), differences);
        if (!differences.list().isEmpty())
            ADD_FAILURE() << "seed " << c.seed << ":\n"
                          << differences.list().join(QLatin1Char('\n')).toStdString() << "\n\nthe file:\n"
                          << fileDump(folder.databasePath()).toStdString();
    }
}
