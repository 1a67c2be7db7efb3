#pragma once

#include "data/ProgramFolder.h"
#include "plans/BudgetTab.h"
#include "plans/PlansPage.h"
#include "platform/CaptionLabel.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/Twips.h"
#include "services/NavigationTables.h"
#include "support/ProgramForm.h"
#include "support/TableRows.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

inline const NavigationEntry& plansEntry() {
    for (const NavigationEntry& entry : NavigationTables::entries())
        if (entry.index == 5) return entry;
    throw std::logic_error("no plans entry");
}

// The page "预算计划" in a window as the main window builds and wires it, opened.
struct PlansUnderTest {
    PlansUnderTest() : form(&window), page(plansEntry(), form, &window) {
        window.resize(PixelsFromTwips(15360), PixelsFromTwips(9000));
        PlaceInTwips(&page, 330, 1710, 14160, 6825);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        page.ShowBudgetPlanPage();
    }

    BudgetTab& budget() const { return *page.Budget; }
    GridControl& categories() const { return *budget().MSF1; }
    GridControl& amounts() const { return *budget().MSF2; }
    QLineEdit& editor() const { return *budget().Text2; }

    static void clickCell(GridControl& grid, int row, int col) {
        const QPoint at(PixelsFromTwips(grid.ColPos(col) + grid.ColWidth(col) / 2),
                        PixelsFromTwips(grid.RowPos(row) + grid.RowHeight(row) / 2));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    }
    void clickOption(QRadioButton* option) { QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, 6)); }
    void setBudgets() { clickOption(budget().Option2); }
    void queryBudgets() { clickOption(budget().Option6); }
    // 保存, as the user clicks its caption.
    void save() { QTest::mouseClick(page.Label17[6], Qt::LeftButton); }
    bool saveShown() const { return form.Image7[6]->isVisible() && page.Label17[6]->isVisible(); }

    // Typed key by key over the amount cell of the row, after a click on it.
    void typeAmount(int row, const char* text) {
        clickCell(amounts(), row, 2);
        editor().selectAll();
        editor().del();
        for (const char* c = text; *c != '\0'; ++c)
            QTest::keyClick(&editor(), *c);
    }
    QStringList column(const GridControl& grid, int col) const {
        QStringList texts;
        for (int r = 1; r < grid.Rows(); ++r)
            texts << grid.TextMatrix(r, col);
        return texts;
    }

    QWidget window;
    ProgramForm form;
    PlansPage page;
};

inline void addCategory(const char* major, std::initializer_list<const char*> subcategories) {
    AddRow(u("支出大类"), {{"类目", u(major)}});
    for (const char* name : subcategories)
        AddRow(u("支出分类表"), {{"项目大类", u(major)}, {"项目小类", u(name)}});
}

inline void addBudget(const char* day, const char* major, const char* subcategory, QVariant amount) {
    AddRow(u("预算表"),
           {{"日期", u(day)}, {"项目大类", u(major)}, {"项目小类", u(subcategory)}, {"预算金额", amount}});
}

inline void addExpense(const char* day, const char* item, QVariant amount) {
    AddRow(u("支出表"), {{"时间", u(day)}, {"项目", u(item)}, {"金额", amount}, {"账户", u("现金")}});
}
