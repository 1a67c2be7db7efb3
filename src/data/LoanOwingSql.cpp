/*
 * Builds the owed-cents SQL: coalesce takes the remainder's cents, and the amount's cents only
 * where those are null.
 */
#include "data/LoanOwingSql.h"

#include "data/AmountCentsSql.h"
#include "data/ProgramSchema.h"

QString LoanOwingCentsSql(const SchemaTable& loans) {
    return QStringLiteral("coalesce(%1, %2)")
        .arg(AmountCentsSql(loans.field(LoanRemainderField)), AmountCentsSql(loans.field(LoanAmountField)));
}
