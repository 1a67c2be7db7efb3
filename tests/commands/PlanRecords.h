#pragma once

#include "support/TableRows.h"

// One stored plan, 旅行 for the year 2026 at 1000, in the plans table named.
inline void AddTravelPlan(const char* table) {
    AddRow(u(table), {{"计划名称", u("旅行")},
                      {"开始时间", u("2026-1-1")},
                      {"结束时间", u("2026-12-31")},
                      {"计划金额", 1000},
                      {"区别1", 1}});
}
