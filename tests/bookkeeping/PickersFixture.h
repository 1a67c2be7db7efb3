#pragma once

#include "BookkeepingFixture.h"
#include "bookkeeping/BookkeepingPage.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"
#include "support/OpenPickerFlags.h"
#include "support/PickFirstDay.h"
#include "support/ProgramForm.h"

#include <QTest>
#include <gtest/gtest.h>

// The page in a main window, over a shared form with its pop-up list and the chooser panel, an entry being
// added on the side under test so that its pickers take clicks.
struct PickersUnderTest {
    explicit PickersUnderTest(const EntrySide& side)
        : form(&window, [this] { return &page; }), page(bookkeepingEntry(), form, &window) {
        list = form.List1;
        chooser = form.CategoryChooserPanel;
        chooser->raise();
        list->raise();
        window.resize(PixelsFromTwips(15360), PixelsFromTwips(9000));
        page.resize(PixelsFromTwips(14160), PixelsFromTwips(6825));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        page.ShowBookkeepingPage();
        if (&side == &ExpenseSide()) page.ShowExpenseEntryTab();
        // 增加 of the side.
        QTest::mouseClick(page.Label24[side.firstCommand + 6], Qt::LeftButton);
        boxes = &side == &ExpenseSide() ? page.Expense.boxes : page.Income.boxes;
    }

    void click(int index) { QTest::mouseClick(form.Image1[index], Qt::LeftButton); }
    QStringList texts() const {
        QStringList all;
        for (QLineEdit* box : boxes)
            all << box->text();
        return all;
    }
    QStringList openFlags() const { return OpenPickerFlags(form.PickerOpenFlags); }
    bool pickerShown() const { return form.Picker.IsLoaded() && form.Picker.window()->isVisible(); }
    QString pickFirstDay() { return PickFirstDay(form.Picker); }

    QWidget window;
    ProgramForm form;
    BookkeepingPage page;
    PopupChoiceList* list = nullptr;
    PictureBox* chooser = nullptr;
    std::array<QLineEdit*, 6> boxes{};
};
