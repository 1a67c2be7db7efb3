#pragma once

#include "data/ProgramFolder.h"
#include "plans/BudgetTab.h"
#include "plans/PlansPage.h"
#include "platform/CaptionLabel.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "support/PageUnderTest.h"
#include "support/TableRows.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

// The page "预算计划" in a window as the main window builds and wires it, opened.
struct PlansUnderTest : PageUnderTest<PlansPage> {
    PlansUnderTest() : PageUnderTest(5, &PlansPage::ShowBudgetPlanPage) {}

    BudgetTab& budget() const { return *page.Budget; }
    GridControl& categories() const { return *budget().MSF1; }
    GridControl& amounts() const { return *budget().MSF2; }
    QLineEdit& editor() const { return *budget().Text2; }

    void clickOption(QRadioButton* option) { QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, 6)); }
    void setBudgets() { clickOption(budget().Option2); }
    // A click on the category's name: its subcategories are listed.
    void chooseCategory(int row) { clickCell(categories(), row, 1); }
    void queryBudgets() { clickOption(budget().Option6); }
    // 保存, as the user clicks its caption.
    void save() { QTest::mouseClick(page.Label17[6], Qt::LeftButton); }
    bool saveShown() const { return form.Image7[6]->isVisible() && page.Label17[6]->isVisible(); }

    // Typed key by key over the amount cell of the row, after a click on it.
    void typeAmount(int row, const char* text) {
        clickCell(amounts(), row, 2);
        editor().selectAll();
        editor().del();
        for (const QChar c : QString::fromUtf8(text)) {
            if (c.unicode() < 128)
                QTest::keyClick(&editor(), char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, &editor(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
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
