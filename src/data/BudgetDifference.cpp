#include "data/BudgetDifference.h"

#include "data/MoneyText.h"
#include "data/ValueText.h"

namespace {

// A figure too large for cents is worked as it reads.
QString plainDifference(double spending, double budget) {
    const std::optional<qint64> spent = AmountCents(spending);
    const std::optional<qint64> budgeted = AmountCents(budget);
    if (!spent || !budgeted) return ValueText(spending - budget);
    return ValueText(CentsToAmount(*spent - *budgeted));
}

} // namespace

QString BudgetDifference(const QString& spending, const QString& budget) {
    return plainDifference(FigureTextValue(spending), FigureTextValue(budget));
}
