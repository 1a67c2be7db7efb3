#include "data/AccountTotal.h"

#include "data/ProgramSchema.h"

QString AccountTotalField(AccountTotal total) {
    // The five totals follow one another in the table in the order of AccountTotal.
    return AccountTable().field(AccountIncomeField + int(total));
}

const QStringList& AccountFields() {
    static const QStringList fields = AccountTable().fieldNames();
    return fields;
}
