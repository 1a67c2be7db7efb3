#pragma once

#include "GridMoves.h"
#include "desktop/DesktopPage.h"
#include "platform/CaptionLabel.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/MessageService.h"
#include "services/DatePickerDialog.h"
#include "services/PopupChoiceList.h"
#include "shell/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <vector>

// What a user does to the main window, one step at a time, each written out so that a list of them can be
// read back and done again: the controls are named as the window names them, and each step carries the
// answers given to the questions it brought.

enum class UserDoes {
    ClickCell,   // target: the grid; a, b: row and column, 0 the header row or the selector column
    PressKey,    // a: the key; modifiers
    Type,        // target: the text, given to the box that holds the keyboard as an input method gives it
    ClickBox,    // target: the text box clicked into
    ChooseItem,  // a: the entry of the open pop-up list
    PickDay,     // a: the cell of the open date picker
    RunCommand,  // target: the caption clicked (增加, 删除, 保存, 编辑, 新日志)
    OpenTab,     // a: the tab of the open page, from 1
    OpenPage,    // a: the navigation entry
    ClickOption, // target: the mode button or check box
    Wheel,       // target: the grid; a: the wheel's turn
    Scroll,      // target: the grid; a: where its scroll bar is dragged to
    ClickArrow,  // target: the picker arrow beside a box
    OtherProgramReads, // another program holds a read of the file through the next step
    CloseProgram,      // the title bar's close button
};

struct UserAction {
    UserDoes does;
    QString target = {};
    int a = 0;
    int b = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // The answers given to the questions it brought, in order.
    std::vector<Answer> answers = {};
};

inline QString AnswerText(Answer answer) {
    switch (answer) {
    case Answer::Yes:
        return QStringLiteral("是");
    case Answer::No:
        return QStringLiteral("否");
    case Answer::Cancel:
        break;
    }
    return QStringLiteral("取消");
}

inline QString KeyName(int key, Qt::KeyboardModifiers modifiers) {
    QString name = QKeySequence(key).toString();
    return modifiers & Qt::ControlModifier ? QStringLiteral("Ctrl+") + name : name;
}

// One line, as a test's table of steps would write it.
inline QString Describe(const UserAction& action) {
    QString line;
    switch (action.does) {
    case UserDoes::ClickCell:
        line = QStringLiteral("click %1 (%2,%3)").arg(action.target).arg(action.a).arg(action.b);
        break;
    case UserDoes::PressKey:
        line = QStringLiteral("key %1").arg(KeyName(action.a, action.modifiers));
        break;
    case UserDoes::Type:
        line = QStringLiteral("type “%1”").arg(action.target);
        break;
    case UserDoes::ClickBox:
        line = QStringLiteral("click box %1").arg(action.target);
        break;
    case UserDoes::ChooseItem:
        line = QStringLiteral("choose entry %1").arg(action.a);
        break;
    case UserDoes::PickDay:
        line = QStringLiteral("pick day cell %1").arg(action.a);
        break;
    case UserDoes::RunCommand:
        line = QStringLiteral("command %1").arg(action.target);
        break;
    case UserDoes::OpenTab:
        line = QStringLiteral("tab %1").arg(action.a);
        break;
    case UserDoes::OpenPage:
        line = QStringLiteral("page %1").arg(action.a);
        break;
    case UserDoes::ClickOption:
        line = QStringLiteral("click option %1").arg(action.target);
        break;
    case UserDoes::Wheel:
        line = QStringLiteral("wheel %1 %2").arg(action.target).arg(action.a);
        break;
    case UserDoes::Scroll:
        line = QStringLiteral("scroll %1 to %2").arg(action.target).arg(action.a);
        break;
    case UserDoes::ClickArrow:
        line = QStringLiteral("click arrow %1").arg(action.target);
        break;
    case UserDoes::OtherProgramReads:
        line = QStringLiteral("another program reads the file through the next step");
        break;
    case UserDoes::CloseProgram:
        line = QStringLiteral("close the program");
        break;
    }
    if (!action.answers.empty()) {
        QStringList answers;
        for (Answer answer : action.answers)
            answers << AnswerText(answer);
        line += QStringLiteral(" [%1]").arg(answers.join(QLatin1Char(' ')));
    }
    return line;
}

// The navigation entry of the page the window shows: 0 the desktop, -1 none.
inline int OpenPageOf(MainWindow& window) {
    if (window.Desktop->isVisible()) return 0;
    for (int index = 1; index <= 8; ++index)
        if (window.page(index) != nullptr && window.page(index)->isVisible()) return index;
    return -1;
}

// The widget of that name and kind that shows in the window (the pop-ups it owns included).
template <class Widget> Widget* ShownNamed(MainWindow& window, const QString& name) {
    for (Widget* widget : window.findChildren<Widget*>(name))
        if (widget->isVisible()) return widget;
    return nullptr;
}

