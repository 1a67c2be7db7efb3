#pragma once

#include "members/MembersPage.h"
#include "platform/CaptionLabel.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/Twips.h"
#include "services/NavigationTables.h"
#include "services/PopupChoiceList.h"
#include "support/PrintQString.h"
#include "support/ProgramForm.h"
#include "support/TableRows.h"

#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

inline const NavigationEntry& membersEntry() {
    for (const NavigationEntry& entry : NavigationTables::entries())
        if (entry.index == 6) return entry;
    throw std::logic_error("no members entry");
}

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
struct MembersUnderTest {
    MembersUnderTest() : form(&window), page(membersEntry(), form, &window) {
        window.resize(PixelsFromTwips(15360), PixelsFromTwips(9000));
        PlaceInTwips(&page, 330, 1710, 14160, 6825);
        form.List1->raise();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        page.ShowMembersPage();
    }

    // Every row of the grid from row 1, its columns from 1 joined by "|".
    static QStringList rows(const GridControl& grid) {
        QStringList texts;
        for (int r = 1; r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c = 1; c < grid.Cols(); ++c)
                cells << grid.TextMatrix(r, c);
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }
    static QStringList headers(const GridControl& grid) {
        QStringList texts;
        for (int c = 1; c < grid.Cols(); ++c)
            texts << grid.TextMatrix(0, c);
        return texts;
    }
    static void clickRow(GridControl& grid, int row) {
        const QPoint at(PixelsFromTwips(grid.ColPos(1) + grid.ColWidth(1) / 2),
                        PixelsFromTwips(grid.RowPos(row) + grid.RowHeight(row) / 2));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    }

    QWidget window;
    ProgramForm form;
    MembersPage page;
};
