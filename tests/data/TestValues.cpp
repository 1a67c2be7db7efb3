#include "data/AccountBalance.h"
#include "data/DatabaseError.h"
#include "data/FieldKind.h"
#include "data/FormatNumberText.h"
#include "data/LeadingNumber.h"
#include "data/MoneyText.h"
#include "data/MonthKey.h"
#include "data/MonthToDateRange.h"
#include "data/ReportPeriod.h"
#include "data/ValueText.h"
#include "support/PrintQString.h"
#include "support/TestProgramFolder.h"

#include <QRandomGenerator>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

struct StoredCase {
    FieldKind kind;
    QVariant given;
    QVariant stored; // an invalid QVariant with refused = false means no value (NULL)
    bool refused = false;
};

std::string describe(const QVariant& value) {
    return value.toString().toStdString();
}

// The cents a person reads from the shortest decimal that stands for the value, rounding its digits
// half away from zero at the cent.
qint64 centsOfShortestDecimal(double value) {
    QString digits = QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest);
    if (!digits.contains(QLatin1Char('.'))) digits += QLatin1Char('.');
    digits += QStringLiteral("000");
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    qint64 cents = QString(digits.left(point) + digits.mid(point + 1, 2)).toLongLong();
    if (digits[point + 3] >= QLatin1Char('5')) ++cents;
    return value < 0 ? -cents : cents;
}

} // namespace

TEST(StoredValues, EachKindStoresItsFormOrRefuses) {
    const std::vector<StoredCase> cases = {
        {FieldKind::Date, QStringLiteral("2024-3-5"), QStringLiteral("2024-03-05")},
        {FieldKind::Date, QStringLiteral("2024/12/31"), QStringLiteral("2024-12-31")},
        {FieldKind::Date, QStringLiteral(" 2024-03-05 "), QStringLiteral("2024-03-05")},
        {FieldKind::Date, QStringLiteral("2024-2-29"), QStringLiteral("2024-02-29")},
        {FieldKind::Date, QDate(2025, 1, 9), QStringLiteral("2025-01-09")},
        {FieldKind::Date, QStringLiteral("2023-2-29"), {}, true},
        {FieldKind::Date, QStringLiteral("明天"), {}, true},
        {FieldKind::Date, QStringLiteral("2024-13-01"), {}, true},
        {FieldKind::Date, QStringLiteral(""), {}},
        {FieldKind::Amount, QStringLiteral("12.5"), 12.5},
        {FieldKind::Amount, QStringLiteral("￥1,234.50"), 1234.5},
        {FieldKind::Amount, QStringLiteral("-￥20"), -20.0},
        {FieldKind::Amount, QStringLiteral("1.005"), 1.01},
        {FieldKind::Amount, QStringLiteral("2.675"), 2.68},
        {FieldKind::Amount, QStringLiteral("-0.125"), -0.13},
        {FieldKind::Amount, 0.1 + 0.2, 0.3},
        {FieldKind::Amount, 1.005, 1.01},
        {FieldKind::Amount, QStringLiteral("12元"), {}, true},
        {FieldKind::Amount, QStringLiteral("1,23"), {}, true},
        {FieldKind::Amount, QStringLiteral("abc"), {}, true},
        {FieldKind::Amount, QStringLiteral(""), {}},
        {FieldKind::DateTime, QStringLiteral("2024-3-5 8:07:09"), QStringLiteral("2024-03-05 08:07:09")},
        {FieldKind::DateTime, QStringLiteral("2024-3-5"), QStringLiteral("2024-03-05 00:00:00")},
        {FieldKind::DateTime, QStringLiteral("2024-3-5 25:00"), {}, true},
        {FieldKind::TimeOfDay, QStringLiteral("8:05"), QStringLiteral("08:05:00")},
        {FieldKind::TimeOfDay, QStringLiteral("下午"), {}, true},
        {FieldKind::WholeNumber, QStringLiteral("42"), qlonglong(42)},
        {FieldKind::WholeNumber, 7, qlonglong(7)},
        {FieldKind::WholeNumber, QStringLiteral("4.5"), {}, true},
        {FieldKind::YesNo, true, qlonglong(1)},
        {FieldKind::Text, QStringLiteral("现金"), QStringLiteral("现金")},
        {FieldKind::Text, 1234.5, QStringLiteral("1234.5")},
        {FieldKind::Text, QStringLiteral(""), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.given));
        if (c.refused) {
            try {
                StoredValue(c.kind, QStringLiteral("字段"), c.given);
                ADD_FAILURE() << "accepted";
            } catch (const DatabaseError& error) {
                // The message names the field and the value the user typed.
                EXPECT_TRUE(error.message().contains(QStringLiteral("“字段”")));
                EXPECT_TRUE(error.message().contains(c.given.toString()));
            }
            continue;
        }
        const QVariant stored = StoredValue(c.kind, QStringLiteral("字段"), c.given);
        if (!c.stored.isValid()) {
            EXPECT_TRUE(stored.isNull());
        } else if (c.stored.typeId() == QMetaType::Double) {
            EXPECT_DOUBLE_EQ(stored.toDouble(), c.stored.toDouble());
        } else {
            EXPECT_EQ(stored, c.stored);
        }
    }
}