// Where a click on the cell lands: the middle of the part of it that shows; none where none does.
inline std::optional<QPoint> ClickPointOf(const GridControl& grid, int row, int column) {
    if (row < 0 || row >= grid.Rows() || column < 0 || column >= grid.Cols()) return std::nullopt;
    const QRect cell = drawnCell(grid, row, column);
    const QRect viewport(QPoint(0, 0), grid.viewport()->size());
    QRect shown = cell & viewport;
    // A data cell shows only below the header row and right of the selector column.
    if (row > 0) shown &= QRect(0, PixelsFromTwips(grid.RowHeight(0)), viewport.width(), viewport.height());
    if (column > 0) shown &= QRect(PixelsFromTwips(grid.ColWidth(0)), 0, viewport.width(), viewport.height());
    if (shown.width() < 2 || shown.height() < 2) return std::nullopt;
    return shown.center();
}

// The control a key goes to: the one that holds the keyboard in whichever window of the program's has
// it, or the main window's own where none has.
inline QWidget* KeyReceiver(MainWindow& window) {
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    if (QWidget* focus = window.focusWidget()) return focus;
    return &window;
}

// Does the step; false where the window offers nothing it names (the step then does nothing).
inline bool Perform(MainWindow& window, const UserAction& action) {
    SharedForm& form = window.Form;
    switch (action.does) {
    case UserDoes::ClickCell: {
        GridControl* grid = ShownNamed<GridControl>(window, action.target);
        if (grid == nullptr) return false;
        const std::optional<QPoint> at = ClickPointOf(*grid, action.a, action.b);
        if (!at) return false;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, *at);
        return true;
    }
    case UserDoes::PressKey:
        QTest::keyClick(KeyReceiver(window), Qt::Key(action.a), action.modifiers);
        return true;
    case UserDoes::Type: {
        QWidget* focus = KeyReceiver(window);
        if (auto* box = qobject_cast<QLineEdit*>(focus);
            box != nullptr && box->isVisible() && box->isEnabled()) {
            box->selectAll();
            box->insert(action.target);
            return true;
        }
        if (auto* edit = qobject_cast<QTextEdit*>(focus); edit != nullptr && edit->isVisible()) {
            edit->selectAll();
            edit->insertPlainText(action.target);
            return true;
        }
        return false;
    }
    case UserDoes::ClickBox: {
        QWidget* box = ShownNamed<QLineEdit>(window, action.target);
        if (box == nullptr) box = ShownNamed<QTextEdit>(window, action.target);
        if (box == nullptr || !box->isEnabled()) return false;
        QWidget* receiver = box;
        if (auto* edit = qobject_cast<QTextEdit*>(box)) receiver = edit->viewport();
        QTest::mouseClick(receiver, Qt::LeftButton, {},
                          QPoint(receiver->width() / 2, receiver->height() / 2));
        return true;
    }
    case UserDoes::ChooseItem: {
        PopupChoiceList* list = form.List1;
        if (!list->isVisible() || action.a < 0 || action.a >= list->count()) return false;
        QListWidgetItem* item = list->item(action.a);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        return true;
    }
    case UserDoes::PickDay: {
        DatePickerDialog* picker = form.Picker.window();
        if (picker == nullptr || !picker->isVisible() || action.a < 0 || action.a >= 42 ||
            picker->layout().PickedDate(action.a).isEmpty())
            return false;
        QTest::mouseClick(picker->Label3[action.a], Qt::LeftButton);
        return true;
    }
    case UserDoes::RunCommand: {
        CaptionLabel* caption = ShownNamed<CaptionLabel>(window, action.target);
        if (caption == nullptr || !caption->isEnabled()) return false;
        QTest::mouseClick(caption, Qt::LeftButton);
        return true;
    }
    case UserDoes::OpenTab: {
        const int page = OpenPageOf(window);
        TabbedPage* shown = page > 0 ? window.page(page) : nullptr;
        if (shown == nullptr || shown->tabCaption(action.a) == nullptr) return false;
        QTest::mouseClick(shown->tabCaption(action.a), Qt::LeftButton);
        return true;
    }
    case UserDoes::OpenPage:
        if (action.a < 0 || action.a > 8) return false;
        QTest::mouseClick(window.NavigationCaption[action.a], Qt::LeftButton);
        return true;
    case UserDoes::ClickOption: {
        QAbstractButton* option = ShownNamed<QAbstractButton>(window, action.target);
        if (option == nullptr || !option->isEnabled()) return false;
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        return true;
    }
    case UserDoes::Wheel: {
        GridControl* grid = ShownNamed<GridControl>(window, action.target);
        if (grid == nullptr) return false;
        const QPointF at(grid->viewport()->width() / 2.0, grid->viewport()->height() / 2.0);
        QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, action.a), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(grid->viewport(), &wheel);
        return true;
    }
    case UserDoes::Scroll: {
        GridControl* grid = ShownNamed<GridControl>(window, action.target);
        if (grid == nullptr || !grid->verticalScrollBar()->isVisible()) return false;
        grid->verticalScrollBar()->setValue(action.a);
        return true;
    }
    case UserDoes::ClickArrow: {
        ImageControl* arrow = ShownNamed<ImageControl>(window, action.target);
        if (arrow == nullptr || !arrow->isEnabled()) return false;
        QTest::mouseClick(arrow, Qt::LeftButton);
        return true;
    }
    case UserDoes::OtherProgramReads:
        // The run holds the other program's read; the window is not touched.
        return true;
    case UserDoes::CloseProgram:
        window.close();
        return true;
    }
    return false;
}
