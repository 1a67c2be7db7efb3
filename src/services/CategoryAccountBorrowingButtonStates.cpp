#include "services/CategoryAccountBorrowingButtonStates.h"

#include <map>

const CaptionButtonStates& CategoryAccountBorrowingButtonStates(int index) {
    constexpr int PictureOnly = CaptionButton::PictureOnly;
    static const std::map<int, CaptionButtonStates> states = {
        // The income categories: "保存" stays on after a save.
        {0, {{{2, 16}}, {{1, 15}}}},
        {2, {{{1, 15}}, {}}},
        {3, {{{5, 19}}, {{4, 18}}}},
        {5, {{{4, 18}}, {}}},
        // The expense categories.
        {6, {{{8, 22}}, {{7, 21}}}},
        {8, {{{7, 21}}, {{8, 22}}}},
        {9, {{{11, 25}}, {{10, 24}}}},
        {11, {{{10, 24}}, {{11, 25}}}},
        // The accounts: the picture of "删除" alone, "保存" untouched, so the caption still deletes.
        {13, {{}, {{14, PictureOnly}}}},
        {15, {{{14, PictureOnly}}, {}}},
        // The transfers.
        {16, {{{18, 33}}, {{17, 32}}}},
        {18, {{{17, 32}}, {{18, 33}}}},
        // The loans borrowed and their repayments.
        {20, {{{22, 37}}, {{21, 36}}}},
        {22, {{{21, 36}}, {{22, 37}}}},
        {23, {{{25, 40}}, {{24, 39}}}},
        {25, {{{24, 39}}, {{25, 40}}}},
    };
    static const CaptionButtonStates unchanged;
    const auto found = states.find(index);
    return found == states.end() ? unchanged : found->second;
}
