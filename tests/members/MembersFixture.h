#pragma once

#include "members/MembersPage.h"
#include "platform/CaptionLabel.h"
#include "platform/ImageControl.h"
#include "support/PageUnderTest.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"

inline void addMember(const char* name) {
    AddRow(u("成员表"), {{"用户名", u(name)}});
}

// An entry of 收入表 or 支出表; the fields the report doesn't show stay unset.
inline void addEntry(const char* table, const char* day, const char* member, QVariant amount,
                     const char* item, const char* note = "") {
    AddRow(u(table), {{"时间", u(day)},
                      {"项目", u(item)},
                      {"收付款人", u(member)},
                      {"金额", amount},
                      {"账户", u("现金")},
                      {"备注", *note ? QVariant(u(note)) : QVariant()}});
}

// The page "家庭成员" in a window as the main window builds and wires it.
struct MembersUnderTest : PageUnderTest<MembersPage> {
    MembersUnderTest() : PageUnderTest(6, &MembersPage::ShowMembersPage) {}

    static void clickRow(GridControl& grid, int row) { clickCell(grid, row, 1); }
};
