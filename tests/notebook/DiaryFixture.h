#pragma once

#include "data/Clock.h"
#include "data/Connection.h"
#include "notebook/DiaryTab.h"
#include "notebook/MonthCalendar.h"
#include "notebook/ToolsFixture.h"
#include "platform/CaptionLabel.h"
#include "platform/ImageControl.h"
#include "support/TestProgramFolder.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <memory>

// The tools page over a program folder of its own, opened on a day the test chooses.
class DiaryTest : public ::testing::Test {
protected:
    // The page opened on `today`, built at the first call.
    ToolsUnderTest& openOn(const QDate& today) {
        Clock::setNow(QDateTime(today, QTime(9, 0)));
        if (!tools_)
            tools_ = std::make_unique<ToolsUnderTest>();
        else
            tools_->page.ShowToolsPage();
        return *tools_;
    }

    DiaryTab& diary() const { return *tools_->page.Diary; }
    MonthCalendar& calendar() const { return *diary().Calendar; }
    GridControl& grid() const { return *diary().MSF10; }
    QString body() const { return diary().Text3->toPlainText(); }

    // The caption of the button, as the user clicks it.
    void press(int command) const { QTest::mouseClick(diary().Label17[command], Qt::LeftButton); }
    bool isOpen(int command) const {
        return tools_->form.Image7[command]->isEnabled() && diary().Label17[command]->isEnabled();
    }
    void clickDay(int index) const { QTest::mouseClick(calendar().Label3[index], Qt::LeftButton); }
    void clickRow(int row, int column = 1) const { ToolsUnderTest::clickCell(grid(), row, column); }
    void browse() const { QTest::mouseClick(diary().Option7[1], Qt::LeftButton); }
    void write() const { QTest::mouseClick(diary().Option7[0], Qt::LeftButton); }
    // The title typed into the box a click on the entry row's title cell lays over it.
    void typeTitle(const QString& title) const {
        clickRow(1, 2);
        diary().TitleBox->selectAll();
        diary().TitleBox->insert(title);
    }
    void typeBody(const QString& text) const { diary().Text3->setPlainText(text); }

    TestProgramFolder folder;
    FrozenClock clock{QDateTime(QDate(2026, 4, 15), QTime(9, 0))};

private:
    std::unique_ptr<ToolsUnderTest> tools_;
};