TEST(StoredValues, ARefusalQuotesAtMostTheFirstFortyCharactersOfTheValue) {
    const struct {
        FieldKind kind;
        QString given;
        QString told;
    } cases[] = {
        {FieldKind::Amount, QString(20000, QLatin1Char('x')),
         QStringLiteral("“字段”的值“%1…”不是有效的金额。").arg(QString(40, QLatin1Char('x')))},
        {FieldKind::Date, QString(40, QChar(u'日')),
         QStringLiteral("“字段”的值“%1”不是有效的日期。").arg(QString(40, QChar(u'日')))},
        {FieldKind::Amount, QString(20000, QLatin1Char('9')),
         QStringLiteral("“字段”的值“%1…”太大，超出了能精确到分保存的范围（最大 70,368,744,177,664.00）。")
             .arg(QString(40, QLatin1Char('9')))},
        // A character outside the basic plane is never cut in half.
        {FieldKind::WholeNumber, QString(39, QLatin1Char('1')) + QStringLiteral("😀尾"),
         QStringLiteral("“字段”的值“%1…”不是整数。").arg(QString(39, QLatin1Char('1')))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told.toStdString());
        try {
            StoredValue(c.kind, QStringLiteral("字段"), c.given);
            ADD_FAILURE() << "accepted";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.message(), c.told);
        }
    }
}

TEST(StoredValues, TextHoldingANulCharacterIsRefusedForEveryKind) {
    const QString withNul = QStringLiteral("现\0金");
    for (FieldKind kind : {FieldKind::Text, FieldKind::Amount, FieldKind::Date, FieldKind::WholeNumber}) {
        SCOPED_TRACE(int(kind));
        try {
            StoredValue(kind, QStringLiteral("备注"), withNul);
            ADD_FAILURE() << "accepted";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("“备注”中有空字符（NUL）。"));
        }
    }
    EXPECT_EQ(StoredValue(FieldKind::Text, QStringLiteral("备注"), QStringLiteral("现金")),
              QStringLiteral("现金"));
}

TEST(ValueConversions, LeadingNumberReadsOnlyThePlainNumberAtTheStart) {
    const std::vector<std::pair<QString, double>> cases = {
        {QStringLiteral("1234.5"), 1234.5}, {QStringLiteral("1,234.5"), 1}, {QStringLiteral("￥12.0"), 0},
        {QStringLiteral(" 12.5元"), 12.5},  {QStringLiteral("-3"), -3},     {QStringLiteral(""), 0},
        {QStringLiteral("abc"), 0},         {QStringLiteral("1.2.3"), 1.2}, {QStringLiteral("-"), 0},
        {QStringLiteral(".5"), 0.5},        {QStringLiteral("+4"), 4},      {QStringLiteral("\t7"), 7},
        {QStringLiteral("-.5"), -0.5},      {QStringLiteral("￥12"), 0},    {QStringLiteral("１２"), 0},
        {QStringLiteral("- 3"), 0},         {QStringLiteral("12abc"), 12},
    };
    for (const auto& [text, number] : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(text), number) << text.toStdString();
}

