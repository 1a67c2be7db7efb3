#include "services/DatePickerTargets.h"
#include "services/GridStandIn.h"
#include "services/ListModeTargets.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The two registries write and tell their current code under the names their pop-ups use.
bool Write(DatePickerTargets& targets, const QString& pick) {
    return targets.WritePickedDate(pick);
}
bool Write(ListModeTargets& targets, const QString& pick) {
    return targets.WriteChoice(pick);
}
qint16 Current(const DatePickerTargets& targets) {
    return targets.Code();
}
qint16 Current(const ListModeTargets& targets) {
    return targets.Mode();
}
int LastCode(const DatePickerTargets&) {
    return DatePickerTargets::LastCode;
}
int LastCode(const ListModeTargets&) {
    return ListModeTargets::LastMode;
}

template <typename Registry> class PopupTargetRules : public ::testing::Test {
protected:
    QWidget window;
    Registry targets;
};

using Registries = ::testing::Types<DatePickerTargets, ListModeTargets>;
TYPED_TEST_SUITE(PopupTargetRules, Registries);

} // namespace

TYPED_TEST(PopupTargetRules, ABoxTakesThePickOnlyWhileItIsOpenToTypingAndWhileItLasts) {
    auto& targets = this->targets;
    auto* box = new QLineEdit(&this->window);
    targets.RegisterBox(2, box);
    targets.Set(2);
    EXPECT_TRUE(Write(targets, QStringLiteral("2026-12-9")));
    EXPECT_EQ(box->text(), QStringLiteral("2026-12-9"));

    box->setEnabled(false);
    EXPECT_FALSE(Write(targets, QStringLiteral("2026-12-10")));
    EXPECT_EQ(box->text(), QStringLiteral("2026-12-9"));

    delete box;
    EXPECT_EQ(targets.Box(2), nullptr);
    EXPECT_FALSE(Write(targets, QStringLiteral("2026-12-11")));
}

TYPED_TEST(PopupTargetRules, CodesOutsideTheTableOrWithoutARegistrationTakeNothing) {
    auto& targets = this->targets;
    auto* box = new QLineEdit(&this->window);
    const int last = LastCode(targets);
    for (const int code : {-1, 0, last + 1}) {
        targets.RegisterBox(code, box);
        EXPECT_EQ(targets.Box(code), nullptr) << code;
        targets.Set(static_cast<qint16>(code));
        // The code outlives its pop-up even when it names nothing.
        EXPECT_EQ(Current(targets), code);
        EXPECT_FALSE(Write(targets, QStringLiteral("x"))) << code;
    }
    targets.RegisterBox(last, box);
    targets.Set(static_cast<qint16>(last - 1));
    EXPECT_FALSE(Write(targets, QStringLiteral("x")));
    targets.Unregister(last);
    targets.Set(static_cast<qint16>(last));
    EXPECT_FALSE(Write(targets, QStringLiteral("x")));
    EXPECT_EQ(box->text(), QString());
}

TYPED_TEST(PopupTargetRules,
           AGridTakesThePickInTheCellCurrentWhenTheCodeWasSetUntilAnotherControlReplacesIt) {
    auto& targets = this->targets;
    auto* grid = new GridStandIn(&this->window);
    targets.RegisterGrid(5, grid);
    grid->setCurrentCell(2, 4);
    targets.Set(5);
    grid->setCurrentCell(0, 1);
    EXPECT_TRUE(Write(targets, QStringLiteral("现金")));
    EXPECT_EQ(grid->filledCells(), QStringList{QStringLiteral("2,4 现金")});

    auto* box = new QLineEdit(&this->window);
    targets.RegisterBox(5, box);
    EXPECT_EQ(targets.Grid(5), nullptr);
    targets.Set(5);
    EXPECT_TRUE(Write(targets, QStringLiteral("银行卡")));
    EXPECT_EQ(box->text(), QStringLiteral("银行卡"));
    EXPECT_EQ(grid->filledCells(), QStringList{QStringLiteral("2,4 现金")});
}

TEST(PopupTargetRules, ADateButtonsAnchorIsItsBoxUnlessGivenAndGoesWithTheBox) {
    QWidget window;
    DatePickerTargets targets;
    auto* box = new QLineEdit(&window);
    auto* frame = new QWidget(&window);
    targets.RegisterBox(19, box);
    targets.RegisterBox(20, box, frame);
    EXPECT_EQ(targets.Anchor(19), box);
    EXPECT_EQ(targets.Anchor(20), frame);
    delete box;
    EXPECT_EQ(targets.Anchor(20), nullptr);
}

TEST(PopupTargetRules, AModesOwnStepRunsOnlyAfterAChoiceItsBoxTook) {
    QWidget window;
    ListModeTargets targets;
    auto* box = new QLineEdit(&window);
    int steps = 0;
    targets.RegisterBox(2, box, [&] { ++steps; });
    targets.Set(2);
    box->setEnabled(false);
    EXPECT_FALSE(targets.WriteChoice(QStringLiteral("工资")));
    EXPECT_EQ(steps, 0);
    box->setEnabled(true);
    EXPECT_TRUE(targets.WriteChoice(QStringLiteral("工资")));
    EXPECT_EQ(steps, 1);
}
