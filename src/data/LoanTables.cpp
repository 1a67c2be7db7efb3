/*
 * Builds each of the two table sets once, on first use, and hands every caller a reference to that
 * same static object, so borrowing and lending differ only by which set is passed.
 */
#include "data/LoanTables.h"

const LoanTables& BorrowingTables() {
    static const LoanTables tables{BorrowingTable(), BorrowingRepaymentTable(), AccountBooking::LoanBorrowed,
                                   AccountBooking::RepaymentMade};
    return tables;
}

const LoanTables& LendingTables() {
    static const LoanTables tables{LendingTable(), LendingRepaymentTable(), AccountBooking::LoanLent,
                                   AccountBooking::RepaymentReceived};
    return tables;
}
