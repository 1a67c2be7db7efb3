#pragma once

#include "services/NavigationTables.h"

#include <QList>
#include <vector>

// What each tab's switch hides, by the tab's Image3 index: the pop-up list, the category chooser panel,
// and the in-cell editors of its own grids.
struct TabSwitchCase {
    int index;
    bool list, chooser, ownEditors;
};

inline const std::vector<TabSwitchCase>& TabSwitchCases() {
    static const std::vector<TabSwitchCase> cases = {
        // The entry tabs close the category chooser and leave an open list for a choice.
        {0, false, true, false},
        {1, false, true, false},
        {2, false, false, false},
        {3, false, false, true},
        {4, false, false, true},
        {5, false, false, false},
        // The account list keeps an editor open over its grid.
        {6, false, false, false},
        {7, false, false, true},
        {8, false, false, false},
        {9, false, false, true},
        {10, false, false, true},
        {11, false, false, false},
        {12, false, false, true},
        {13, false, false, true},
        {14, false, false, true},
        // The member list tab switches its whole page.
        {15, true, true, true},
        {16, false, false, false},
        // The diary hides the list and leaves its title editor as it is; the schedule hides the list,
        // which could be the diary's font list.
        {18, true, false, false},
        {19, true, false, false},
        {20, false, false, false},
        {21, false, false, false},
        {22, false, false, false},
    };
    return cases;
}

// The Image3 indexes of a page's tabs, top to bottom.
inline QList<int> TabIndexesOf(int page) {
    QList<int> indexes;
    for (const TabEntry& tab : NavigationTables::tabsOf(page))
        indexes << tab.index;
    return indexes;
}

// The editors a switch to that tab hides: only the tab's own, except where the whole page is switched.
inline QList<int> EditorsHiddenBy(const TabSwitchCase& c) {
    if (c.index == 15) return TabIndexesOf(NavigationTables::tabByIndex(c.index)->page);
    if (c.ownEditors) return {c.index};
    return {};
}
