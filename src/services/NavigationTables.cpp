/*
 * Holds the fixed tables for the main window's navigation bar and for each page's tab strip:
 * places in twips, caption labels and texts, the views they open, and what each one resets on
 * hover, hides on a switch and puts back when the mouse leaves. Both tables are function-local
 * statics built on first use and kept until exit, so the references and pointers handed out stay
 * valid. tabsOf and tabByIndex search the tab table in its own order.
 */
#include "services/NavigationTables.h"

#include <cstring>

namespace {

using Arrow = HoverReset::ArrowIndex;

// The hover resets of the page and tab handlers.
constexpr HoverReset Nothing{};
// Handlers that share a constant reset the same things; a new handler takes the constant with its
// combination or adds one here.
constexpr HoverReset Indexes{true, false, false, Arrow::Keep, false};
constexpr HoverReset IndexesAndArrow{true, false, false, Arrow::Clear, false};
constexpr HoverReset IndexesAndFlag{true, true, false, Arrow::Keep, false};
constexpr HoverReset Report{true, true, false, Arrow::Clear, false};
constexpr HoverReset TransactionReport{true, false, true, Arrow::Clear, false};
constexpr HoverReset DebtReport{true, true, true, Arrow::Clear, false};
constexpr HoverReset ToolsPage{true, true, false, Arrow::Zero, true};
constexpr HoverReset Diary{true, true, false, Arrow::Keep, true};
constexpr HoverReset DataSecurity{true, true, true, Arrow::Keep, false};

// What the tab handlers hide besides what is open over a grid's cells, which every switch closes. The
// entry tabs close the category chooser but leave an open pop-up list; the diary tab and the schedule tab
// hide the list, which otherwise would float over the schedule with the diary's fonts; the other tabs
// hide nothing more.
constexpr TabSwitchHides None{};
constexpr TabSwitchHides List{true, false};
constexpr TabSwitchHides Chooser{false, true};
// The member list tab switches its whole page.
constexpr TabSwitchHides AsPageSwitch{true, true};

// What a tab view puts back: the caption buttons of its array (those whose pressed face needs a
// hovered index marked Held) and the arrows of its report bar.
using Buttons = LeaveReset::Buttons;
// Only the report bars of the 流水报表 and 人员报表 views have their arrows put back along with the
// caption buttons.
const LeaveReset Buttons5Arrows8{.buttons = Buttons::Image5, .arrows = LeaveReset::Arrows::Image8};
const LeaveReset Buttons6Held{.buttons = Buttons::Image6, .pressedNeedsHoveredIndex = true};
const LeaveReset Buttons6{.buttons = Buttons::Image6};
const LeaveReset Buttons7{.buttons = Buttons::Image7};
const LeaveReset Buttons7Held{.buttons = Buttons::Image7, .pressedNeedsHoveredIndex = true};
const LeaveReset Buttons7Arrows2{.buttons = Buttons::Image7, .arrows = LeaveReset::Arrows::Image2};
// An empty reset: the views using it leave the faces as they are.
const std::optional<LeaveReset> NoReset;

} // namespace

QString TabViewName::name() const {
    const QString base = QString::fromLatin1(array);
    // Example: Picture1 with index 44 gives "Picture1(44)", and Frame51 with -1 gives "Frame51".
    return index < 0 ? base : base + QStringLiteral("(%1)").arg(index);
}

bool TabViewName::isPicture1Member() const {
    // Compares the text, not the pointer, so any spelling of the same array name matches.
    return std::strcmp(array, "Picture1") == 0;
}

bool TabViewName::isInsetFrame() const {
    // True for Frame48, Frame9 and Frame51; false for Picture1 members and Frame56.
    return !isPicture1Member() && std::strcmp(array, "Frame56") != 0;
}

