#pragma once

#include "data/AccountBookingRules.h"
#include "data/ProgramSchema.h"

// What tells money borrowed from money lent in the tables: the loans, their repayments, and what
// storing each books to its account.
struct LoanTables {
    const SchemaTable& loans;
    const SchemaTable& repayments;
    AccountBooking loanBooking;
    AccountBooking repaymentBooking;
};

const LoanTables& BorrowingTables();
const LoanTables& LendingTables();
