#include "data/AmountCentsSql.h"

#include "data/DatabaseError.h"
#include "data/LeadingNumber.h"
#include "data/MoneyText.h"

#include <sqlite3.h>

namespace {

// A sum calls it once for every record it adds, so an amount of a number kind goes to the rounding as
// it is, without a text or a variant in between; it is what AmountValue reads from each kind.
void amountCents(sqlite3_context* context, int, sqlite3_value** arguments) {
    sqlite3_value* amount = arguments[0];
    double value = 0;
    switch (sqlite3_value_type(amount)) {
    case SQLITE_NULL:
        sqlite3_result_null(context);
        return;
    case SQLITE_INTEGER:
        value = double(sqlite3_value_int64(amount));
        break;
    case SQLITE_FLOAT:
        value = sqlite3_value_double(amount);
        break;
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(amount));
        value = LeadingNumber(QString::fromUtf8(text, sqlite3_value_bytes(amount)));
    }
    }
    if (const auto cents = AmountCents(value))
        sqlite3_result_int64(context, *cents);
    else
        sqlite3_result_double(context, value * 100);
}

} // namespace

void AddAmountCentsFunction(sqlite3* db) {
    const int code =
        sqlite3_create_function_v2(db, "cents", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                   nullptr, amountCents, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        throw DatabaseError(
            QStringLiteral("无法准备金额的计算（%1）。").arg(QString::fromUtf8(sqlite3_errstr(code))));
}

QString AmountCentsSql(const QString& field) {
    return QStringLiteral("cents(%1)").arg(field);
}

QString AmountSumSql(const QString& field) {
    return QStringLiteral("sum(%1) / 100.0").arg(AmountCentsSql(field));
}
