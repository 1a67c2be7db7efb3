#pragma once

#include "services/NavigationTables.h"

#include <QList>
#include <vector>

// What each tab's switch hides, by the tab's Image3 index: the pop-up list and the category chooser
// panel. Every switch closes what is open over the page's grids.
struct TabSwitchCase {
    int index;
    bool list, chooser;
};

inline const std::vector<TabSwitchCase>& TabSwitchCases() {
    static const std::vector<TabSwitchCase> cases = {
        // The entry tabs close the category chooser and leave an open list for a choice.
        {0, false, true},
        {1, false, true},
        {2, false, false},
        {3, false, false},
        {4, false, false},
        {5, false, false},
        {6, false, false},
        {7, false, false},
        {8, false, false},
        {9, false, false},
        {10, false, false},
        {11, false, false},
        {12, false, false},
        {13, false, false},
        {14, false, false},
        // The member list tab switches its whole page.
        {15, true, true},
        {16, false, false},
        // The diary hides the list; the schedule hides the list, which could be the diary's font list.
        {18, true, false},
        {19, true, false},
        {20, false, false},
        {21, false, false},
        {22, false, false},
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

// The editors a switch to that tab closes: those of every tab of its page, as nothing stays open over a
// grid refilled or hidden under it.
inline QList<int> EditorsHiddenBy(const TabSwitchCase& c) {
    return TabIndexesOf(NavigationTables::tabByIndex(c.index)->page);
}
