#pragma once

struct NavigationEntry;

// The navigation bar's entry of the page at that index (1 收支记账 to 8 系统设置).
const NavigationEntry& NavigationEntryAt(int index);
