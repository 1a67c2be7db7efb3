#pragma once

struct NavigationEntry;

// The navigation bar's entry of the page at that index: 1 收支记账, 2 收支分类, 3 账户管理.
const NavigationEntry& NavigationEntryAt(int index);