// A minus sign U+2212, as an input method or a pasted figure gives it, reads as the hyphen does wherever
// a sign is read: each text below is read once as written and once with that sign in place of "-".
TEST(ValueConversions, TheMinusSignReadsAsTheHyphenWhereverASignIsRead) {
    const struct {
        const char* text;
        double leading;
        std::optional<double> amount;     // as an amount field stores it; none when refused
        std::optional<qlonglong> integer; // as a whole-number field stores it
        const char* laidOut = nullptr;    // by the pattern "0.00"; none: the text stays as it is
    } cases[] = {
        {"-3", -3, -3.0, qlonglong(-3), "-3.00"},   {" -12.5元", -12.5, std::nullopt, std::nullopt},
        {"-.5", -0.5, -0.5, std::nullopt, "-0.50"}, {" - 7 ", 0, -7.0, std::nullopt},
        {"-￥1,234.50", 0, -1234.5, std::nullopt},  {"￥-20", 0, -20.0, std::nullopt},
        {"--3", 0, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const QString hyphen = QString::fromUtf8(c.text);
        for (const QString& text : {hyphen, QString(hyphen).replace(QLatin1Char('-'), QChar(0x2212))}) {
            SCOPED_TRACE(text.toStdString());
            EXPECT_DOUBLE_EQ(LeadingNumber(text), c.leading);
            std::optional<double> amount;
            try {
                amount = StoredValue(FieldKind::Amount, QStringLiteral("金额"), text).toDouble();
            } catch (const DatabaseError&) {
            }
            EXPECT_EQ(amount, c.amount);
            std::optional<qlonglong> integer;
            try {
                integer = StoredValue(FieldKind::WholeNumber, QStringLiteral("序号"), text).toLongLong();
            } catch (const DatabaseError&) {
            }
            EXPECT_EQ(integer, c.integer);
            EXPECT_EQ(FormatNumberText(text, MoneyFormat::Plain2),
                      c.laidOut != nullptr ? QString::fromUtf8(c.laidOut) : text);
            EXPECT_EQ(IsPlainNumberText(text), c.laidOut != nullptr);
        }
    }
}

TEST(ValueConversions, FormatNumberTextLaysOutNumbersAndLeavesOtherTexts) {
    struct Case {
        QVariant value;
        QString pattern;
        QString text;
    };
    const std::vector<Case> cases = {
        {1234.5, QStringLiteral("￥##,###.0"), QStringLiteral("￥1,234.5")},
        {0, QStringLiteral("￥##,###.0"), QStringLiteral("￥.0")},
        {0.5, QStringLiteral("￥##,###.0"), QStringLiteral("￥.5")},
        {QStringLiteral("￥1,234.5"), MoneyFormat::Yuan2, QStringLiteral("￥1,234.5")},
        {1234.5, QStringLiteral("#,##0.00"), QStringLiteral("1,234.50")},
        {0, QStringLiteral("#,##0.00"), QStringLiteral("0.00")},
        {-200, QStringLiteral("#,##0.00"), QStringLiteral("-200.00")},
        {QStringLiteral("abc"), MoneyFormat::Yuan2, QStringLiteral("abc")},
        {QVariant(), MoneyFormat::Yuan2, QString()},
        {QStringLiteral(" 1234567.891 "), MoneyFormat::Yuan2, QStringLiteral("￥1,234,567.89")},
        {2.675, MoneyFormat::Plain2, QStringLiteral("2.68")},
        {-1234.56, MoneyFormat::Yuan1, QStringLiteral("-￥1,234.6")},
        {999.96, MoneyFormat::Yuan1, QStringLiteral("￥1,000.0")},
        {1234.5, QStringLiteral("￥##,##0.0元"), QStringLiteral("￥1,234.5元")},
        {12, MoneyFormat::Grouped2, QStringLiteral("12.00")},
        {-0.001, MoneyFormat::Plain2, QStringLiteral("0.00")},
        // Halves away from zero, for numbers and for texts alike, the texts as they read.
        {0.05, QStringLiteral("￥##,###.0"), QStringLiteral("￥.1")},
        {-0.05, QStringLiteral("#,##0.0"), QStringLiteral("-0.1")},
        {2.5, QStringLiteral("0"), QStringLiteral("3")},
        {-2.5, QStringLiteral("0"), QStringLiteral("-3")},
        {QStringLiteral("1.005"), MoneyFormat::Plain2, QStringLiteral("1.01")},
        {QStringLiteral("-1.005"), MoneyFormat::Plain2, QStringLiteral("-1.01")},
        {QStringLiteral("99.95"), QStringLiteral("0.0"), QStringLiteral("100.0")},
        {QStringLiteral("999999.95"), QStringLiteral("￥##,###.0"), QStringLiteral("￥1,000,000.0")},
        {QStringLiteral("0.0000000005"), QStringLiteral("0.000000000"), QStringLiteral("0.000000001")},
        {QStringLiteral("-0.04"), QStringLiteral("￥##,###.0"), QStringLiteral("￥.0")},
        {QStringLiteral("+5"), MoneyFormat::Plain2, QStringLiteral("5.00")},
        {QStringLiteral("007.5"), QStringLiteral("#,##0.00"), QStringLiteral("7.50")},
        {qlonglong(1234567), MoneyFormat::Yuan2, QStringLiteral("￥1,234,567.00")},
        {-1234567, QStringLiteral("#,###"), QStringLiteral("-1,234,567")},
        // Texts that are no plain number stay as they are.
        {QStringLiteral("１２"), MoneyFormat::Yuan2, QStringLiteral("１２")},
        {QStringLiteral("1e5"), MoneyFormat::Yuan2, QStringLiteral("1e5")},
        {QStringLiteral("1,234"), MoneyFormat::Yuan2, QStringLiteral("1,234")},
        {QStringLiteral("."), MoneyFormat::Yuan2, QStringLiteral(".")},
        {QStringLiteral("1.2.3"), MoneyFormat::Yuan2, QStringLiteral("1.2.3")},
        {QStringLiteral("--1"), MoneyFormat::Yuan2, QStringLiteral("--1")},
        {QStringLiteral(""), MoneyFormat::Yuan2, QStringLiteral("")},
        {QStringLiteral("inf"), MoneyFormat::Yuan2, QStringLiteral("inf")},
        // A figure no number can hold reads as what it is, never as a 0 that looks counted.
        {std::numeric_limits<double>::infinity(), MoneyFormat::Yuan2, QStringLiteral("inf")},
        {-std::numeric_limits<double>::infinity(), MoneyFormat::Grouped2, QStringLiteral("-inf")},
        {std::numeric_limits<double>::quiet_NaN(), MoneyFormat::Yuan2, UncountedFigureText},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumberText(c.value, c.pattern), c.text)
            << c.value.toString().toStdString() << " " << c.pattern.toStdString();
}

// One-decimal money rounds the decimal the amount stands for, half away from zero, at every size an
// amount can have: a double's own binary digits lie below the half for many of them.
TEST(ValueConversions, MoneyRoundsInDecimalAtEveryHeldMagnitude) {
    struct Case {
        double value;
        QString pattern;
        const char* text;
    };
    const Case cases[] = {
        {9999999.95, MoneyFormat::Yuan1, "￥10,000,000.0"},
        {-9999999.95, MoneyFormat::Yuan1, "-￥10,000,000.0"},
        {8388608.05, MoneyFormat::Yuan1, "￥8,388,608.1"},
        {8388607.95, MoneyFormat::Yuan1, "￥8,388,608.0"},
        {8388608.04, MoneyFormat::Yuan1, "￥8,388,608.0"},
        {0.05, MoneyFormat::Yuan1, "￥0.1"},
        {-0.05, MoneyFormat::Yuan1, "-￥0.1"},
        {0.04, MoneyFormat::Yuan1, "￥0.0"},
        {9999999.95, QStringLiteral("￥#,###.0元"), "￥10,000,000.0元"},
        {123456789012.45, MoneyFormat::Yuan1, "￥123,456,789,012.5"},
        {70368744177663.95, MoneyFormat::Yuan1, "￥70,368,744,177,664.0"},
        {70368744177663.94, MoneyFormat::Yuan1, "￥70,368,744,177,663.9"},
        {-70368744177663.95, MoneyFormat::Yuan1, "-￥70,368,744,177,664.0"},
        {70368744177663.99, MoneyFormat::Yuan2, "￥70,368,744,177,663.99"},
        {70368744177664.0, MoneyFormat::Yuan2, "￥70,368,744,177,664.00"},
        {12345678901234.05, MoneyFormat::Grouped2, "12,345,678,901,234.05"},
        // Off the cent by 23/512 yuan: shown as the cent it counts as, not at fifteen digits.
        {12345678901234.0 + 23.0 / 512, MoneyFormat::Yuan2, "￥12,345,678,901,234.05"},
        // Past 2^46 the doubles lie more than a cent apart: each is the decimal it is, to the cent.
        {100000000000000.5, MoneyFormat::Yuan2, "￥100,000,000,000,000.50"},
        {-100000000000000.5, MoneyFormat::Yuan2, "-￥100,000,000,000,000.50"},
        {100000000000000.125, MoneyFormat::Yuan2, "￥100,000,000,000,000.13"},
        {100000000000000.09375, MoneyFormat::Yuan2, "￥100,000,000,000,000.09"},
        {70368744177664.5, MoneyFormat::Yuan1, "￥70,368,744,177,664.5"},
        {9007199254740991.0, MoneyFormat::Yuan2, "￥9,007,199,254,740,991.00"},
        {123456789012345678.0, MoneyFormat::Grouped2, "123,456,789,012,345,680.00"},
        // Sums taken in binary: their noise lies just under or over the half they stand for.
        {0.1 + 0.35, MoneyFormat::Yuan1, "￥0.5"},
        {9999999.9 + 0.05, MoneyFormat::Yuan1, "￥10,000,000.0"},
        {4.35 + 0.3, MoneyFormat::Yuan1, "￥4.7"},
        // Not money: a value with more decimals keeps them until it is rounded.
        {0.00000000125, QStringLiteral("0.0000000000"), "0.0000000013"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumberText(c.value, c.pattern), QString::fromUtf8(c.text))
            << QString::number(c.value, 'f', 4).toStdString() << " " << c.pattern.toStdString();

    // Every half a tenth at magnitudes from one yuan to 2^46, as their cents are held, rounds up and
    // the cent below it down.
    const auto grouped = [](qint64 whole) {
        QString digits = QString::number(whole);
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, QLatin1Char(','));
        return digits;
    };
    for (int power = 0; power <= 46; ++power) {
        for (const qint64 yuan : {(qint64(1) << power) - 1, qint64(1) << power, (qint64(1) << power) + 7}) {
            if (yuan < 0 || yuan * 100 + 95 > LargestAmountCents) continue;
            for (int tenth = 0; tenth <= 9; ++tenth) {
                const qint64 half = yuan * 100 + tenth * 10 + 5;
                for (const qint64 cents : {half, half - 1}) {
                    const qint64 tenths = (cents + 5) / 10;
                    const QString expected =
                        QStringLiteral("￥%1.%2").arg(grouped(tenths / 10)).arg(tenths % 10);
                    ASSERT_EQ(FormatNumberText(CentsToAmount(cents), MoneyFormat::Yuan1), expected) << cents;
                    // A negative amount that rounds to nothing shows no sign.
                    ASSERT_EQ(FormatNumberText(CentsToAmount(-cents), MoneyFormat::Yuan1),
                              tenths == 0 ? expected : QString(QLatin1Char('-') + expected))
                        << -cents;
                }
            }
        }
    }
}

TEST(ValueConversions, ValueTextWritesPlainDecimals) {
    EXPECT_EQ(ValueText(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(ValueText(qlonglong(300)), QStringLiteral("300"));
    EXPECT_EQ(ValueText(0.1 + 0.2), QStringLiteral("0.3"));
    EXPECT_EQ(ValueText(-20.5), QStringLiteral("-20.5"));
    EXPECT_EQ(ValueText(123456789012.34), QStringLiteral("123456789012.34"));
    EXPECT_EQ(ValueText(QVariant()), QString());
    EXPECT_EQ(ValueText(QStringLiteral("备注")), QStringLiteral("备注"));
    EXPECT_EQ(ValueText(-0.0), QStringLiteral("0"));
    EXPECT_EQ(ValueText(0.001), QStringLiteral("0.001"));
    EXPECT_EQ(ValueText(9999999999999.99), QStringLiteral("9999999999999.99"));
    EXPECT_EQ(ValueText(12345678901234.5), QStringLiteral("12345678901234.5"));
    EXPECT_EQ(ValueText(12345678901234.567), QStringLiteral("12345678901234.57"));
    // Past 2^46 yuan every digit of the double, which no shorter text stands for alone.
    EXPECT_EQ(ValueText(100000000000000.5), QStringLiteral("100000000000000.5"));
    EXPECT_EQ(ValueText(-123456789012345.671875), QStringLiteral("-123456789012345.671875"));
    EXPECT_EQ(ValueText(9007199254740991.0), QStringLiteral("9007199254740991"));
}

// Every amount in cents reads as the user wrote it, whatever its size or sign, up to the largest a
// record holds to the cent.
TEST(ValueConversions, ValueTextWritesEveryCentAmountAsItsDecimal) {
    const auto expectDecimal = [](qint64 amount) {
        const qint64 whole = std::abs(amount);
        QString expected = QString::number(whole / 100);
        if (whole % 100 != 0) {
            expected += QStringLiteral(".%1").arg(whole % 100, 2, 10, QLatin1Char('0'));
            if (expected.endsWith(QLatin1Char('0'))) expected.chop(1);
        }
        if (amount < 0) expected.prepend(QLatin1Char('-'));
        ASSERT_EQ(ValueText(double(amount) / 100), expected) << amount;
    };
    for (qint64 cents = -2000003; cents <= 2000003; cents += 11)
        for (const qint64 scale : {qint64(1), qint64(1000003)})
            expectDecimal(cents * scale);
    // From 10^13 yuan on the cents take a sixteenth digit.
    for (const qint64 from : {qint64(1000000000000000) - 3000, LargestAmountCents - 3000})
        for (qint64 cents = from; cents <= from + 3000; ++cents) {
            expectDecimal(cents);
            expectDecimal(-cents);
        }
}

// A list rounds an amount's text to the cent, and lands on the cent every figure counts the amount as,
// at every magnitude up to the largest: 12,345,678,901,234 and 23/512 yuan is held as a double whose
// shortest decimal is …234.045, counted as …234.05; written with fifteen digits it read …234.04.
TEST(ValueConversions, ValueTextOfAnAmountOffTheCentRoundsToTheCentItCountsAs) {
    EXPECT_EQ(ValueText(12345678901234.0 + 23.0 / 512), QStringLiteral("12345678901234.045"));
    QRandomGenerator random(512);
    for (int i = 0; i < 20000; ++i) {
        // Every magnitude from a cent to the largest amount, off the cent by a random share of it.
        const qint64 limit = std::min(qint64(1) << (1 + i % 53), LargestAmountCents);
        const double cents = double(random.bounded(quint64(limit))) + random.generateDouble();
        double amount = cents / 100;
        if (i % 2 == 1) amount = -amount;
        if (std::fabs(amount) > CentsToAmount(LargestAmountCents)) continue;
        ASSERT_EQ(ParseAmountCents(ValueText(amount)), AmountCents(amount))
            << ValueText(amount).toStdString();
    }
}

TEST(ValueConversions, MonthKeyHasATwoDigitMonth) {
    EXPECT_EQ(MonthKey(QDate(2025, 1, 10)), QStringLiteral("2025-01"));
    EXPECT_EQ(MonthKey(QDate(2025, 10, 1)), QStringLiteral("2025-10"));
}

TEST(ValueConversions, MonthToDateRangeRunsFromTheFirstToTodayWithoutLeadingZeros) {
    struct RangeCase {
        QDate today;
        const char* from;
        const char* to;
    };
    const std::vector<RangeCase> cases = {
        {QDate(2026, 3, 5), "2026-3-1", "2026-3-5"},      {QDate(2026, 3, 1), "2026-3-1", "2026-3-1"},
        {QDate(2024, 2, 29), "2024-2-1", "2024-2-29"},    {QDate(2023, 2, 28), "2023-2-1", "2023-2-28"},
        {QDate(2026, 12, 31), "2026-12-1", "2026-12-31"}, {QDate(2027, 1, 9), "2027-1-1", "2027-1-9"},
        {QDate(2025, 10, 10), "2025-10-1", "2025-10-10"},
    };
    for (const auto& c : cases) {
        const DateRangeTexts range = MonthToDateRange(c.today);
        EXPECT_EQ(range.from.toStdString(), c.from) << c.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(range.to.toStdString(), c.to) << c.today.toString(Qt::ISODate).toStdString();
    }
    const FrozenClock clock(QDateTime(QDate(2024, 2, 29), QTime(23, 59)));
    EXPECT_EQ(MonthToDateRange().from, QStringLiteral("2024-2-1"));
    EXPECT_EQ(MonthToDateRange().to, QStringLiteral("2024-2-29"));
}

TEST(ValueConversions, ReportPeriodWritesBothDaysInTheStoredFormOrNamesTheBoxThatNamesNoDay) {
    struct PeriodCase {
        const char* from;
        const char* to;
        const char* expected; // "from..to", or the refusal
    };
    const std::vector<PeriodCase> cases = {
        {"2012-3-5", "2012-3-10", "2012-03-05..2012-03-10"},
        {"2026/12/1", " 2026.12.31 ", "2026-12-01..2026-12-31"},
        // A from-date after the to-date is kept as given: the range holds no day.
        {"2026-12-15", "2026-12-1", "2026-12-15..2026-12-01"},
        {"2024-2-29 10:30", "2024-02-29", "2024-02-29..2024-02-29"},
        {"", "2026-12-1", "开始日期不是有效的日期。"},
        {"2026-2-30", "2026-3-1", "开始日期不是有效的日期。"},
        {"20261201", "2026-12-1", "开始日期不是有效的日期。"},
        {"2026-12-1", "", "结束日期不是有效的日期。"},
        {"2026-12-1", "2026-13-1", "结束日期不是有效的日期。"},
        {"2026-12-1", "今天", "结束日期不是有效的日期。"},
    };
    for (const PeriodCase& c : cases) {
        const auto reading = ReadReportPeriod(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        const ReportPeriod* period = std::get_if<ReportPeriod>(&reading);
        const QString got =
            period ? period->from + QStringLiteral("..") + period->to : std::get<QString>(reading);
        EXPECT_EQ(got, QString::fromUtf8(c.expected)) << c.from << " / " << c.to;
    }
}

TEST(ValueConversions, AccountBalanceCountsEmptyAsZeroAndSubtractsExpenses) {
    EXPECT_EQ(AccountBalance(100.0, 50.0, 30.0, -20.0, QVariant(), 5.5).cents(), 10550);
    EXPECT_EQ(AccountBalance(QVariant(), QVariant(), 10.0, QVariant(), QVariant(), QVariant()).cents(),
              -1000);
}

TEST(StoredValues, AnAmountNotHeldToTheCentIsRefusedAndNeverStoredInAnotherForm) {
    const struct {
        QVariant given;
        // The cents stored; none when refused.
        std::optional<qint64> cents;
        // How the refusal names the amount.
        const char* shown = "";
    } cases[] = {
        {QStringLiteral("70,368,744,177,664.00"), LargestAmountCents},
        {QStringLiteral("-70368744177664"), -LargestAmountCents},
        {QStringLiteral("70368744177663.99"), LargestAmountCents - 1},
        {QStringLiteral("35184372088831.07"), Q_INT64_C(3518437208883107)},
        {70368744177663.99, LargestAmountCents - 1},
        {QStringLiteral("70368744177664.01"), std::nullopt, "70368744177664.01"},
        {QStringLiteral("90,071,992,547,409.93"), std::nullopt, "90,071,992,547,409.93"},
        {QStringLiteral("-￥100000000000000"), std::nullopt, "-￥100000000000000"},
        {QStringLiteral("123456789012345678901234567890"), std::nullopt, "123456789012345678901234567890"},
        // Computed amounts: past about 9.2e16 the cents overflowed and 0 was stored.
        {1e17, std::nullopt, "100000000000000000"},
        {9.3e16, std::nullopt, "93000000000000000"},
        {-1e17, std::nullopt, "-100000000000000000"},
        {7.1e13, std::nullopt, "71000000000000"},
        {1e300, std::nullopt, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.given));
        if (c.cents) {
            const QVariant stored = StoredValue(FieldKind::Amount, QStringLiteral("金额"), c.given);
            // What comes back is exactly the cents that were meant.
            EXPECT_EQ(stored.toDouble(), CentsToAmount(*c.cents));
            EXPECT_EQ(AmountCents(stored.toDouble()), c.cents);
            continue;
        }
        try {
            const QVariant stored = StoredValue(FieldKind::Amount, QStringLiteral("金额"), c.given);
            ADD_FAILURE() << "stored as " << stored.toString().toStdString();
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("“金额”")));
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.shown)))
                << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QStringLiteral("超出了能精确到分保存的范围")))
                << error.message().toStdString();
        }
    }

    // Rounding a computed amount for storage never gives a stand-in either.
    for (double amount : {1e17, -9.3e16, 7.1e13, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(amount);
        EXPECT_FALSE(AmountCents(amount).has_value());
        EXPECT_THROW(RoundToCents(amount), DatabaseError);
    }
    EXPECT_EQ(RoundToCents(-2.675), -268);
    EXPECT_THROW(
        StoredValue(FieldKind::Amount, QStringLiteral("金额"), std::numeric_limits<double>::infinity()),
        DatabaseError);
}

