/*
 * Finds the navigation table's entry whose index field equals the given index, searching in table
 * order.
 */
#include "NavigationEntryAt.h"

#include "services/NavigationTables.h"

#include <algorithm>

const NavigationEntry& NavigationEntryAt(int index) {
    const auto& entries = NavigationTables::entries();
    return *std::find_if(entries.begin(), entries.end(),
                         [index](const NavigationEntry& entry) { return entry.index == index; });
}
