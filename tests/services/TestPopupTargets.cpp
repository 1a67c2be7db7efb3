/*
 * Typed tests run the same registration rules against both pop-up target registries, the date
 * picker's and the list mode's, through small overloads that give them one shared vocabulary of
 * Write, Current and LastCode. Each test registers a box or a grid under a code and calls Set as
 * the pop-up does when it opens. It then changes the controls meanwhile and checks whether a write
 * lands, and where. The grid cases use a real GridControl filled by FillFourRows, so that changes
 * to the rows between Set and Write can be seen. ScriptedMessages catches the message shown when a
 * pick is refused. Two plain tests cover what only one of the registries has: the date anchor and
 * the list mode's own step.
 */
#include "platform/GridControl.h"
#include "services/DatePickerTargets.h"
#include "services/GridControlTarget.h"
#include "services/GridRoutines.h"
#include "services/GridStandIn.h"
#include "services/ListModeTargets.h"
#include "support/PrintQString.h"
#include "support/ScriptedMessages.h"

#include <QLineEdit>
#include <QWidget>
#include <functional>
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
// The argument only picks the overload; the value is a static constant of the registry type, the
// highest code its table accepts, so that LastCode + 1 is the first code outside it.
int LastCode(const DatePickerTargets&) {
    return DatePickerTargets::LastCode;
}
int LastCode(const ListModeTargets&) {
    return ListModeTargets::LastMode;
}

// Each test gets a fresh window to parent the controls it creates, and a fresh registry of the
// type under test.
template <typename Registry> class PopupTargetRules : public ::testing::Test {
protected:
    QWidget window;
    Registry targets;
};

using Registries = ::testing::Types<DatePickerTargets, ListModeTargets>;
// Every TYPED_TEST below runs once for each of the two registry types.
TYPED_TEST_SUITE(PopupTargetRules, Registries);

// A list grid of four filled rows, each cell reading "row,column".
void FillFourRows(GridControl& grid) {
    // Row 0 and column 0 are left unwritten, so five rows give four filled ones; for example, row
    // 2, column 3 reads "2,3".
    SetupGrid(grid, GridLayout{{QStringLiteral("日期"), QStringLiteral("账户"), QStringLiteral("备注")}});
    grid.setRows(5);
    for (int row = 1; row < grid.Rows(); ++row)
        for (int column = 1; column < grid.Cols(); ++column)
            grid.setTextMatrix(row, column, QStringLiteral("%1,%2").arg(row).arg(column));
}

// The cells that read `text`, as "row,column".
QStringList CellsReading(const GridControl& grid, const QString& text) {
    QStringList cells;
    // The scan starts at row 0 and column 0, so a pick written into a heading or the first column
    // is still found.
    for (int row = 0; row < grid.Rows(); ++row)
        for (int column = 0; column < grid.Cols(); ++column)
            if (grid.TextMatrix(row, column) == text) cells << QStringLiteral("%1,%2").arg(row).arg(column);
    return cells;
}

} // namespace

TYPED_TEST(PopupTargetRules, ABoxTakesThePickOnlyWhileItIsOpenToTypingAndWhileItLasts) {
    auto& targets = this->targets;
    auto* box = new QLineEdit(&this->window);
    targets.RegisterBox(2, box);
    targets.Set(2);
    // Set(2) makes code 2 current, so the write goes to the box registered under it and reports
    // success.
    EXPECT_TRUE(Write(targets, QStringLiteral("2026-12-9")));
    EXPECT_EQ(box->text(), QStringLiteral("2026-12-9"));

    // A disabled box counts as closed to typing: the write is refused and the earlier text stays.
    box->setEnabled(false);
    EXPECT_FALSE(Write(targets, QStringLiteral("2026-12-10")));
    EXPECT_EQ(box->text(), QStringLiteral("2026-12-9"));

    // After the box is deleted, the registry reports no box for the code, and a write fails
    // instead of reaching the destroyed widget.
    delete box;
    EXPECT_EQ(targets.Box(2), nullptr);
    EXPECT_FALSE(Write(targets, QStringLiteral("2026-12-11")));
}

TYPED_TEST(PopupTargetRules, CodesOutsideTheTableOrWithoutARegistrationTakeNothing) {
    auto& targets = this->targets;
    auto* box = new QLineEdit(&this->window);
    const int last = LastCode(targets);
    // -1, 0 and LastCode + 1 all lie outside the table. Registering under them is ignored, so Box
    // stays null, yet Set still records the code, and a write fails.
    for (const int code : {-1, 0, last + 1}) {
        targets.RegisterBox(code, box);
        EXPECT_EQ(targets.Box(code), nullptr) << code;
        targets.Set(static_cast<qint16>(code));
        // The code outlives its pop-up even when it names nothing.
        EXPECT_EQ(Current(targets), code);
        EXPECT_FALSE(Write(targets, QStringLiteral("x"))) << code;
    }
    // A registration only serves its own code: with LastCode registered but LastCode - 1 current,
    // nothing is written. After Unregister, even the right code writes nothing, so the box stays
    // empty throughout.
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
    // The cell current at Set (2,4) is the target. Moving to 0,1 afterwards does not redirect the
    // write, as filledCells shows with its "row,column text" entries.
    grid->setCurrentCell(2, 4);
    targets.Set(5);
    grid->setCurrentCell(0, 1);
    EXPECT_TRUE(Write(targets, QStringLiteral("现金")));
    EXPECT_EQ(grid->filledCells(), QStringList{QStringLiteral("2,4 现金")});

    auto* box = new QLineEdit(&this->window);
    // Registering a box under a code that held a grid replaces the grid. Grid(5) becomes null and
    // the grid keeps only its earlier pick.
    targets.RegisterBox(5, box);
    EXPECT_EQ(targets.Grid(5), nullptr);
    targets.Set(5);
    EXPECT_TRUE(Write(targets, QStringLiteral("银行卡")));
    EXPECT_EQ(box->text(), QStringLiteral("银行卡"));
    EXPECT_EQ(grid->filledCells(), QStringList{QStringLiteral("2,4 现金")});
}

