#include "data/AmountCentsSql.h"

#include "data/AmountSum.h"
#include "data/CountedAmount.h"
#include "data/DatabaseError.h"
#include "data/MoneyText.h"
#include "data/NumericValue.h"
#include "data/ValueText.h"

#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace {

void resultUncounted(sqlite3_context* context) {
    const QByteArray text = UncountedFigureText.toUtf8();
    sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// A sum calls it once for every record it adds, so an amount of a number kind goes to the rule as it
// is, without a text or a variant in between.
void amountCents(sqlite3_context* context, int, sqlite3_value** arguments) {
    sqlite3_value* amount = arguments[0];
    CountedAmount counted;
    switch (sqlite3_value_type(amount)) {
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
        counted = CountStoredWhole(sqlite3_value_int64(amount));
        break;
    case SQLITE_FLOAT:
        counted = CountStoredNumber(sqlite3_value_double(amount));
        break;
    default: {
        // A blob's bytes are read as text, as SQLite's own conversion to a number reads them.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(amount));
        counted = CountStoredText(QString::fromUtf8(text, sqlite3_value_bytes(amount)));
    }
    }
    switch (counted.kind) {
    case CountedAmount::Kind::Nothing:
        sqlite3_result_null(context);
        return;
    case CountedAmount::Kind::Cents:
        sqlite3_result_int64(context, counted.cents);
        return;
    case CountedAmount::Kind::Beyond:
        sqlite3_result_double(context, counted.beyond * 100);
        return;
    case CountedAmount::Kind::Uncounted:
        // SQLite would read a result that is no number as no value, which a sum leaves out.
        resultUncounted(context);
        return;
    }
}

// Whether the value is the text of a sum that can't be counted.
bool isUncounted(sqlite3_value* value) {
    if (sqlite3_value_type(value) != SQLITE_TEXT) return false;
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value)) == UncountedFigureText;
}

// What centsum() has added so far. SQLite hands it over zeroed: nothing added, exact.
struct CentsSumState {
    qint64 cents;
    long double beyond;
    bool any;
    bool pastWholeCents;
};

// sum() stops with "integer overflow" where whole cents run out, which would take every figure of a
// page with it: this one goes on in floating point from there.
void centsSumStep(sqlite3_context* context, int, sqlite3_value** arguments) {
    auto* state = static_cast<CentsSumState*>(sqlite3_aggregate_context(context, sizeof(CentsSumState)));
    if (state == nullptr) {
        sqlite3_result_error_nomem(context);
        return;
    }
    sqlite3_value* value = arguments[0];
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL) return;
    state->any = true;
    // Sums of sums: one that can't be counted leaves the whole so.
    const long double uncounted = std::numeric_limits<long double>::quiet_NaN();
    qint64 sum = 0;
    if (!state->pastWholeCents && type == SQLITE_INTEGER &&
        !__builtin_add_overflow(state->cents, sqlite3_value_int64(value), &sum)) {
        state->cents = sum;
        return;
    }
    if (!state->pastWholeCents) {
        state->pastWholeCents = true;
        state->beyond = static_cast<long double>(state->cents);
    }
    state->beyond += type == SQLITE_INTEGER ? static_cast<long double>(sqlite3_value_int64(value))
                     : isUncounted(value)   ? uncounted
                                            : static_cast<long double>(sqlite3_value_double(value));
}

// SQLite gives no value for a floating-point result that is no number, which would read as a sum of
// nothing: such a sum gives the text a figure that can't be counted reads.
void resultOfSum(sqlite3_context* context, double sum) {
    if (std::isnan(sum))
        resultUncounted(context);
    else
        sqlite3_result_double(context, sum);
}

void centsSumFinal(sqlite3_context* context) {
    auto* state = static_cast<CentsSumState*>(sqlite3_aggregate_context(context, 0));
    if (state == nullptr || !state->any)
        sqlite3_result_null(context);
    else if (state->pastWholeCents)
        resultOfSum(context, static_cast<double>(state->beyond));
    else
        sqlite3_result_int64(context, state->cents);
}

// yuan(cents): a sum of whole cents in yuan as the plain decimal text of every cent ("1234.5", "300"),
// so that no floating-point number stands between the cents and the figure shown; a sum past whole cents
// as the floating-point number it is; no value stays none, and a sum that can't be counted stays so,
// where dividing its text would read 0.
void centsInYuan(sqlite3_context* context, int, sqlite3_value** arguments) {
    sqlite3_value* cents = arguments[0];
    if (sqlite3_value_type(cents) == SQLITE_NULL) {
        sqlite3_result_null(context);
    } else if (isUncounted(cents)) {
        sqlite3_result_value(context, cents);
    } else if (sqlite3_value_type(cents) == SQLITE_INTEGER) {
        const QByteArray text = AmountSum::OfCents(qint64(sqlite3_value_int64(cents))).plainText().toUtf8();
        sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    } else {
        resultOfSum(context, sqlite3_value_double(cents) / 100);
    }
}

void refuseFunction(int code) {
    if (code != SQLITE_OK)
        throw DatabaseError(
            QStringLiteral("无法准备金额的计算（%1）。").arg(QString::fromUtf8(sqlite3_errstr(code))));
}

} // namespace

void AddAmountCentsFunction(sqlite3* db) {
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    refuseFunction(
        sqlite3_create_function_v2(db, "cents", 1, flags, nullptr, amountCents, nullptr, nullptr, nullptr));
    refuseFunction(sqlite3_create_function_v2(db, "centsum", 1, flags, nullptr, nullptr, centsSumStep,
                                              centsSumFinal, nullptr));
    refuseFunction(
        sqlite3_create_function_v2(db, "yuan", 1, flags, nullptr, centsInYuan, nullptr, nullptr, nullptr));
}

std::optional<double> SumValue(const QVariant& sum) {
    if (sum.isNull()) return std::nullopt;
    if (IsNumericValue(sum)) return sum.toDouble();
    const QString text = sum.toString();
    if (text == UncountedFigureText) return std::numeric_limits<double>::quiet_NaN();
    return text.toDouble();
}

QString AmountCentsSql(const QString& field) {
    return QStringLiteral("cents(%1)").arg(field);
}

QString CentsSumSql(const QString& cents) {
    return QStringLiteral("centsum(%1)").arg(cents);
}

QString CentsInYuanSql(const QString& cents) {
    return QStringLiteral("yuan(%1)").arg(cents);
}

QString AmountSumSql(const QString& field) {
    return CentsInYuanSql(CentsSumSql(AmountCentsSql(field)));
}
