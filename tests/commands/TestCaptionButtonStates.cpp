/*
 * Checks that the caption-button states each page declares for an Image6 command index disable
 * exactly the expected pictures and Label24 captions when passed to SetCaptionButtonStates.
 * statesOf looks the index up in the command rows of the category, account, transfer and report
 * pages through findStates. The fixture builds pictures 0 to 25 and captions 14 to 40 on a bare
 * widget. Each case re-enables every control, then applies its commands in order, so a later
 * command acts on what earlier ones left.
 */
#include "accounts/AccountListTab.h"
#include "accounts/AccountReportTab.h"
#include "accounts/TransfersTab.h"
#include "categories/CategoryReportTab.h"
#include "categories/CategoryTree.h"
#include "services/CaptionButtonStates.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <set>

namespace {

// Owner lets one helper walk any page's rows; it returns the first Image6 row whose picture is the
// index, or null.
template <class Owner>
const CaptionButtonStates* findStates(std::span<const CommandButtonRow<Owner>> rows, int index) {
    for (const CommandButtonRow<Owner>& row : rows)
        if (row.family == CommandFamily::Image6 && row.picture == index) return &row.states;
    return nullptr;
}

// The states the command of that Image6 index sets, as the row of the page that owns it declares them;
// an index no page owns sets none.
const CaptionButtonStates& statesOf(int index) {
    // Static so the returned reference outlives the call; the cases expect applying it to disable
    // nothing.
    static const CaptionButtonStates none;
    // Pages are searched in this order and the first match wins.
    for (const CaptionButtonStates* found :
         {findStates(CategoryTree::CommandRows(IncomeTreeSide()), index),
          findStates(CategoryTree::CommandRows(ExpenseTreeSide()), index),
          findStates(CategoryReportTab::CommandRows(), index),
          findStates(AccountListTab::CommandRows(), index), findStates(TransfersTab::CommandRows(), index),
          findStates(AccountReportTab::CommandRows(), index)})
        if (found != nullptr) return *found;
    return none;
}

// The Image6 pictures 0 to 25 and their Label24 captions 14 to 40 of the three pages' grids.
class CaptionButtonStatesTest : public ::testing::Test {
protected:
    CaptionButtonStatesTest() {
        // These ranges match the names the cases list, so disabled() can compare them directly.
        for (int i = 0; i <= 25; ++i)
            Image6.add(new ImageControl(i, &page));
        for (int k = 14; k <= 40; ++k)
            Label24.add(new CaptionLabel(k, &page));
    }

    // Every picture and caption that is disabled, as "Image6(i)" and "Label24(k)".
    std::set<std::string> disabled() const {
        std::set<std::string> names;
        for (ImageControl* picture : Image6)
            if (!picture->isEnabled()) names.insert("Image6(" + std::to_string(picture->index()) + ")");
        for (CaptionLabel* caption : Label24)
            if (!caption->isEnabled()) names.insert("Label24(" + std::to_string(caption->index()) + ")");
        return names;
    }

    void apply(int index) { SetCaptionButtonStates(Image6, Label24, statesOf(index)); }

    QWidget page;
    ControlArray<ImageControl> Image6;
    ControlArray<CaptionLabel> Label24;
};

} // namespace

TEST_F(CaptionButtonStatesTest, EachCommandTurnsItsGridsButtonsAsTheFamilyDoes) {
    struct Case {
        const char* name;
        std::vector<int> commands;
        std::set<std::string> disabled;
    };
    const std::vector<Case> cases = {
        {"income categories 增加", {0}, {"Image6(1)", "Label24(15)"}},
        {"then 保存, which stays on", {0, 2}, {}},
        {"expense subcategories 增加 then 保存", {9, 11}, {"Image6(11)", "Label24(25)"}},
        {"accounts 增加: the picture of 删除 alone", {13}, {"Image6(14)"}},
        {"accounts 保存 turns it back on", {13, 15}, {}},
        {"transfers 保存", {18}, {"Image6(18)", "Label24(33)"}},
        {"deletes, reports and indexes without a command", {1, 12, 14, 19, 26, 32, -1, 40}, {}},
    };
    // Starting from all enabled shows that {0, 2} ends with nothing off: 保存 turns back on what 增加
    // turned off.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (ImageControl* picture : Image6)
            picture->setEnabled(true);
        for (CaptionLabel* caption : Label24)
            caption->setEnabled(true);
        for (int command : c.commands)
            apply(command);
        EXPECT_EQ(disabled(), c.disabled);
    }
}

TEST_F(CaptionButtonStatesTest, AButtonNotBuiltIsPassedOver) {
    ControlArray<ImageControl> none;
    ControlArray<CaptionLabel> noCaptions;
    // Empty arrays must be passed over; then picture 1 turns off while caption 15, never built, is
    // skipped.
    SetCaptionButtonStates(none, noCaptions, statesOf(0));
    EnableCaptionButton(Image6, noCaptions, {1, 15}, false);
    EXPECT_EQ(disabled(), std::set<std::string>{"Image6(1)"});
}