namespace NavigationTables {

const std::vector<NavigationEntry>& entries() {
    // Each row holds the navigation index, the picture's place, the caption label's name and
    // place, the caption text, the Picture1 member of the page box and the hover reset. The
    // pictures run left to right at top 870.
    static const std::vector<NavigationEntry> table = {
        {0, {30, 870, 1545, 420}, "Label16", {480, 960, 645, 285}, "桌面", 30, Nothing},
        {1, {1650, 870, 1635, 450}, "Label14", {1920, 960, 1185, 255}, "收支记账", 21, IndexesAndArrow},
        {2, {3240, 870, 1605, 450}, "Label30", {3480, 960, 1215, 255}, "收支分类", 23, IndexesAndFlag},
        {3, {4860, 870, 1605, 450}, "Label35", {5160, 960, 1125, 255}, "账户管理", 24, IndexesAndFlag},
        {4, {6480, 870, 1575, 450}, "Label38", {6630, 960, 1185, 255}, "借入借出", 25, IndexesAndFlag},
        {5, {8070, 870, 1605, 450}, "Label2", {8280, 960, 1215, 255}, "预算计划", 26, IndexesAndFlag},
        {6, {9690, 870, 1605, 450}, "Label45", {9900, 960, 1125, 255}, "家庭成员", 27, IndexesAndFlag},
        {7, {11310, 870, 1605, 450}, "Label48", {11550, 960, 1215, 255}, "实用工具", 28, ToolsPage},
        {8, {12900, 870, 1575, 450}, "Label10", {13170, 960, 1095, 255}, "系统设置", 29, IndexesAndFlag},
    };
    // A reference to the static table, valid for the whole run.
    return table;
}

// Each row holds the page, k, the tab index, the picture's left and top, the caption label's name,
// place and text, the view it opens, its hover reset, what its switch hides, and the view's leave
// reset. Tops grow with k within a page.
const std::vector<TabEntry>& tabs() {
    // clang-format off
    static const std::vector<TabEntry> table = {
        {1, 1, 0, 13260, 450, "Label21", {13710, 720, 270, 990}, "收入记账", {"Frame56", 9}, Indexes, Chooser, NoReset},
        {1, 2, 1, 13260, 2130, "Label22", {13710, 2460, 345, 1005}, "支出记账", {"Frame56", 10}, Indexes, Chooser, NoReset},
        {1, 3, 2, 13260, 3840, "Label23", {13710, 4080, 285, 1005}, "流水报表", {"Picture1", 44}, TransactionReport, None, Buttons5Arrows8},
        {2, 1, 3, 13200, 420, "Label31", {13650, 660, 255, 1095}, "收入分类", {"Picture1", 31}, IndexesAndFlag, None, Buttons6Held},
        {2, 2, 4, 13230, 2160, "Label32", {13650, 2430, 285, 975}, "支出分类", {"Picture1", 19}, IndexesAndFlag, None, Buttons6Held},
        {2, 3, 5, 13230, 3840, "Label33", {13680, 4110, 225, 1005}, "分类报表", {"Picture1", 32}, Report, None, Buttons6Held},
        {3, 1, 6, 13200, 450, "Label34", {13650, 660, 345, 1125}, "账户管理", {"Picture1", 33}, IndexesAndFlag, None, Buttons6Held},
        {3, 2, 7, 13200, 2130, "Label36", {13650, 2340, 255, 1065}, "账户转账", {"Picture1", 34}, IndexesAndFlag, None, Buttons6Held},
        {3, 3, 8, 13200, 3840, "Label37", {13650, 4080, 345, 1035}, "账户报表", {"Picture1", 35}, Report, None, NoReset},
        {4, 1, 9, 13230, 420, "Label39", {13680, 660, 285, 1035}, "借入管理", {"Picture1", 36}, IndexesAndFlag, None, Buttons6Held},
        {4, 2, 10, 13230, 2130, "Label40", {13680, 2370, 345, 1065}, "借出管理", {"Picture1", 37}, IndexesAndFlag, None, Buttons7},
        {4, 3, 11, 13230, 3780, "Label41", {13710, 4020, 315, 1035}, "债权报表", {"Picture1", 38}, DebtReport, None, Buttons6},
        {5, 1, 12, 13170, 450, "Labe42", {13650, 630, 345, 1035}, "收支预算", {"Picture1", 39}, IndexesAndFlag, None, Buttons7},
        {5, 2, 13, 13200, 2100, "Labe43", {13650, 2370, 315, 945}, "收入计划", {"Picture1", 40}, IndexesAndFlag, None, Buttons7},
        {5, 3, 14, 13200, 3810, "Labe44", {13650, 4050, 345, 1065}, "支出计划", {"Picture1", 41}, IndexesAndFlag, None, Buttons7},
        {6, 1, 15, 13260, 1140, "Label46", {13710, 1410, 225, 1065}, "家庭成员", {"Picture1", 42}, IndexesAndFlag, AsPageSwitch, Buttons7},
        {6, 2, 16, 13260, 2850, "Label47(0)", {13710, 3090, 255, 1035}, "人员报表", {"Picture1", 43}, Report, None, Buttons7Arrows2},
        {7, 1, 18, 13230, 1140, "Label50", {13680, 1530, 285, 765}, "记事本", {"Frame48", 0}, Diary, List, Buttons7Held},
        {7, 2, 19, 13230, 2820, "Label49", {13680, 3060, 315, 1005}, "事务安排", {"Frame51", -1}, IndexesAndFlag, List, Buttons7Held},
        {8, 1, 20, 13230, 450, "Label51", {13680, 720, 345, 1005}, "数据处理", {"Frame9", 2}, IndexesAndFlag, None, NoReset},
        {8, 2, 21, 13260, 2100, "Label11", {13680, 2400, 285, 975}, "数据安全", {"Frame9", 3}, DataSecurity, None, NoReset},
        {8, 3, 22, 13260, 3780, "Label12", {13710, 4050, 285, 1005}, "界面皮肤", {"Frame9", 1}, Report, None, NoReset},
    };
    // clang-format on
    return table;
}

std::vector<TabEntry> tabsOf(int page) {
    std::vector<TabEntry> result;
    // Keeps table order, which runs by k within each page, so the result reads top to bottom. Page
    // 0, the desktop, has no tabs and gives an empty vector.
    for (const TabEntry& tab : tabs())
        if (tab.page == page) result.push_back(tab);
    return result;
}

const TabEntry* tabByIndex(int index) {
    // Tab indexes are distinct and run 0 to 22 without 17, so 17 and any index outside that range
    // give null.
    for (const TabEntry& tab : tabs())
        if (tab.index == index) return &tab;
    return nullptr;
}

} // namespace NavigationTables