TYPED_TEST(PopupTargetRules, AGridsPickLandsOnlyWhileTheRowsAboveAndAtItsCellStayWhatTheyWere) {
    // Each case changes the grid between Set and Write. The pick lands only when the rows above
    // the target cell, and the cell's own row, are unchanged: appending rows, writing other cells
    // or saving another row does not count as a change.
    struct Case {
        const char* name;
        std::function<void(GridControl&)> meanwhile;
        bool lands;
        // The record the pick's row stands for as the pop-up opens; none for a row not yet stored.
        qint64 stored = GridCells::NoRecord;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [](GridControl&) {}, true},
        {"a row appended by 增加", [](GridControl& grid) { grid.setRows(grid.Rows() + 1); }, true},
        {"another cell written", [](GridControl& grid) { grid.setTextMatrix(1, 1, QStringLiteral("改")); },
         true},
        {"the row saved as a record", [](GridControl& grid) { grid.setRowRecord(2, 7); }, false},
        {"another row saved as a record", [](GridControl& grid) { grid.setRowRecord(3, 7); }, true},
        {"the row's record rewritten by a save", [](GridControl& grid) { grid.setRowRecord(2, 5, 2); }, false,
         5},
        {"the row's record stored anew by a save", [](GridControl& grid) { grid.setRowRecord(2, 8, 1); },
         false, 5},
        {"a save that left the row's record as it was", [](GridControl& grid) { grid.setRowRecord(2, 5, 1); },
         true, 5},
        {"the grid refilled", FillFourRows, false},
        {"the grid emptied", [](GridControl& grid) { grid.Clear(); }, false},
        {"the row removed", [](GridControl& grid) { grid.RemoveItem(2); }, false},
        {"a row above removed", [](GridControl& grid) { grid.RemoveItem(1); }, false},
        {"the rows from it on cut off", [](GridControl& grid) { grid.setRows(2); }, false},
    };
    const QString pick = QStringLiteral("2026-12-9");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& targets = this->targets;
        GridControl grid(&this->window);
        FillFourRows(grid);
        // Row 2 stands for record 5 only in the cases that give a stored record. In the others it
        // stands for no record, so a save that gives it one is a change.
        if (c.stored != GridCells::NoRecord) grid.setRowRecord(2, c.stored, 1);
        // GridControlTarget::Of wraps the real grid, so the registry can check its rows when the
        // write comes.
        targets.RegisterGrid(5, GridControlTarget::Of(grid));
        // Cell 2,3 is current when the code is set. Moving to row 1 afterwards shows that the
        // target is the remembered cell, not the current one.
        grid.setRow(2);
        grid.setCol(3);
        targets.Set(5);
        grid.setRow(1);

        c.meanwhile(grid);
        // Made just before the write, so it catches only the message this write shows, if any.
        ScriptedMessages messages;
        EXPECT_EQ(Write(targets, pick), c.lands);
        // On success only cell 2,3 holds the pick. On refusal no cell does, not even the current
        // one.
        EXPECT_EQ(CellsReading(grid, pick), c.lands ? QStringList{QStringLiteral("2,3")} : QStringList{});
        // A pick that does not land is never dropped without a word.
        EXPECT_EQ(messages.texts(),
                  c.lands ? QStringList{}
                          : QStringList{QStringLiteral("这一行已经改变，所选的内容没有写入，请重新选择。")});

        // Opened again on the grid as it is now, the pick lands.
        grid.setRow(1);
        grid.setCol(2);
        targets.Set(5);
        // A refused write leaves the registry working: the fresh Set takes the grid as it now
        // stands, so the next write lands in 1,2.
        EXPECT_TRUE(Write(targets, QStringLiteral("现金")));
        EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("现金"));
    }
}

TEST(PopupTargetRules, ADateButtonsAnchorIsItsBoxUnlessGivenAndGoesWithTheBox) {
    QWidget window;
    DatePickerTargets targets;
    auto* box = new QLineEdit(&window);
    auto* frame = new QWidget(&window);
    // Without a third argument the anchor is the box itself; with one, the given widget is the
    // anchor.
    targets.RegisterBox(19, box);
    targets.RegisterBox(20, box, frame);
    EXPECT_EQ(targets.Anchor(19), box);
    EXPECT_EQ(targets.Anchor(20), frame);
    // Deleting the box clears code 20's anchor too, although its frame still exists.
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
    // While the box is disabled, the choice is refused and the step does not run. Once the box
    // takes the choice, the step runs exactly once.
    box->setEnabled(false);
    EXPECT_FALSE(targets.WriteChoice(QStringLiteral("工资")));
    EXPECT_EQ(steps, 0);
    box->setEnabled(true);
    EXPECT_TRUE(targets.WriteChoice(QStringLiteral("工资")));
    EXPECT_EQ(steps, 1);
}
