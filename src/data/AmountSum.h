#pragma once

#include <QtGlobal>

// A sum of amounts taken in whole cents, so that however many amounts it adds, it is exactly the
// decimal their cents make: added as doubles, 65 amounts of 7.45 come to 484.2499999999995, which a
// total shown to the tenth would round down. An amount off the cent counts rounded to it, as every
// stored amount is. An amount no count of cents can hold (beyond 2^46 yuan, or no finite number)
// leaves nothing exact to keep, and the sum goes on in doubles from there.
class AmountSum {
public:
    void add(double amount);
    double value() const;

private:
    qint64 cents_ = 0;
    bool exact_ = true;
    double inexact_ = 0;
};
