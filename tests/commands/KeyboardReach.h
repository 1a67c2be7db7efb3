#pragma once

#include "platform/GridControl.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Where the user's keys land: the window given the activation, as the user's window has it, and what a
// key could change there.

inline void activate(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Every box ticked or not, every grid's cells and its rows' generation (a refill), every text box of the
// window itself (a pop-up window it owns, such as the date picker, comes and goes).
inline QStringList controlStates(QWidget& window) {
    QStringList states;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->window() == &window)
            states << button->objectName() +
                          (button->isChecked() ? QStringLiteral(" ticked") : QStringLiteral(" unticked"));
    for (const GridControl* grid : window.findChildren<GridControl*>()) {
        if (grid->window() != &window) continue;
        states << grid->objectName() + QStringLiteral(" generation %1").arg(grid->RowGeneration());
        for (int row = 0; row < grid->Rows(); ++row)
            for (int column = 0; column < grid->Cols(); ++column)
                states << grid->TextMatrix(row, column);
    }
    for (const QLineEdit* box : window.findChildren<QLineEdit*>())
        if (box->window() == &window) states << box->objectName() + QStringLiteral(": ") + box->text();
    return states;
}

// A Space and a letter, pressed as the user presses them: they go wherever the window's keyboard is.
inline void pressSpaceAndALetter(QWidget& window) {
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    QTest::keyClick(window.windowHandle(), 'x');
}