TEST(StoredValues, RoundToCentsRoundsTheDecimalTheDoubleStandsForHalfAwayFromZero) {
    const struct {
        double value;
        qint64 cents;
    } cases[] = {
        // Held a hair below the half cent in binary, read as the half cent they are written as.
        {1.005, 101},
        {2.675, 268},
        {-2.675, -268},
        {123456.785, 12345679},
        {-123456.785, -12345679},
        // The neighbouring doubles below them are no half cent.
        {std::nextafter(1.005, 0.0), 100},
        {std::nextafter(123456.785, 0.0), 12345678},
        // Exact halves in binary.
        {0.125, 13},
        {-0.125, -13},
        {0.1 + 0.2, 30},
        {-0.004, 0},
        {-0.005, -1},
        // Past 2^23 a billionth no longer tells a double's neighbours apart; the decimal still does.
        {8388608.005, 838860801},
        {9999999.995, 1000000000},
        {std::nextafter(9999999.995, 0.0), 999999999},
        {-9999999.995, -1000000000},
        // Near 2^46 the doubles lie less than a cent apart.
        {35184372088831.07, Q_INT64_C(3518437208883107)},
        {35184372088831.075, Q_INT64_C(3518437208883107)},
        {17592186044415.995, Q_INT64_C(1759218604441599)},
        {70368744177663.99, LargestAmountCents - 1},
        {-70368744177663.99, -(LargestAmountCents - 1)},
        {70368744177664.0, LargestAmountCents},
        {-70368744177664.0, -LargestAmountCents},
        {0.0, 0},
        {1e-300, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::number(c.value, 'g', 17).toStdString());
        EXPECT_EQ(RoundToCents(c.value), c.cents);
        EXPECT_EQ(AmountCents(c.value), c.cents);
    }
    // The next double past the largest amount is beyond it.
    EXPECT_THROW(RoundToCents(std::nextafter(70368744177664.0, 1e300)), DatabaseError);
    EXPECT_THROW(RoundToCents(-std::nextafter(70368744177664.0, 1e300)), DatabaseError);

    // Whole cents, half cents and their neighbouring doubles at every magnitude up to 2^46, against
    // the shortest decimal as Qt writes it.
    QRandomGenerator random(46);
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + int(random.bounded(16));
        const double scale = std::pow(10.0, digits - 1);
        const qint64 halfCents = qint64(random.generateDouble() * scale * 2) * (i % 3 == 0 ? 1 : 2) + 1;
        double value = double(halfCents) / 200.0;
        if (value > 70368744177663.0) continue;
        if (i % 5 == 1) value = std::nextafter(value, 0.0);
        if (i % 5 == 2) value = std::nextafter(value, 1e300);
        if (i % 2 == 1) value = -value;
        SCOPED_TRACE(QString::number(value, 'g', 17).toStdString());
        EXPECT_EQ(RoundToCents(value), centsOfShortestDecimal(value));
    }
}
